#pragma once
// Commands and the values that wait in text boxes.
//
// A value typed into a box that takes effect on Enter or on leaving the box
// waits until then (TextBox::isPending). A command chosen from a menu, from
// the record bar, from another window, or by closing the window leaves the
// focus where it is, so the box has not taken its value yet. Every command
// of the control layer is raised here: first every value that waits in a box
// of the program's windows is committed as Enter in its box commits it; when
// a box refuses its value, the command does not run.
#include <QWidget>

#include "common/events.h"

namespace kova {

// Commits every value waiting in a box of the program's windows, as Enter in
// the box does. `ownWindow`'s boxes are left to their own rules: a command
// button takes the focus of its window when it is clicked, which commits
// what commits on leaving, while a value that waits for Enter waits on. False
// when a box did not take its value (the boxes after it are left waiting).
bool commitWaitingValues(const QWidget *ownWindow = nullptr);

// Raises a command of the user at an event boundary of its own, once every
// waiting value is committed; a value refused leaves the command undone.
void raiseCommand(const Handler &command, const QWidget *ownWindow = nullptr);

} // namespace kova
