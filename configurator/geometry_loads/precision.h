#pragma once
// The number precisions the computations of roof geometry and loads keep:
// values stored in single precision, and numbers that pass through a text box
// with up to 15 significant digits.
#include <cmath>
#include <limits>

namespace kova::geo {

// A double rounded to single precision; out of range gives an infinite value
// (never an undefined conversion), which the callers treat as no result.
inline float single(double x)
{
    constexpr double largest = std::numeric_limits<float>::max();
    if (std::isnan(x))
        return std::numeric_limits<float>::quiet_NaN();
    if (x > largest)
        return std::numeric_limits<float>::infinity();
    if (x < -largest)
        return -std::numeric_limits<float>::infinity();
    return static_cast<float>(x);
}

// A double as its text with 15 significant digits reads back: the value a
// length box holds after the program wrote it.
double throughText15(double x);

// A single value as its text with 7 significant digits reads back.
double throughText7(float x);

// Rounded to two decimals as the format "Fixed" shows it and read back.
double throughFixed(double x);

} // namespace kova::geo
