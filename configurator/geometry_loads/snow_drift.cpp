#include "configurator/geometry_loads/snow_drift.h"

#include "common/events.h"
#include "common/numbers.h"
#include "configurator/geometry_loads/precision.h"

namespace kova::geo {

HeightDifferenceAnswer heightDifferenceAnswer(const QString &answer)
{
    HeightDifferenceAnswer result;
    try {
        result.Hoehendifferenz = single(kova::val(answer) / 1000);
    } catch (const kova::RuntimeError &) {
        // A number too large for a double is no height.
        result.verdict = HeightVerdict::AskAgain;
        return result;
    }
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
    try {
        return single(kova::val(answer));
    } catch (const kova::RuntimeError &) {
        // A number too large for a double: refused like a depth below 0.
        return -1.0f;
    }
}

} // namespace kova::geo
