#include "common/timer.h"

namespace kova {

Timer::Timer(const QString &name, int intervalMs, QObject *parent) : QObject(parent)
{
    setObjectName(name);
    m_timer.setInterval(intervalMs);
    connect(&m_timer, &QTimer::timeout, this, [this] { dispatchUserEvent(onTimer); });
}

void Timer::setEnabled(bool enabled)
{
    if (!enabled)
        m_timer.stop();
    else if (!m_timer.isActive())
        m_timer.start();
}

} // namespace kova
