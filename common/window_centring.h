#pragma once
class QWidget;

namespace kova {
// Moves the window, without changing its size, to the middle of its screen:
// left = (screen width - window width) / 2, top = (screen height - window height) / 2.
void centreOnScreen(QWidget *window);
}
