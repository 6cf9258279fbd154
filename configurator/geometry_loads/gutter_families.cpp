#include "configurator/geometry_loads/gutter_families.h"

#include <QStringView>
#include <algorithm>
#include <iterator>

namespace kova::geo {
namespace {

template <std::size_t N>
bool among(const QString &text, const QStringView (&items)[N])
{
    return std::any_of(std::begin(items), std::end(items),
                       [&](QStringView item) { return QStringView(text) == item; });
}

constexpr QStringView family749537[] = {
    u"749537", u"749537 m.V. 3mm", u"749537 m.V. 5mm",
    u"749537 m.V. 6mm", u"749537 m.V. 8mm", u"749537 m.V. 10mm",
};
constexpr QStringView family749537Double[] = {
    u"749537 m.V. 2*100x50x5", u"749537 m.V. 2*100x50x10",
};
constexpr QStringView family749545[] = {
    u"749545", u"749545 m.V. 3mm", u"749545 m.V. 5mm",
    u"749545 m.V. 8mm", u"749545 m.V. 10mm", u"749545 m.V. IPE",
};
constexpr QStringView family749100[] = {
    u"749100", u"749100 m.V. 3mm", u"749100 m.V. 5mm", u"749100 m.V. IPE",
    u"749100 m.V. 8mm", u"749100 m.V. 10mm", u"749100 m.V. 2*3mm",
    u"749100 m.V. 2*5mm", u"749100 m.V. 2*IPE", u"749100 m.V. 2*8mm",
    u"749100 m.V. 2*10mm",
};
constexpr QStringView family749540[] = {
    u"749540", u"749540 m.V. 3mm", u"749541", u"749541 m.V. 3mm",
};
constexpr QStringView family777865[] = {
    u"777865", u"777865 m.V. 3mm", u"777865 m.V.",
};
constexpr QStringView gutters777839[] = {
    u"777839", u"777839 m.V. 3mm", u"777839 m.V. 4mm",
    u"777839 m.V. 100 x 30", u"777839 m.V. 4mm + 120x60x4",
};
constexpr QStringView gutters777845[] = {
    u"777845", u"777845 m.V. 3mm", u"777845 m.V. 4mm", u"777845 m.V. 100 x 30",
};
constexpr QStringView family777840[] = {
    u"777840", u"777840 m.V. 3mm", u"777840 m.V. 4mm",
    u"777840 m.V. 5mm", u"777840 m.V. 6mm",
};
constexpr QStringView family777804[] = {
    u"777804", u"777804 m.V. 3mm", u"777804 m.V. 20mm",
};
constexpr QStringView cantileverRafters[] = {
    u"749861", u"749861 m.V. 80 x 40 x 3", u"749861 m.V. 80 x 40 x 5",
};
constexpr QStringView rafters780817[] = {
    u"780817 m.V. 80 x 50 x 5", u"780817 m.V. 80 x 50 x 3", u"780817",
};

} // namespace

GutterFamily gutterFamily(const QString &gutterText)
{
    if (among(gutterText, family749537))
        return GutterFamily::G749537;
    if (among(gutterText, family749537Double))
        return GutterFamily::G749537Double;
    if (among(gutterText, family749545))
        return GutterFamily::G749545;
    if (among(gutterText, family749100))
        return GutterFamily::G749100;
    if (among(gutterText, family749540))
        return GutterFamily::G749540;
    if (among(gutterText, family777865))
        return GutterFamily::G777865;
    if (among(gutterText, gutters777839) || among(gutterText, gutters777845))
        return GutterFamily::G777839;
    if (among(gutterText, family777840))
        return GutterFamily::G777840;
    if (among(gutterText, family777804))
        return GutterFamily::G777804;
    if (gutterText == u"Eltrun")
        return GutterFamily::Eltrun;
    return GutterFamily::None;
}

SeatLengthGroup seatLengthGroup(const QString &gutterText)
{
    if (among(gutterText, family777865) || among(gutterText, gutters777839))
        return SeatLengthGroup::SeatGroupOne;
    if (among(gutterText, gutters777845))
        return SeatLengthGroup::SeatGroupTwo;
    if (among(gutterText, family777840))
        return SeatLengthGroup::RafterGroup;
    return SeatLengthGroup::None;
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
