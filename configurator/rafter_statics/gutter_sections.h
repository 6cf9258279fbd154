#pragma once
// The gutter side of the profile catalogue: own weight, moment of inertia
// (by pitch band for four families) and section modulus of every gutter
// article, and the line load of an attached folding wall.
#include <QString>
#include <optional>

namespace kova::rafter {

// The pitch band of the banded gutters: 1 up to 10 degrees, 2 up to 20,
// 3 up to 30, 4 above.
int pitchBand(double pitch);

// The values of a gutter article (exact text) below have no value where the
// catalogue has none: no row at all, or the gutter "Eltrun", which has a
// moment of inertia alone.

// Own weight plus the folding-wall load (kN/m), in single precision.
std::optional<float> gutterWeight(const QString &gutter, float foldingWallLoad);
// Moment of inertia (cm4) at the roof pitch in degrees.
std::optional<float> gutterInertia(const QString &gutter, double pitch);
// Section modulus (cm3).
std::optional<float> gutterModulus(const QString &gutter);

// True when the article has a row in the catalogue.
bool hasGutterRow(const QString &gutter);

// The line load of an attached folding wall (kN/m): (thickness x 0.025 + 0.1)
// x height / 1000, from the glass thickness (mm) and the gutter-side height (mm).
float foldingWallLoad(double glassThickness, double heightH1);

} // namespace kova::rafter
