#pragma once
// Event dispatch of the control layer.
//
// Every handler of a window runs through dispatch(). A handler raised by a user
// action runs at the event boundary: an exception it throws ends that handler,
// is logged, and never ends the program. A handler raised by a write of the
// program runs nested inside the writing handler, synchronously, and an
// exception it throws passes on to the writer, as an untrapped run-time error
// passes to the calling handler.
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

// Runs the handler; nested when another handler is running, else at the event boundary.
void dispatch(const Handler &handler);

// True while any handler runs.
bool handlerRunning();

// The last error that ended a handler at the event boundary (empty when none);
// tests read it, the program logs it.
QString lastUntrappedError();
void clearLastUntrappedError();

} // namespace kova
