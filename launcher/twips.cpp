#include "launcher/twips.h"

#include <QScreen>
#include <QtMath>

namespace {
constexpr double twipsPerInch = 1440.0;
constexpr double normalTwipsPerPixel = 15.0;
} // namespace

double twipsPerPixelOf(const QScreen *screen)
{
    if (!screen || screen->logicalDotsPerInchX() <= 0)
        return normalTwipsPerPixel;
    return twipsPerInch / screen->logicalDotsPerInchX();
}

int twipsToPixels(double twips, double twipsPerPixel)
{
    return qRound(twips / twipsPerPixel);
}
