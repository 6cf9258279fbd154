#include "launcher/roof_picture.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>

namespace {

constexpr qreal pictureWidth = 80;
constexpr qreal pictureHeight = 55;

const QColor frameColour(58, 64, 70);   // profiles: anthracite
const QColor wallColour(226, 209, 178); // plastered house wall
const QColor glassColour(150, 200, 230, 170);

// The drawing in its own 80 x 55 coordinates.
void drawRoof(QPainter &p)
{
    // Sky and ground.
    QLinearGradient sky(0, 0, 0, 46);
    sky.setColorAt(0, QColor(200, 226, 246));
    sky.setColorAt(1, QColor(240, 247, 252));
    p.fillRect(QRectF(0, 0, pictureWidth, 47), sky);
    p.fillRect(QRectF(0, 47, pictureWidth, 8), QColor(150, 170, 120));
    p.fillRect(QRectF(0, 47, pictureWidth, 1), QColor(120, 140, 95));

    // House wall behind the roof, with a window.
    p.fillRect(QRectF(6, 3, 68, 44), wallColour);
    p.setPen(QPen(QColor(170, 150, 120), 0.8));
    p.drawRect(QRectF(6, 3, 68, 44));
    p.fillRect(QRectF(30, 22, 20, 25), QColor(110, 130, 150)); // terrace door
    p.setPen(QPen(Qt::white, 1));
    p.drawRect(QRectF(30.5, 22.5, 19, 24.5));
    p.drawLine(QPointF(40, 22.5), QPointF(40, 47));

    // Glass roof: from the wall rail at the back down to the gutter at the front.
    const QPolygonF glass{QPointF(9, 11), QPointF(71, 11), QPointF(78, 24), QPointF(2, 24)};
    p.setPen(Qt::NoPen);
    p.setBrush(glassColour);
    p.drawPolygon(glass);

    // Wall rail and rafters.
    p.setPen(QPen(frameColour, 1.6, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(8, 11), QPointF(72, 11));
    constexpr int rafters = 5;
    for (int i = 0; i < rafters; ++i) {
        const qreal t = qreal(i) / (rafters - 1);
        p.drawLine(QPointF(9 + t * 62, 11), QPointF(2 + t * 76, 24));
    }

    // Gutter beam.
    p.setPen(Qt::NoPen);
    p.setBrush(frameColour);
    p.drawRect(QRectF(1, 24, 78, 4));

    // Front columns.
    for (qreal x : {2.0, 38.5, 75.0})
        p.drawRect(QRectF(x, 28, 3, 19));
}

} // namespace

kova::Picture leanToRoofPicture()
{
    return kova::Picture::fromDrawing(QSizeF(pictureWidth, pictureHeight), [](QPainter &p, const QRectF &target) {
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(target.topLeft());
        p.scale(target.width() / pictureWidth, target.height() / pictureHeight);
        p.setClipRect(QRectF(0, 0, pictureWidth, pictureHeight), Qt::IntersectClip);
        drawRoof(p);
    });
}
