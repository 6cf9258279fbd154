// Connects the handlers of the column checks.
#include "configurator/frame/aufmass_kova_1.h"

void Aufmass_Kova_1::connectColumnHandlers() {}
