#pragma once
#include <QString>

namespace kova {
// The common error report: a beep, then the text in an OK box with the given
// title and the critical icon.
void commonErrorReport(const QString &text, const QString &title);
}
