#pragma once
// The wall-anchor check: the load on one anchor of the wall rail and its
// verdict for the wall material (for a steel frame, the utilisation of an
// M12 screw of property class 10.9). No widgets.
#include <QString>
#include <optional>

#include "common/dialogs.h"

namespace results {

enum class WallMaterial { Beton, Hochlochziegel, Kalksandstein, PorenbetonPP2, PorenbetonPP4, PorenbetonPP6, Stahl };

// The name written to `Wandmaterial` ("Beton" … "Stahl").
QString wallMaterialName(WallMaterial material);

// The field-width addend c of the rafter's field-division row (mm), by the
// wall connections at the roof sides; rafters without a row for the
// connections take the row without connections; std::nullopt for a rafter of
// no row at all.
std::optional<float> fieldWidthAddend(const QString &rafter, bool wallLeft, bool wallRight);

struct WallAnchorInput {
    WallMaterial material = WallMaterial::Beton;
    float freieTraegerlaenge = 0; // L, mm
    float clearFieldWidth = 0;    // b, mm
    float fieldWidth = 0;         // B, mm
    float Glasstaerke = 0;        // t, mm
    float GewichtTraeger = 0;     // g, kN/m
    float SchneelastMittel = 0;   // kN/m2
    float SchneelastWand = 0;     // kN/m2
    bool steelFrame = false;      // `Stahlunterkonstruktion` ticked
    QString snowZone;             // text of the snow-zone list
    double pitch = 0;             // degrees, read only for steel
};

struct WallAnchorVerdict {
    float Ankerlast = 0; // F, kN
    bool passes = false; // the material's limit (steel: U < 1)
    QString text;        // the message
    QString title;
    kova::Icon icon = kova::Icon::None;
};

// The load F on one anchor and the message of the verdict; nothing when
// the inputs give no finite load (a field width beyond single precision).
// A finite load gives a finite screw utilisation, which is below it.
std::optional<WallAnchorVerdict> wallAnchorCheck(const WallAnchorInput &in);

} // namespace results
