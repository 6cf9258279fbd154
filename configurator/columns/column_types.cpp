#include "configurator/columns/column_types.h"

#include <algorithm>
#include <array>

namespace kova::columns {
namespace {

using G = MaterialGroup;
using M = Member;
using D = LoadDepth;
using H = WindForce;
using E = SlendernessEnd;

constexpr MaterialGroupRow groups[] = {
    {G::Aluminium, OmegaTable::Aluminium, 250, 10.0, 9.0f, 20.0, 19.9f, 7815},
    {G::St37, OmegaTable::St37, 239, 16.0, 14.4f, 20.0, 19.9f, 8800},
    {G::St52, OmegaTable::St52, 239, 24.0, 21.6f, 30.0, 29.9f, 8800},
};

constexpr int meldungNotWithColumn = 27; // "Läßt sich nicht mit gewählter Stütze verwirklichen!"
constexpr int meldungNotWith70708 = 28;  // "Läßt sich nicht mit 70/70/8 verwirklichen!"

constexpr FailureText entry(int meldung) { return {meldung, {}}; }
constexpr FailureText sentence(QStringView text) { return {-1, text}; }

constexpr OuterSize size(float width, float depth) { return {width, depth}; }

constexpr auto none = std::nullopt;

// i (cm), A (cm²), W (cm³), caption, Eltrun guard, load depth, wind force,
// slenderness end, the boxes at the slenderness end and at a stress failure,
// and the outer size written after each box.
const ColumnMember members[] = {
    {M::Stuetzen840, u"St\u00FCtzen840", 3.6958f, 10.65, 24.245, u"Isolierte-Alu-St\u00FCtze", false, D::Plain,
     H::FrontOnly, E::NoticeAndGoOn, none, none, none, none},
    {M::Stuetzen840mV3, u"St\u00FCtzen840mV3", 4.24f, 17.74, 62.67, u"Iso-St\u00FCtze mV3", false, D::Plain,
     H::FrontOnly, E::Stop, entry(meldungNotWithColumn), entry(meldungNotWithColumn), none, none},
    {M::Stuetzen840mV4, u"St\u00FCtzen840mV4", 4.25f, 19.41, 67.11, u"Iso-St\u00FCtze mV4", false, D::Plain,
     H::FrontOnly, E::Stop, entry(meldungNotWithColumn), entry(meldungNotWithColumn), none, none},
    {M::Stuetzen840mV4S355, u"St\u00FCtzen840mV4S355", 2.2812457f, 14.76, 16.5, u"Iso-St\u00FCtze mV4 S355", false,
     D::Plain, H::FrontOnly, E::WarnAndGoOn,
     sentence(u"L\u00E4\u00DFt sich nicht mit Iso-St\u00FCtze mV4 durchf\u00FChren"),
     sentence(u"L\u00E4\u00DFt sich nicht mit Iso-St\u00FCtze mV4 durchf\u00FChren"), size(75, 100), size(75, 100)},
    {M::StuetzeAlu60604, u"St\u00FCtzeAlu60604", 2.2812457f, 8.82, 15.3, u"Alu-St\u00FCtze 60/60/4", true,
     D::SideSupports, H::LargerOfFrontAndSide, E::Stop, entry(meldungNotWithColumn), entry(meldungNotWithColumn),
     none, none},
    {M::StuetzeAlu70704, u"St\u00FCtzeAlu70704", 2.6907964f, 10.4, 21.5, u"Alu-St\u00FCtze 70/70/4", true,
     D::SideSupports, H::LargerOfFrontAndSide, E::Stop, entry(meldungNotWithColumn), entry(meldungNotWithColumn),
     none, none},
    {M::StuetzeAlu80804, u"St\u00FCtzeAlu80804", 3.1f, 12.16, 29.3, u"Alu-St\u00FCtze 80/80/4", true,
     D::SideSupports, H::LargerOfFrontAndSide, E::Stop, entry(meldungNotWithColumn), entry(meldungNotWithColumn),
     none, none},
    {M::StuetzeAlu1001004, u"St\u00FCtzeAlu1001004", 3.92f, 15.36, 47.26, u"Alu-St\u00FCtze 100/100/4", true,
     D::SideSupports, H::LargerOfFrontAndSide, E::Stop, entry(meldungNotWithColumn), entry(meldungNotWithColumn),
     none, none},
    {M::StuetzeAlu1001004mV3, u"St\u00FCtzeAlu1001004mV3", 4.65f, 25.4, 110.14, u"Alu-St\u00FCtze 100/100/4 mV3",
     true, D::SideSupports, H::LargerOfFrontAndSide, E::Stop, entry(meldungNotWithColumn),
     entry(meldungNotWithColumn), none, none},
    {M::StuetzeAlu1001004mV5, u"St\u00FCtzeAlu1001004mV5", 4.8f, 31.7, 146.7, u"Alu-St\u00FCtze 100/100/4 mV5",
     true, D::SideSupports, H::LargerOfFrontAndSide, E::Stop, entry(meldungNotWithColumn),
     entry(meldungNotWithColumn), none, none},
    {M::Stuetze749870, u"St\u00FCtze749870", 2.537849f, 9.44, 15.05, u"Alust\u00FCtze 749870", false,
     D::SideSupports, H::LargerOfFrontAndSide, E::Stop, entry(meldungNotWithColumn), entry(meldungNotWithColumn),
     none, none},
    {M::Stuetze749120, u"St\u00FCtze749120", 3.92f, 15.36, 47.26, u"Alu-St\u00FCtze 749120", true, D::SideSupports,
     H::HouseConnection, E::Stop, entry(meldungNotWithColumn), entry(meldungNotWithColumn), none, none},
    {M::Stuetze60603, u"St\u00FCtze60603", 2.3156f, 7.18, 12.8, u"St\u00FCtze 60/60/3", false, D::SideSupports,
     H::LargerOfFrontAndSide, E::WarnAndGoOn,
     sentence(u"L\u00E4\u00DFt sich nicht mit St\u00FCtze 60/60/3 durchf\u00FChren"),
     sentence(u"L\u00E4\u00DFt sich nicht mit St\u00FCtze 60/60/3 durchf\u00FChren"), size(60, 60), size(60, 60)},
    {M::Stuetze60604, u"St\u00FCtze60604", 2.2812457f, 8.82, 15.3, u"St\u00FCtze 60/60/4", false, D::SideSupports,
     H::LargerOfFrontAndSide, E::WarnAndGoOn,
     sentence(u"L\u00E4\u00DFt sich nicht mit St\u00FCtze 60/60/4 durchf\u00FChren"),
     sentence(u"L\u00E4\u00DFt sich nicht mit St\u00FCtze 60/60/4 durchf\u00FChren"), size(60, 60), size(60, 60)},
    {M::Stuetze60605, u"St\u00FCtze60605", 2.1936f, 10.1, 16.2, u"St\u00FCtze 60/60/5", false, D::SideSupports,
     H::LargerOfFrontAndSide, E::WarnAndGoOn,
     sentence(u"L\u00E4\u00DFt sich nicht mit St\u00FCtze 60/60/5 durchf\u00FChren"),
     sentence(u"L\u00E4\u00DFt sich nicht mit St\u00FCtze 60/60/5 durchf\u00FChren"), size(60, 60), size(60, 60)},
    {M::Stuetze749870mV, u"St\u00FCtze749870mV", 2.359f, 11.96, 16.19, u"Stahlrohr 60/60/4 f\u00FCr 749870", false,
     D::SideSupports, H::LargerOfFrontAndSide, E::WarnAndGoOn,
     sentence(u"L\u00E4\u00DFt sich nicht mit Verst. 60/60/4 durchf\u00FChren"),
     sentence(u"L\u00E4\u00DFt sich nicht mit Verst 60/60/4 durchf\u00FChren"), none, none},
    {M::Stuetze60604S355, u"St\u00FCtze60604S355", 2.2812457f, 8.82, 15.3, u"St\u00FCtze 60/60/4 S355", false,
     D::SideSupportsAndSteelSubstructure, H::LargerOfFrontAndSide, E::WarnAndGoOn,
     sentence(u"L\u00E4\u00DFt sich nicht mit St\u00FCtze 60/60/4 S355 durchf\u00FChren"),
     sentence(u"L\u00E4\u00DFt sich nicht mit St\u00FCtze 60/60/4 S355 durchf\u00FChren"), size(60, 60),
     size(60, 60)},
    // After the slenderness box the size stays as the column text gave it.
    {M::Stuetze70705, u"St\u00FCtze70705", 2.6457512f, 12.8, 25.6, u"St\u00FCtze 70/70/5", false, D::SideSupports,
     H::LargerOfFrontAndSide, E::WarnAndGoOn,
     sentence(u"L\u00E4\u00DFt sich nicht mit St\u00FCtze 70/70/5 durchf\u00FChren"),
     sentence(u"L\u00E4\u00DFt sich nicht mit St\u00FCtze 70/70/5 durchf\u00FChren"), none, size(70, 70)},
    {M::Stuetze70708, u"St\u00FCtze70708", 2.52449f, 19.3, 35.2, u"St\u00FCtze 70/70/8", false, D::SideSupports,
     H::LargerOfFrontAndSide, E::WarnAndGoOn, entry(meldungNotWith70708), entry(meldungNotWith70708), none, none},
    {M::Stuetze749120mV5, u"St\u00FCtze749120mV5", 0.0f, 0.0, 0.0, u"", false, D::Plain, H::FrontOnly, E::Stop, none,
     none, none, none},
};

using S = SizeRule;
using L = ListItem;

constexpr ColumnType types[] = {
    {u"Stahlrohr 60/60/3", M::Stuetze60603, G::St37, S::Fixed, size(60, 60)},
    {u"Stahlrohr 60/60/4", M::Stuetze60604, G::St37, S::Fixed, size(60, 60)},
    {u"Stahlrohr 60/60/4 S355", M::Stuetze60604S355, G::St52, S::Fixed, size(60, 60)},
    {u"Stahlrohr 60/60/5", M::Stuetze60605, G::St37, S::Fixed, size(60, 60), L::Never},
    {u"Stahlrohr 70/70/5", M::Stuetze70705, G::St52, S::Fixed, size(70, 70)},
    {u"Stahlrohr 70/70/8", M::Stuetze70708, G::St52, S::Fixed, size(70, 70)},
    {u"Alurohr 60/60/4", M::StuetzeAlu60604, G::Aluminium, S::Fixed, size(60, 60)},
    {u"Alurohr 70/70/4", M::StuetzeAlu70704, G::Aluminium, S::Fixed, size(70, 70)},
    {u"Alurohr 80/80/4", M::StuetzeAlu80804, G::Aluminium, S::Fixed, size(80, 80)},
    {u"Alurohr 100/100/4", M::StuetzeAlu1001004, G::Aluminium, S::Fixed, size(100, 100)},
    {u"Alurohr 100/100/4 mV3", M::StuetzeAlu1001004mV3, G::Aluminium, S::Fixed, size(100, 100), L::InHouseOnly},
    {u"Alurohr 100/100/4 mV5", M::StuetzeAlu1001004mV5, G::Aluminium, S::Fixed, size(100, 100), L::InHouseOnly},
    // The 60/60/4 check on a wider foot.
    {u"Stahlrohr 60/60/3 f\u00FCr Alust.", M::Stuetze60604, G::St37, S::Fixed, size(70, 70)},
    {u"Alust\u00FCtze 749870", M::Stuetze749870, G::Aluminium, S::Fixed, size(80, 130)},
    {u"Stahlrohr 60/60/4 f\u00FCr 749870", M::Stuetze749870mV, G::St37, S::Fixed, size(80, 130)},
    // The 70/70/5 check on a wider foot.
    {u"Stahlrohr 70/70/5 f\u00FCr 80erAlust.", M::Stuetze70705, G::St52, S::Fixed, size(80, 80)},
    {u"isolierte St\u00FCtze", M::Stuetzen840, G::Aluminium, S::ColumnHead, {}},
    {u"isolierte St\u00FCtze mV3", M::Stuetzen840mV3, G::Aluminium, S::ColumnHead, {}},
    {u"isolierte St\u00FCtze mV4", M::Stuetzen840mV4, G::Aluminium, S::ColumnHead, {}},
    {u"isolierte St\u00FCtze mV4 S355", M::Stuetzen840mV4S355, G::St52, S::ColumnHead, {}, L::InHouseOnly},
    // Written by the gutter choice for the 749100 gutters, no list item.
    {u"Alust\u00FCtze 749120", M::Stuetze749120, G::Aluminium, S::Fixed, size(180, 180), L::Never},
    {u"Alust\u00FCtze 749120 mV5", M::Stuetze749120mV5, std::nullopt, S::Fixed, {}, L::Never},
};

} // namespace

const MaterialGroupRow &materialGroup(MaterialGroup group)
{
    for (const MaterialGroupRow &row : groups) {
        if (row.group == group)
            return row;
    }
    return groups[0];
}

std::span<const ColumnType> columnTypes() { return types; }

const ColumnType *columnType(QStringView text)
{
    const auto it =
        std::find_if(std::begin(types), std::end(types), [&](const ColumnType &t) { return t.text == text; });
    return it == std::end(types) ? nullptr : it;
}

const ColumnMember &columnMember(Member member)
{
    for (const ColumnMember &row : members) {
        if (row.member == member)
            return row;
    }
    return members[0];
}

std::optional<MaterialGroupRow> materialGroupOf(QStringView columnText)
{
    const ColumnType *type = columnType(columnText);
    if (!type || !type->group)
        return std::nullopt;
    return materialGroup(*type->group);
}

QStringList columnList(bool inHouseEdition)
{
    QStringList list;
    for (const ColumnType &type : types) {
        if (type.listItem == ListItem::Always || (inHouseEdition && type.listItem == ListItem::InHouseOnly))
            list << type.text.toString();
    }
    return list;
}

bool isInsulatedColumn(QStringView text)
{
    const ColumnType *type = columnType(text);
    return type && type->sizeRule == SizeRule::ColumnHead;
}

} // namespace kova::columns
