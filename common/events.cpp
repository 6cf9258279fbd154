#include "common/events.h"

#include <QCoreApplication>
#include <QDebug>
#include <QThread>

namespace kova {

namespace {
// Handlers running since the innermost event boundary; 0 at a boundary.
int depth = 0;
// The event-loop level at which the innermost boundary started. A dispatch from
// a deeper loop (a message box shown by a handler) is a new event.
int boundaryLoopLevel = 0;
// All handlers running, over every boundary.
int running = 0;
QString lastError;

int loopLevel()
{
    const QThread *thread = QThread::currentThread();
    return thread ? thread->loopLevel() : 0;
}

// Restores the nesting state of the enclosing event when an inner one ends.
struct BoundaryScope {
    int savedDepth = depth;
    int savedLoopLevel = boundaryLoopLevel;
    BoundaryScope()
    {
        depth = 0;
        boundaryLoopLevel = loopLevel();
    }
    ~BoundaryScope()
    {
        depth = savedDepth;
        boundaryLoopLevel = savedLoopLevel;
    }
    BoundaryScope(const BoundaryScope &) = delete;
    BoundaryScope &operator=(const BoundaryScope &) = delete;
};

struct RunningGuard {
    RunningGuard()
    {
        ++depth;
        ++running;
    }
    ~RunningGuard()
    {
        --depth;
        --running;
    }
    RunningGuard(const RunningGuard &) = delete;
    RunningGuard &operator=(const RunningGuard &) = delete;
};

void runAtBoundary(const Handler &handler)
{
    const BoundaryScope boundary;
    const RunningGuard guard;
    try {
        handler();
    } catch (const std::exception &e) {
        lastError = QString::fromStdString(e.what());
        qWarning().noquote() << "handler ended by error:" << lastError;
    } catch (...) {
        lastError = QStringLiteral("unknown error");
        qWarning().noquote() << "handler ended by an unknown error";
    }
}
} // namespace

void dispatch(const Handler &handler)
{
    if (!handler)
        return;
    if (depth == 0 || loopLevel() > boundaryLoopLevel) {
        runAtBoundary(handler);
        return;
    }
    const RunningGuard guard;
    handler();
}

void dispatchUserEvent(const Handler &handler)
{
    if (handler)
        runAtBoundary(handler);
}

void processPendingEvents()
{
    const int savedDepth = depth;
    depth = 0;
    struct Restore {
        int saved;
        ~Restore() { depth = saved; }
    } restore{savedDepth};
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void endSilentlyOnError(const char *what, const Handler &step)
{
    try {
        step();
    } catch (const std::exception &e) {
        qDebug().noquote() << what << "ended:" << e.what();
    }
}

bool handlerRunning() { return running > 0; }
QString lastUntrappedError() { return lastError; }
void clearLastUntrappedError() { lastError.clear(); }

} // namespace kova
