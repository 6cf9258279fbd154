// The completeness test that gates the rafter statics, and the one step that
// every change of a statics input ends with.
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

void Aufmass_Kova_1::rafterStaticsInputChanged()
{
    if (m_inputWritesRunning > 0) {
        m_staticsWaiting = true;
        return;
    }
    // A value typed into a box that runs the statics when it is committed
    // is pending: the list waits empty for it.
    if (valuePending(PendingForgets::RafterList)) {
        emptyRafterList();
        return;
    }
    // An empty snow-load box means that the load could not be computed for
    // the inputs shown; in equal-pane mode the rafter choice divides the
    // width by the number of fields, which must stand. The rafter list never
    // keeps profiles admitted for other inputs: without a run it is emptied.
    const bool countMissing = Feldteilung->value() == 1 && Anzahlfelder->text().isEmpty();
    if (Eingabenkomplett() && !Schneelast->text().isEmpty() && !countMissing)
        forcombo7();
    else
        emptyRafterList();
}
