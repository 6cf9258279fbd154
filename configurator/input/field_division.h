#pragma once
// The field division of equal-pane mode and the wall height of a flat roof:
// plain computations of the input handlers (no widgets).
#include <optional>

namespace kova::input {

// The clear width left between the rafters of `count` equal fields over the
// whole width: width - 130 - (count - 1) x 50 (mm).
double clearWidthOfFields(double width, double count);

// A count of fields is accepted when it exceeds 2 and leaves room between the rafters.
bool countAccepted(double count, double width);

// The equal fields of a width: the clear field width between the rafters and
// the field width from rafter axis to rafter axis, both in single precision.
struct EqualFields {
    float lichteFeldbreite;
    float Feldbreite;
};
// No value when the clear width is not finite (a count of 0, a huge width).
std::optional<EqualFields> equalFields(double width, double count);

// Flat roof: the wall height is the gutter height plus an offset by depth (mm).
double flatRoofWallHeight(double depth, double gutterHeight);

} // namespace kova::input
