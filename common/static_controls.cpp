#include "common/static_controls.h"

#include <QMouseEvent>
#include <QPainter>

#include "common/commands.h"

namespace kova {

namespace {
// A click: the left button released over the control.
bool isLeftClick(QWidget *w, QEvent *e)
{
    if (e->type() != QEvent::MouseButtonRelease)
        return false;
    const auto *m = static_cast<QMouseEvent *>(e);
    return w->isEnabled() && m->button() == Qt::LeftButton && w->rect().contains(m->position().toPoint());
}
} // namespace

Label::Label(const QString &name, const QString &caption, QWidget *parent) : QLabel(caption, parent)
{
    setObjectName(name);
    setMouseTracking(true);
}

bool Label::event(QEvent *e)
{
    notifyMouseEvent(this, e);
    if (isLeftClick(this, e))
        dispatchUserEvent(onClick);
    return QLabel::event(e);
}

Frame::Frame(const QString &name, const QString &caption, QWidget *parent) : QGroupBox(caption, parent)
{
    setObjectName(name);
    setMouseTracking(true);
}

bool Frame::event(QEvent *e)
{
    notifyMouseEvent(this, e);
    if (isLeftClick(this, e))
        dispatchUserEvent(onClick);
    return QGroupBox::event(e);
}

CommandButton::CommandButton(const QString &name, const QString &caption, QWidget *parent)
    : QPushButton(caption, parent)
{
    setObjectName(name);
    setMouseTracking(true);
    // A command: the values waiting in the boxes of other windows are
    // committed first; the click took the focus of its own window.
    connect(this, &QPushButton::clicked, this, [this] { raiseCommand(onClick, window()); });
}

bool CommandButton::event(QEvent *e)
{
    notifyMouseEvent(this, e);
    return QPushButton::event(e);
}

PictureArea::PictureArea(const QString &name, QWidget *parent) : QWidget(parent)
{
    setObjectName(name);
    setMouseTracking(true);
}

void PictureArea::setPicture(const Picture &picture)
{
    m_picture = picture;
    update();
}

void PictureArea::clearPicture()
{
    m_picture = Picture();
    update();
}

void PictureArea::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    m_picture.draw(painter, QRectF(rect()));
}

bool PictureArea::event(QEvent *e)
{
    notifyMouseEvent(this, e);
    if (isLeftClick(this, e))
        dispatchUserEvent(onClick);
    return QWidget::event(e);
}

} // namespace kova
