#include "configurator/rafter_statics/rafter_ladders.h"

#include <QStringView>
#include <span>

namespace kova::rafter {
namespace {

// Further condition of a ladder row.
enum class RowCondition {
    None,
    ExtraProfiles,             // "EIGEN.txt" or "VOZIRA.txt" present
    NoCantilever,              // cantilever box unticked
    NoCantileverExtraProfiles, // both of the above
    Gutter777840,              // gutter of the 777840 group
};

using enum RowCondition;

struct LadderRow {
    const char16_t *article;
    float threshold; // cm4
    RowCondition condition;
};

// The thresholds are constants of each ladder, close to but not always equal
// to the inertia of the article's section.
constexpr LadderRow group749Ladder[] = {
    {u"749816", 109.45f, None},
    {u"749817", 145.29f, None},
    {u"749818", 241.2f, None},
    {u"749815", 252.2f, None},
    {u"749816 m.V. 100 x 20 x 3", 323.44f, None},
    {u"749815 m.V. 100 x 20 x 3", 429.21f, None},
    {u"749817 m.V. 100 x 50 x 3", 494.52f, None},
    {u"749818 m.V. 100 x 50 x 3", 590.1f, None},
    {u"749816 m.V. 100 x 20", 616.63f, None},
    {u"749817 m.V. 100 x 50 x 5", 682.32f, None},
    {u"749815 m.V. 100 x 20", 708.3f, None},
    {u"749817 m.V. 100 x 50 x 6", 764.82f, None},
    {u"749818 m.V. 100 x 50 x 5", 778.2f, None},
    {u"749818 m.V. 100 x 50 x 6", 861.0f, None},
    {u"749817 m.V. 100 x 50 x 8", 910.0f, None},
    {u"749818 m.V. 100 x 50 x 8", 1006.2f, None},
    {u"749817 m.V. 100 x 50 x 10", 1030.0f, None},
    {u"749818 m.V. 100 x 50 x 10", 1127.4f, None},
};

constexpr LadderRow standardLadder[] = {
    {u"777823", 62.7f, None},
    {u"777823 m.V. 40 x 12", 136.8f, ExtraProfiles},
    {u"777816", 159.4f, None},
    {u"777817", 236.2f, None},
    {u"777861", 293.4f, NoCantilever},
    {u"780817", 322.7f, Gutter777840},
    {u"777830", 340.1f, None},
    {u"777816 m.V. 80 x 12", 408.6f, None},
    {u"777817 m.V. 80 x 50 x 3", 527.6f, None},
    {u"777861 m.V. 80 x 40 x 3", 589.9f, NoCantilever},
    {u"780817 m.V. 80 x 50 x 3", 651.6f, Gutter777840},
    {u"777817 m.V. 80 x 50 x 5", 669.1f, None},
    {u"777861 m.V. 80 x 40 x 5", 707.6f, NoCantileverExtraProfiles},
    {u"777830 m.V. 100 x 50 x 3", 788.0f, None},
    {u"780817 m.V. 80 x 50 x 5", 798.5f, Gutter777840},
    {u"777861 m.V. RR3 + FL", 971.9f, NoCantileverExtraProfiles},
    {u"777830 m.V. 100 x 50 x 5", 1002.1f, None},
    {u"777830 m.V. 100 x 50 x 6", 1095.0f, None},
    {u"777861 m.V. RR5 + FL", 1147.5f, NoCantileverExtraProfiles},
    {u"777830 m.V. 100 x 50 x 8", 1251.3f, None},
    {u"777830 m.V. 100 x 50 x 10", 1378.5f, None},
};

constexpr LadderRow dorvaLadder[] = {
    {u"780817", 322.7f, None},
    {u"780817 m.V. 80 x 50 x 3", 651.6f, None},
    {u"780817 m.V. 80 x 50 x 5", 798.5f, None},
};

constexpr QStringView gutters777840[] = {u"777840", u"777840 m.V. 3mm", u"777840 m.V. 4mm", u"777840 m.V. 5mm",
                                         u"777840 m.V. 6mm"};

constexpr QStringView group749Gutters[] = {
    u"749100", u"749100 m.V. 3mm", u"749100 m.V. 5mm", u"749100 m.V. IPE", u"749100 m.V. 8mm",
    u"749100 m.V. 10mm", u"749100 m.V. 2*3mm", u"749100 m.V. 2*5mm", u"749100 m.V. 2*IPE", u"749100 m.V. 2*8mm",
    u"749100 m.V. 2*10mm", u"749537", u"749537 m.V. 3mm", u"749537 m.V. 5mm", u"749537 m.V. 6mm",
    u"749537 m.V. 8mm", u"749537 m.V. 10mm", u"749540", u"749540 m.V. 3mm", u"749541", u"749541 m.V. 3mm",
};

constexpr QStringView gutters749545[] = {u"749545",         u"749545 m.V. 3mm",  u"749545 m.V. 5mm",
                                         u"749545 m.V. 8mm", u"749545 m.V. 10mm", u"749545 m.V. IPE"};

template <std::size_t N> bool listed(const QStringView (&texts)[N], const QString &text)
{
    for (QStringView t : texts)
        if (text == t)
            return true;
    return false;
}

bool holds(RowCondition condition, const LadderConditions &c)
{
    switch (condition) {
    case None: return true;
    case ExtraProfiles: return c.extraProfiles;
    case NoCantilever: return !c.cantilever;
    case NoCantileverExtraProfiles: return !c.cantilever && c.extraProfiles;
    case Gutter777840: return listed(gutters777840, c.gutter);
    }
    return false;
}

} // namespace

namespace {

// The ladder of the series Arvoplus, Arvo and Brenu is the standard ladder
// without its "780817" rows, the rows of the 777840 gutters.
std::span<const LadderRow> tableOf(Ladder ladder)
{
    switch (ladder) {
    case Ladder::Group749: return group749Ladder;
    case Ladder::Standard:
    case Ladder::SeriesArvo: return standardLadder;
    case Ladder::Dorva: return dorvaLadder;
    }
    return {};
}

bool inLadder(Ladder ladder, const LadderRow &row)
{
    return ladder != Ladder::SeriesArvo || row.condition != Gutter777840;
}

} // namespace

float ladderLimit(Ladder ladder) { return tableOf(ladder).back().threshold; }

QStringList admissibleRafters(Ladder ladder, float IerfMax, const LadderConditions &conditions)
{
    QStringList rafters;
    for (const LadderRow &row : tableOf(ladder))
        if (inLadder(ladder, row) && IerfMax < row.threshold && holds(row.condition, conditions))
            rafters << QString::fromUtf16(row.article);
    return rafters;
}

bool isGroup749Gutter(const QString &gutter, bool fenlo)
{
    return listed(group749Gutters, gutter) || (!fenlo && listed(gutters749545, gutter));
}

} // namespace kova::rafter
