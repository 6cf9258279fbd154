#include "configurator/results/wall_anchor.h"

#include <cmath>

#include "common/numbers.h"
#include "configurator/geometry_loads/precision.h"
#include "configurator/rafter_statics/rafter_field_division.h"
#include "configurator/rafter_statics/rafter_sections.h"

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

// The value of pi that the screw check has always used.
constexpr double pi = 3.1415;

} // namespace

QString wallMaterialName(WallMaterial material) { return QString::fromUtf16(materialOf(material).name); }

std::optional<float> fieldWidthAddend(const QString &rafter, bool wallLeft, bool wallRight)
{
    const kova::rafter::RafterSection *section = kova::rafter::rafterSection(rafter);
    if (!section)
        return std::nullopt;
    return static_cast<float>(kova::rafter::fieldWidthAddend(section->family, wallLeft, wallRight));
}

std::optional<WallAnchorVerdict> wallAnchorCheck(const WallAnchorInput &in)
{
    const Material &m = materialOf(in.material);
    const float L = in.freieTraegerlaenge;
    const float b = in.clearFieldWidth;
    const float B = in.fieldWidth;
    // Values beyond single precision are kept as infinite ones: no load.
    const float cornerDeduction = kova::geo::single(std::pow(b / 1000.0f, 2) / 4);
    const float snowArea = (L / 2000.0f) * (B / 1000.0f) - cornerDeduction;
    const float glassLoad =
        kova::geo::single(((L / 2000.0f) * (b / 1000.0f) - cornerDeduction) * (in.Glasstaerke * 0.025));
    const float snow = (in.SchneelastMittel + in.SchneelastWand) / 2.0f;
    const float rafterLoad = in.GewichtTraeger * L / 1000.0f;
    const float k = in.steelFrame ? 0.25f : 0.5f;
    const bool ndtl = in.snowZone == u"Schneelastzone 1 NDTL" || in.snowZone == u"Schneelastzone 2 NDTL";
    const float gammaG = m.partialFactors && !ndtl ? 1.35f : 1.0f;
    const float gammaQ = m.partialFactors && !ndtl ? 1.5f : 1.0f;
    const float F = (snow * snowArea * gammaQ + gammaG * glassLoad + rafterLoad) * k;

    if (!std::isfinite(F))
        return std::nullopt;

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
