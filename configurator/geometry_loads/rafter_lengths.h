#pragma once
// Rafter length, total rafter length with the cantilever and free rafter
// length (the span the rafter statics use). The handler `trlaenge` calls it
// after `Winkel` and writes `traegerlaenge`, `Traegerlaengegesamt` and the
// module-wide `freieTraegerlaenge`.
#include <QString>

#include "configurator/geometry_loads/roof_geometry_input.h"

namespace kova::geo {

// What becomes of one length.
enum class LengthAction {
    Keep,  // leave the box (or the value) as it is
    Empty, // no length: empty the box (the free length becomes 0)
    Write, // write `value`
};

struct LengthText {
    LengthAction action = LengthAction::Keep;
    double value = 0;    // mm
    bool single = false; // the text of a single value (7 significant digits)

    // The text to write: the value in the locale's format (15 significant
    // digits, or 7 for a single value) for Write, "" for Empty.
    QString text() const;
};

struct FreeLength {
    LengthAction action = LengthAction::Keep;
    float value = 0; // mm, single precision; 0 for Empty
};

struct RafterLengths {
    LengthText traegerlaenge;
    LengthText Traegerlaengegesamt;
    FreeLength freieTraegerlaenge;
};

// Computed from the input alone, never from an earlier run:
// - a measurement that gives no real roof empties the length boxes and
//   clears the free length (the total length only while the cantilever is
//   ticked; without it the hidden total-length box is left alone);
// - a gutter outside the pitch families leaves all three as they are;
// - with the cantilever ticked, a gutter row without a total-length rule or
//   an unreadable total depth empties the total-length box.
RafterLengths computeRafterLengths(const RoofGeometryInput &input);

} // namespace kova::geo
