#include "configurator/documents/wireframe_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double degreesPerPixel = 0.5; // turn of a mouse drag
constexpr double margin = 24;           // pixels kept free round the drawing

double radians(double degrees) { return degrees * std::numbers::pi / 180; }

} // namespace

QPointF ViewTurn::project(const std::array<double, 3> &point, const std::array<double, 3> &centre) const
{
    const double x = point[0] - centre[0];
    const double y = point[1] - centre[1];
    const double z = point[2] - centre[2];
    const double h = radians(horizontalDegrees);
    const double v = radians(verticalDegrees);
    // About the upright axis, then about the horizontal screen axis.
    const double x1 = x * std::cos(h) + z * std::sin(h);
    const double z1 = -x * std::sin(h) + z * std::cos(h);
    const double y2 = y * std::cos(v) - z1 * std::sin(v);
    return {x1, y2};
}

WireframeView::WireframeView(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Drahtmodellansicht"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(240, 180);
    resize(800, 600);
}

void WireframeView::setModel(const kova::docs::Modell &model, const kova::docs::Modell &axes)
{
    auto segments = [](const kova::docs::Modell &m) {
        QList<Segment> list;
        for (std::size_t i = 0; i < kova::docs::kantenzahl(m); ++i) {
            const auto &f = m[i].f;
            list.append(Segment{{f[0], f[1], f[2]}, {f[3], f[4], f[5]}});
        }
        return list;
    };
    m_model = segments(model);
    m_axes = segments(axes);
    fitCentre();
    update();
}

void WireframeView::setTurn(ViewTurn turn)
{
    // Whole turns are taken off, so the angles stay small however long one turns.
    turn.horizontalDegrees = std::fmod(turn.horizontalDegrees, 360.0);
    turn.verticalDegrees = std::fmod(turn.verticalDegrees, 360.0);
    m_turn = turn;
    update();
}

// The centre of the box round every point, and the radius of the sphere round
// it: the drawing fits the window at every angle with one scale.
void WireframeView::fitCentre()
{
    std::array<double, 3> low{}, high{};
    bool first = true;
    for (const QList<Segment> *list : {&m_model, &m_axes}) {
        for (const Segment &s : *list) {
            for (const auto &p : {s.from, s.to}) {
                for (std::size_t k = 0; k < 3; ++k) {
                    low[k] = first ? p[k] : std::min(low[k], p[k]);
                    high[k] = first ? p[k] : std::max(high[k], p[k]);
                }
                first = false;
            }
        }
    }
    for (std::size_t k = 0; k < 3; ++k)
        m_centre[k] = (low[k] + high[k]) / 2;
    m_radius = 0;
    for (const QList<Segment> *list : {&m_model, &m_axes}) {
        for (const Segment &s : *list) {
            for (const auto &p : {s.from, s.to}) {
                const double dx = p[0] - m_centre[0], dy = p[1] - m_centre[1], dz = p[2] - m_centre[2];
                m_radius = std::max(m_radius, std::sqrt(dx * dx + dy * dy + dz * dz));
            }
        }
    }
    if (!(m_radius > 0) || !std::isfinite(m_radius))
        m_radius = 1;
}

QList<QLineF> WireframeView::toWindow(const QList<Segment> &segments) const
{
    const double room = std::max(1.0, std::min(width(), height()) / 2.0 - margin);
    const double scale = room / m_radius;
    const QPointF middle(width() / 2.0, height() / 2.0);
    auto place = [&](const std::array<double, 3> &p) {
        const QPointF q = m_turn.project(p, m_centre);
        return QPointF(middle.x() + q.x() * scale, middle.y() - q.y() * scale);
    };
    QList<QLineF> lines;
    lines.reserve(segments.size());
    for (const Segment &s : segments)
        lines.append(QLineF(place(s.from), place(s.to)));
    return lines;
}

QList<QLineF> WireframeView::modelLines() const { return toWindow(m_model); }

QList<QLineF> WireframeView::axisLines() const { return toWindow(m_axes); }

void WireframeView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);

    // The axis cross: x red, y green, z blue, each named at its end.
    static const std::array<QColor, 3> axisColours{QColor(200, 0, 0), QColor(0, 140, 0), QColor(0, 0, 200)};
    static const std::array<QString, 3> axisNames{QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")};
    const QList<QLineF> axes = axisLines();
    for (int k = 0; k < axes.size(); ++k) {
        const QColor colour = axisColours[std::size_t(k % 3)];
        painter.setPen(QPen(colour, 1.5));
        painter.drawLine(axes[k]);
        painter.drawText(axes[k].p2() + QPointF(4, -4), axisNames[std::size_t(k % 3)]);
    }

    painter.setPen(QPen(Qt::black, 1.2));
    painter.drawLines(modelLines());

    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.drawText(rect().adjusted(8, 0, -8, -6), Qt::AlignBottom | Qt::AlignLeft,
                     tr("Drehen: Pfeiltasten oder Maus mit gedr\u00FCckter linker Taste"));
}

void WireframeView::keyPressEvent(QKeyEvent *event)
{
    ViewTurn t = m_turn;
    switch (event->key()) {
    case Qt::Key_Left:
        t.horizontalDegrees -= 1;
        break;
    case Qt::Key_Right:
        t.horizontalDegrees += 1;
        break;
    case Qt::Key_Up:
        t.verticalDegrees -= 1;
        break;
    case Qt::Key_Down:
        t.verticalDegrees += 1;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    setTurn(t);
}

void WireframeView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_dragFrom = event->position();
    QWidget::mousePressEvent(event);
}

void WireframeView::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton)) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    const QPointF moved = event->position() - m_dragFrom;
    m_dragFrom = event->position();
    ViewTurn t = m_turn;
    t.horizontalDegrees += moved.x() * degreesPerPixel;
    t.verticalDegrees += moved.y() * degreesPerPixel;
    setTurn(t);
}
