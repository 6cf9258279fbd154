#include "configurator/geometry_loads/snow_zones.h"

#include <cmath>

#include "common/events.h"
#include "common/numbers.h"
#include "configurator/geometry_loads/wind_pressure.h"

namespace kova::geo {
namespace {

// Ground snow loads of the German zones, in the order of the snow-zone list:
// the fixed value of the lower class and the altitude formula above it.
constexpr GermanSnowZone germanZones[] = {
    {u"Schneelastzone 1", u"0 - 400 m", u"über 400 m", 400, 0.65f, 0.19, 0.91, 1.0, false, true},
    {u"Schneelastzone 1a", u"0 - 400 m", u"über 400 m", 400, 0.8125f, 0.19, 0.91, 1.25, false, true},
    {u"Schneelastzone 2", u"0 - 285 m", u"über 285 m", 285, 0.85f, 0.25, 1.91, 1.0, false, false},
    {u"Schneelastzone 2a", u"0 - 285 m", u"über 285 m", 285, 1.0625f, 0.25, 1.91, 1.25, false, false},
    {u"Schneelastzone 3", u"0 - 255 m", u"über 255 m", 255, 1.1f, 0.31, 2.91, 1.0, false, false},
    {u"Schneelastzone 3a", u"0 - 255 m", u"über 255 m", 255, 1.375f, 0.31, 2.91, 1.25, false, false},
    {u"Schneelastzone 1 NDTL", u"0 - 400 m", u"über 400 m", 400, 0.65f, 0.19, 0.91, 1.0, true, true},
    {u"Schneelastzone 2 NDTL", u"0 - 285 m", u"über 285 m", 285, 0.85f, 0.25, 1.91, 1.0, true, false},
};

// The dealer classes of zone 1, each with its marker file.
constexpr FixedAltitudeClass fixedClasses[] = {
    {u"604 m", 1.0625f, u"EIGEN.txt"},
    {u"429 m", 0.7f, u"MERVO.txt"},
    {u"680 m", 1.25f, u"VOZIRA.txt"},
};

constexpr PolishSnowZone polishZones[] = {
    {u"Strefa 1", u"0 - 300 m", u"über 300 m", 300, 0.7f, 1.4f},
    {u"Strefa 2", u"0 - 1000 m", u"", 0, 0.9f, 1.8f},
    {u"Strefa 3", u"0 - 300 m", u"über 300 m", 300, 1.2f, 2.4f},
    {u"Strefa 4", u"0 - 1000 m", u"", 0, 1.6f, 3.2f},
    {u"Strefa 5", u"0 - 572 m", u"über 572 m", 572, 2.0f, 4.0f},
};

// The window's own snow-zone list: the first five German zones.
constexpr int initialZoneCount = 5;

QStringList germanZoneClasses(const GermanSnowZone &zone, bool eigen, bool mervo, bool vozira)
{
    QStringList classes{zone.lowerClass.toString(), zone.upperClass.toString()};
    if (zone.zoneOneClasses) {
        const bool present[] = {eigen, mervo, vozira};
        for (int i = 0; i < 3; ++i)
            if (present[i])
                classes << fixedClasses[i].name.toString();
    }
    return classes;
}

QStringList polishZoneClasses(const PolishSnowZone &zone)
{
    QStringList classes{zone.lowerClass.toString()};
    if (!zone.upperClass.isEmpty())
        classes << zone.upperClass.toString();
    return classes;
}

} // namespace

const GermanSnowZone *germanSnowZone(const QString &zone)
{
    for (const GermanSnowZone &z : germanZones)
        if (QStringView(zone) == z.name)
            return &z;
    return nullptr;
}

const FixedAltitudeClass *fixedAltitudeClass(const QString &altitudeClass)
{
    for (const FixedAltitudeClass &c : fixedClasses)
        if (QStringView(altitudeClass) == c.name)
            return &c;
    return nullptr;
}

const PolishSnowZone *polishSnowZone(const QString &zone)
{
    for (const PolishSnowZone &z : polishZones)
        if (QStringView(zone) == z.name)
            return &z;
    return nullptr;
}

QStringList initialSnowZones()
{
    QStringList list;
    for (int i = 0; i < initialZoneCount; ++i)
        list << germanZones[i].name.toString();
    return list;
}

std::optional<ZoneLists> zoneListRefill(bool deu, bool pol)
{
    std::optional<ZoneLists> lists;
    if (deu) {
        ZoneLists german;
        for (const GermanSnowZone &z : germanZones)
            german.Combo3 << z.name.toString();
        german.Combo8 = germanWindZones();
        lists = german;
    }
    if (pol) {
        ZoneLists polish;
        for (const PolishSnowZone &z : polishZones)
            polish.Combo3 << z.name.toString();
        polish.Combo8 = polishWindZones();
        lists = polish;
    }
    return lists;
}

std::optional<QStringList> altitudeClasses(const QString &zone, bool deu, bool pol,
                                           bool eigen, bool mervo, bool vozira)
{
    std::optional<QStringList> classes;
    if (deu) {
        classes = QStringList();
        if (const GermanSnowZone *z = germanSnowZone(zone))
            classes = germanZoneClasses(*z, eigen, mervo, vozira);
        else if (QStringView(zone) == noSnowZone)
            classes = QStringList{noSnowZone.toString()};
    }
    if (pol) {
        classes = QStringList();
        if (const PolishSnowZone *z = polishSnowZone(zone))
            classes = polishZoneClasses(*z);
    }
    return classes;
}

bool classBelongsToZone(const QString &zone, const QString &altitudeClass, bool deu, bool pol)
{
    if (deu) {
        if (const GermanSnowZone *z = germanSnowZone(zone)) {
            if (germanZoneClasses(*z, true, true, true).contains(altitudeClass))
                return true;
        } else if (QStringView(zone) == noSnowZone && QStringView(altitudeClass) == noSnowZone) {
            return true;
        }
    }
    if (pol) {
        if (const PolishSnowZone *z = polishSnowZone(zone))
            if (polishZoneClasses(*z).contains(altitudeClass))
                return true;
    }
    return false;
}

std::optional<float> siteAltitudeLimit(const QString &altitudeClass, bool deu, bool pol)
{
    if (deu)
        for (const GermanSnowZone &z : germanZones)
            if (QStringView(altitudeClass) == z.upperClass)
                return z.limit;
    if (pol)
        for (const PolishSnowZone &z : polishZones)
            if (!z.upperClass.isEmpty() && QStringView(altitudeClass) == z.upperClass)
                return z.limit;
    return std::nullopt;
}

SiteAltitudeStep siteAltitudeAnswer(const QString &answer, float previous, float limit)
{
    SiteAltitudeStep step;
    step.GelaendehoeheNN = previous;
    try {
        const float value = kova::toSingle(answer);
        if (std::isfinite(value))
            step.GelaendehoeheNN = value;
    } catch (const kova::RuntimeError &) {
        // An empty answer, Cancel or text that is no number keeps the value.
    }
    step.accepted = step.GelaendehoeheNN >= limit;
    return step;
}

} // namespace kova::geo
