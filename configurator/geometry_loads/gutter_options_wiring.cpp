// Connects the handlers of the gutter list, the glazing list and the roof options.
#include "configurator/frame/aufmass_kova_1.h"

void Aufmass_Kova_1::connectGutterHandlers() {}
