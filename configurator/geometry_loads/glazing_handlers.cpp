// The glazing list of the main window: its rebuild for the chosen gutter,
// the glazing choice and the pane-height choice.
#include "configurator/frame/aufmass_kova_1.h"
#include "configurator/geometry_loads/glazing_lists.h"

void Aufmass_Kova_1::forcombo2()
{
    // A rebuilt list has no glazing chosen.
    Combo2->fill(kova::glazing::glazingListFor(Combo1->text()));
}

// The glazings that name their cavity in the record ask for the statics a
// second time; both requests are one run, once the record's texts stand.
void Aufmass_Kova_1::Combo2_Click()
{
    recalculateOnceAfter([this] {
        Verglaso->setText(Combo2->text());
        rafterStaticsInputChanged();
        // The record names the glazing with cavity only where one belongs to
        // the glazing chosen; no earlier glazing stays behind.
        Verglasm->setText(kova::glazing::glazingWithCavity(Combo2->text(), Combo1->text()));
        if (kova::glazing::rerunsStatics(Combo2->text()))
            rafterStaticsInputChanged();
    });
    Bildstopp = 1;
}

void Aufmass_Kova_1::Combo6_Click()
{
    if (Feldteilung->value() == 1 && Anzahlfelder->text().isEmpty()) {
        // Equal-pane mode needs the number of fields first.
        Anzahlfelder->setFocus();
    } else {
        Scheibenhoehe->setText(Combo6->text());
        if (!Feldbreite->text().isEmpty())
            forcombo2();
    }
    rafterStaticsInputChanged();
    Bildstopp = 1;
}
