// Connects the handlers of the result windows and the wall-anchor check.
#include <QIcon>
#include <QPainter>
#include <QPixmap>

#include "configurator/frame/aufmass_kova_1.h"

namespace {

// The picture of the gauge-window button: three bars of the gauge colours.
QIcon gaugeIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QColor(64, 64, 64));
    const struct {
        int width;
        QColor colour;
    } bars[] = {{13, QColor(255, 0, 0)}, {9, QColor(255, 255, 0)}, {5, QColor(0, 255, 0)}};
    int y = 1;
    for (const auto &bar : bars) {
        p.setBrush(bar.colour);
        p.drawRect(1, y, bar.width, 3);
        y += 5;
    }
    return QIcon(pixmap);
}

} // namespace

void Aufmass_Kova_1::connectResultHandlers()
{
    Command1->onClick = [this] { Command1_Click(); };
    Command2->onClick = [this] { Command2_Click(); };
    BiegungT->onClick = [this] { BiegungT_Click(); };
    Command5->onClick = [this] { Command5_Click(); };
    // The button shows a picture in place of the symbol-font glyph.
    Command2->setText(QString());
    Command2->setFont(font());
    Command2->setIcon(gaugeIcon());
    Command2->setIconSize(QSize(16, 16));
    Command2->setAccessibleName(QStringLiteral("Grafische Auswertung"));
}
