#pragma once
// The country lists of snow zones, altitude classes and wind zones, and the
// ground snow load data of each zone. The zone-list refill of
// `Neigungswinkel_Change` and of the reset, `Combo3_Click` (altitude list)
// and `Combo5_Click` (site-altitude question) use them; the snow load reads
// the zone data.
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

namespace kova::geo {

// `Meldungen` entries of the site-altitude question.
constexpr int siteAltitudePrompt = 14;  // "Bitte Gebäudehöhe über NN in Metern angeben"
constexpr int invalidValueMessage = 15; // "ungültiger Wert!"

// A German snow zone: the fixed ground snow load s_k of its lower altitude
// class, and s_k = (a + b · ((A + 140) / 760)²) · factor above it.
struct GermanSnowZone {
    QStringView name;
    QStringView lowerClass;
    QStringView upperClass; // open-ended: the site altitude is asked
    float limit;            // m, the lowest site altitude of the upper class
    float lowerLoad;        // kN/m²
    double a;
    double b;
    double factor;          // 1.25 for the "a" zones
    bool lowland;           // "NDTL": the roof load is taken 2.3 times
    bool zoneOneClasses;    // offers the fixed classes of zone 1
};

// A fixed altitude class of the zone-1 group with its zone-1 load, offered
// when its marker file is present.
struct FixedAltitudeClass {
    QStringView name;
    float zoneOneLoad; // kN/m²
    QStringView markerFile;
};

// A Polish snow zone ("Strefa"): s_k of its lower class, the formula of its
// upper class where it has one, and the height difference up to which the
// eaves-side drift follows the height.
struct PolishSnowZone {
    QStringView name;
    QStringView lowerClass;
    QStringView upperClass; // empty: no upper class
    float limit;            // m
    float lowerLoad;        // kN/m²
    float driftHeightLimit; // m
};

const GermanSnowZone *germanSnowZone(const QString &zone);
const FixedAltitudeClass *fixedAltitudeClass(const QString &altitudeClass);
const PolishSnowZone *polishSnowZone(const QString &zone);

// The zone without snow load that the caption "Schneelast Dach" offers.
inline constexpr QStringView noSnowZone = u"ohne";

// The snow-zone list as the main window defines it, before any refill.
QStringList initialSnowZones();

// The lists after a zone-list refill: the snow zones (`Combo3`) and the wind
// zones (`Combo8`) of the edition; the altitude list (`Combo5`) is emptied.
// With "POL.txt" the Polish lists replace the German ones; with neither
// marker file no list changes (no value).
struct ZoneLists {
    QStringList Combo3;
    QStringList Combo8;
};
std::optional<ZoneLists> zoneListRefill(bool deu, bool pol);

// The altitude classes `Combo3_Click` puts into `Combo5` for the chosen zone
// (empty for a zone of another edition); no value with neither marker file,
// when the list is left untouched. `eigen`, `mervo`, `vozira`: presence of
// "EIGEN.txt", "MERVO.txt", "VOZIRA.txt".
std::optional<QStringList> altitudeClasses(const QString &zone, bool deu, bool pol,
                                           bool eigen, bool mervo, bool vozira);

// Whether the altitude class is one of the zone's own classes (the dealer
// classes of zone 1 count for every edition): a class left over from another
// zone gives no snow load.
bool classBelongsToZone(const QString &zone, const QString &altitudeClass, bool deu, bool pol);

// The lowest site altitude of an open-ended class, when `Combo5_Click` asks
// for the site altitude under the edition; no value: no question.
std::optional<float> siteAltitudeLimit(const QString &altitudeClass, bool deu, bool pol);

// One answer of the site-altitude question: read with the locale's
// conversion (an unreadable answer keeps the previous value); accepted when
// the value is at least the limit, else `invalidValueMessage` and ask again.
struct SiteAltitudeStep {
    float GelaendehoeheNN = 0; // m
    bool accepted = false;
};
SiteAltitudeStep siteAltitudeAnswer(const QString &answer, float previous, float limit);

} // namespace kova::geo
