#include "configurator/results/utilisation.h"

#include <cmath>

#include "common/events.h"
#include "common/numbers.h"
#include "configurator/columns/column_reading.h"

namespace results {

namespace {

struct InertiaRow {
    const char16_t *rafter;
    int inertia;
};

constexpr InertiaRow inertias[] = {
    {u"749861", 95},
    {u"749861 m.V. 80 x 40 x 3", 255},
    {u"749861 m.V. 80 x 40 x 5", 312},
    {u"749815", 253},
    {u"749815 m.V. 100 x 20 x 3", 430},
    {u"749815 m.V. 100 x 20", 709},
    {u"749816", 110},
    {u"749817", 146},
    {u"749818", 242},
    {u"749816 m.V. 100 x 20 x 3", 324},
    {u"749817 m.V. 100 x 50 x 3", 495},
    {u"749818 m.V. 100 x 50 x 3", 591},
    {u"749816 m.V. 100 x 20", 617},
    {u"749817 m.V. 100 x 50 x 5", 683},
    {u"749817 m.V. 100 x 50 x 6", 765},
    {u"749818 m.V. 100 x 50 x 5", 779},
    {u"749818 m.V. 100 x 50 x 6", 861},
    {u"749817 m.V. 100 x 50 x 8", 910},
    {u"749818 m.V. 100 x 50 x 8", 1007},
    {u"749817 m.V. 100 x 50 x 10", 1030},
    {u"749818 m.V. 100 x 50 x 10", 1128},
    {u"749819", 803},
    {u"777823", 63},
    {u"777823 m.V. 40 x 12", 137},
    {u"777816", 160},
    {u"777817", 237},
    {u"780817", 323},
    {u"777830", 341},
    {u"777816 m.V. 80 x 12", 409},
    {u"777817 m.V. 80 x 50 x 3", 528},
    {u"780817 m.V. 80 x 50 x 3", 652},
    {u"777861", 294},
    {u"777861 m.V. 80 x 40 x 3", 590},
    {u"777861 m.V. 80 x 40 x 5", 708},
    {u"777861 m.V. RR3 + FL", 972},
    {u"777861 m.V. RR5 + FL", 1148},
    {u"777817 m.V. 80 x 50 x 5", 670},
    {u"780817 m.V. 80 x 50 x 5", 799},
    {u"777830 m.V. 100 x 50 x 3", 788},
    {u"777830 m.V. 100 x 50 x 5", 1003},
    {u"777830 m.V. 100 x 50 x 6", 1095},
    {u"777830 m.V. 100 x 50 x 8", 1252},
    {u"777830 m.V. 100 x 50 x 10", 1379},
};

constexpr double stressScale = 150; // N/mm2, the scale of both stress gauges
constexpr double stressLimit = 88;  // N/mm2, admissible bending stress
constexpr double stressYellow = 79.2;
constexpr double defaultInertiaScale = 150;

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

std::optional<int> availableInertia(const QString &rafter)
{
    for (const InertiaRow &row : inertias) {
        if (rafter == QStringView(row.rafter))
            return row.inertia;
    }
    return std::nullopt;
}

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
        out.Rinnenspannung = static_cast<int>(whole);
        out.gutterStress.value = out.Rinnenspannung;
        out.gutterStress.color = stressColor(sigmaR);
        try {
            const double s = kova::toNumber(in.supportSpacing);
            out.Label8 = percent(s * in.LastRinneKopie * s / 80 / in.WxRinne / 88);
        } catch (const kova::RuntimeError &) {
            out.Label8.clear();
        }
    }

    // Rafter moment of inertia: no red, yellow within the top tenth.
    out.rafterInertia.maximum = availableInertia(in.rafter).value_or(defaultInertiaScale);
    out.rafterInertia.value = in.IerfMax;
    const double max = std::nearbyint(out.rafterInertia.maximum);
    const double value = std::nearbyint(out.rafterInertia.value);
    out.rafterInertia.color = value > max - max / 10 ? gaugeYellow : gaugeGreen;
    if (in.IxTraeger != 0)
        out.Label6 = percent(static_cast<float>(in.IerfMax * 100.0f / in.IxTraeger));

    // Column stress, by the material group of the column type and only when
    // its check computed stresses.
    out.columnStress.maximum = 20;
    if (const auto reading = kova::columns::readColumnStresses(in.column, in.Stuetzenspannung1,
                                                               in.Stuetzenspannung2)) {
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
    return out;
}

} // namespace results
