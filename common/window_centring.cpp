#include "common/window_centring.h"

#include <QCursor>
#include <QElapsedTimer>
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

// How long after its first show a window waits for the desktop's frame.
constexpr int frameWaitMs = 2000;

FreeAreaSource &freeAreaSource()
{
    static FreeAreaSource source;
    return source;
}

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

// Makes a placement again once the window is shown: right after its first
// show, when its controls have their final sizes, and once more when the
// desktop's frame arrives later than the show.
class PlaceOnShow : public QObject {
public:
    PlaceOnShow(QWidget *window, std::function<void()> place)
        : QObject(window), m_window(window), m_place(std::move(place))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_window)
            return QObject::eventFilter(watched, event);
        switch (event->type()) {
        case QEvent::Show:
            if (!m_shown.isValid()) {
                m_shown.start();
                QTimer::singleShot(0, this, [this] { placeNow(); });
            }
            break;
        case QEvent::Move:
        case QEvent::Resize:
            if (m_placedUnframed && m_window && isFramed(m_window))
                QTimer::singleShot(0, this, [this] { placeNow(); });
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void placeNow()
    {
        if (!m_window || m_done)
            return;
        const bool framed = isFramed(m_window);
        m_place();
        if (framed || m_shown.elapsed() > frameWaitMs) {
            m_done = true;
            m_window->removeEventFilter(this);
            deleteLater();
            return;
        }
        // Still without its frame: placed for a typical one, and placed again
        // when the desktop frames it.
        m_placedUnframed = true;
        QTimer::singleShot(frameWaitMs, this, [this] {
            if (!m_done) {
                m_done = true;
                if (m_window)
                    m_window->removeEventFilter(this);
                deleteLater();
            }
        });
    }

    QPointer<QWidget> m_window;
    std::function<void()> m_place;
    QElapsedTimer m_shown;
    bool m_placedUnframed = false;
    bool m_done = false;
};

// Grows a window when the layout of its content asks for more room.
class GrowWithContent : public QObject {
public:
    GrowWithContent(QWidget *window, QWidget *content, std::function<QSize()> natural)
        : QObject(content), m_window(window), m_natural(std::move(natural))
    {
        content->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The content's new size hint counts once its layout has handled the
        // request; several requests in a row make one growth.
        if (event->type() == QEvent::LayoutRequest && !m_pending) {
            m_pending = true;
            QTimer::singleShot(0, this, [this] {
                m_pending = false;
                if (m_window && m_window->isVisible())
                    growTowards(m_window, m_natural());
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> m_window;
    std::function<QSize()> m_natural;
    bool m_pending = false;
};

} // namespace

void setFreeAreaSource(FreeAreaSource source) { freeAreaSource() = std::move(source); }

QRect freeAreaOf(const QScreen *screen)
{
    if (!screen)
        return {};
    if (freeAreaSource())
        return freeAreaSource()(screen);
    return screen->availableGeometry();
}

QRect availableAreaFor(const QWidget *window) { return freeAreaOf(screenFor(window)); }

QMargins frameMarginsOf(const QWidget *window)
{
    if (!isFramed(window))
        return typicalFrame;
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

QRect frameRectOf(const QWidget *window)
{
    // pos() is the frame's top-left corner, also where move() asked for it
    // before the desktop framed the window.
    return {window->pos(), window->size().grownBy(frameMarginsOf(window))};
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
    const auto centre = [window] {
        const QRect area = availableAreaFor(window);
        if (area.isEmpty())
            return;
        const QSize outer = window->size().grownBy(frameMarginsOf(window));
        const int left = area.x() + std::max(0, (area.width() - outer.width()) / 2);
        const int top = area.y() + std::max(0, (area.height() - outer.height()) / 2);
        window->move(left, top); // move() places the frame's top-left corner
        keepInsideFreeArea(window);
    };
    centre();
    if (!window->isVisible())
        new PlaceOnShow(window, centre);
}

void fitAndCentreOnScreen(QWidget *window, const std::function<QSize()> &natural)
{
    fitAndCentreOnScreenArea(window, natural(), availableAreaFor(window));
    if (!window->isVisible())
        new PlaceOnShow(window, [window, natural] {
            fitAndCentreOnScreenArea(window, natural(), availableAreaFor(window));
        });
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

void growTowards(QWidget *window, QSize natural)
{
    const QRect area = availableAreaFor(window);
    if (area.isEmpty()) {
        window->resize(window->size().expandedTo(natural));
        return;
    }
    const QSize room = area.size().shrunkBy(frameMarginsOf(window)).expandedTo(QSize(1, 1));
    const QSize wanted = window->size().expandedTo(natural.boundedTo(room));
    if (wanted != window->size())
        window->resize(wanted);
    keepInsideFreeArea(window);
}

void keepInsideFreeArea(QWidget *window)
{
    const QRect area = availableAreaFor(window);
    if (area.isEmpty())
        return;
    const QMargins frame = frameMarginsOf(window);
    const QSize room = area.size().shrunkBy(frame).expandedTo(QSize(1, 1));
    if (window->width() > room.width() || window->height() > room.height()) {
        const QSize smaller = window->size().boundedTo(room).expandedTo(window->minimumSize());
        if (smaller != window->size())
            window->resize(smaller);
    }
    const QRect outer = frameRectOf(window);
    const int left = std::clamp(outer.left(), area.left(), std::max(area.left(), area.right() + 1 - outer.width()));
    const int top = std::clamp(outer.top(), area.top(), std::max(area.top(), area.bottom() + 1 - outer.height()));
    if (QPoint(left, top) != outer.topLeft())
        window->move(left, top);
}

void growWithContent(QWidget *window, QWidget *content, std::function<QSize()> natural)
{
    new GrowWithContent(window, content, std::move(natural));
}

} // namespace kova
