// The rafter statics of the main window: the admissible rafter list, and the
// label shortcuts that show its numbers.
#include "common/dialogs.h"
#include "common/numbers.h"
#include "configurator/frame/aufmass_kova_1.h"
#include "configurator/rafter_statics/rafter_list.h"

namespace {

// The numbers are known; nothing here can fail on them.
void showPlain(const QString &text) { kova::messageBox(text); }

} // namespace

void Aufmass_Kova_1::connectRafterStaticsHandlers()
{
    Label7->onDblClick = [this] { Label7_DblClick(); };
    Label20->onClick = [this] { Label20_Click(); };
}

void Aufmass_Kova_1::forcombo7()
{
    using namespace kova::rafter;
    RafterStaticsInput in;
    in.breite = Breite->text();
    in.tiefe = Tiefe->text();
    in.tiefegesamt = Tiefegesamt->text();
    in.feldbreite = Feldbreite->text();
    in.anzahlfelder = Anzahlfelder->text();
    in.schneelast = Schneelast->text();
    in.gutter = Combo1->text();
    in.glazing = Combo2->text();
    in.paneHeight = Combo6->text();
    in.freieTraegerlaenge = Werte.freieTraegerlaenge;
    in.gewichtTraeger = Werte.GewichtTraeger;
    in.glasstaerke = Werte.Glasstaerke;
    in.equalPanes = Feldteilung->value() == 1;
    in.steelSubstructure = Stahlunterkonstruktion->value() == 1;
    in.cantilever = Krag->value() == 1;
    in.series = {seriesTicked(Series::Dorva), seriesTicked(Series::Arvoplus), seriesTicked(Series::Arvo),
                 seriesTicked(Series::Brenu), seriesTicked(Series::Cilma),    seriesTicked(Series::Eltrun),
                 seriesTicked(Series::fenlo)};
    in.extraProfiles = marker(QStringLiteral("EIGEN.txt")) || marker(QStringLiteral("VOZIRA.txt"));
    const RafterStaticsResult run = runRafterStatics(in);

    emptyRafterList();
    // A value that this run does not compute (none for the Eltrun gutter or
    // a run that failed, no published load where the cantilever is too long)
    // is 0, "not computed", for every reader: never the value of the run before.
    Werte.IerfMax = run.valid && !run.eltrunGutter ? run.IerfMax : 0;
    Werte.qTraeger = run.published ? run.load.Traegerlast : 0;
    Werte.IerfTraeger = run.published ? run.IerfMax : 0;
    if (!run.valid)
        return;
    Werte.Glasstaerke = run.Glasstaerke;
    Werte.Biegegrenze = run.limit.Biegegrenze;
    const auto writeFieldCount = [&] {
        for (const QString &text : run.fieldCountTexts)
            Anzahlfelder->setText(text);
    };
    writeFieldCount();
    if (run.eltrunGutter) {
        Combo7->addItems(run.rafters);
        return;
    }
    Combo7->addItems(run.rafters);
    for (Notice notice : run.notices) {
        switch (notice) {
        case Notice::CantileverTooLong:
            showPlain(QStringLiteral("Die Tiefe muss gr\u00F6sser als der Kragarm sein!"));
            return;
        case Notice::SteelSubstructureOnly: showPlain(meldung(26)); break;
        case Notice::RequiredInertia: showPlain(kova::formatSingle(run.IerfMax)); break;
        }
    }
    writeFieldCount();
}

void Aufmass_Kova_1::Label7_DblClick()
{
    showPlain(QStringLiteral("Rinnenbelastung = ") + kova::formatFixed(Werte.LastRinneKopie) +
              QStringLiteral(" kN / m"));
    showPlain(QStringLiteral("Wandschienenbelastung = ") + kova::formatFixed(Werte.LastWandschieneKopie) +
              QStringLiteral(" kN / m"));
}

void Aufmass_Kova_1::Label20_Click() { Bemerkung->setText(kova::formatSingle(Werte.IerfTraeger)); }
