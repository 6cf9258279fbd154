// The zone-list refills of the main window: the snow zones `Combo3`, the
// altitude classes `Combo5` and the wind zones `Combo8` of one country
// edition. Refilling raises no handler and leaves no item chosen; the
// altitude list stays empty until a snow zone is chosen.
#include "configurator/frame/aufmass_kova_1.h"
#include "configurator/geometry_loads/snow_zones.h"

namespace {

void refill(Aufmass_Kova_1 &w, const kova::geo::ZoneLists &lists)
{
    w.Combo3->fill(lists.Combo3);
    w.Combo5->clear();
    w.Combo8->fill(lists.Combo8);
}

} // namespace

void Aufmass_Kova_1::ZonenlistenDeutschland() { refill(*this, *kova::geo::zoneListRefill(true, false)); }

void Aufmass_Kova_1::ZonenlistenPolen() { refill(*this, *kova::geo::zoneListRefill(false, true)); }
