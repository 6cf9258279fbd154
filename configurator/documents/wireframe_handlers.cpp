// The 3-D view of the main window: the wireframe model built from the
// dimensions and shown in a window of its own.
#include "common/form_activation.h"
#include "common/window_centring.h"
#include "configurator/documents/wireframe_view.h"
#include "configurator/frame/aufmass_kova_1.h"

kova::docs::DrahtmodellEingabe Aufmass_Kova_1::drahtmodellEingabe() const
{
    kova::docs::DrahtmodellEingabe eingabe;
    eingabe.Tiefe = Tiefe->text();
    eingabe.Breite = Breite->text();
    eingabe.H1 = H1->text();
    eingabe.H2 = H2->text();
    eingabe.Anzahlfelder = Anzahlfelder->text();
    eingabe.Stuetzweite = Stuetzweite->text();
    eingabe.seitlichestuetzen = seitlichestuetzen->text();
    eingabe.Wandli = Wandli->value() == 1;
    eingabe.Wandre = Wandre->value() == 1;
    return eingabe;
}

bool Aufmass_Kova_1::Drahtmodell_bauen()
{
    const kova::docs::DrahtmodellEingabe eingabe = drahtmodellEingabe();
    kova::docs::Drahtmodellergebnis ergebnis = kova::docs::Drahtmodell_bauen(eingabe);
    if (!ergebnis.modell)
        return false;
    Werte.Raummodell = std::move(*ergebnis.modell);
    m_ansicht3DEingabe = eingabe;
    return true;
}

// The main window stays as it is; a view already open shows the new model.
// Texts that make no model give the common error report and close a view
// that still shows an earlier model.
void Aufmass_Kova_1::ansicht3d_Click()
{
    if (!Drahtmodell_bauen()) {
        if (Ansicht3DFenster)
            Ansicht3DFenster->close();
        fehlerbericht();
        return;
    }
    auto *view = qobject_cast<WireframeView *>(Ansicht3DFenster.data());
    if (!view) {
        view = new WireframeView(this);
        kova::FormActivation::registerProgramWindow(view);
        Ansicht3DFenster = view;
        kova::centreOnScreen(view);
    }
    view->setWindowTitle(ansicht3d->caption().remove(u'&'));
    view->setModel(Werte.Raummodell.Drahtmodell, Werte.Raummodell.Achsenkreuz);
    view->show();
    view->raise();
    view->activateWindow();
}

void Aufmass_Kova_1::ansicht3dFollowsItsModel()
{
    auto *view = qobject_cast<WireframeView *>(Ansicht3DFenster.data());
    if (!view || drahtmodellEingabe() == m_ansicht3DEingabe)
        return;
    // The view stays where it is and keeps the focus where it was.
    if (!Drahtmodell_bauen()) {
        Ansicht3DFenster.clear();
        view->close();
        return;
    }
    view->setModel(Werte.Raummodell.Drahtmodell, Werte.Raummodell.Achsenkreuz);
}
