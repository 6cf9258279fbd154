#pragma once
// A horizontal bar gauge: a scale maximum, a value and a bar colour.
#include <QColor>
#include <QWidget>

namespace kova {

class Gauge : public QWidget {
    Q_OBJECT
    Q_PROPERTY(double maximum READ maximum WRITE setMaximum)
    Q_PROPERTY(double value READ value WRITE setValue)
    Q_PROPERTY(QColor color READ color WRITE setColor)
public:
    explicit Gauge(const QString &name, QWidget *parent = nullptr);

    double maximum() const { return m_maximum; }
    double value() const { return m_value; }
    QColor color() const { return m_color; }
    void setMaximum(double maximum);
    // Values beyond the scale show a full bar, negative ones an empty bar.
    void setValue(double value);
    void setColor(const QColor &color);

    QSize sizeHint() const override { return {160, 20}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_maximum = 100;
    double m_value = 0;
    QColor m_color = Qt::blue;
};

} // namespace kova
