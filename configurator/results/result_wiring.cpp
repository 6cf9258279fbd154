// Connects the handlers of the result windows and the wall-anchor check.
#include "configurator/frame/aufmass_kova_1.h"

void Aufmass_Kova_1::connectResultHandlers()
{
    Command1->onClick = [this] { Command1_Click(); };
    Command2->onClick = [this] { Command2_Click(); };
    BiegungT->onClick = [this] { BiegungT_Click(); };
    Command5->onClick = [this] { Command5_Click(); };
}
