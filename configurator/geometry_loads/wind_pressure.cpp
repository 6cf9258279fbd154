#include "configurator/geometry_loads/wind_pressure.h"

#include <QStringView>

#include "configurator/geometry_loads/precision.h"

namespace kova::geo {
namespace {

struct WindZone {
    QStringView name;
    float pressure; // kN/m²
};

// The simplified velocity pressures of the German wind zones for buildings up
// to 10 m high.
constexpr WindZone germanZones[] = {
    {u"Windzone 1 Binnenland", 0.5f},
    {u"Windzone 2 Binnenland", 0.65f},
    {u"Windzone 2 Küste", 0.85f},
    {u"Windzone 3 Binnenland", 0.8f},
    {u"Windzone 3 Küste", 1.05f},
    {u"Windzone 4 Binnenland", 0.95f},
    {u"Windzone 4 Küste", 1.25f},
    {u"Windzone 4 Inseln Nordsee", 1.4f},
};

// Polish zones; "Strefa 3" rises with the site altitude above its classes.
constexpr QStringView polishZoneThree = u"Strefa 3";
constexpr float zoneThreeLowest = 0.536f;
constexpr WindZone polishZones[] = {
    {u"Strefa 1", 0.25f},
    {u"Strefa 2", 0.35f},
    {u"Strefa 2a", 0.45f},
    {u"Strefa 2b", 0.55f},
    {polishZoneThree, zoneThreeLowest},
};

// Without glass elements the roof takes the small fixed pressure.
constexpr float withoutElements = 0.2f;

template <std::size_t N>
const WindZone *find(const WindZone (&zones)[N], const QString &name)
{
    for (const WindZone &zone : zones)
        if (QStringView(name) == zone.name)
            return &zone;
    return nullptr;
}

template <std::size_t N>
QStringList names(const WindZone (&zones)[N])
{
    QStringList list;
    for (const WindZone &zone : zones)
        list << zone.name.toString();
    return list;
}

float polishZoneThreePressure(const WindPressureInput &in)
{
    if (in.Combo5 != u"über 572 m" && in.Combo5 != u"über 300 m")
        return zoneThreeLowest;
    // The site altitude as its shown value, whatever the decimal separator.
    const double v = 0.25 + 0.0005 * throughText7(in.GelaendehoeheNN);
    return v > 0.536 ? single(v) : zoneThreeLowest;
}

} // namespace

std::optional<float> windPressure(const WindPressureInput &in)
{
    std::optional<float> pressure;
    if (in.deu) {
        if (!in.Elementecheck)
            pressure = withoutElements;
        else if (const WindZone *zone = find(germanZones, in.Combo8))
            pressure = zone->pressure;
    }
    if (in.pol) {
        if (!in.Elementecheck)
            pressure = withoutElements;
        else if (const WindZone *zone = find(polishZones, in.Combo8))
            pressure = zone->name == polishZoneThree ? polishZoneThreePressure(in) : zone->pressure;
    }
    return pressure;
}

QStringList germanWindZones() { return names(germanZones); }

QStringList polishWindZones() { return names(polishZones); }

} // namespace kova::geo
