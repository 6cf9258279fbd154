#pragma once
// The one printer of the process (a real printer or a PDF file).
class QPrinter;

namespace kova {
QPrinter &sharedPrinter();
}
