#include "configurator/columns/support_spacing.h"

#include <cmath>

#include "common/numbers.h"

namespace kova::columns {
namespace {

constexpr double gutterLimit = 88;     // N/mm²
constexpr double gutterWarning = 79.2; // N/mm², nine tenths of the limit
constexpr float gutterGaugeCap = 149;

} // namespace

std::optional<QString> spacingCappedAtWidth(const QString &spacing, const QString &width)
{
    const double b = kova::val(width);
    if (kova::val(spacing) > b)
        return kova::formatDouble(b);
    return std::nullopt;
}

std::optional<GutterStressGauge> gutterStressGauge(float LastRinne, float WxRinne, double spacing)
{
    if (WxRinne == 0)
        return std::nullopt;
    GutterStressGauge g;
    g.stress = double(LastRinne) * spacing * spacing / 8000 / WxRinne;
    if (!std::isfinite(g.stress))
        return std::nullopt;
    g.value = g.stress > gutterGaugeCap ? gutterGaugeCap : float(g.stress);
    if (g.stress > gutterLimit) {
        g.colour = GaugeColour::LightRed;
        g.overstressed = true;
    } else if (g.stress > gutterWarning) {
        g.colour = GaugeColour::Yellow;
    }
    return g;
}

} // namespace kova::columns
