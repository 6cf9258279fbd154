// The attached folding wall (`Check6`, glass thickness in `Faltanlage`) and
// the wall connections left and right (`Wandli`, `Wandre`).
#include "configurator/frame/aufmass_kova_1.h"

void Aufmass_Kova_1::Check6_Click()
{
    if (Check6->value() == 1) {
        Faltanlage->show();
        Label47->show();
        Faltanlage->clear();
        Faltanlage->setFocus();
    } else {
        Faltanlage->setText(QStringLiteral("0"));
        Faltanlage->hide();
        Label47->hide();
        Belastung();
        forcombo2();
    }
    // The rafter choice loads the gutter with the folding wall.
    rafterStaticsInputChanged();
}

void Aufmass_Kova_1::Faltanlage_LostFocus()
{
    Bildstopp = 1;
    Belastung();
    forcombo2();
    rafterStaticsInputChanged();
}

// The rafter choice reads the wall connections for the field division; the
// rafter list is built anew so that a rafter is chosen again.
void Aufmass_Kova_1::Wandli_Click() { rafterStaticsInputChanged(); }

void Aufmass_Kova_1::Wandre_Click() { rafterStaticsInputChanged(); }
