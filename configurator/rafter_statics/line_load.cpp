#include "configurator/rafter_statics/line_load.h"

#include <QStringView>
#include <cmath>

#include "common/numbers.h"
#include "configurator/geometry_loads/glazing_lists.h"
#include "configurator/geometry_loads/precision.h"

namespace kova::rafter {
namespace {

struct GlassRow {
    QStringView glazing;
    float thickness;
};

// Glass panes count with their thickness; multiwall sheets with the
// thickness of glass of the same weight.
constexpr GlassRow glassTable[] = {
    {u"7 mm", 7.0f},   {u"8 mm", 8.0f},   {u"10 mm", 10.0f}, {u"11 mm", 11.0f}, {u"12 mm", 12.0f},
    {u"13 mm", 13.0f}, {u"14 mm", 14.0f}, {u"15 mm", 15.0f}, {u"16 mm", 16.0f}, {u"17 mm", 17.0f},
    {u"18 mm", 18.0f}, {u"19 mm", 19.0f}, {u"20 mm", 20.0f}, {u"21 mm", 21.0f}, {u"22 mm", 22.0f},
    {u"23 mm", 23.0f}, {u"24 mm", 24.0f}, {u"25 mm", 25.0f}, {u"26 mm", 26.0f}, {u"27 mm", 27.0f},
    {u"Stegplatte 16 mm", 1.12f},
    {u"Stegplatte 25 mm", 1.48f},
    {u"Stegplatte 32 mm", 2.6f},
};

// Width of a field that carries glass and snow, less the allowances (mm).
constexpr double glassWidthAllowance(GutterBranch branch) { return branch == GutterBranch::Group749 ? 71 : 100; }
constexpr double snowWidthAllowance = 20;
// Self weight of the glazing bars and seals, kN/m.
constexpr double glazingBarWeight = 0.0054936;
// Modulus of elasticity of aluminium, kN/cm2.
constexpr double elasticModulus = 7000;
// Glazing weight per mm of glass-equivalent thickness, kN/m2.
constexpr double glassWeightPerMm = 0.025;
// Fixed load of the cantilever check besides snow and glazing, kN/m2.
constexpr double cantileverExtraLoad = 0.14;

} // namespace

std::optional<float> glassThickness(const QString &glazing)
{
    for (const GlassRow &row : glassTable)
        if (glazing == row.glazing)
            return row.thickness;
    return std::nullopt;
}

DeflectionLimit deflectionLimit(const QString &glazing, const QString &paneHeight, float freieTraegerlaenge)
{
    if (glazing::isMultiwallSheet(glazing))
        return {76800.0f, 100.0f};
    if (paneHeight == u"> 3000 mm") {
        const float teiler = static_cast<float>(std::floor(115200000.0 / freieTraegerlaenge + 1));
        const float grenze = static_cast<float>(std::floor(7680000.0 / teiler + 1));
        return {teiler, grenze};
    }
    return {38400.0f, 200.0f};
}

LineLoad lineLoad(const LineLoadInput &in)
{
    const double fb = in.feldbreite;
    const double glassLoad = static_cast<double>(in.glasstaerke) * glassWeightPerMm;
    LineLoad out;
    // A value beyond single precision is kept as an infinite one, which the
    // statics take as more than any rafter carries.
    out.Traegerlast = geo::single((fb - glassWidthAllowance(in.branch)) / 1000 * glassLoad +
                                  in.schneelast * (fb - snowWidthAllowance) / 1000 +
                                  static_cast<double>(in.gewichtTraeger) + glazingBarWeight);
    double span = in.freieTraegerlaenge;
    if (in.steelSubstructure)
        span = static_cast<double>(in.freieTraegerlaenge / 2);
    out.Spannweitenterm = geo::single(span * span * span / static_cast<double>(in.biegeteiler));
    out.IerfMax = geo::single(static_cast<double>(out.Spannweitenterm) * static_cast<double>(out.Traegerlast) /
                              elasticModulus);
    return out;
}

CantileverResult cantilever(const CantileverInput &in)
{
    const double tiefe = toNumber(in.tiefe);
    const double gesamt = toNumber(in.tiefegesamt);
    // The cantilever length goes through text and back, so that a fraction
    // after a decimal comma is dropped, as the lenient parser reads it.
    const double a = val(formatDouble(gesamt - tiefe));
    CantileverResult out;
    if (a < 0.3535 * tiefe)
        return out;
    if (a >= val(in.tiefe)) {
        out.outcome = CantileverResult::Outcome::TooLong;
        return out;
    }
    out.outcome = CantileverResult::Outcome::Increased;
    // Every named value is kept in single precision; each expression is
    // worked out in double precision before it is stored.
    const auto single = [](double v) { return static_cast<double>(geo::single(v)); };
    const double p = single(in.schneelast + static_cast<double>(in.glasstaerke) * glassWeightPerMm +
                            cantileverExtraLoad);
    const double d = single(tiefe / 1000);
    const double arm = single((gesamt - tiefe) / 1000);
    if (in.branch == GutterBranch::Group749) {
        // The rafter carries half the depth plus the cantilever.
        const double qk = single(p * (d / 2 + arm));
        const double nk = single(3 * arm * arm * arm + 4 * d * arm * arm - d * d * d);
        out.Ik = geo::single(qk * 11.925 * nk);
    } else {
        // The rafter carries the mean field width.
        const double b = single(in.breite / in.anzahlfelder / 1000);
        const double qk = single(p * b);
        const double ac = single(a / 1000);
        const double d0 = single(val(in.tiefe) / 1000);
        const double ma = single(ac * ac * qk / 2);
        const double m0 = single(d0 * d0 * qk / 8);
        const double ma4 = single(ac * ac * qk / 8);
        out.Ik = geo::single((d * (ma - m0) + arm * (ma - ma4)) * 95.4);
    }
    return out;
}

} // namespace kova::rafter
