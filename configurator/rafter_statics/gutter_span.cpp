#include "configurator/rafter_statics/gutter_span.h"

#include <QStringView>
#include <cmath>
#include <limits>

#include "common/numbers.h"
#include "configurator/geometry_loads/glazing_lists.h"
#include "configurator/geometry_loads/precision.h"

namespace kova::rafter {
namespace {

// The 16-bit whole number that holds the rafters per span.
constexpr double largestCount = std::numeric_limits<short>::max();

} // namespace

float startDeflectionFactor(bool germanRules, const QString &glazing, bool glassElements)
{
    return germanRules && !glassElements && kova::glazing::isMultiwallSheet(glazing) ? 76800 : 38400;
}

double cantileverLoadDepth(double depth, double totalDepth)
{
    return kova::val(kova::formatDouble(totalDepth + depth / 2 - depth));
}

std::optional<GutterSpan> gutterSpan(const GutterSpanInput &in)
{
    if (!(in.Feldbreite > 0) || !(in.WxRinne > 0))
        return std::nullopt;
    const bool steel = in.variant == SpanVariant::PlainSteel;
    const bool cantilever = in.variant == SpanVariant::Cantilever;
    const double k = steel ? 4000 : cantilever ? 1000 : 2000;

    GutterSpan out;
    out.Durchbiegungsfaktor = in.Durchbiegungsfaktor;
    out.SpannweiteRinne = in.SpannweiteRinne;
    out.TraegerJeSpannweite = in.TraegerJeSpannweite;
    for (int pass = 1; pass <= 5; ++pass) {
        double R = in.traegerlaenge * (out.TraegerJeSpannweite * 0.001) * in.GewichtTraeger / 2;
        if (steel)
            R /= 2;
        const double A = (in.Glasstaerke * 0.025 + in.SchneelastRinne) * in.loadDepth / k;
        const double G = double(out.SpannweiteRinne) / 1000 * in.GewichtRinne / 2;
        out.LastRinne = kova::geo::single(R + A + G);
        if (!(out.LastRinne > 0) || !std::isfinite(out.LastRinne))
            return std::nullopt;

        out.SpannweiteRinne = kova::geo::single(
            10 * std::pow(double(in.IxRinne) * 7 * out.Durchbiegungsfaktor / out.LastRinne, 1.0 / 3.0));
        if (!std::isfinite(out.SpannweiteRinne))
            return std::nullopt;

        double count = std::floor(double(out.SpannweiteRinne) / in.Feldbreite);
        if (cantilever)
            count = std::max(0.0, count - 1); // never fewer than no rafter
        if (count > largestCount)
            return std::nullopt;
        out.TraegerJeSpannweite = int(count);

        // The gutter stress of this pass lowers the factor for the next one;
        // a factor is never raised again, and 38400 stays.
        const float stress = kova::geo::single(double(out.SpannweiteRinne) * out.LastRinne *
                                               double(out.SpannweiteRinne) / 8000 / in.WxRinne);
        if (out.Durchbiegungsfaktor == 57600 && stress > 88) {
            if (cantilever)
                out.messages << QStringLiteral("Spannung \u00FCberschritten w\u00E4hle L/200");
            out.Durchbiegungsfaktor = 38400;
        }
        if (out.Durchbiegungsfaktor == 76800 && stress > 88) {
            if (cantilever)
                out.messages << QStringLiteral("Spannung \u00FCberschritten w\u00E4hle L/150");
            out.Durchbiegungsfaktor = 57600;
        }
    }
    return out;
}

std::optional<float> wallRailLoad(const WallRailInput &in)
{
    const double area = in.Glasstaerke * 0.025 + in.SchneelastWand;
    const double rafters = in.traegerlaenge * (in.Anzahlfelder - 1) * 0.001 * in.GewichtTraeger;
    double load = 0;
    switch (in.variant) {
    case SpanVariant::Plain:
    case SpanVariant::PlainSteel: {
        if (!(in.Breite > 0))
            return std::nullopt;
        const bool steel = in.variant == SpanVariant::PlainSteel;
        const double m = steel ? 4000000 : 2000000;
        const double f = steel ? 0.25 : 0.5;
        load = (area * in.Tiefe * in.Breite / m + rafters * f) / (in.Breite / 1000);
        break;
    }
    case SpanVariant::Cantilever:
        load = rafters / 2 + area * in.loadDepth / 1000;
        break;
    }
    const float single = kova::geo::single(load);
    if (!std::isfinite(single))
        return std::nullopt;
    return single;
}

} // namespace kova::rafter
