#include "common/error_report.h"

#include "common/dialogs.h"

namespace kova {

void commonErrorReport(const QString &text, const QString &title)
{
    dialogs().beep();
    dialogs().messageBox({text, title, Buttons::Ok, Icon::Critical, 0});
}

} // namespace kova
