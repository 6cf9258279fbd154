// The glazing list of the main window.
#include "configurator/frame/aufmass_kova_1.h"

void Aufmass_Kova_1::forcombo2() {}
