#pragma once
// The rules of the gutter support spacing `Stützweite`: never wider than
// the roof, and the gutter bending stress for a typed spacing.
#include <QString>
#include <optional>

#include "configurator/columns/column_check.h"

namespace kova::columns {

// The spacing text capped at the width: the width's lenient value as text
// when the spacing's lenient value is greater; none when it may stay.
std::optional<QString> spacingCappedAtWidth(const QString &spacing, const QString &width);

// The gutter-stress gauge `Gauge2` for a spacing.
struct GutterStressGauge {
    double stress = 0;   // N/mm²
    double maximum = 150;
    float value = 0;     // the stress, 149 beyond it
    GaugeColour colour = GaugeColour::LightGreen;
    bool overstressed = false; // above 88 N/mm²: the warning box shows
};

// σ = q · s² / 8000 / W (q kN/m, s mm, W cm³); none while the gutter has no
// section modulus (before a rafter is chosen) or the stress is out of range.
std::optional<GutterStressGauge> gutterStressGauge(float LastRinne, float WxRinne, double spacing);

} // namespace kova::columns
