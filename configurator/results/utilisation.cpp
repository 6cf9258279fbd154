#include "configurator/results/utilisation.h"

#include <cmath>
#include <tuple>

#include "common/events.h"
#include "common/numbers.h"
#include "configurator/columns/column_reading.h"
#include "configurator/rafter_statics/rafter_sections.h"

namespace results {

namespace {

constexpr double stressScale = 150; // N/mm2, the scale of both stress gauges
constexpr double stressLimit = 88;  // N/mm2, admissible bending stress
constexpr double stressYellow = 79.2;
constexpr double defaultInertiaScale = 150; // the gauge's scale for a rafter without one

QColor stressColor(double sigma)
{
    return sigma > stressLimit ? gaugeRed : sigma > stressYellow ? gaugeYellow : gaugeGreen;
}

QString percent(double value)
{
    if (!std::isfinite(value))
        return QString();
    return kova::formatFixed(value) + QStringLiteral(" %");
}

} // namespace

Utilisation utilisation(const UtilisationInput &in)
{
    Utilisation out;
    const float L = in.freieTraegerlaenge;
    const double L2 = static_cast<double>(L) * L;

    // Rafter stress.
    out.rafterStress.maximum = stressScale;
    if (in.WxTraeger != 0) {
        const float sigma = in.steelFrame
            ? static_cast<float>((L * in.qTraeger / 2.0) * L / 2 / 8000 / in.WxTraeger)
            : static_cast<float>(in.qTraeger * L2 / 8000 / in.WxTraeger);
        out.rafterStress.value = sigma >= stressScale ? 149 : sigma;
        out.rafterStress.color = stressColor(sigma);
        const double pct = in.steelFrame ? in.qTraeger * (L / 2.0) * (L / 2.0) / 80 / in.WxTraeger / 88
                                         : in.qTraeger * L2 / 80 / in.WxTraeger / 88;
        out.Label7 = percent(pct);
    }

    // Gutter stress, from the spacing read leniently for the gauge and with
    // the locale's conversion for the percentage.
    out.gutterStress.maximum = stressScale;
    if (in.WxRinne != 0) {
        double S = 0;
        try {
            S = kova::val(in.supportSpacing);
        } catch (const kova::RuntimeError &) {
            S = 0;
        }
        const double sigmaR = in.LastRinne * S * S / 8000 / in.WxRinne;
        double whole = std::nearbyint(sigmaR); // halves to the even number
        if (whole > 148)
            whole = 149;
        out.gutterStress.value = whole;
        out.gutterStress.color = stressColor(sigmaR);
        try {
            const double s = kova::toNumber(in.supportSpacing);
            out.Label8 = percent(s * in.LastRinneKopie * s / 80 / in.WxRinne / 88);
        } catch (const kova::RuntimeError &) {
            out.Label8.clear();
        }
    }

    // Rafter moment of inertia, on the scale of the rafter's section row: no
    // red, yellow within the top tenth.
    out.rafterInertia.maximum =
        kova::rafter::inertiaGaugeScale(kova::rafter::rafterSection(in.rafter), defaultInertiaScale);
    out.rafterInertia.value = in.IerfMax;
    const double max = std::nearbyint(out.rafterInertia.maximum);
    const double value = std::nearbyint(out.rafterInertia.value);
    out.rafterInertia.color = value > max - max / 10 ? gaugeYellow : gaugeGreen;
    if (in.IxTraeger != 0)
        out.Label6 = percent(static_cast<float>(in.IerfMax * 100.0f / in.IxTraeger));

    // Column stress, by the material group of the column type and only when
    // the column was checked (a stress of 0 included).
    out.columnStress.maximum = 20;
    if (const auto reading = kova::columns::readColumnStresses(in.column, in.Stuetzenergebnis,
                                                               in.Stuetzenspannung1, in.Stuetzenspannung2)) {
        out.Label5 = percent(reading->stress * 100.0f / static_cast<float>(reading->group.limit));
        const kova::columns::ColumnGauge gauge = kova::columns::columnGauge(
            *kova::columns::columnType(in.column), in.Stuetzenspannung1, in.Stuetzenspannung2, in.Lambda);
        out.columnStress.maximum = gauge.maximum;
        out.columnStress.value = gauge.value;
        out.columnStress.color = kova::rafter::gaugeColor(gauge.colour);
    } else {
        out.columnStress.value = 0;
        out.columnStress.computed = false;
    }

    const auto &shown = in.computedOnTheMainWindow;
    const std::tuple<bool, GaugeState *, QString *> gauges[] = {
        {shown.rafterStress, &out.rafterStress, &out.Label7},
        {shown.gutterStress, &out.gutterStress, &out.Label8},
        {shown.rafterInertia, &out.rafterInertia, &out.Label6},
        {shown.columnStress, &out.columnStress, &out.Label5},
    };
    for (const auto &[onTheMainWindow, gauge, percentage] : gauges) {
        if (onTheMainWindow)
            continue;
        gauge->value = 0;
        gauge->computed = false;
        percentage->clear();
    }
    return out;
}

} // namespace results
