#include "configurator/geometry_loads/snow_drift.h"

#include "common/numbers.h"
#include "configurator/geometry_loads/precision.h"

namespace kova::geo {

HeightDifferenceAnswer heightDifferenceAnswer(const QString &answer)
{
    HeightDifferenceAnswer result;
    result.Hoehendifferenz = single(kova::val(answer) / 1000);
    const float h = result.Hoehendifferenz;
    if (h == 0.0f)
        result.verdict = HeightVerdict::Untick;
    else if (h > 0.5f && std::isfinite(h))
        result.verdict = HeightVerdict::Accept;
    else
        result.verdict = HeightVerdict::AskAgain; // below 0, up to 0.5 m, or no number
    return result;
}

float balconyDepthAnswer(const QString &answer)
{
    return single(kova::val(answer));
}

} // namespace kova::geo
