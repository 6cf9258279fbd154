#pragma once
// Which pitch geometry and which rafter-length rule a gutter article takes.
// Used by the pitch and rafter-length computations (`Winkel`, `trlaenge`).
#include <QString>

namespace kova::geo {

// The gutter families of the pitch computation; every gutter text outside
// them (the empty text too) takes only the default geometry.
enum class GutterFamily {
    None,
    G749537,       // "749537" and its reinforced variants
    G749537Double, // "749537 m.V. 2*100x50x5", "749537 m.V. 2*100x50x10"
    G749545,
    G749100,       // the flat-roof gutter
    G749540,       // "749540" and "749541" with their variants
    G777865,
    G777839,       // "777839" and "777845" with their variants
    G777840,
    G777804,
    Eltrun,
};

GutterFamily gutterFamily(const QString &gutterText);

// The gutters whose rafter length follows the beam seat or the rafter
// rather than a row of the pitch geometry.
enum class SeatLengthGroup {
    None,
    SeatGroupOne, // "777865…", "777839…": length by seat
    SeatGroupTwo, // "777845…": length by seat, with the total length
    RafterGroup,  // "777840…": length by rafter
};

SeatLengthGroup seatLengthGroup(const QString &gutterText);

// The cantilever rafters "749861" that sit higher on the 749537 and 749545
// gutters when the cantilever box is ticked.
bool isCantileverRafter(const QString &rafterText);

// The "780817" rafters, whose seat on the 777840 gutter is 5 mm longer.
bool is780817Rafter(const QString &rafterText);

} // namespace kova::geo
