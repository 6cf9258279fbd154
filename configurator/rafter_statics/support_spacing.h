#pragma once
// The support spacing of the gutter beam, capped at the roof width, and the
// two gauges that follow from it: the gutter bending stress and the required
// moment of inertia of a rafter against what the chosen rafter offers.
#include <QString>
#include <optional>

#include "configurator/rafter_statics/gauge_colours.h"

namespace kova::rafter {

// The span capped at the width (mm, single precision; the width as the
// lenient parser reads it).
float cappedSpan(float SpannweiteRinne, double width);

struct GutterStressGauge {
    double stress = 0;        // N/mm2, unrounded
    int Rinnenspannung = 0;   // rounded (halves to even), 149 above 148
    GaugeColour colour = GaugeColour::Green;
    bool overstressed = false; // above 88: the warning is shown
};

// From the gutter line load (kN/m), the support spacing as its box reads
// back (mm) and the section modulus (cm3). No result without a section
// modulus or when the stress is not finite.
std::optional<GutterStressGauge> gutterStressGauge(float LastRinne, double spacing, float WxRinne);

struct InertiaGauge {
    double maximum = 0; // whole cm4
    double value = 0;   // the required moment of inertia as given
    GaugeColour colour = GaugeColour::Green;
};

// The scale is the moment of inertia the rafter offers (the gauge's scale so
// far when the rafter has none); yellow once the required value, read back
// as a whole number, lies within the top tenth of the scale.
InertiaGauge inertiaGauge(double scale, float IerfMax);

} // namespace kova::rafter
