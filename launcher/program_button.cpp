#include "launcher/program_button.h"

#include <QKeyEvent>
#include <QPainter>
#include <qdrawutil.h>
#include <utility>

namespace {
constexpr int borderWidth = 2;
constexpr int shiftBit = 1;
constexpr int ctrlBit = 2;
constexpr int altBit = 4;
} // namespace

int shiftStateOf(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers mods = event->modifiers();
    const int key = event->key();
    int state = 0;
    if (mods.testFlag(Qt::ShiftModifier) || key == Qt::Key_Shift)
        state |= shiftBit;
    if (mods.testFlag(Qt::ControlModifier) || key == Qt::Key_Control)
        state |= ctrlBit;
    if (mods.testFlag(Qt::AltModifier) || key == Qt::Key_Alt)
        state |= altBit;
    return state;
}

ProgramButton::ProgramButton(const QString &name, QWidget *parent) : kova::PictureArea(name, parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

bool ProgramButton::event(QEvent *e)
{
    if (e->type() == QEvent::MouseButtonDblClick)
        m_afterDoubleClick = true;
    else if (e->type() == QEvent::MouseButtonRelease && std::exchange(m_afterDoubleClick, false))
        return QWidget::event(e); // the release of a double click's second press is no further Click
    return kova::PictureArea::event(e);
}

void ProgramButton::keyPressEvent(QKeyEvent *e)
{
    if (!onKeyDown) {
        kova::PictureArea::keyPressEvent(e);
        return;
    }
    const int key = e->key();
    const int shift = shiftStateOf(e);
    kova::dispatchUserEvent([&] { onKeyDown(key, shift); });
    e->accept();
}

void ProgramButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    qDrawShadePanel(&painter, rect(), palette(), true, borderWidth);
    const QRect inside = rect().adjusted(borderWidth, borderWidth, -borderWidth, -borderWidth);
    if (!picture().isNull() && inside.isValid()) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setClipRect(inside);
        picture().draw(painter, QRectF(inside));
    }
}
