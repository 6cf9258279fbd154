#include "common/form_activation.h"

#include <QEvent>
#include <QSet>

namespace kova {

namespace {
QSet<QWidget *> programWindows;
QPointer<QWidget> lastActiveProgramWindow;

class ProgramWindowWatcher : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::WindowActivate)
            lastActiveProgramWindow = static_cast<QWidget *>(watched);
        else if (event->type() == QEvent::Destroy)
            programWindows.remove(static_cast<QWidget *>(watched));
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
    window->installEventFilter(this);
}

void FormActivation::registerProgramWindow(QWidget *window)
{
    programWindows.insert(window);
    window->installEventFilter(watcher());
}

void FormActivation::windowActivated()
{
    const bool first = !m_activatedOnce;
    const bool fromProgramWindow = lastActiveProgramWindow && lastActiveProgramWindow != m_window
        && programWindows.contains(lastActiveProgramWindow);
    m_activatedOnce = true;
    lastActiveProgramWindow = m_window;
    if (first || fromProgramWindow)
        dispatch(onActivate);
}

bool FormActivation::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::WindowActivate)
        windowActivated();
    return false;
}

} // namespace kova
