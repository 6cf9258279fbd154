#include "common/gauge.h"

#include <QPainter>
#include <algorithm>

namespace kova {

Gauge::Gauge(const QString &name, QWidget *parent) : QWidget(parent)
{
    setObjectName(name);
    setMinimumHeight(14);
}

void Gauge::setMaximum(double maximum)
{
    m_maximum = maximum;
    update();
}

void Gauge::setValue(double value)
{
    m_value = value;
    update();
}

void Gauge::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void Gauge::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect frame = rect().adjusted(0, 0, -1, -1);
    p.fillRect(frame, palette().color(QPalette::Base));
    const double share = m_maximum > 0 ? std::clamp(m_value / m_maximum, 0.0, 1.0) : 0.0;
    QRect bar = frame.adjusted(1, 1, 0, 0);
    bar.setWidth(static_cast<int>(bar.width() * share));
    p.fillRect(bar, m_color);
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(frame);
}

} // namespace kova
