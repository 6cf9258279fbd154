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

// What the last column check left for the column in `ComboStütze`: checked,
// with its stresses (0 included), or not checked, and why.
enum class ColumnOutcome {
    Nothing,       // no column type in the box, or the type without a check
    // The gutter "Eltrun" with a column it does not check: the spacing is
    // emptied; the column's outer size, loads and stresses 0, no box, the
    // gauge not computed.
    EltrunGuard,
    CannotCompute, // an input the check needs is unusable: results 0, no box, gauge not computed
    // No rafter chosen: λ and the slenderness end only (its box, its gauge,
    // its size reset); loads and stresses 0, no stress box, the gauge not
    // computed unless the slenderness end set it.
    SlendernessOnly,
    // The spacing waits for Enter: outer size, load depth and side-support
    // distance; loads and stresses 0, no box, the gauge not computed.
    SpacingPending,
    Checked,
};

struct ColumnStressReading {
    MaterialGroupRow group;
    float stress = 0;          // kN/cm², the larger of the two stresses
    bool reachesLimit = false; // a stress at or above the group's limit
};

// The stresses of a column text as its check judged them, 0 included; none
// unless that check ran to its stresses (`outcome` is `Checked`) and the text
// names a column type with a check. Every reader takes "checked" from here,
// never from the stresses themselves.
std::optional<ColumnStressReading> readColumnStresses(QStringView column, ColumnOutcome outcome,
                                                      float Stuetzenspannung1, float Stuetzenspannung2);

} // namespace kova::columns
