#include "common/control.h"

#include <QApplication>
#include <QMouseEvent>
#include <map>

namespace kova {

namespace {
// The logical focus of one window. `entered` is false while the focus is on its
// way to `current`: the LostFocus handler of the previous control runs, and
// GotFocus of `current` has not been raised yet.
struct WindowFocus {
    QPointer<QWidget> current;
    bool entered = false;
};

// One entry per window that a control of it ever had the focus in, forgotten
// when the window is destroyed.
std::map<const QWidget *, WindowFocus> &focusOfWindows()
{
    static std::map<const QWidget *, WindowFocus> states;
    return states;
}

// The focus state of `window`, made on its first use; a window destroyed
// takes its entry with it, so that windows opened and closed again and again
// leave nothing behind.
WindowFocus &focusOf(QWidget *window)
{
    auto [entry, made] = focusOfWindows().try_emplace(window);
    if (made) {
        QObject::connect(window, &QObject::destroyed, qApp,
                         [window] { focusOfWindows().erase(window); });
    }
    return entry->second;
}

// The state of `window` while it still exists, else nullptr.
WindowFocus *existingFocusOf(const QWidget *window)
{
    const auto entry = focusOfWindows().find(window);
    return entry == focusOfWindows().end() ? nullptr : &entry->second;
}

bool installed = false;

Control *controlOf(QWidget *w)
{
    // A control may be a child widget of a compound control (the line edit of a list).
    for (QWidget *p = w; p; p = p->parentWidget()) {
        if (auto *c = dynamic_cast<Control *>(p))
            return c;
        if (p->isWindow())
            break;
    }
    return nullptr;
}

// Moves the logical focus of the target's window to the target. A move by the
// user raises each handler as an event of its own; a move by the program raises
// them as writes of the running handler.
void moveFocus(Control *control, bool byUser)
{
    QWidget *targetWidget = control->widget();
    QWidget *window = targetWidget->window();
    WindowFocus &state = focusOf(window);
    if (state.current == targetWidget)
        return; // already there, or on its way there
    const QPointer<QWidget> old = state.current;
    const bool oldEntered = state.entered;
    state.current = targetWidget;
    state.entered = false;
    const QPointer<QWidget> target = targetWidget;

    const auto raise = [byUser](const Handler &handler) {
        if (byUser)
            dispatchUserEvent(handler);
        else
            dispatch(handler);
    };
    if (old && oldEntered) {
        if (auto *c = dynamic_cast<Control *>(old.data())) {
            c->leavingFocus(byUser);
            // What the leaving ran may have closed the window for good.
            if (old)
                raise(c->onLostFocus);
        }
    }
    // The LostFocus handler may have moved the focus elsewhere (then the target
    // never had it and gets no GotFocus) or closed the window for good.
    WindowFocus *now = target ? existingFocusOf(window) : nullptr;
    if (now && now->current == targetWidget && !now->entered) {
        now->entered = true;
        raise(control->onGotFocus);
    }
}
} // namespace

Control::Control() { FocusTracker::install(); }

void FocusTracker::install()
{
    if (installed || !qApp)
        return;
    installed = true;
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget *, QWidget *now) {
        if (!now)
            return;
        if (Control *c = controlOf(now))
            moveFocus(c, true);
    });
}

Control *FocusTracker::focused(QWidget *window)
{
    const WindowFocus *state = existingFocusOf(window);
    if (!state || !state->current)
        return nullptr;
    return dynamic_cast<Control *>(state->current.data());
}

std::size_t FocusTracker::rememberedWindows() { return focusOfWindows().size(); }

void FocusTracker::moveTo(Control *target) { moveFocus(target, false); }

void Control::setFocus()
{
    // A LostFocus handler may close the window for good, this control with it.
    const QPointer<QWidget> self = widget();
    moveFocus(this, false);
    if (self && FocusTracker::focused(self->window()) == this)
        self->setFocus(Qt::OtherFocusReason);
}

bool Control::hasFocus() const
{
    auto *self = const_cast<Control *>(this);
    return FocusTracker::focused(self->widget()->window()) == self;
}

void notifyMouseEvent(Control *control, QEvent *event)
{
    // A disabled control takes no mouse events, as with the user's clicks.
    if (!control->widget()->isEnabled())
        return;
    if (event->type() == QEvent::MouseMove && control->onMouseMove) {
        auto *e = static_cast<QMouseEvent *>(event);
        const QPointF pos = e->position();
        const auto buttons = e->buttons();
        const auto mods = e->modifiers();
        dispatchUserEvent([&] { control->onMouseMove(buttons, mods, pos); });
    } else if (event->type() == QEvent::MouseButtonDblClick && control->onDblClick) {
        dispatchUserEvent(control->onDblClick);
    }
}

void setTabOrder(std::initializer_list<Control *> controls)
{
    Control *prev = nullptr;
    for (Control *c : controls) {
        if (prev)
            QWidget::setTabOrder(prev->widget(), c->widget());
        prev = c;
    }
}

} // namespace kova
