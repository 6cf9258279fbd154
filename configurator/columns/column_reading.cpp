#include "configurator/columns/column_reading.h"

#include <algorithm>

namespace kova::columns {
namespace {

// The gauge of a column beyond its ω table that ends its check there.
constexpr double slenderGaugeMaximum = 20;
constexpr float slenderGaugeValue = 19.9f;

} // namespace

ColumnGauge slenderColumnGauge() { return {slenderGaugeMaximum, slenderGaugeValue, GaugeColour::Red}; }

ColumnGauge columnGauge(const ColumnType &type, float s1, float s2, int lambda)
{
    const MaterialGroupRow &g = materialGroup(type.group.value_or(MaterialGroup::Aluminium));
    const bool beyondTable = lambda > g.tableEnd;
    if (beyondTable && columnMember(type.member).slendernessEnd == SlendernessEnd::Stop)
        return slenderColumnGauge();

    ColumnGauge gauge;
    gauge.maximum = g.gaugeMaximum;
    if (s1 > g.gaugeMaximum || s2 > g.gaugeMaximum)
        gauge.value = g.gaugeCap;
    else
        gauge.value = s1 > s2 ? s1 : s2;
    if (s1 >= g.limit || s2 >= g.limit || beyondTable)
        gauge.colour = GaugeColour::Red;
    else if (s1 > g.warningLevel || s2 > g.warningLevel)
        gauge.colour = GaugeColour::Yellow;
    else
        gauge.colour = GaugeColour::Green;
    return gauge;
}

std::optional<ColumnStressReading> readColumnStresses(QStringView column, ColumnOutcome outcome, float s1, float s2)
{
    if (outcome != ColumnOutcome::Checked)
        return std::nullopt;
    const std::optional<MaterialGroupRow> group = materialGroupOf(column);
    if (!group)
        return std::nullopt;
    ColumnStressReading reading{*group, std::max(s1, s2), false};
    reading.reachesLimit = s1 >= group->limit || s2 >= group->limit;
    return reading;
}

} // namespace kova::columns
