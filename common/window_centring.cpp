#include "common/window_centring.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QWidget>
#include <algorithm>
#include <functional>

namespace kova {

namespace {

// A frame as desktops commonly draw it, for a window that has none yet.
constexpr QMargins typicalFrame(4, 32, 4, 4);

QScreen *screenFor(const QWidget *window)
{
    if (window->windowHandle() && window->windowHandle()->screen())
        return window->windowHandle()->screen();
    if (QScreen *underPointer = QGuiApplication::screenAt(QCursor::pos()))
        return underPointer;
    return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
}

bool isFramed(const QWidget *window)
{
    return window->isVisible() && window->frameGeometry() != window->geometry();
}

// Fits the window again right after its first show, with the sizes of its
// polished and laid-out controls and the frame the desktop gave it.
class RefitOnShow : public QObject {
public:
    RefitOnShow(QWidget *window, std::function<QSize()> natural)
        : QObject(window), m_window(window), m_natural(std::move(natural))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Show) {
            m_window->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                if (m_window)
                    fitAndCentreOnScreenArea(m_window, m_natural(), availableAreaFor(m_window));
                deleteLater();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> m_window;
    std::function<QSize()> m_natural;
};

} // namespace

QRect availableAreaFor(const QWidget *window)
{
    const QScreen *screen = screenFor(window);
    return screen ? screen->availableGeometry() : QRect();
}

QMargins frameMarginsOf(const QWidget *window)
{
    if (!isFramed(window))
        return typicalFrame;
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

QRect placementIn(const QRect &area, QSize client, const QMargins &frame)
{
    const int frameWidth = frame.left() + frame.right();
    const int frameHeight = frame.top() + frame.bottom();
    client = client.boundedTo(QSize(std::max(1, area.width() - frameWidth), std::max(1, area.height() - frameHeight)));
    const int left = area.x() + std::max(0, (area.width() - client.width() - frameWidth) / 2);
    const int top = area.y() + std::max(0, (area.height() - client.height() - frameHeight) / 2);
    return {QPoint(left + frame.left(), top + frame.top()), client};
}

void centreOnScreen(QWidget *window)
{
    const QRect area = availableAreaFor(window);
    if (area.isEmpty())
        return;
    const QMargins frame = isFramed(window) ? frameMarginsOf(window) : QMargins();
    const QSize frameSize = window->size().grownBy(frame);
    const int left = area.x() + std::max(0, (area.width() - frameSize.width()) / 2);
    const int top = area.y() + std::max(0, (area.height() - frameSize.height()) / 2);
    window->move(left, top); // move() places the frame's top-left corner
}

void fitAndCentreOnScreen(QWidget *window, const std::function<QSize()> &natural)
{
    fitAndCentreOnScreenArea(window, natural(), availableAreaFor(window));
    if (!window->isVisible())
        new RefitOnShow(window, natural);
}

void fitAndCentreOnScreenArea(QWidget *window, QSize natural, const QRect &area)
{
    if (area.isEmpty()) {
        window->resize(natural);
        return;
    }
    const QMargins frame = frameMarginsOf(window);
    const QRect client = placementIn(area, natural, frame);
    window->resize(client.size());
    window->move(client.topLeft() - QPoint(frame.left(), frame.top()));
}

} // namespace kova
