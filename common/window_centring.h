#pragma once
// Placing a window on the screen: in the middle of the area that the desktop
// leaves free for windows (without panels and docks), never above or left of
// it, and never larger than it, frame included.
//
// A window does not know its frame before the desktop has shown it, so each
// placement made before the first show is made again once the window is shown
// and framed: from then on its title bar and borders lie inside the free area.
#include <QMargins>
#include <QRect>
#include <QSize>
#include <functional>

class QScreen;
class QWidget;

namespace kova {

// The free area of a screen: the screen's available geometry as the desktop
// reports it. A source set here stands in for the desktop (tests give the
// screens panels this way); an empty one restores the screen's own.
using FreeAreaSource = std::function<QRect(const QScreen *)>;
void setFreeAreaSource(FreeAreaSource source);
QRect freeAreaOf(const QScreen *screen);

// The free area of the screen the window opens on (the window's own screen,
// else the screen under the mouse pointer, else the primary screen).
QRect availableAreaFor(const QWidget *window);

// The frame (title bar and borders) around the window's client area. Before
// the desktop has framed the window a typical frame is assumed.
QMargins frameMarginsOf(const QWidget *window);

// The window's outer rectangle: its client area with the frame.
QRect frameRectOf(const QWidget *window);

// Where a window of client size `client` with frame `frame` goes in `area`:
// the client size made to fit (frame included) into the area, the frame's
// top-left corner centred in the area and never above or left of it.
// Returns the client rectangle.
QRect placementIn(const QRect &area, QSize client, const QMargins &frame);

// Moves the window, without changing its size, to the middle of its screen's
// free area: left = (area width - frame width) / 2, top likewise, never above
// or left of the area. A window not yet shown is centred again right after
// its first show, with the frame the desktop gave it.
void centreOnScreen(QWidget *window);

// Gives the window the client size `natural()` (or the largest that fits the
// free area with its frame) and centres it there. A window not yet shown is
// fitted once more right after its first show, when its controls have their
// final sizes and the desktop has framed it.
void fitAndCentreOnScreen(QWidget *window, const std::function<QSize()> &natural);

// Gives the window the client size `natural`, or the largest that fits `area`
// with its frame, and centres it in `area`.
void fitAndCentreOnScreenArea(QWidget *window, QSize natural, const QRect &area);

// Grows the window towards the client size `natural` as far as its screen's
// free area allows with the frame (it never shrinks), and moves it as little
// as needed to keep its frame inside that area.
void growTowards(QWidget *window, QSize natural);

// Moves the window as little as needed to bring its frame inside its screen's
// free area; a window larger than the area is made smaller where it can be.
void keepInsideFreeArea(QWidget *window);

// Grows the window whenever the layout of `content` asks for more room than
// the window gives it: `natural()` is the client size the window then needs.
// Where the free area is too small the window stops at its edge.
void growWithContent(QWidget *window, QWidget *content, std::function<QSize()> natural);

} // namespace kova
