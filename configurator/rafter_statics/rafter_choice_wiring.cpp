// Connects the handlers of the rafter choice.
#include "configurator/frame/aufmass_kova_1.h"

void Aufmass_Kova_1::connectRafterChoiceHandlers()
{
    Combo7->onClick = [this] { Combo7_Click(); };
    Combo7->onLostFocus = [this] { Combo7_LostFocus(); };
}
