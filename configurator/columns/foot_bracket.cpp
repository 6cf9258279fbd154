#include "configurator/columns/foot_bracket.h"

namespace kova::columns {

float footBracketValue(float snowLoad, float glassThickness, float factor)
{
    const float q = float(double(snowLoad) + (double(glassThickness) * 0.025 + 0.14));
    return float(double(q) * factor / 4);
}

} // namespace kova::columns
