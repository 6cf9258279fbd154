// The dispatch from the chosen column type to its check.
#include "configurator/frame/aufmass_kova_1.h"

void Aufmass_Kova_1::Stuetzenpruefung()
{
    // The column checks follow with the column statics.
}
