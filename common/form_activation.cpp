#include "common/form_activation.h"

#include <QEvent>
#include <QSet>

namespace kova {

namespace {
// The program windows that count for the return rule (raw pointers, removed
// when the window is destroyed, so that a later window at the same address
// does not count by mistake).
QSet<const QObject *> programWindows;
// The program window that was active last; message boxes and dialogs do not count.
QPointer<QWidget> lastActiveProgramWindow;

class ProgramWindowWatcher : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::WindowActivate && watched->isWidgetType())
            lastActiveProgramWindow = static_cast<QWidget *>(watched);
        return false;
    }
};

ProgramWindowWatcher *watcher()
{
    static ProgramWindowWatcher instance;
    return &instance;
}
} // namespace

FormActivation::FormActivation(QWidget *window) : QObject(window), m_window(window)
{
    // A window with an activation handler is a program window for the others.
    registerProgramWindow(window);
    window->installEventFilter(this);
}

void FormActivation::registerProgramWindow(QWidget *window)
{
    if (programWindows.contains(window))
        return;
    programWindows.insert(window);
    window->installEventFilter(watcher());
    QObject::connect(window, &QObject::destroyed, watcher(),
                     [](QObject *gone) { programWindows.remove(gone); });
}

void FormActivation::windowActivated()
{
    const bool first = !m_activatedOnce;
    const bool fromProgramWindow = lastActiveProgramWindow && lastActiveProgramWindow != m_window
        && programWindows.contains(lastActiveProgramWindow.data());
    m_activatedOnce = true;
    lastActiveProgramWindow = m_window;
    if (first || fromProgramWindow)
        dispatchUserEvent(onActivate);
}

bool FormActivation::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::WindowActivate)
        windowActivated();
    return false;
}

} // namespace kova
