#pragma once
// The window that shows the 3-D wireframe model: the segments of the model
// and the axis cross in orthographic projection, fitted to the window. The
// arrow keys turn it in steps of one degree (left and right about the upright
// axis, up and down about the horizontal screen axis); dragging with the left
// mouse button turns it freely.
#include <QLineF>
#include <QList>
#include <QPointF>
#include <QWidget>
#include <array>

#include "configurator/documents/wireframe_model.h"

// A point of the model turned by the view angles, before it is fitted to the window.
struct ViewTurn {
    double horizontalDegrees = 0; // about the upright axis
    double verticalDegrees = 0;   // about the horizontal screen axis
    // Screen x and upward screen y of a model point, turned about `centre`.
    QPointF project(const std::array<double, 3> &point, const std::array<double, 3> &centre) const;
};

class WireframeView : public QWidget {
    Q_OBJECT
public:
    explicit WireframeView(QWidget *parent = nullptr);

    // Shows the model (fields 0-5 of each segment) and the axis cross.
    void setModel(const kova::docs::Modell &model, const kova::docs::Modell &axes);

    ViewTurn turn() const { return m_turn; }
    void setTurn(ViewTurn turn);

    // The segments as they are drawn in window coordinates: the model's
    // first, then the three axes.
    QList<QLineF> modelLines() const;
    QList<QLineF> axisLines() const;

    // The angles a new view starts with: seen from the garden side, from above.
    static constexpr double startHorizontal = -60;
    static constexpr double startVertical = 25;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    struct Segment {
        std::array<double, 3> from;
        std::array<double, 3> to;
    };
    QList<QLineF> toWindow(const QList<Segment> &segments) const;
    void fitCentre();

    QList<Segment> m_model;
    QList<Segment> m_axes;
    std::array<double, 3> m_centre{};
    double m_radius = 1; // of the sphere round every point, about m_centre
    ViewTurn m_turn{startHorizontal, startVertical};
    QPointF m_dragFrom;
};
