#include "configurator/documents/summary_checks.h"

#include <cmath>

#include "common/events.h"
#include "common/numbers.h"
#include "configurator/columns/column_reading.h"

namespace kova::docs {

namespace {

// Degrees to radians as the checks take them, with pi as 3.14159.
constexpr double gradInBogen = 3.14159 / 180;

struct Glasleistenlaenge {
    const char16_t *verglasung;
    float laenge;
};

constexpr Glasleistenlaenge glasleisten[] = {
    {u"7 mm", 29.5f},  {u"8 mm", 29.5f},  {u"10 mm", 35.36f}, {u"12 mm", 33.5f},
    {u"16 mm", 39.5f}, {u"24 mm", 45.5f}, {u"25 mm", 48.5f},  {u"26 mm", 48.5f},
};

// A whole stress with its unit, warning and bold above the bending limit.
std::optional<Spannungszelle> biegespannung(double sigma)
{
    if (!std::isfinite(sigma))
        return std::nullopt;
    const double ganz = std::floor(sigma);
    const QString text = formatWhole(static_cast<long long>(ganz)) + QStringLiteral(" N/mm2");
    if (ganz > biegegrenze)
        return Spannungszelle{text + QStringLiteral(" Spannung \u00FCberschritten!"), true};
    return Spannungszelle{text, false};
}

} // namespace

std::optional<Spannungszelle> Rinnenspannung(float LastRinne, const QString &Stuetzweite, float WxRinne)
{
    if (WxRinne == 0)
        return std::nullopt;
    double S = 0;
    try {
        S = val(Stuetzweite);
    } catch (const RuntimeError &) {
        return std::nullopt;
    }
    return biegespannung(double(LastRinne) * S * S / 8000 / double(WxRinne));
}

std::optional<Spannungszelle> Traegerspannung(float freieTraegerlaenge, float qTraeger, float WxTraeger,
                                              bool Stahlunterkonstruktion)
{
    if (WxTraeger == 0)
        return std::nullopt;
    const float L = freieTraegerlaenge;
    const float sigma = Stahlunterkonstruktion ? L * (qTraeger * L / 2.0f) / 2.0f / 8000.0f / WxTraeger
                                               : L * (qTraeger * L) / 8000.0f / WxTraeger;
    return biegespannung(double(sigma));
}

Spannungszelle Stuetzenspannung(const QString &ComboStuetze, columns::ColumnOutcome Stuetzenergebnis,
                                float Stuetzenspannung1, float Stuetzenspannung2)
{
    const auto gelesen =
        columns::readColumnStresses(ComboStuetze, Stuetzenergebnis, Stuetzenspannung1, Stuetzenspannung2);
    if (!gelesen)
        return {};
    return {QStringLiteral("Spannung ") + formatFixed(gelesen->stress) + QStringLiteral(" kN/cm2"),
            gelesen->reachesLimit};
}

std::optional<float> Glasleiste(const QString &Verglasm)
{
    for (const Glasleistenlaenge &g : glasleisten) {
        if (Verglasm == QStringView(g.verglasung))
            return g.laenge;
    }
    return std::nullopt;
}

std::optional<QString> Kuerzung749806(float Glasleistenlaenge, const QString &Neigungswinkel)
{
    double neigung = 0;
    double ganzeNeigung = 0;
    try {
        neigung = toNumber(Neigungswinkel);
        ganzeNeigung = val(Neigungswinkel);
    } catch (const RuntimeError &) {
        return std::nullopt;
    }
    const double G = Glasleistenlaenge;
    const double c = std::cos(neigung * gradInBogen);
    const double t = std::tan(neigung * gradInBogen);
    const double langeSeite = (G + 15) / c - 42.745;
    const double kurzeSeite = G / c - (t * 11.29 + 25.49);
    if (!(langeSeite > 0 || kurzeSeite > 0))
        return std::nullopt;
    const double kuerzung = ganzeNeigung > 10 ? langeSeite : kurzeSeite;
    if (!std::isfinite(kuerzung))
        return std::nullopt;
    return formatOneDecimal(kuerzung) + QStringLiteral(" mm");
}

} // namespace kova::docs
