// Connects the handlers of the gutter list, the glazing list and the roof
// options, and the focus rules of the count, height and total-depth boxes.
#include "configurator/frame/aufmass_kova_1.h"

void Aufmass_Kova_1::connectGutterHandlers()
{
    Combo1->onClick = [this] { Combo1_Click(); };
    Combo1->onLostFocus = [this] { Combo1_LostFocus(); };
    Combo2->onClick = [this] { Combo2_Click(); };
    Combo6->onClick = [this] { Combo6_Click(); };
    Option1->onClick = [this] { Option1_Click(); };
    Option2->onClick = [this] { Option2_Click(); };
    Rinnenzusatz->onClick = [this] { Rinnenzusatz_Click(); };
    Rinnenzusatz1->onClick = [this] { Rinnenzusatz1_Click(); };
    Rinnenzusatz2->onClick = [this] { Rinnenzusatz2_Click(); };
    Feldteilung->onClick = [this] { Feldteilung_Click(); };
    Stahlunterkonstruktion->onClick = [this] { Stahlunterkonstruktion_Click(); };
    Anzahlfelder->onLostFocus = [this] { Anzahlfelder_LostFocus(); };
    H1->onLostFocus = [this] { H1_LostFocus(); };
    Tiefegesamt->onLostFocus = [this] { Tiefegesamt_LostFocus(); };
}
