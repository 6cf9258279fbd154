#pragma once
// What the pitch and rafter-length computations read of the main window. The
// handlers `Winkel` and `trlaenge` fill it from the controls at each run.
#include <QString>
#include <optional>

#include "configurator/geometry_loads/beam_seat.h"

namespace kova::geo {

struct RoofGeometryInput {
    // Dimension boxes in mm, each read with the locale's conversion
    // (`localeNumber`); no value when the box is empty or holds no number.
    std::optional<double> Tiefe;       // depth to the gutter
    std::optional<double> H1;          // height at the gutter
    std::optional<double> H2;          // height at the wall connection
    std::optional<double> Tiefegesamt; // total depth with the cantilever
    QString Combo1;                    // gutter text
    QString Combo7;                    // rafter text
    bool Krag = false;                 // cantilever box ticked
    BeamSeat seat = BeamSeat::None;    // `Option1` / `Option2`
    bool fenlo = false;                // check mark of the series item `fenlo`
};

} // namespace kova::geo
