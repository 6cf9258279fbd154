#include "configurator/rafter_statics/rafter_field_division.h"

#include <QStringView>
#include <algorithm>
#include <cmath>
#include <iterator>

#include "common/numbers.h"
#include "configurator/geometry_loads/glazing_lists.h"
#include "configurator/geometry_loads/number_input.h"
#include "configurator/geometry_loads/precision.h"

namespace kova::rafter {
namespace {

// The rafter families as the field division groups them.
enum class Group {
    G780817,
    G777817and777830,
    G777823and777861,
    G777816,
    G749818,
    G749817,
    G749815and749816,
    G647925and777867,
    G760600and647928,
};

Group groupOf(RafterFamily family)
{
    using F = RafterFamily;
    switch (family) {
    case F::R780817:
        return Group::G780817;
    case F::R777817:
    case F::R777830:
        return Group::G777817and777830;
    case F::R777823:
    case F::R777861:
        return Group::G777823and777861;
    case F::R777816:
        return Group::G777816;
    case F::R749818:
        return Group::G749818;
    case F::R749817:
        return Group::G749817;
    case F::R749815:
    case F::R749816:
        return Group::G749815and749816;
    case F::R647925:
    case F::R777867:
        return Group::G647925and777867;
    case F::R760600:
    case F::R647928:
        break;
    }
    return Group::G760600and647928;
}

// How the field width is written: as a single value (7 significant digits)
// or as the double of the single clear width plus the addend (15 digits).
enum class Format { Single, Double };

// How the second spacing follows.
enum class Second {
    Hidden,            // no wall connection: not shown
    ClearPlus,         // clear width + `second`, single value
    FieldWidthPlus,    // the field width as it reads back + `second`, double value
    SameAsFieldWidth,  // the text of the field width
};

struct DivisionRow {
    Group group;
    double a;      // mm, edge allowance
    double b;      // mm, rafter allowance
    double c;      // mm, field-width addend
    Format format;
    Second second;
    double secondAddend; // mm
    float glazing;       // mm added to the clear width for a multiwall sheet
};

using G = Group;
constexpr DivisionRow noWall[] = {
    {G::G780817, 180, 84, 132, Format::Single, Second::Hidden, 0, 4},
    {G::G777817and777830, 158, 84, 121, Format::Single, Second::Hidden, 0, 4},
    {G::G777823and777861, 124, 44, 84, Format::Single, Second::Hidden, 0, 4},
    {G::G777816, 158, 44, 101, Format::Single, Second::Hidden, 0, 4},
    {G::G749818, 128, 84, 106, Format::Single, Second::Hidden, 0, 4},
    {G::G749817, 128, 83, 105.5, Format::Double, Second::Hidden, 0, 4},
    {G::G749815and749816, 128, 53, 90.5, Format::Double, Second::Hidden, 0, 4},
    {G::G647925and777867, 136, 50, 93, Format::Single, Second::Hidden, 0, 10},
    {G::G760600and647928, 100, 30, 65, Format::Single, Second::Hidden, 0, 10},
};

constexpr DivisionRow oneWall[] = {
    {G::G780817, 165, 84, 132, Format::Single, Second::ClearPlus, 117, 4},
    {G::G777817and777830, 154, 84, 121, Format::Single, Second::ClearPlus, 117, 4},
    {G::G777823and777861, 97, 44, 84, Format::Single, Second::ClearPlus, 57, 4},
    {G::G777816, 114, 44, 101, Format::Single, Second::ClearPlus, 57, 4},
    {G::G749818, 139, 84, 106, Format::Single, Second::FieldWidthPlus, -9, 4},
    {G::G749817, 138, 83, 115.5, Format::Double, Second::SameAsFieldWidth, 0, 4},
    {G::G749815and749816, 108, 53, 70.5, Format::Double, Second::FieldWidthPlus, 20, 4},
};

constexpr DivisionRow bothWalls[] = {
    {G::G780817, 150, 84, 117, Format::Single, Second::ClearPlus, 117, 4},
    {G::G777817and777830, 150, 84, 117, Format::Single, Second::ClearPlus, 117, 4},
    {G::G777823and777861, 70, 44, 57, Format::Single, Second::ClearPlus, 57, 4},
    {G::G777816, 70, 44, 57, Format::Single, Second::ClearPlus, 57, 4},
    {G::G749818, 150, 84, 117, Format::Single, Second::SameAsFieldWidth, 0, 4},
    {G::G749817, 148, 83, 115.5, Format::Double, Second::SameAsFieldWidth, 0, 4},
    {G::G749815and749816, 88, 53, 70.5, Format::Double, Second::SameAsFieldWidth, 0, 4},
};

template <std::size_t N>
const DivisionRow *rowOf(const DivisionRow (&table)[N], Group group)
{
    const auto row = std::find_if(std::begin(table), std::end(table),
                                  [&](const DivisionRow &r) { return r.group == group; });
    return row == std::end(table) ? nullptr : row;
}

RafterFieldDivision apply(const DivisionRow &row, const RafterFieldDivisionInput &in, double n)
{
    RafterFieldDivision out;
    const float clear = kova::geo::single((in.Breite - row.a - (n - 1) * row.b) / n);
    const QString fieldWidth = row.format == Format::Single
                                   ? kova::formatSingle(kova::geo::single(double(clear) + row.c))
                                   : kova::formatDouble(double(clear) + row.c);
    out.Feldbreite = fieldWidth;
    out.Feldteilung1 = {true, kova::formatSingle(kova::geo::single(double(clear) + row.b))};
    switch (row.second) {
    case Second::Hidden:
        out.Feldteilung2 = {false, std::nullopt};
        break;
    case Second::ClearPlus:
        out.Feldteilung2 = {true, kova::formatSingle(kova::geo::single(double(clear) + row.secondAddend))};
        break;
    case Second::FieldWidthPlus:
        out.Feldteilung2 = {true, kova::formatDouble(kova::toNumber(fieldWidth) + row.secondAddend)};
        break;
    case Second::SameAsFieldWidth:
        out.Feldteilung2 = {true, fieldWidth};
        break;
    }
    out.lichteFeldbreite = kova::glazing::isMultiwallSheet(in.Verglaso) ? clear + row.glazing : clear;
    return out;
}

} // namespace

namespace {

const DivisionRow *rowFor(Group group, bool wallLeft, bool wallRight)
{
    if (!wallLeft && !wallRight)
        return rowOf(noWall, group);
    if (wallLeft != wallRight)
        return rowOf(oneWall, group);
    return rowOf(bothWalls, group);
}

} // namespace

double fieldWidthAddend(RafterFamily family, bool wallLeft, bool wallRight)
{
    const Group group = groupOf(family);
    const DivisionRow *row = rowFor(group, wallLeft, wallRight);
    return (row ? row : rowOf(noWall, group))->c;
}

RafterFieldDivision rafterFieldDivision(const RafterFieldDivisionInput &in)
{
    RafterFieldDivision hidden; // both spacings hidden, texts kept
    if (!in.Feldteilung || in.Anzahlfelder.isEmpty())
        return hidden;

    // A field count of 0 or no number divides nothing: both spacings are
    // hidden and emptied, the field width stays.
    const std::optional<double> n = kova::geo::localeNumber(in.Anzahlfelder);
    if (!n || !(*n > 0) || !std::isfinite(*n)) {
        hidden.Feldteilung1.text = QString();
        hidden.Feldteilung2.text = QString();
        return hidden;
    }

    const DivisionRow *row = rowFor(groupOf(in.family), in.Wandli, in.Wandre);
    // Every rafter has a row without a wall connection; the rafters of the
    // gutter "Eltrun" have none with one, and the spacings stay hidden.
    if (!row)
        return hidden;
    return apply(*row, in, *n);
}

} // namespace kova::rafter
