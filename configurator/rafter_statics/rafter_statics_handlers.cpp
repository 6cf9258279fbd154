// The rafter statics of the main window.
#include "configurator/frame/aufmass_kova_1.h"

void Aufmass_Kova_1::connectRafterStaticsHandlers() {}

void Aufmass_Kova_1::forcombo7()
{
    // The line load, the required moment of inertia and the admissible rafter
    // list follow with the rafter statics.
}
