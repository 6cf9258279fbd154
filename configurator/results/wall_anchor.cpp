#include "configurator/results/wall_anchor.h"

#include <cmath>

#include "common/numbers.h"

namespace results {

namespace {

struct Material {
    WallMaterial material;
    const char16_t *name;
    float limit; // kN; 0 for the steel screw check
    const char16_t *warning;
    bool partialFactors; // 1.35 on glass and 1.5 on snow outside the NDTL zones
};

constexpr Material materials[] = {
    {WallMaterial::Beton, u"Beton", 4.0f, u"Achtung! Mauerankerbelastung! 4,0 kN < ", true},
    {WallMaterial::Hochlochziegel, u"Hochlochziegel", 1.0f, u"Achtung! Mauerankerbelastung! 1,0 kN < ", false},
    {WallMaterial::Kalksandstein, u"Kalksandstein", 1.25f, u"Achtung! Mauerankerbelastung! 1,25 kN < ", false},
    {WallMaterial::PorenbetonPP2, u"Porenbeton PP2", 0.4f, u"Achtung! Mauerankerbelastung! 0,4 kN < ", false},
    {WallMaterial::PorenbetonPP4, u"Porenbeton PP4", 0.5f, u"Achtung! Mauerankerbelastung! 0,5 kN < ", false},
    {WallMaterial::PorenbetonPP6, u"Porenbeton PP6", 0.8f, u"Achtung! Mauerankerbelastung! 0,8 kN < ", false},
    {WallMaterial::Stahl, u"Stahl", 0, nullptr, true},
};

const Material &materialOf(WallMaterial m)
{
    for (const Material &x : materials) {
        if (x.material == m)
            return x;
    }
    return materials[0];
}

// Field-division rows: the addend c without, with one and with both wall
// connections (0: no row for these connections).
struct AddendRow {
    const char16_t *rafter;
    float none, one, both;
};

constexpr AddendRow addends[] = {
    {u"780817", 132, 132, 117},
    {u"780817 m.V. 80 x 50 x 3", 132, 132, 117},
    {u"780817 m.V. 80 x 50 x 5", 132, 132, 117},
    {u"777817", 121, 121, 117},
    {u"777817 m.V. 80 x 50 x 3", 121, 121, 117},
    {u"777817 m.V. 80 x 50 x 5", 121, 121, 117},
    {u"777830", 121, 121, 117},
    {u"777830 m.V. 100 x 50 x 3", 121, 121, 117},
    {u"777830 m.V. 100 x 50 x 5", 121, 121, 117},
    {u"777830 m.V. 100 x 50 x 6", 121, 121, 117},
    {u"777830 m.V. 100 x 50 x 8", 121, 121, 117},
    {u"777830 m.V. 100 x 50 x 10", 121, 121, 117},
    {u"777823", 84, 84, 57},
    {u"777823 m.V. 40 x 12", 84, 84, 57},
    {u"777861", 84, 84, 57},
    {u"777861 m.V. 80 x 40 x 3", 84, 84, 57},
    {u"777861 m.V. 80 x 40 x 5", 84, 84, 57},
    {u"777861 m.V. RR3 + FL", 84, 84, 57},
    {u"777861 m.V. RR5 + FL", 84, 84, 57},
    {u"777816", 101, 101, 57},
    {u"777816 m.V. 80 x 12", 101, 101, 57},
    {u"749818", 106, 106, 117},
    {u"749818 m.V. 100 x 50 x 3", 106, 106, 117},
    {u"749818 m.V. 100 x 50 x 5", 106, 106, 117},
    {u"749818 m.V. 100 x 50 x 6", 106, 106, 117},
    {u"749818 m.V. 100 x 50 x 8", 106, 106, 117},
    {u"749818 m.V. 100 x 50 x 10", 106, 106, 117},
    {u"749817", 105.5f, 115.5f, 115.5f},
    {u"749817 m.V. 100 x 50 x 3", 105.5f, 115.5f, 115.5f},
    {u"749817 m.V. 100 x 50 x 5", 105.5f, 115.5f, 115.5f},
    {u"749817 m.V. 100 x 50 x 6", 105.5f, 115.5f, 115.5f},
    {u"749817 m.V. 100 x 50 x 8", 105.5f, 115.5f, 115.5f},
    {u"749817 m.V. 100 x 50 x 10", 105.5f, 115.5f, 115.5f},
    {u"749815", 90.5f, 70.5f, 70.5f},
    {u"749815 m.V. 100 x 20 x 3", 90.5f, 70.5f, 70.5f},
    {u"749815 m.V. 100 x 20", 90.5f, 70.5f, 70.5f},
    {u"749816", 90.5f, 70.5f, 70.5f},
    {u"749816 m.V. 100 x 20 x 3", 90.5f, 70.5f, 70.5f},
    {u"749816 m.V. 100 x 20", 90.5f, 70.5f, 70.5f},
    {u"647925", 93, 0, 0},
    {u"777867", 93, 0, 0},
    {u"760600", 65, 0, 0},
    {u"647928", 65, 0, 0},
};

// The value of pi that the screw check has always used.
constexpr double pi = 3.1415;

} // namespace

QString wallMaterialName(WallMaterial material) { return QString::fromUtf16(materialOf(material).name); }

std::optional<float> fieldWidthAddend(const QString &rafter, bool wallLeft, bool wallRight)
{
    for (const AddendRow &row : addends) {
        if (rafter != QStringView(row.rafter))
            continue;
        const float c = wallLeft && wallRight ? row.both : wallLeft || wallRight ? row.one : row.none;
        return c != 0 ? c : row.none;
    }
    return std::nullopt;
}

WallAnchorVerdict wallAnchorCheck(const WallAnchorInput &in)
{
    const Material &m = materialOf(in.material);
    const float L = in.freieTraegerlaenge;
    const float b = in.clearFieldWidth;
    const float B = in.fieldWidth;
    const float cornerDeduction = static_cast<float>(std::pow(b / 1000.0f, 2) / 4);
    const float snowArea = (L / 2000.0f) * (B / 1000.0f) - cornerDeduction;
    const float glassLoad = static_cast<float>(((L / 2000.0f) * (b / 1000.0f) - cornerDeduction) * (in.Glasstaerke * 0.025));
    const float snow = (in.SchneelastMittel + in.SchneelastWand) / 2.0f;
    const float rafterLoad = in.GewichtTraeger * L / 1000.0f;
    const float k = in.steelFrame ? 0.25f : 0.5f;
    const bool ndtl = in.snowZone == u"Schneelastzone 1 NDTL" || in.snowZone == u"Schneelastzone 2 NDTL";
    const float gammaG = m.partialFactors && !ndtl ? 1.35f : 1.0f;
    const float gammaQ = m.partialFactors && !ndtl ? 1.5f : 1.0f;
    const float F = (snow * snowArea * gammaQ + gammaG * glassLoad + rafterLoad) * k;

    WallAnchorVerdict out;
    out.Ankerlast = F;
    if (in.material == WallMaterial::Stahl) {
        const float lateral = static_cast<float>(F * std::sin(in.pitch * pi / 180));
        const float U = static_cast<float>(F / 33.7 + lateral / 59.5);
        out.passes = U < 1.0f;
        out.text = out.passes ? QStringLiteral("M12-10.9 ok ") + kova::formatFixed(U) + QStringLiteral(" < 1,0")
                              : QStringLiteral("M12-10.9 \u00FCberlastet ") + kova::formatFixed(U)
                                    + QStringLiteral(" > 1,0");
        out.title = QStringLiteral("Schraube an Stahlrahmen");
        out.icon = kova::Icon::Information;
        return out;
    }
    out.passes = F <= m.limit;
    out.text = (out.passes ? QStringLiteral("Wandschienenbefestigung ok ") : QString::fromUtf16(m.warning))
        + kova::formatFixed(F) + QStringLiteral(" kN");
    out.title = QStringLiteral("Maueranker");
    out.icon = out.passes ? kova::Icon::Information : kova::Icon::Critical;
    return out;
}

} // namespace results
