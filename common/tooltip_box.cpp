#include "common/tooltip_box.h"

#include <QApplication>
#include <QMouseEvent>
#include <algorithm>

namespace kova {

namespace {
// The box's frame: a thin border and a narrow padding, so that the text fits
// into the low box at every font size the windows use.
constexpr int borderWidth = 1;
constexpr int paddingWidth = 1;
// QLineEdit's own margin on each side of its text, and room for rounding.
constexpr int lineEditMargin = 2;
constexpr int spare = 2;

int fittingWidth(const QLineEdit *box, const QString &text)
{
    return box->fontMetrics().horizontalAdvance(text) + 2 * (borderWidth + paddingWidth + lineEditMargin) + spare;
}
} // namespace

TooltipBox::TooltipBox(QWidget *window, const Settings &settings) : QObject(window), m_window(window)
{
    setObjectName(QStringLiteral("TooltipBox"));

    m_box = new TextBox(QStringLiteral("TxtToolTip"), window);
    m_box->setLocked(true); // only the requests write the text
    m_box->setCursor(Qt::ArrowCursor);
    m_box->setBackColor(settings.background);
    m_box->setStyleSheet(QStringLiteral("QLineEdit { border: %1px solid rgb(96, 96, 96); padding: 0px %2px; "
                                        "background: %3; }")
                             .arg(borderWidth)
                             .arg(paddingWidth)
                             .arg(settings.background.name()));
    m_box->setGeometry(settings.initialGeometry);
    m_box->hide();

    m_timer = new Timer(QStringLiteral("Timer1"), settings.delayMs, window);
    m_timer->onTimer = [this] { tick(); };

    window->setMouseTracking(true);
    // Mouse moves over plain containers of the window's layout reach no widget
    // of the window when those containers do not track the mouse, but they do
    // pass the application's event filters.
    qApp->installEventFilter(this);
}

QRect TooltipBox::placement(QWidget *anchor, QPoint offset, int width, const QString &text) const
{
    if (!m_window)
        return {};
    QPoint topLeft = offset;
    if (anchor && (anchor == m_window || m_window->isAncestorOf(anchor)))
        topLeft = anchor->mapTo(m_window, offset);

    const int height = m_box->height();
    const int windowWidth = std::max(1, m_window->width());
    const int boxWidth = std::min(std::max(width, fittingWidth(m_box, text)), windowWidth);
    const int left = std::clamp(topLeft.x(), 0, windowWidth - boxWidth);
    const int top = std::clamp(topLeft.y(), 0, std::max(0, m_window->height() - height));
    return {left, top, boxWidth, height};
}

void TooltipBox::request(QWidget *anchor, QPoint offset, int width, const QString &text)
{
    if (!m_window)
        return;
    m_box->setGeometry(placement(anchor, offset, width, text));
    m_box->setText(text);
    m_box->setCursorPosition(0);
    m_timer->setEnabled(true);
}

void TooltipBox::hide()
{
    m_timer->setEnabled(false);
    m_box->hide();
}

void TooltipBox::tick()
{
    if (m_box->isHidden()) {
        m_box->raise();
        m_box->show();
    }
}

bool TooltipBox::isOverBareWindow(QWidget *receiver, QPointF position) const
{
    const QPoint inWindow = receiver->mapTo(m_window, position.toPoint());
    // A control takes the mouse when it lies under the pointer, visible and
    // enabled; a part of a compound control counts as that control.
    for (QWidget *w = m_window->childAt(inWindow); w && w != m_window; w = w->parentWidget()) {
        if (dynamic_cast<Control *>(w) && w->isEnabled())
            return false;
    }
    return true;
}

bool TooltipBox::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_window)
        return false;
    switch (event->type()) {
    case QEvent::MouseMove: {
        if (!watched->isWidgetType())
            break;
        auto *receiver = static_cast<QWidget *>(watched);
        if (receiver != m_window && !m_window->isAncestorOf(receiver))
            break;
        // A move that Qt passes on from a child to its parents passes here once
        // per widget; each one finds the same widget under the pointer.
        const auto *move = static_cast<QMouseEvent *>(event);
        if (isOverBareWindow(receiver, move->position()))
            dispatchUserEvent([this] { hide(); });
        break;
    }
    case QEvent::Hide:
    case QEvent::WindowStateChange:
        // A hidden or minimised window shows no tooltip and keeps no timer running.
        if (watched == m_window->window() && (event->type() == QEvent::Hide || m_window->window()->isMinimized()))
            dispatchUserEvent([this] { hide(); });
        break;
    default:
        break;
    }
    return false;
}

} // namespace kova
