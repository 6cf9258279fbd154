#pragma once
// The bending stress of the chosen rafter under the rafter line load, and
// the state of its utilisation gauge (scale 150, admissible 88 N/mm2,
// warning above 79.2 N/mm2).
#include <optional>

#include "configurator/rafter_statics/gauge_colours.h"

namespace kova::rafter {

struct RafterStressInput {
    float freieTraegerlaenge = 0; // mm, free rafter length
    float qTraeger = 0;           // kN/m, line load on one rafter
    float WxTraeger = 0;          // cm3, section modulus of the chosen rafter
    bool steel = false;           // steel substructure: a quarter of the plain stress
};

struct RafterStress {
    float sigma = 0;         // N/mm2
    double maximum = 150;    // gauge scale
    double gaugeValue = 0;   // sigma, or 149 from 150 on
    GaugeColour colour = GaugeColour::Green;
    bool overstressed = false; // above 88: the warning is shown
};

// No result without a section modulus (a rafter without section values) or
// when the stress is not a finite number.
std::optional<RafterStress> rafterStress(const RafterStressInput &in);

} // namespace kova::rafter
