#pragma once
// The snow loads on the roof from snow zone, altitude class and site
// altitude, pitch and drift situation, by the German or Polish rules. The
// handler `Belastung` calls it, writes `Schneelast` and copies the loads into
// the module-wide values.
#include <QString>
#include <optional>

#include "configurator/geometry_loads/snow_drift.h"

namespace kova::geo {

struct SnowLoadInput {
    bool deu = false;                     // "DEU.txt" present: German rules
    bool pol = false;                     // "POL.txt" present: Polish rules
    QString Combo3;                       // snow zone
    QString Combo5;                       // altitude class
    float GelaendehoeheNN = 0;            // site altitude, m
    std::optional<double> Neigungswinkel; // pitch box, locale's conversion; none when empty
    std::optional<double> Tiefe;          // depth box in mm, locale's conversion
    DriftOption drift = DriftOption::None;
    float Hoehendifferenz = 0;            // m
    float Balkontiefe = 0;                // mm
    bool Elementecheck = false;           // glass elements under the roof
};

enum class SnowLoadOutcome {
    Computed,
    NoCountryRules,        // neither marker file: the handler writes nothing
    NoGroundLoad,          // no zone, no class, or a class that is not the zone's
    SiteAltitudeTooLow,    // the site altitude lies below the open-ended class
    NoPitch,               // the pitch box is empty or holds no number
    NoDepth,               // a drift situation without a readable depth
    HeightOutOfRange,      // a drift height below 0 or of 1 to 500 mm
    LoadOutOfRange,        // site altitude or drift inputs so large that a load is no finite number
};

struct SnowLoad {
    SnowLoadOutcome outcome = SnowLoadOutcome::NoCountryRules;
    // All single precision, kN/m² unless said otherwise. A load that is not
    // computed carries none of them (all 0): they are no loads to copy.
    float Schneelastboden = 0;        // ground snow load s_k
    float Formbeiwert = 0;            // shape coefficient of the roof
    float Verwehungsbeiwert = 0;      // drift coefficient, German rules
    float VerwehungsbeiwertPolen = 0; // drift coefficient, Polish rules
    float Verwehungslaenge = 0;       // m, drift length, German rules
    float SchneelastWand = 0;         // at the wall-side edge
    float SchneelastRinne = 0;        // at the gutter-side edge
    float SchneelastMittel = 0;       // the roof snow load

    bool computed() const { return outcome == SnowLoadOutcome::Computed; }
    // What the handler does with `Schneelast`: nothing without country rules;
    // otherwise it writes this text, the roof load in the format "Fixed" or,
    // when the load cannot be computed, the empty text (so that the rafter
    // statics, which read the box, do not run on an earlier load).
    bool writesSchneelast() const { return outcome != SnowLoadOutcome::NoCountryRules; }
    QString SchneelastText() const;
};

SnowLoad computeSnowLoad(const SnowLoadInput &input);

} // namespace kova::geo
