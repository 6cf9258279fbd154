#include "configurator/results/follow_up_checks.h"

#include <cmath>

#include "configurator/results/side_beam.h"

namespace results {

namespace {

struct Band {
    const char16_t *text;
    int bound;
};

constexpr Band bands[] = {
    {u"1000 - 1500 mm", 1500}, {u"1501 - 2000 mm", 2000}, {u"2001 - 2500 mm", 2500},
    {u"2501 - 3000 mm", 3000}, {u"> 3000 mm", 3000},
};

} // namespace

int footPlateThickness(double Stuetzenmoment)
{
    return static_cast<int>(std::floor(std::cbrt(std::abs(Stuetzenmoment) * 47.6 * 0.06 * 12 / 15) * 10)) + 1;
}

std::optional<int> paneHeightBound(const QString &band)
{
    for (const Band &b : bands) {
        if (band == QStringView(b.text))
            return b.bound;
    }
    return std::nullopt;
}

bool tooManyGlassJoints(double rafterLength, int paneHeight) { return rafterLength / paneHeight > 4; }

// The two families share the bands of the side-beam choice; the rule knows
// no other family.
std::optional<QString> reducedEditionSideBeam(const QString &rafter, float IerfTraeger)
{
    const QString family = sideBeamFamily(rafter);
    if (family != u"749861" && family != u"749852")
        return std::nullopt;
    return fixedSideBeam(rafter, IerfTraeger);
}

} // namespace results
