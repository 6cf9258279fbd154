#include "common/events.h"

#include <QDebug>

namespace kova {

namespace {
int depth = 0;
QString lastError;

struct DepthGuard {
    DepthGuard() { ++depth; }
    ~DepthGuard() { --depth; }
};
} // namespace

void dispatch(const Handler &handler)
{
    if (!handler)
        return;
    const bool boundary = depth == 0;
    DepthGuard guard;
    if (!boundary) {
        handler();
        return;
    }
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

bool handlerRunning() { return depth > 0; }
QString lastUntrappedError() { return lastError; }
void clearLastUntrappedError() { lastError.clear(); }

} // namespace kova
