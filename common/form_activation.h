#pragma once
// Form_Activate: raised when a window becomes the active window of the program
// coming from another window of the program, and at its first activation; not
// after message boxes, dialogs or other applications.
#include <QObject>
#include <QPointer>
#include <QWidget>

#include "common/events.h"

namespace kova {

class FormActivation : public QObject {
    Q_OBJECT
public:
    // Watches `window` and raises `onActivate` by the rule above.
    explicit FormActivation(QWidget *window);

    // Windows of the program other than message boxes and dialogs (about box,
    // result windows) register here, so that returning from them counts.
    static void registerProgramWindow(QWidget *window);

    Handler onActivate;

    // The activation event as the window system delivers it; tests may call it.
    void windowActivated();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_window;
    bool m_activatedOnce = false;
};

} // namespace kova
