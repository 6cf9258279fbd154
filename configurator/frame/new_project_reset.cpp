// The new-project reset of the main window.
#include "configurator/frame/aufmass_kova_1.h"

void Aufmass_Kova_1::Form_Activate() { Start_neu(); }

void Aufmass_Kova_1::Start_neu()
{
    // Filled with the project records: entry mode, new record, emptied inputs.
}
