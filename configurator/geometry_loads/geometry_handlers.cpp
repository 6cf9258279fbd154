// The pitch, rafter-length and snow-load procedures of the main window: each
// reads the controls, computes and writes the results back.
#include <QDebug>

#include "configurator/frame/aufmass_kova_1.h"
#include "configurator/geometry_loads/number_input.h"
#include "configurator/geometry_loads/rafter_lengths.h"
#include "configurator/geometry_loads/roof_pitch.h"
#include "configurator/geometry_loads/snow_load.h"

namespace {

using namespace kova::geo;

RoofGeometryInput geometryInput(const Aufmass_Kova_1 &w)
{
    RoofGeometryInput in;
    in.Tiefe = localeNumber(w.Tiefe->text());
    in.H1 = localeNumber(w.H1->text());
    in.H2 = localeNumber(w.H2->text());
    in.Tiefegesamt = localeNumber(w.Tiefegesamt->text());
    in.Combo1 = w.Combo1->text();
    in.Combo7 = w.Combo7->text();
    in.Krag = w.Krag->value() == 1;
    if (w.Option1->value())
        in.seat = BeamSeat::Seat763531;
    else if (w.Option2->value())
        in.seat = BeamSeat::Seat763540;
    in.fenlo = w.fenlo->checkedMark();
    return in;
}

void writeLength(kova::TextBox *box, const LengthText &length)
{
    switch (length.action) {
    case LengthAction::Keep:
        return;
    case LengthAction::Empty:
    case LengthAction::Write:
        box->setText(length.text());
        return;
    }
}

DriftOption chosenDrift(const Aufmass_Kova_1 &w)
{
    if (w.Option3->value())
        return DriftOption::GableSide;
    if (w.Option4->value())
        return DriftOption::EavesSide;
    if (w.Option7->value())
        return DriftOption::GableSideWithBalcony;
    return DriftOption::None;
}

} // namespace

void Aufmass_Kova_1::Winkel()
{
    const RoofPitch pitch = computeRoofPitch(geometryInput(*this));
    if (pitch.valid) {
        Horizontalabstand = pitch.geometry.Horizontalabstand;
        Hoehenabstand = pitch.geometry.Hoehenabstand;
        Stuetzpunktabstand = pitch.geometry.Stuetzpunktabstand;
        Auflagerabstand = pitch.geometry.Auflagerabstand;
        Grundwinkel = pitch.geometry.Grundwinkel;
        Versatzwinkel = pitch.geometry.Versatzwinkel;
    }
    // The pitch is written once, as the gutter's geometry gives it: a new
    // text offers the load lists anew, an unchanged one keeps their choices.
    // A measurement that gives no real roof empties the box.
    Neigungswinkel->setText(pitch.NeigungswinkelText());

    const LengthCaptions &c = pitch.captions;
    Label35->setVisible(c.Label35);
    Label36->setVisible(c.Label36);
    Label11->setVisible(c.Label11);
    Label40->setVisible(c.Label40);
    traegerlaengeaussen->setVisible(c.traegerlaengeaussen);
    if (c.Label17)
        Label17->setVisible(*c.Label17);
    if (pitch.Wandschiene)
        Wandschiene->setText(*pitch.Wandschiene);
}

void Aufmass_Kova_1::trlaenge()
{
    // The rafter lengths end silently; what was written stays.
    kova::endSilentlyOnError("rafter lengths", [this] {
        const RafterLengths lengths = computeRafterLengths(geometryInput(*this));
        writeLength(traegerlaenge, lengths.traegerlaenge);
        switch (lengths.freieTraegerlaenge.action) {
        case LengthAction::Keep:
            break;
        case LengthAction::Empty:
        case LengthAction::Write:
            Werte.freieTraegerlaenge = lengths.freieTraegerlaenge.value;
            break;
        }
        writeLength(Traegerlaengegesamt, lengths.Traegerlaengegesamt);
    });
}

bool Aufmass_Kova_1::recomputeGeometry()
{
    if (Tiefe->text().isEmpty() || H2->text().isEmpty() || H1->text().isEmpty())
        return false;
    Winkel();
    trlaenge();
    return true;
}

namespace {

// The inputs of the snow load as the window holds them.
SnowLoadInput snowLoadInputOf(const Aufmass_Kova_1 &w)
{
    SnowLoadInput in;
    in.deu = w.marker(QStringLiteral("DEU.txt"));
    in.pol = w.marker(QStringLiteral("POL.txt"));
    in.Combo3 = w.Combo3->text();
    in.Combo5 = w.Combo5->text();
    in.GelaendehoeheNN = w.Werte.GelaendehoeheNN;
    in.Neigungswinkel = localeNumber(w.Neigungswinkel->text());
    in.Tiefe = localeNumber(w.Tiefe->text());
    in.drift = chosenDrift(w);
    in.Hoehendifferenz = w.Werte.Hoehendifferenz;
    in.Balkontiefe = w.Werte.Balkontiefe;
    in.Elementecheck = w.Elementecheck->value() == 1;
    return in;
}

} // namespace

bool Aufmass_Kova_1::snowLoadStaysFinite(float GelaendehoeheNN, float Hoehendifferenz, float Balkontiefe) const
{
    SnowLoadInput in = snowLoadInputOf(*this);
    in.GelaendehoeheNN = GelaendehoeheNN;
    in.Hoehendifferenz = Hoehendifferenz;
    in.Balkontiefe = Balkontiefe;
    return computeSnowLoad(in).outcome != SnowLoadOutcome::LoadOutOfRange;
}

void Aufmass_Kova_1::Belastung()
{
    const SnowLoad load = computeSnowLoad(snowLoadInputOf(*this));
    if (load.computed()) {
        Schneelastboden = load.Schneelastboden;
        Formbeiwert = load.Formbeiwert;
        VerwehungsbeiwertPolen = load.VerwehungsbeiwertPolen;
        Werte.Verwehungsbeiwert = load.Verwehungsbeiwert;
        Werte.Verwehungslaenge = load.Verwehungslaenge;
        Werte.SchneelastWand = load.SchneelastWand;
        Werte.SchneelastRinne = load.SchneelastRinne;
        Werte.SchneelastMittel = load.SchneelastMittel;
    }
    // A load that cannot be computed empties the box, so that nothing goes on
    // with the load of an earlier computation.
    if (load.writesSchneelast())
        Schneelast->setText(load.SchneelastText());
}
