#include "common/commands.h"

#include <QApplication>
#include <QPointer>

#include "common/text_box.h"

namespace kova {

bool commitWaitingValues(const QWidget *ownWindow)
{
    // Found first: a commit's handlers may close windows or end other values.
    QList<QPointer<TextBox>> waiting;
    for (const QWidget *window : QApplication::topLevelWidgets()) {
        if (window == ownWindow)
            continue;
        for (TextBox *box : window->findChildren<TextBox *>()) {
            if (box->isPending())
                waiting << box;
        }
    }
    for (const QPointer<TextBox> &box : waiting) {
        if (box && box->isPending() && !box->commitAsEnter())
            return false;
    }
    return true;
}

void raiseCommand(const Handler &command, const QWidget *ownWindow)
{
    if (!command)
        return;
    dispatchUserEvent([&] {
        if (commitWaitingValues(ownWindow))
            command();
    });
}

} // namespace kova
