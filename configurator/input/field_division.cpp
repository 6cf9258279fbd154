#include "configurator/input/field_division.h"

#include <cmath>
#include <iterator>
#include <limits>

#include "configurator/geometry_loads/precision.h"

namespace kova::input {
namespace {

struct FlatRoofBand {
    double depthUpTo; // mm, inclusive
    double offset;    // mm
};

constexpr FlatRoofBand flatRoofBands[] = {
    {1800, 136.12},
    {3800, 154.7},
    {std::numeric_limits<double>::infinity(), 233.2},
};

double flatRoofOffset(double depth)
{
    for (const FlatRoofBand &band : flatRoofBands) {
        if (depth <= band.depthUpTo)
            return band.offset;
    }
    return std::rbegin(flatRoofBands)->offset;
}

} // namespace

double clearWidthOfFields(double width, double count) { return width - 130 - (count - 1) * 50; }

bool countAccepted(double count, double width) { return count > 2 && clearWidthOfFields(width, count) > 0; }

std::optional<EqualFields> equalFields(double width, double count)
{
    const float clear = kova::geo::single(clearWidthOfFields(width, count) / count);
    if (!std::isfinite(clear))
        return std::nullopt;
    return EqualFields{clear, clear + 65.0f + 25.0f};
}

double flatRoofWallHeight(double depth, double gutterHeight) { return gutterHeight + flatRoofOffset(depth); }

} // namespace kova::input
