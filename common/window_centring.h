#pragma once
// Placing a window on the screen: in the middle of the area that the desktop
// leaves free for windows (without panels and docks), never above or left of
// it, and never larger than it, frame included.
#include <QMargins>
#include <QRect>
#include <QSize>
#include <functional>

class QScreen;
class QWidget;

namespace kova {

// The free area of the screen the window opens on (the window's own screen,
// else the screen under the mouse pointer, else the primary screen).
QRect availableAreaFor(const QWidget *window);

// The frame (title bar and borders) around the window's client area. Before
// the desktop has framed the window a typical frame is assumed.
QMargins frameMarginsOf(const QWidget *window);

// Where a window of client size `client` with frame `frame` goes in `area`:
// the client size made to fit (frame included) into the area, the frame's
// top-left corner centred in the area and never above or left of it.
// Returns the client rectangle.
QRect placementIn(const QRect &area, QSize client, const QMargins &frame);

// Moves the window, without changing its size, to the middle of its screen's
// free area: left = (area width - frame width) / 2, top likewise, never above
// or left of the area.
void centreOnScreen(QWidget *window);

// Gives the window the client size `natural()` (or the largest that fits the
// free area with its frame) and centres it there. A window not yet shown is
// fitted once more right after its first show, when its controls have their
// final sizes and the desktop has framed it.
void fitAndCentreOnScreen(QWidget *window, const std::function<QSize()> &natural);

// Gives the window the client size `natural`, or the largest that fits `area`
// with its frame, and centres it in `area`.
void fitAndCentreOnScreenArea(QWidget *window, QSize natural, const QRect &area);

} // namespace kova
