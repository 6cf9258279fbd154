// The menu item "Biegung": the deflection overview of the chosen rafter,
// written into the window `Biegung`.
#include "common/dialogs.h"
#include "common/events.h"
#include "common/form_activation.h"
#include "common/numbers.h"
#include "configurator/frame/aufmass_kova_1.h"
#include "configurator/results/biegung.h"
#include "configurator/results/deflection.h"
#include "configurator/results/side_beam.h"

namespace {

// A text in the locale's number format; empty when it is none.
std::optional<float> number(const kova::TextBox *box)
{
    try {
        return kova::toSingle(box->text());
    } catch (const kova::RuntimeError &) {
        return std::nullopt;
    }
}

} // namespace

void Aufmass_Kova_1::BiegungT_Click()
{
    if (!rafterChosen()) {
        kova::messageBox(meldung(17));
        return;
    }
    // A text that is no number leaves the values that need it empty.
    results::DeflectionInput in;
    in.rafter = Combo7->text();
    in.equalPanes = Feldteilung->value() != 0;
    in.fieldWidth = number(in.equalPanes ? Feldteilung1 : Feldbreite);
    in.sideFieldWidth = number(Feldbreite);
    in.snowLoad = number(Schneelast);
    try {
        in.pitch = kova::toNumber(Neigungswinkel->text());
    } catch (const kova::RuntimeError &) {
        in.pitch.reset();
    }
    in.supportSpacing = number(Stuetzweite);
    in.steel = Stahlunterkonstruktion->value() == 1;
    in.cantilever = Krag->value() != 0;
    if (in.cantilever) {
        in.depth = number(Tiefe);
        in.totalDepth = number(Tiefegesamt);
    } else {
        in.depth = static_cast<float>(kova::val(Tiefe->text()));
    }

    // The side beam: its rows only for an article chosen now that has
    // section data, never with the values of an earlier beam.
    const bool chosen = Seitentraegerregel();
    const auto section = results::sideBeamSection(Werte.Seitentraegerartikel);
    if (section) {
        Werte.IxSeitentraeger = section->Ix;
        Werte.GewichtSeitentraeger = section->Gewicht;
    }
    in.sideBeamRows = chosen && section.has_value();
    in.IxSeitentraeger = Werte.IxSeitentraeger;
    in.GewichtSeitentraeger = Werte.GewichtSeitentraeger;

    in.freieTraegerlaenge = Werte.freieTraegerlaenge;
    in.Glasstaerke = Werte.Glasstaerke;
    in.GewichtTraeger = Werte.GewichtTraeger;
    in.GewichtRinne = Werte.GewichtRinne;
    in.IxTraeger = Werte.IxTraeger;
    in.IxRinne = Werte.IxRinne;
    in.Biegegrenze = Werte.Biegegrenze;
    in.Durchbiegungsfaktor = Werte.Durchbiegungsfaktor;
    in.SchneelastRinne = Werte.SchneelastRinne;
    in.Stuetzenbreite = Werte.Stuetzenbreite;
    in.TraegerJeSpannweite = TraegerJeSpannweite;
    const results::DeflectionValues v = results::deflectionOverview(in);

    if (!biegungWindow) {
        biegungWindow = new Biegung(*this);
        kova::FormActivation::registerProgramWindow(biegungWindow);
    }
    Biegung &w = *biegungWindow;
    const QString mm = QStringLiteral(" mm");
    const QString kg = QStringLiteral(" kg");
    w.Label5->setCaption(results::deflectionCaption(v.rafterWithoutSnow, mm));
    w.Label6->setCaption(results::deflectionCaption(v.rafterWithSnow, mm));
    w.Label7->setCaption(results::deflectionCaption(v.rafterAllowed, mm));
    w.Label16->setCaption(results::deflectionCaption(v.loadWithoutSnow, kg));
    w.Label17->setCaption(results::deflectionCaption(v.loadWithSnow, kg));
    w.Label22->setCaption(results::deflectionCaption(v.sideBeamWithoutSnow, mm));
    w.Label21->setCaption(results::deflectionCaption(v.sideBeamWithSnow, mm));
    w.Label12->setCaption(results::deflectionCaption(v.gutterWithoutSnow, mm));
    w.Label13->setCaption(results::deflectionCaption(v.gutterWithSnow, mm));
    w.Label14->setCaption(results::deflectionCaption(v.gutterAllowed, mm));
    w.show();
    w.raise();
    w.activateWindow();
}
