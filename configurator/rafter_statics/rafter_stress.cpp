#include "configurator/rafter_statics/rafter_stress.h"

#include <cmath>

#include "configurator/geometry_loads/precision.h"

namespace kova::rafter {

std::optional<RafterStress> rafterStress(const RafterStressInput &in)
{
    if (!(in.WxTraeger > 0))
        return std::nullopt;
    const long double L = in.freieTraegerlaenge;
    const long double q = in.qTraeger;
    const long double W = in.WxTraeger;
    const long double sigma = in.steel ? L * (L * q / 2) / 2 / 8000 / W : L * L * q / 8000 / W;
    const float s = kova::geo::single(double(sigma));
    if (!std::isfinite(s))
        return std::nullopt;

    RafterStress out;
    out.sigma = s;
    out.gaugeValue = s >= 150 ? 149.0 : double(s);
    if (s > 88) {
        out.colour = GaugeColour::Red;
        out.overstressed = true;
    } else if (s <= 79.2f) {
        out.colour = GaugeColour::Green;
    } else {
        out.colour = GaugeColour::Yellow;
    }
    return out;
}

} // namespace kova::rafter
