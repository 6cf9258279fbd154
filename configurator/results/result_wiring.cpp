// Connects the handlers of the result windows and the wall-anchor check.
#include "configurator/frame/aufmass_kova_1.h"

void Aufmass_Kova_1::connectResultHandlers() {}
