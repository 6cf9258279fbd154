#include "configurator/input/help_animation_table.h"

#include <algorithm>
#include <cmath>

namespace kova::input {

namespace {

std::vector<HelpFrame> frames(std::initializer_list<const char16_t *> files, double pause)
{
    std::vector<HelpFrame> result;
    for (const char16_t *file : files)
        result.push_back({QString::fromUtf16(file), pause});
    return result;
}

std::vector<HelpFrame> operator+(std::vector<HelpFrame> a, const std::vector<HelpFrame> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// "102.bmp" to "131.bmp": the roof drawn deeper step by step.
std::vector<HelpFrame> depthSteps()
{
    std::vector<HelpFrame> result;
    for (int n = 102; n <= 131; ++n)
        result.push_back({QString::number(n) + QStringLiteral(".bmp"), 0.05});
    return result;
}

std::vector<HelpAnimation> buildHelpAnimations()
{
    const std::vector<HelpFrame> none;
    return {
        {QStringLiteral("Anzahlfelder"), HelpShape::Once,
         frames({u"PGS130.bmp", u"PGS13.bmp", u"PGS14.bmp", u"PGS15.bmp", u"PGS16.bmp", u"PGS17.bmp"}, 0.25) +
             frames({u"PGS18.bmp"}, 0),
         none},
        {QStringLiteral("Combo2"), HelpShape::Once,
         frames({u"PG01.wmf", u"PG02.wmf", u"PG03.wmf", u"PG02.wmf", u"PG03.wmf", u"PG04.wmf", u"PG05.wmf",
                 u"PG06.wmf", u"PG05.wmf"},
                0.25) +
             frames({u"PG06.wmf"}, 0),
         none},
        {QStringLiteral("Breite"), HelpShape::Loop, frames({u"101.bmp", u"101aks1.bmp"}, 0.5),
         frames({u"101aks.bmp", u"101aks1.bmp"}, 0.5)},
        {QStringLiteral("Tiefe"), HelpShape::Loop, depthSteps() + frames({u"131ikr1.bmp"}, 0),
         frames({u"131ikr.bmp", u"131ikr1.bmp"}, 0.5)},
        {QStringLiteral("H1"), HelpShape::Loop, frames({u"131.bmp", u"131ukr1.bmp"}, 0.05),
         frames({u"131ukr.bmp", u"131ukr1.bmp"}, 0.5)},
        {QStringLiteral("H2"), HelpShape::Loop, frames({u"131.bmp", u"131ukw1.bmp"}, 0.05),
         frames({u"131ukw.bmp", u"131ukw1.bmp"}, 0.5)},
        {QStringLiteral("Tiefegesamt"), HelpShape::Loop, none, frames({u"131KRAG.bmp", u"131KRAG1.bmp"}, 0.5)},
        {QStringLiteral("Combo5"), HelpShape::Loop, none,
         frames({u"Wasser.bmp", u"Wassera.bmp", u"Wasserb.bmp", u"Wasserc.bmp", u"Wasser1.bmp", u"Wasser1a.bmp",
                 u"Wasser1b.bmp", u"Wasser1c.bmp"},
                0.25)},
        // The pane height swings down from the middle band and up to the highest and back.
        {QStringLiteral("Combo6"), HelpShape::Loop, none,
         frames({u"PGS06.bmp", u"PGS060.bmp", u"PGS050.bmp", u"PGS04.bmp", u"PGS040.bmp", u"PGS030.bmp",
                 u"PGS02.bmp", u"PGS020.bmp", u"PGS010.bmp", u"PGS02.bmp", u"PGS020.bmp", u"PGS030.bmp",
                 u"PGS04.bmp", u"PGS040.bmp", u"PGS050.bmp", u"PGS06.bmp", u"PGS060.bmp", u"PGS070.bmp",
                 u"PGS08.bmp", u"PGS080.bmp", u"PGS090.bmp", u"PGS10.bmp", u"PGS100.bmp", u"PGS110.bmp",
                 u"PGS10.bmp", u"PGS100.bmp", u"PGS090.bmp", u"PGS08.bmp", u"PGS080.bmp", u"PGS070.bmp",
                 u"PGS06.bmp"},
                0.1)},
        {QStringLiteral("Combo3"), HelpShape::MapTile, none, {{QString(), 0.5}}},
        {QStringLiteral("Combo8"), HelpShape::MapTile, none, {{QString(), 0.5}}},
    };
}

} // namespace

std::span<const HelpAnimation> helpAnimations()
{
    static const std::vector<HelpAnimation> table = buildHelpAnimations();
    return table;
}

const HelpAnimation *helpAnimationOf(QStringView control)
{
    for (const HelpAnimation &animation : helpAnimations()) {
        if (animation.control == control)
            return &animation;
    }
    return nullptr;
}

int mapTileNumber(double drawn) { return std::clamp(static_cast<int>(std::floor(14 * drawn + 1)), 1, 14); }

QString mapTileFile(int tile, bool german, bool polish)
{
    if (polish)
        return QStringLiteral("POLEN%1.bmp").arg(tile);
    if (german)
        return QStringLiteral("Deut%1.bmp").arg(tile);
    return {};
}

} // namespace kova::input
