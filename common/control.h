#pragma once
// The base of every control of the control layer: the focus and mouse events
// that all controls share, and the logical focus of a window.
#include <cstddef>
#include <functional>
#include <QPointF>
#include <QPointer>
#include <QWidget>

#include "common/events.h"

namespace kova {

using MouseHandler = std::function<void(Qt::MouseButtons, Qt::KeyboardModifiers, QPointF)>;

class Control {
public:
    Control();
    virtual ~Control() = default;

    Handler onGotFocus;
    Handler onLostFocus;
    MouseHandler onMouseMove;
    Handler onDblClick;

    virtual QWidget *widget() = 0;

    // Moves the logical focus here: LostFocus of the control that had it, then
    // GotFocus of this one, both nested when a handler runs. When the LostFocus
    // handler moves the focus elsewhere, this control gets neither event.
    // The controls make this their setFocus(), so that box->setFocus() is this.
    void setFocus();
    bool hasFocus() const;

    // Called when the logical focus leaves this control, just before its
    // LostFocus handler: `byUser` as for the handlers of the move.
    virtual void leavingFocus(bool byUser) { (void)byUser; }
};

// The logical focus of each window: the control that the handlers see as
// focused. A list's popup or a message box takes Qt's focus without changing it;
// Qt's focus moving to another control of the window (Tab, a click) moves it and
// raises LostFocus and GotFocus, each as an event of its own.
class FocusTracker {
public:
    // Installs the tracker once for the application (every control does this).
    static void install();
    static Control *focused(QWidget *window);
    // A focus move by the program, as Control::setFocus without moving Qt's focus.
    static void moveTo(Control *target);
    // How many windows the tracker holds a logical focus for: each window
    // that a control had the focus in, for as long as the window exists.
    static std::size_t rememberedWindows();
};

// Calls onMouseMove / onDblClick of a control from its widget's events; the
// widget then handles the event as usual.
void notifyMouseEvent(Control *control, QEvent *event);

// Sets the tab order of a window along the given controls.
void setTabOrder(std::initializer_list<Control *> controls);

} // namespace kova
