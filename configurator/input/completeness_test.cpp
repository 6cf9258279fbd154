// The completeness test that gates the rafter statics.
#include "configurator/frame/aufmass_kova_1.h"

bool Aufmass_Kova_1::Eingabenkomplett() const
{
    // All ten texts are read every time; nothing is trimmed.
    bool complete = true;
    for (const kova::TextBox *box : {Breite, Tiefe, H2, H1, Feldbreite})
        complete = !box->text().isEmpty() && complete;
    for (const kova::ListBox *list : {Combo1, Combo2, Combo3, Combo5, Combo6})
        complete = !list->text().isEmpty() && complete;
    return complete;
}

void Aufmass_Kova_1::forcombo7WhenComplete()
{
    // An empty snow-load box means that the load could not be computed for
    // the inputs shown. The rafter list never keeps profiles admitted for
    // other inputs: without a run it is emptied.
    if (Eingabenkomplett() && !Schneelast->text().isEmpty())
        forcombo7();
    else
        Combo7->clear();
}
