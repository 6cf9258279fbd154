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
    m_computed = true;
    update();
}

void Gauge::setColor(const QColor &color)
{
    m_color = color;
    m_computed = true;
    update();
}

void Gauge::showNotComputed()
{
    m_value = 0;
    m_computed = false;
    update();
}

void Gauge::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    // The trough: a sunken channel a shade darker than the window.
    const QRect trough = rect().adjusted(0, 2, -1, -3);
    const QPalette &pal = palette();
    p.setPen(Qt::NoPen);
    p.setBrush(pal.color(QPalette::Window).darker(112));
    p.drawRect(trough);
    // The bar in its colour, from the left, its share of the scale.
    const double share = m_computed && m_maximum > 0 ? std::clamp(m_value / m_maximum, 0.0, 1.0) : 0.0;
    const QRect inner = trough.adjusted(1, 1, 0, 0);
    const int barWidth = static_cast<int>(inner.width() * share + 0.5);
    if (barWidth > 0) {
        const QRect bar(inner.left(), inner.top(), barWidth, inner.height());
        p.setBrush(m_color);
        p.setPen(m_color.darker(140));
        p.drawRect(bar.adjusted(0, 0, -1, -1));
        // A light edge on top makes it read as a bar, not as a filled box.
        p.setPen(m_color.lighter(130));
        p.drawLine(bar.left() + 1, bar.top() + 1, bar.right() - 1, bar.top() + 1);
    }
    // The channel's sunken edge: dark above and left, light below and right.
    p.setBrush(Qt::NoBrush);
    p.setPen(pal.color(QPalette::Dark));
    p.drawLine(trough.topLeft(), trough.topRight());
    p.drawLine(trough.topLeft(), trough.bottomLeft());
    p.setPen(pal.color(QPalette::Light));
    p.drawLine(trough.bottomLeft(), trough.bottomRight());
    p.drawLine(trough.topRight(), trough.bottomRight());
}

} // namespace kova
