// The pitch, rafter-length and snow-load procedures of the main window.
#include "configurator/frame/aufmass_kova_1.h"

void Aufmass_Kova_1::Winkel() {}
void Aufmass_Kova_1::trlaenge() {}
void Aufmass_Kova_1::Belastung() {}
