#include "common/printer.h"

#include <QPrinter>

namespace kova {

QPrinter &sharedPrinter()
{
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

} // namespace kova
