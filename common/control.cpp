#include "common/control.h"

#include <QApplication>
#include <QHash>
#include <QMouseEvent>

namespace kova {

namespace {
QHash<QWidget *, QPointer<QWidget>> logicalFocus; // window -> focused control widget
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
} // namespace

void FocusTracker::install()
{
    if (installed)
        return;
    installed = true;
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget *, QWidget *now) {
        if (!now)
            return;
        if (Control *c = controlOf(now))
            dispatch([c] { FocusTracker::moveTo(c); });
    });
}

Control *FocusTracker::focused(QWidget *window)
{
    QWidget *w = logicalFocus.value(window);
    return w ? dynamic_cast<Control *>(w) : nullptr;
}

void FocusTracker::moveTo(Control *target)
{
    QWidget *window = target->widget()->window();
    QWidget *old = logicalFocus.value(window);
    if (old == target->widget())
        return;
    logicalFocus[window] = target->widget();
    if (old) {
        if (auto *c = dynamic_cast<Control *>(old))
            dispatch(c->onLostFocus);
    }
    // A LostFocus handler may have moved the focus elsewhere already.
    if (logicalFocus.value(window) == target->widget())
        dispatch(target->onGotFocus);
}

void Control::setFocus()
{
    FocusTracker::install();
    FocusTracker::moveTo(this);
    if (FocusTracker::focused(widget()->window()) == this)
        widget()->setFocus(Qt::OtherFocusReason);
}

bool Control::hasFocus() const
{
    auto *self = const_cast<Control *>(this);
    return FocusTracker::focused(self->widget()->window()) == self;
}

void notifyMouseEvent(Control *control, QEvent *event)
{
    if (event->type() == QEvent::MouseMove && control->onMouseMove) {
        auto *e = static_cast<QMouseEvent *>(event);
        const QPointF pos = e->position();
        const auto buttons = e->buttons();
        const auto mods = e->modifiers();
        dispatch([&] { control->onMouseMove(buttons, mods, pos); });
    } else if (event->type() == QEvent::MouseButtonDblClick && control->onDblClick) {
        dispatch(control->onDblClick);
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
