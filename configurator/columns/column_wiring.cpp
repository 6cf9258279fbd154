// Connects the handlers of the column checks.
#include "configurator/frame/aufmass_kova_1.h"

void Aufmass_Kova_1::connectColumnHandlers()
{
    // Choosing a column head never unselects the beam seat: the heads form a
    // group of their own.
    windowOptions->removeButton(Option5);
    windowOptions->removeButton(Option6);
    columnHeadOptions = new kova::OptionGroup(this, {Option5, Option6});

    ComboStuetze->onClick = [this] { ComboStuetze_Click(); };
    Option5->onClick = [this] { Option5_Click(); };
    Option6->onClick = [this] { Option6_Click(); };
    mitseitstutzen->onClick = [this] { mitseitstutzen_Click(); };
    Stuetzweite->onChange = [this] { Stuetzweite_Change(); };
    Stuetzweite->onKeyPress = [this](int &k) { Stuetzweite_KeyPress(k); };
}
