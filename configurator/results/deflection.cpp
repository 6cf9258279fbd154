#include "configurator/results/deflection.h"

#include <cmath>

#include "common/numbers.h"

namespace results {

namespace {

struct Deduction {
    const char16_t *rafter;
    float unticked;
    float ticked;
};

constexpr Deduction deductions[] = {
    {u"749815", 91, 53},
    {u"749816", 91, 53},
    {u"749815 m.V. 100 x 20", 91, 53},
    {u"749815 m.V. 100 x 20 x 3", 91, 53},
    {u"749816 m.V. 100 x 20", 91, 53},
    {u"749816 m.V. 100 x 20 x 3", 91, 53},
    {u"749817", 106, 83},
    {u"749818", 106, 83},
    {u"749819", 106, 83},
    {u"749817 m.V. 100 x 50 x 3", 106, 83},
    {u"749817 m.V. 100 x 50 x 5", 106, 83},
    {u"749817 m.V. 100 x 50 x 6", 106, 83},
    {u"749817 m.V. 100 x 50 x 8", 106, 83},
    {u"749817 m.V. 100 x 50 x 10", 106, 83},
    {u"749818 m.V. 100 x 50 x 3", 106, 83},
    {u"749818 m.V. 100 x 50 x 5", 106, 83},
    {u"749818 m.V. 100 x 50 x 6", 106, 83},
    {u"749818 m.V. 100 x 50 x 8", 106, 83},
    {u"749818 m.V. 100 x 50 x 10", 106, 83},
    {u"749861", 84, 44},
    {u"749861 m.V. 80 x 40 x 3", 84, 44},
    {u"749861 m.V. 80 x 40 x 5", 84, 44},
    {u"777823", 84, 44},
    {u"777823 m.V. 40 x 12", 84, 44},
    {u"777816", 84, 44},
    {u"777816 m.V. 80 x 12", 84, 44},
    {u"777861", 84, 44},
    {u"777861 m.V. 80 x 40 x 3", 84, 44},
    {u"777861 m.V. 80 x 40 x 5", 84, 44},
    {u"777861 m.V. RR3 + FL", 84, 44},
    {u"777861 m.V. RR5 + FL", 84, 44},
    {u"777817", 104, 84},
    {u"777830", 104, 84},
    {u"777817 m.V. 80 x 50 x 3", 104, 84},
    {u"777817 m.V. 80 x 50 x 5", 104, 84},
    {u"777830 m.V. 100 x 50 x 3", 104, 84},
    {u"777830 m.V. 100 x 50 x 5", 104, 84},
    {u"777830 m.V. 100 x 50 x 6", 104, 84},
    {u"777830 m.V. 100 x 50 x 8", 104, 84},
    {u"777830 m.V. 100 x 50 x 10", 104, 84},
    {u"780817", 132, 84},
    {u"780817 m.V. 80 x 50 x 3", 132, 84},
    {u"780817 m.V. 80 x 50 x 5", 132, 84},
};

// The factor of the cosine, kept as the statics always used it.
constexpr double pi = 3.1415;

} // namespace

float glassDeduction(const QString &rafter, bool equalPanes)
{
    for (const Deduction &d : deductions) {
        if (rafter == QStringView(d.rafter))
            return equalPanes ? d.ticked : d.unticked;
    }
    return 0;
}

DeflectionValues deflectionOverview(const DeflectionInput &in)
{
    DeflectionValues out;
    const float a = glassDeduction(in.rafter, in.equalPanes);
    const float L0 = in.freieTraegerlaenge;
    const float L = in.steel ? L0 / 2000.0f : L0 / 1000.0f;
    const double L4 = std::pow(static_cast<double>(L), 4);
    if (in.Biegegrenze != 0)
        out.rafterAllowed = static_cast<float>(L0 / in.Biegegrenze);

    if (in.pitch) {
        const double c = std::cos(*in.pitch * pi / 180);
        auto deflection = [&](float q, float Ix) -> std::optional<double> {
            if (Ix == 0)
                return std::nullopt;
            return static_cast<float>(L4 * q * 1.86 * c * 10 / Ix);
        };

        // Rafter loads per metre of a middle rafter (kN/m).
        if (in.fieldWidth) {
            const float B = *in.fieldWidth;
            const float q0 = static_cast<float>((B - a) * in.Glasstaerke * 0.025 / 1000 + in.GewichtTraeger);
            out.rafterWithoutSnow = deflection(q0, in.IxTraeger);
            out.loadWithoutSnow = q0 * c * L0 / 10;
            if (in.snowLoad) {
                const float q1 = static_cast<float>(*in.snowLoad * B / 1000 + q0);
                out.rafterWithSnow = deflection(q1, in.IxTraeger);
                out.loadWithSnow = q1 * c * L0 / 10;
            }
        }

        // The side beam carries half a field.
        if (in.sideBeamRows && in.sideFieldWidth) {
            const float Bs = *in.sideFieldWidth;
            const float qs0 =
                static_cast<float>((Bs - a) * in.Glasstaerke * 0.025 / 2000 + in.GewichtSeitentraeger);
            out.sideBeamWithoutSnow = deflection(qs0, in.IxSeitentraeger);
            if (in.snowLoad) {
                const float qs1 = static_cast<float>(*in.snowLoad * Bs / 2000 + qs0);
                out.sideBeamWithSnow = deflection(qs1, in.IxSeitentraeger);
            }
        }
    }

    // The gutter between two supports at the spacing Sp.
    if (!in.supportSpacing)
        return out;
    const float Sp = *in.supportSpacing;
    if (in.Durchbiegungsfaktor == 76800.0f)
        out.gutterAllowed = static_cast<float>(Sp / 100.0);
    else if (in.Durchbiegungsfaktor == 57600.0f)
        out.gutterAllowed = static_cast<float>(Sp / 150.0);
    else if (in.Durchbiegungsfaktor == 38400.0f)
        out.gutterAllowed = static_cast<float>(Sp / 200.0);
    else
        out.gutterAllowed = 0.0;

    std::optional<float> w;
    float r = 0;
    if (in.cantilever) {
        // The overhang goes through the locale's text and back through the
        // lenient parser, as the statics always did (a decimal comma drops
        // the half millimetre).
        if (in.depth && in.totalDepth) {
            const double X = kova::val(
                kova::formatDouble(static_cast<double>(*in.totalDepth) + *in.depth / 2.0 - *in.depth));
            w = static_cast<float>(X / 1000);
        }
        r = L0 / 2000.0f;
    } else if (in.depth) {
        w = in.steel ? *in.depth / 4000.0f : *in.depth / 2000.0f;
        r = in.steel ? L0 / 4000.0f : L0 / 2000.0f;
    }
    if (!w)
        return out;
    const float G = static_cast<float>(Sp / 1000.0 * in.GewichtRinne + in.TraegerJeSpannweite * r * in.GewichtTraeger);
    const double areaDivisor = static_cast<float>((Sp - in.Stuetzenbreite) / 1000.0f * *w);
    if (Sp > in.Stuetzenbreite && areaDivisor > 0 && in.IxRinne != 0) {
        const float qR0 = static_cast<float>(G / areaDivisor + in.Glasstaerke * 0.025);
        const float qR1 = in.SchneelastRinne + qR0;
        const double S4 = std::pow(static_cast<double>(Sp / 1000.0f), 4);
        out.gutterWithoutSnow = static_cast<float>(S4 * *w * 1.86 * qR0 * 10 / in.IxRinne);
        out.gutterWithSnow = static_cast<float>(S4 * *w * 1.86 * qR1 * 10 / in.IxRinne);
    }
    return out;
}

QString deflectionCaption(const std::optional<double> &value, const QString &unit)
{
    if (!value || !std::isfinite(*value))
        return QString();
    return kova::formatOneDecimal(*value) + unit;
}

} // namespace results
