#pragma once
// The stresses of the last column check as every reader judges them: the
// column gauge `Gauge4`, the gauge window, the summary and the follow-up
// checks. The limit, the warning level and the gauge scale come from the
// material group of the column text in the column-type table, so no reader
// can judge a column by other limits than the check did.
#include <QStringView>
#include <optional>

#include "configurator/columns/column_types.h"
#include "configurator/rafter_statics/gauge_colours.h"

namespace kova::columns {

using kova::rafter::GaugeColour;

// A column gauge: scale, value and colour; not computed (empty, uncoloured)
// when the check could not compute.
struct ColumnGauge {
    double maximum = 0;
    float value = 0;
    GaugeColour colour = GaugeColour::Green;
    bool computed = true;
};

// The gauge of a column type for its two stresses and its slenderness: the
// larger stress on the group's scale (the cap beyond it); red when a stress
// reaches the limit or λ lies beyond the ω table, yellow above the warning
// level, else green. A column that stops at the end of its ω table shows the
// full red bar of a column too slender to check. `type` must have a group.
ColumnGauge columnGauge(const ColumnType &type, float Stuetzenspannung1, float Stuetzenspannung2, int Lambda);

// The full red bar of a column too slender to check: scale 20, value 19.9.
ColumnGauge slenderColumnGauge();

struct ColumnStressReading {
    MaterialGroupRow group;
    float stress = 0;          // kN/cm², the larger of the two stresses
    bool reachesLimit = false; // a stress at or above the group's limit
};

// The stresses of a column text as the check judged them; none for a text
// without a check (no column type, or the type that checks nothing) and when
// no stress was computed (both 0: no check ran, or it could not compute).
std::optional<ColumnStressReading> readColumnStresses(QStringView column, float Stuetzenspannung1,
                                                      float Stuetzenspannung2);

} // namespace kova::columns
