// The cantilever box `Krag` of the main window.
#include "configurator/frame/aufmass_kova_1.h"

void Aufmass_Kova_1::Krag_Click()
{
    // The cantilever gutter list and the total-depth box follow with the gutter options.
}
