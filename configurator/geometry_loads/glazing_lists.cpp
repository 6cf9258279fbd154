#include "configurator/geometry_loads/glazing_lists.h"

#include <QStringView>
#include <algorithm>
#include <iterator>

#include "configurator/geometry_loads/gutter_choice.h"

namespace kova::glazing {
namespace {

using kova::gutter::Rinnenfamilie;

constexpr QStringView standardList[] = {
    u"7 mm",  u"8 mm",  u"10 mm", u"11 mm", u"12 mm", u"13 mm", u"14 mm", u"15 mm",
    u"16 mm", u"17 mm", u"18 mm", u"19 mm", u"20 mm", u"21 mm", u"22 mm", u"23 mm",
    u"24 mm", u"25 mm", u"26 mm", u"27 mm", u"Stegplatte 16 mm", u"Stegplatte 25 mm", u"Stegplatte 32 mm",
};
constexpr QStringView shortList[] = {u"10 mm", u"12 mm", u"Stegplatte 16 mm"};

constexpr Rinnenfamilie shortListFamilies[] = {
    Rinnenfamilie::F749540, Rinnenfamilie::F749541, Rinnenfamilie::F749537,
    Rinnenfamilie::Eltrun,  Rinnenfamilie::F749545, Rinnenfamilie::F749100,
};

constexpr QStringView multiwallSheets[] = {u"Stegplatte 16 mm", u"Stegplatte 25 mm", u"Stegplatte 32 mm"};

enum class Gutters { Any, ShortListWithoutEltrun };

struct GlazingRow {
    QStringView glazing;
    QStringView withCavity; // empty: none
    Gutters gutters;        // the gutters for which `withCavity` holds
    bool secondStaticsRun;
};

constexpr GlazingRow glazingRows[] = {
    {u"7 mm", {}, Gutters::Any, true},
    {u"8 mm", u"8 mm", Gutters::Any, true},
    {u"10 mm", u"10 mm", Gutters::Any, true},
    {u"Stegplatte 16 mm", u"16 mm", Gutters::Any, true},
    {u"Stegplatte 25 mm", u"25 mm", Gutters::Any, true},
    {u"Stegplatte 32 mm", u"32 mm", Gutters::Any, true},
    {u"12 mm", u"12 mm", Gutters::Any, false},
    {u"14 mm", u"14 mm", Gutters::ShortListWithoutEltrun, false},
    {u"16 mm", u"16 mm", Gutters::ShortListWithoutEltrun, false},
};

template <std::size_t N>
QStringList toList(const QStringView (&items)[N])
{
    QStringList out;
    for (QStringView item : items)
        out << item.toString();
    return out;
}

const GlazingRow *rowOf(const QString &glazing)
{
    const auto row = std::find_if(std::begin(glazingRows), std::end(glazingRows),
                                  [&](const GlazingRow &r) { return r.glazing == QStringView(glazing); });
    return row == std::end(glazingRows) ? nullptr : row;
}

} // namespace

QStringList verglasungsliste() { return toList(standardList); }
QStringList kurzverglasungsliste() { return toList(shortList); }

bool takesShortList(const QString &gutter)
{
    const Rinnenfamilie family = kova::gutter::rinnenfamilie(gutter);
    return std::find(std::begin(shortListFamilies), std::end(shortListFamilies), family)
        != std::end(shortListFamilies);
}

QStringList glazingListFor(const QString &gutter)
{
    return takesShortList(gutter) ? kurzverglasungsliste() : verglasungsliste();
}

QString glazingWithCavity(const QString &glazing, const QString &gutter)
{
    const GlazingRow *row = rowOf(glazing);
    if (!row)
        return {};
    if (row->gutters == Gutters::ShortListWithoutEltrun
        && (!takesShortList(gutter) || kova::gutter::rinnenfamilie(gutter) == Rinnenfamilie::Eltrun))
        return {};
    return row->withCavity.toString();
}

bool rerunsStatics(const QString &glazing)
{
    const GlazingRow *row = rowOf(glazing);
    return row && row->secondStaticsRun;
}

bool isMultiwallSheet(const QString &glazing)
{
    for (QStringView sheet : multiwallSheets)
        if (glazing == sheet)
            return true;
    return false;
}

} // namespace kova::glazing
