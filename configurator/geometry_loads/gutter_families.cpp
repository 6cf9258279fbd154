#include "configurator/geometry_loads/gutter_families.h"

#include <QStringView>
#include <algorithm>
#include <iterator>

#include "configurator/geometry_loads/gutter_choice.h"

namespace kova::geo {
namespace {

template <std::size_t N>
bool among(const QString &text, const QStringView (&items)[N])
{
    return std::any_of(std::begin(items), std::end(items),
                       [&](QStringView item) { return QStringView(text) == item; });
}

constexpr QStringView cantileverRafters[] = {
    u"749861", u"749861 m.V. 80 x 40 x 3", u"749861 m.V. 80 x 40 x 5",
};
constexpr QStringView rafters780817[] = {
    u"780817 m.V. 80 x 50 x 5", u"780817 m.V. 80 x 50 x 3", u"780817",
};

} // namespace

GutterFamily gutterFamily(const QString &gutterText)
{
    // The gutter texts and their families stand once, in the table of the
    // gutter choice; the pitch merges some of its families and splits off
    // the two double steel tubes of 749537.
    const auto row = kova::gutter::gutterText(gutterText);
    if (!row)
        return GutterFamily::None;
    using F = kova::gutter::Rinnenfamilie;
    switch (row->family) {
    case F::F749537:
        return row->columnGroup == kova::gutter::ColumnGroup::DoubleSteel ? GutterFamily::G749537Double
                                                                          : GutterFamily::G749537;
    case F::F749545:
        return GutterFamily::G749545;
    case F::F749100:
        return GutterFamily::G749100;
    case F::F749540:
    case F::F749541:
        return GutterFamily::G749540;
    case F::F777865:
        return GutterFamily::G777865;
    case F::F777839:
    case F::F777845:
        return GutterFamily::G777839;
    case F::F777840:
        return GutterFamily::G777840;
    case F::F777804:
        return GutterFamily::G777804;
    case F::Eltrun:
        return GutterFamily::Eltrun;
    case F::None:
        break;
    }
    return GutterFamily::None;
}

SeatLengthGroup seatLengthGroup(const QString &gutterText)
{
    switch (kova::gutter::rinnenfamilie(gutterText)) {
    case kova::gutter::Rinnenfamilie::F777865:
    case kova::gutter::Rinnenfamilie::F777839:
        return SeatLengthGroup::SeatGroupOne;
    case kova::gutter::Rinnenfamilie::F777845:
        return SeatLengthGroup::SeatGroupTwo;
    case kova::gutter::Rinnenfamilie::F777840:
        return SeatLengthGroup::RafterGroup;
    default:
        return SeatLengthGroup::None;
    }
}

bool isCantileverRafter(const QString &rafterText)
{
    return among(rafterText, cantileverRafters);
}

bool is780817Rafter(const QString &rafterText)
{
    return among(rafterText, rafters780817);
}

} // namespace kova::geo
