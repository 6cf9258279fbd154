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
    Q_PROPERTY(bool computed READ isComputed)
public:
    explicit Gauge(const QString &name, QWidget *parent = nullptr);

    double maximum() const { return m_maximum; }
    double value() const { return m_value; }
    // The bar colour; no (invalid) colour while the gauge shows "not computed".
    QColor color() const { return m_computed ? m_color : QColor(); }
    // False while the gauge has nothing to show: an empty, uncoloured trough.
    bool isComputed() const { return m_computed; }
    void setMaximum(double maximum);
    // Values beyond the scale show a full bar, negative ones an empty bar.
    // Setting a value or a colour shows a computed result again.
    void setValue(double value);
    void setColor(const QColor &color);
    // Empties the gauge: value 0, no bar, no colour. Green means checked and
    // passed, so a check that could not compute shows this instead.
    void showNotComputed();

    QSize sizeHint() const override { return {160, 20}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_maximum = 100;
    double m_value = 0;
    QColor m_color = Qt::blue;
    bool m_computed = true;
};

} // namespace kova
