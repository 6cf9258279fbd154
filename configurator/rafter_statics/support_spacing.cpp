#include "configurator/rafter_statics/support_spacing.h"

#include <cmath>

#include "configurator/geometry_loads/precision.h"

namespace kova::rafter {

float cappedSpan(float SpannweiteRinne, double width)
{
    const float b = kova::geo::single(width);
    return b < SpannweiteRinne ? b : SpannweiteRinne;
}

std::optional<GutterStressGauge> gutterStressGauge(float LastRinne, double spacing, float WxRinne)
{
    if (!(WxRinne > 0))
        return std::nullopt;
    const double s = double(LastRinne) * spacing * spacing / 8000 / double(WxRinne);
    if (!std::isfinite(s))
        return std::nullopt;
    GutterStressGauge out;
    out.stress = s;
    // Rounded to the nearest whole number, halves to the even neighbour;
    // everything above 148 shows as 149 on the scale of 150.
    out.Rinnenspannung = s > 148.5 ? 149 : int(std::nearbyint(s));
    if (out.Rinnenspannung > 148)
        out.Rinnenspannung = 149;
    if (s > 88) {
        out.colour = GaugeColour::Red;
        out.overstressed = true;
    } else if (s > 79.2) {
        out.colour = GaugeColour::Yellow;
    }
    return out;
}

InertiaGauge inertiaGauge(double scale, float IerfMax)
{
    InertiaGauge out;
    out.maximum = scale;
    out.value = IerfMax;
    const double M = std::nearbyint(scale);
    const double V = std::nearbyint(double(IerfMax));
    out.colour = M - M / 10 < V ? GaugeColour::Yellow : GaugeColour::Green;
    return out;
}

} // namespace kova::rafter
