#pragma once
// Timer: enabling a running timer keeps it running (no restart).
#include <QObject>
#include <QTimer>

#include "common/events.h"

namespace kova {

class Timer : public QObject {
    Q_OBJECT
public:
    Timer(const QString &name, int intervalMs, QObject *parent);
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_timer.isActive(); }
    int interval() const { return m_timer.interval(); }

    Handler onTimer;

private:
    QTimer m_timer;
};

} // namespace kova
