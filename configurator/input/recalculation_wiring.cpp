// Connects the change, key and focus handlers of the dimension boxes and the
// load inputs that drive the recalculation.
#include "configurator/frame/aufmass_kova_1.h"

void Aufmass_Kova_1::connectRecalculationHandlers() {}
