#pragma once
// Event dispatch of the control layer.
//
// Every handler of a window runs through dispatch() or dispatchUserEvent().
//
// A handler raised by the user or the window system (a typed key, a click, a
// choice, a focus change, a timer tick, an activation) runs at an event
// boundary: an exception it throws ends that handler, is logged, and never ends
// the program. This also holds while another handler waits in a message box or
// processes pending events: the new handler starts a boundary of its own.
//
// A handler raised by a write of the program runs nested inside the writing
// handler, synchronously, and an exception it throws passes on to the writer,
// as an untrapped run-time error passes to the calling handler.
#include <functional>
#include <stdexcept>
#include <QString>

namespace kova {

// A run-time error of a handler: a failed conversion, a division by zero, a
// missing record table. Handlers that trap errors catch this (or std::exception).
class RuntimeError : public std::runtime_error {
public:
    explicit RuntimeError(const QString &what) : std::runtime_error(what.toStdString()) {}
};

using Handler = std::function<void()>;

// Runs a handler raised by a write of the program: nested when a handler of the
// same event runs, else at the event boundary. A handler reached from a nested
// event loop (a message box, a dialog) counts as a new event.
void dispatch(const Handler &handler);

// Runs a handler raised by the user or the window system: always at an event
// boundary of its own. Qt signal and event callbacks of the controls use this.
void dispatchUserEvent(const Handler &handler);

// Processes the pending window events from inside a handler (the pause of an
// animation); every handler they raise runs at its own event boundary.
void processPendingEvents();

// Runs one step of a handler that traps its errors and ends silently: a
// run-time error ends the step, is logged under `what`, and the handler goes on
// after it (or ends, when the step is the rest of the handler).
void endSilentlyOnError(const char *what, const Handler &step);

// True while any handler runs.
bool handlerRunning();

// The last error that ended a handler at the event boundary (empty when none);
// tests read it, the program logs it.
QString lastUntrappedError();
void clearLastUntrappedError();

} // namespace kova
