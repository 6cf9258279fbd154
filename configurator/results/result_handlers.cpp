// The main window's commands of the result windows: the side-beam choice,
// the wall-anchor check and the gauge window.
#include "common/dialogs.h"
#include "common/form_activation.h"
#include "common/numbers.h"
#include "configurator/frame/aufmass_kova_1.h"
#include "configurator/results/biegung.h"
#include "configurator/results/grafik.h"
#include "configurator/results/side_beam.h"
#include "configurator/results/utilisation.h"
#include "configurator/results/wa_pruefung.h"

namespace {

// Loads a result window on first use (which centres it) and brings it to the front.
template <typename W, typename... Args> W *showResultWindow(QPointer<W> &window, Args &...args)
{
    if (!window) {
        window = new W(args...);
        kova::FormActivation::registerProgramWindow(window);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

} // namespace

bool Aufmass_Kova_1::Seitentraegerregel()
{
    if (marker(QStringLiteral("EIGEN.txt")))
        return Seitentraegerwahl();
    const auto article = results::fixedSideBeam(Combo7->text(), Werte.IerfTraeger);
    if (!article)
        return false;
    Werte.Seitentraegerartikel = *article;
    return true;
}

bool Aufmass_Kova_1::Seitentraegerwahl()
{
    if (marker(QStringLiteral("YELT.txt"))) {
        Werte.Seitentraegerartikel = QStringLiteral("XXX");
        return true;
    }
    const auto offer = results::askingSideBeam(Combo7->text(), Werte.IerfTraeger);
    if (!offer)
        return false;
    if (offer->question.isEmpty()) {
        Werte.Seitentraegerartikel = offer->article;
        return true;
    }
    const kova::Answer answer =
        kova::dialogs().messageBox({offer->question, QString(), kova::Buttons::YesNo, kova::Icon::Warning, 0});
    Werte.Seitentraegerartikel = answer == kova::Answer::Yes ? offer->yes : offer->no;
    return true;
}

void Aufmass_Kova_1::Command1_Click()
{
    if (Check1->value() != 0) {
        kova::messageBox(QStringLiteral("Prüfung der WA-Schiene nicht bei Scheiben quer möglich"));
        return;
    }
    if (kova::val(Anzahlfelder->text()) != 2 && Feldteilung->value() != 1) {
        kova::messageBox(QStringLiteral("Prüfung der WA-Schiene nur bei gleicher Scheibenteilung möglich"));
        return;
    }
    showResultWindow(waPruefungWindow, *this);
}

void Aufmass_Kova_1::Command2_Click()
{
    if (!rafterChosen()) {
        kova::messageBox(meldung(17));
        return;
    }
    const results::Utilisation u = utilisationOfTheChoice();
    // Gauges and percentages are set together on every opening, so that they
    // always show the same rafter and column.
    Grafik *window = showResultWindow(grafikWindow);
    window->showUtilisation(u);
}

results::Utilisation Aufmass_Kova_1::utilisationOfTheChoice()
{
    results::UtilisationInput in;
    in.rafter = Combo7->text();
    in.column = ComboStuetze->text();
    in.steelFrame = Stahlunterkonstruktion->value() == 1;
    in.supportSpacing = Stuetzweite->text();
    in.freieTraegerlaenge = Werte.freieTraegerlaenge;
    in.qTraeger = Werte.qTraeger;
    in.WxTraeger = Werte.WxTraeger;
    in.IxTraeger = Werte.IxTraeger;
    in.IerfMax = Werte.IerfMax;
    in.LastRinne = Werte.LastRinne;
    in.LastRinneKopie = Werte.LastRinneKopie;
    in.WxRinne = Werte.WxRinne;
    in.Stuetzenergebnis = Werte.Stuetzenergebnis;
    in.Stuetzenspannung1 = Werte.Stuetzenspannung1;
    in.Stuetzenspannung2 = Werte.Stuetzenspannung2;
    in.Lambda = Werte.Lambda;
    in.computedOnTheMainWindow = {Gauge1->isComputed(), Gauge2->isComputed(), Gauge3->isComputed(),
                                  Gauge4->isComputed()};
    return results::utilisation(in);
}

void Aufmass_Kova_1::gaugeWindowFollowsTheChoice()
{
    // An open gauge window shows the rafter and column chosen now, or nothing.
    if (grafikWindow && grafikWindow->isVisible()) {
        if (rafterChosen())
            grafikWindow->showUtilisation(utilisationOfTheChoice());
        else
            grafikWindow->showNothingComputed();
    }
}

void Aufmass_Kova_1::resultWindowsFollowTheChoice()
{
    gaugeWindowFollowsTheChoice();
    // The deflection overview is worked out when it is asked for (its side
    // beam may ask a question first): an open one empties until then.
    if (biegungWindow && biegungWindow->isVisible())
        biegungWindow->showNothingComputed();
}

void Aufmass_Kova_1::forgetResultsOnDemand()
{
    Werte.Ankerlast = 0;
    Werte.Wandmaterial.clear();
    Maueranker->clear();
    Werte.Seitentraegerartikel.clear();
    Werte.IxSeitentraeger = 0;
    Werte.GewichtSeitentraeger = 0;
    // Its report prints what its labels hold: an open overview empties until
    // it is asked for again, also when another record is shown.
    if (biegungWindow)
        biegungWindow->showNothingComputed();
    // The 3-D view draws the roof it was built for: it closes, and the user
    // opens it again for the roof on screen.
    if (QWidget *view = Ansicht3DFenster) {
        Ansicht3DFenster.clear();
        view->close();
    }
}
