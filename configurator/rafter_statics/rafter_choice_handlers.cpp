// The rafter choice of the main window: the user picks a rafter in `Combo7`,
// and the window checks it and derives the rest of the roof from it.
#include <QDebug>
#include <cmath>

#include "common/numbers.h"
#include "configurator/frame/aufmass_kova_1.h"
#include "configurator/geometry_loads/number_input.h"
#include "configurator/geometry_loads/precision.h"
#include "configurator/rafter_statics/gutter_sections.h"
#include "configurator/rafter_statics/gutter_span.h"
#include "configurator/rafter_statics/rafter_field_division.h"
#include "configurator/rafter_statics/rafter_sections.h"
#include "configurator/rafter_statics/rafter_stress.h"
#include "configurator/rafter_statics/support_spacing.h"
#include "configurator/rafter_statics/wall_rail.h"

namespace {

using namespace kova::rafter;

const QString eltrun = QStringLiteral("Eltrun");

void warn(const QString &text, const QString &title)
{
    kova::dialogs().messageBox({text, title, kova::Buttons::Ok, kova::Icon::Warning, 0});
}

void setGauge(kova::Gauge *gauge, double maximum, double value, GaugeColour colour)
{
    gauge->setMaximum(maximum);
    gauge->setValue(value);
    gauge->setColor(gaugeColor(colour));
}

bool allFilled(const Aufmass_Kova_1 &w)
{
    for (const kova::TextBox *box : {w.Breite, w.Tiefe, w.H2, w.H1, w.Feldbreite}) {
        if (box->text().isEmpty())
            return false;
    }
    for (const kova::ListBox *list : {w.Combo1, w.Combo2, w.Combo3, w.Combo5, w.Combo6, w.Combo7}) {
        if (list->text().isEmpty())
            return false;
    }
    return true;
}

// The outer rafter length: the rafter length (with the cantilever the total
// length) plus the profile height over the pitch.
void outerRafterLength(Aufmass_Kova_1 &w, int heightGroup)
{
    const double pitch = kova::toNumber(w.Neigungswinkel->text());
    const double base = kova::toNumber(w.Krag->value() != 0 ? w.Traegerlaengegesamt->text() : w.traegerlaenge->text());
    w.traegerlaengeaussen->setText(kova::formatDouble(kova::rafter::outerRafterLength(base, pitch, heightGroup)));
}

SpanVariant spanVariant(const Aufmass_Kova_1 &w)
{
    if (w.Krag->value() != 0)
        return SpanVariant::Cantilever;
    return w.Stahlunterkonstruktion->value() == 1 ? SpanVariant::PlainSteel : SpanVariant::Plain;
}

double loadDepth(const Aufmass_Kova_1 &w, SpanVariant variant)
{
    if (variant != SpanVariant::Cantilever)
        return kova::val(w.Tiefe->text());
    return cantileverLoadDepth(kova::toNumber(w.Tiefe->text()), kova::toNumber(w.Tiefegesamt->text()));
}

// The deflection factor, the gutter span, the gutter line load, the rafters
// per span and the wall-rail load. False when no span could be computed for
// the gutter (no section data, no field width): the span, the gutter load
// and the rafters per span then start afresh at the next choice.
bool gutterSpanAndLoads(Aufmass_Kova_1 &w, bool gutterData)
{
    Modulwerte &v = w.Werte;
    const QString gutter = w.Combo1->text();
    v.Durchbiegungsfaktor = startDeflectionFactor(w.marker(QStringLiteral("DEU.txt")), w.Combo2->text(),
                                                  w.Elementecheck->value() == 1);
    bool spanComputed = false;
    if (gutter != eltrun) {
        const SpanVariant variant = spanVariant(w);
        std::optional<GutterSpan> span;
        if (gutterData) {
            GutterSpanInput in;
            in.variant = variant;
            in.Durchbiegungsfaktor = v.Durchbiegungsfaktor;
            in.IxRinne = v.IxRinne;
            in.WxRinne = v.WxRinne;
            in.GewichtRinne = v.GewichtRinne;
            in.GewichtTraeger = v.GewichtTraeger;
            in.Glasstaerke = v.Glasstaerke;
            in.SchneelastRinne = v.SchneelastRinne;
            in.loadDepth = loadDepth(w, variant);
            in.traegerlaenge = kova::toNumber(w.traegerlaenge->text());
            in.Feldbreite = kova::geo::localeNumber(w.Feldbreite->text()).value_or(0);
            in.SpannweiteRinne = v.SpannweiteRinne;
            in.TraegerJeSpannweite = w.TraegerJeSpannweite;
            span = gutterSpan(in);
        }
        if (span) {
            for (const QString &message : span->messages)
                kova::dialogs().messageBox({message, std::nullopt, kova::Buttons::Ok, kova::Icon::None, 0});
            v.Durchbiegungsfaktor = span->Durchbiegungsfaktor;
            v.LastRinne = span->LastRinne;
            v.SpannweiteRinne = span->SpannweiteRinne;
            w.TraegerJeSpannweite = span->TraegerJeSpannweite;
            spanComputed = true;
        } else {
            v.LastRinne = 0;
            v.SpannweiteRinne = 0;
            w.TraegerJeSpannweite = 0;
        }

        WallRailInput rail;
        rail.variant = variant;
        rail.Glasstaerke = v.Glasstaerke;
        rail.SchneelastWand = v.SchneelastWand;
        rail.Tiefe = kova::val(w.Tiefe->text());
        rail.Breite = kova::val(w.Breite->text());
        if (variant == SpanVariant::Cantilever)
            rail.loadDepth = loadDepth(w, variant);
        rail.traegerlaenge = kova::toNumber(w.traegerlaenge->text());
        rail.GewichtTraeger = v.GewichtTraeger;
        const std::optional<double> count = kova::geo::localeNumber(w.Anzahlfelder->text());
        std::optional<float> load;
        if (count) {
            rail.Anzahlfelder = *count;
            load = wallRailLoad(rail);
        }
        v.LastWandschiene = load.value_or(0);
    }
    v.LastRinneKopie = v.LastRinne;
    v.LastWandschieneKopie = v.LastWandschiene;
    return spanComputed;
}

// The support spacing in its box and member, and the gutter and inertia gauges.
void supportSpacingAndGauges(Aufmass_Kova_1 &w, bool spanComputed, bool gutterData, const RafterSection *rafter)
{
    Modulwerte &v = w.Werte;
    const bool eltrunGutter = w.Combo1->text() == eltrun;
    // The span that seeds the next choice never exceeds the width.
    v.SpannweiteRinne = cappedSpan(v.SpannweiteRinne, kova::val(w.Breite->text()));
    if (spanComputed) {
        w.Stuetzweite->setText(kova::formatSingle(v.SpannweiteRinne));
        w.Stuetzweitewert = kova::geo::single(kova::val(w.Stuetzweite->text()));
    } else {
        // No span was computed for this gutter: no spacing is shown.
        w.Stuetzweite->setText(QString());
        w.Stuetzweitewert = 0;
    }
    if (eltrunGutter)
        return;

    // The gauge shows the gutter stress of this choice or nothing.
    w.Gauge2->showNotComputed();
    if (!gutterData) {
        warn(QStringLiteral("F\u00FCr diese Rinne liegen keine statischen Werte vor!"),
             QStringLiteral("Rinnenprofil"));
    } else if (spanComputed) {
        const auto gauge = gutterStressGauge(v.LastRinne, kova::val(w.Stuetzweite->text()), v.WxRinne);
        if (gauge) {
            setGauge(w.Gauge2, 150, gauge->Rinnenspannung, gauge->colour);
            if (gauge->overstressed)
                warn(QStringLiteral("Achtung! Spannungs\u00FCberschreitung. Bitte verringern Sie die St\u00FCtzweite "
                                    "oder w\u00E4hlen Sie ein st\u00E4rkeres Profil!"),
                     QStringLiteral("Rinnenprofil"));
        }
    }

    // A rafter without a scale of its own leaves the gauge's scale as it was.
    const InertiaGauge inertia = inertiaGauge(inertiaGaugeScale(rafter, w.Gauge3->maximum()), v.IerfMax);
    setGauge(w.Gauge3, inertia.maximum, inertia.value, inertia.colour);
}

void fieldDivision(Aufmass_Kova_1 &w, const RafterSection &rafter)
{
    RafterFieldDivisionInput in;
    in.Feldteilung = w.Feldteilung->value() == 1;
    in.Anzahlfelder = w.Anzahlfelder->text();
    in.Breite = kova::val(w.Breite->text());
    in.Wandli = w.Wandli->value() == 1;
    in.Wandre = w.Wandre->value() == 1;
    in.family = rafter.family;
    in.Verglaso = w.Verglaso->text();
    const RafterFieldDivision division = rafterFieldDivision(in);

    if (division.Feldbreite)
        w.Feldbreite->setText(*division.Feldbreite);
    if (division.Feldteilung1.text)
        w.Feldteilung1->setText(*division.Feldteilung1.text);
    w.Feldteilung1->setVisible(division.Feldteilung1.visible);
    if (division.Feldteilung2.text)
        w.Feldteilung2->setText(*division.Feldteilung2.text);
    w.Feldteilung2->setVisible(division.Feldteilung2.visible);
    // Set after the boxes, whose change handlers may rerun the statics: the
    // clear width is the one of this choice.
    if (division.lichteFeldbreite)
        w.Werte.lichteFeldbreite = *division.lichteFeldbreite;
}

void sideColumnAndWallRail(Aufmass_Kova_1 &w, const QString &rafterItem, const RafterSection *rafter)
{
    SideColumnInput side;
    side.Wandli = w.Wandli->value() == 1;
    side.Wandre = w.Wandre->value() == 1;
    side.IerfMax = w.Werte.IerfMax;
    side.rafter = rafter;
    side.Tiefe = w.Tiefe->text();
    const SideColumn column = sideColumn(side);
    w.seitlichestuetzen->setText(column.seitlichestuetzen);
    if (column.warning)
        kova::dialogs().messageBox({w.meldung(16), std::nullopt, kova::Buttons::Ok, kova::Icon::None, 0});

    WallRailRuleInput rule;
    rule.gutter = w.Combo1->text();
    rule.rafter = rafterItem;
    rule.pitch = kova::toNumber(w.Neigungswinkel->text());
    rule.fenlo = w.fenlo->checkedMark();
    if (const auto article = wallRailArticle(rule))
        w.Wandschiene->setText(*article);
}

void captionAndPicture(Aufmass_Kova_1 &w, const RafterSection *rafter)
{
    w.Label60->setVisible(true);
    if (!rafter)
        return;
    const QString caption = dimensionCaption(rafter->family);
    if (!caption.isEmpty())
        w.Label60->setCaption(caption);
    if (rafter->picture.isEmpty())
        return;
    try {
        w.showPicture(rafter->picture.toString());
    } catch (const kova::RuntimeError &error) {
        // A missing or unreadable picture shows none; the choice is complete.
        qDebug().noquote() << "profile picture:" << error.what();
        w.Image1->clearPicture();
    }
}

void rafterChoice(Aufmass_Kova_1 &w, const QString &rafterItem)
{
    Modulwerte &v = w.Werte;
    const RafterSection *rafter = rafterSection(rafterItem);
    const QString gutter = w.Combo1->text();
    const bool eltrunGutter = gutter == eltrun;
    const bool gutterData = hasGutterRow(gutter);

    w.trlaenge();

    const float foldingLoad =
        w.Check6->value() == 1 ? foldingWallLoad(kova::val(w.Faltanlage->text()), kova::toNumber(w.H1->text())) : 0.0f;

    // A rafter of the gutter "Eltrun" has no section values: 0 reads as
    // "not available", never as the values of the rafter chosen before.
    if (rafter)
        v.IxTraeger = rafter->hasSection ? rafter->I : 0.0f;

    // A gutter without section data gets none: no value of another gutter
    // stays for the result windows.
    if (!gutterData)
        v.GewichtRinne = 0;
    else if (const auto weight = gutterWeight(gutter, foldingLoad))
        v.GewichtRinne = *weight;

    w.Traeger->setText(rafterItem);

    // The first rafter choice after start-up rebuilds the glazing list; the
    // rafter list then waits for the glazing to be picked again.
    if (v.GewichtTraeger == 0 && allFilled(w)) {
        w.forcombo2();
        w.rafterStaticsInputChanged();
    }

    const int fieldWidthLength = kova::val(w.Feldteilung1->text()) > 999 ? 6 : 5;
    for (kova::TextBox *box : {w.Feldbreite, w.Feldteilung1, w.Feldteilung2})
        box->setTypingLimit(fieldWidthLength);

    if (rafter && rafter->staticCheckOnly)
        warn(QStringLiteral("Achtung! Dieses Profil steht nur der statischen Pr\u00FCfung zur Verf\u00FCgung!"),
             QStringLiteral("Tervalind Version"));

    if (rafter)
        v.WxTraeger = rafter->hasSection ? rafter->W : 0.0f;

    if (!eltrunGutter) {
        RafterStressInput stressInput;
        stressInput.freieTraegerlaenge = v.freieTraegerlaenge;
        stressInput.qTraeger = v.qTraeger;
        stressInput.WxTraeger = v.WxTraeger;
        stressInput.steel = w.Stahlunterkonstruktion->value() == 1;
        if (const auto stress = rafterStress(stressInput)) {
            setGauge(w.Gauge1, stress->maximum, stress->gaugeValue, stress->colour);
            if (stress->overstressed)
                warn(QStringLiteral("Achtung! Spannungs\u00FCberschreitung. Bitte st\u00E4rkeres Profil w\u00E4hlen!"),
                     QStringLiteral("Tr\u00E4gerprofil"));
        }
    }

    // A column head that the head rule selects would recheck an insulated
    // column with the loads of the rafter chosen before: the column is
    // checked once, with the loads of this choice, where the dispatch stands.
    w.recalculateOnceAfter([&] {
        const int heightGroup = rafter ? rafter->heightGroup : 0;
        // The column-head rule by the height group; the 780817 rafters also
        // name their series.
        w.applyColumnHeadRule(heightGroup);
        if (heightGroup == 142)
            kova::dialogs().messageBox({QStringLiteral("Die Serie Dorva wurde gew\u00E4hlt!"), QString(),
                                        kova::Buttons::Ok, kova::Icon::Warning, 0});
        outerRafterLength(w, heightGroup);

        if (rafter)
            v.GewichtTraeger = rafter->weight;

        if (!gutterData) {
            v.IxRinne = 0;
            v.WxRinne = 0;
        } else {
            if (const auto modulus = gutterModulus(gutter))
                v.WxRinne = *modulus;
            v.IxRinne = *gutterInertia(gutter, kova::toNumber(w.Neigungswinkel->text()));
        }

        const bool spanComputed = gutterSpanAndLoads(w, gutterData);
        supportSpacingAndGauges(w, spanComputed, gutterData, rafter);
        if (rafter)
            fieldDivision(w, *rafter);
        w.Stuetzenpruefung();
    });
    sideColumnAndWallRail(w, rafterItem, rafter);
    w.ansicht3d->setEnabled(true);

    const FixingSpacing fixing = fixingSpacing(eltrunGutter, v.LastWandschiene);
    w.Befestigungspunkt->setText(fixing.Befestigungspunkt);
    if (fixing.warning)
        warn(QStringLiteral("Achtung! Befestigung an Mauerwerk pr\u00FCfen "), QStringLiteral("Wandschiene"));

    captionAndPicture(w, rafter);
}

} // namespace

void Aufmass_Kova_1::Combo7_Click()
{
    // The chosen item is taken once: a rebuilt glazing list empties the
    // rafter list while the choice runs, and the choice finishes for the
    // rafter the user picked.
    const QString rafterItem = Combo7->text();
    try {
        rafterChoice(*this, rafterItem);
    } catch (const std::exception &error) {
        qDebug().noquote() << "rafter choice ended:" << error.what();
        fehlerbericht();
    }
    // A change that the choice wrote (the glazing list of the first choice, a
    // new field width) may have emptied the list: the gauges and the caption
    // then show nothing for the rafter that is no longer chosen.
    rafterResultsFollowTheChoice();
}

void Aufmass_Kova_1::Combo7_LostFocus()
{
    Image1->clearPicture();
    Label60->setVisible(false);
}

void Aufmass_Kova_1::emptyRafterList()
{
    Combo7->clear();
    rafterResultsFollowTheChoice();
}

bool Aufmass_Kova_1::rafterChosen() const { return !Combo7->text().isEmpty(); }

void Aufmass_Kova_1::rafterResultsFollowTheChoice()
{
    // A new rafter changes its weight and the field division that the wall
    // anchor and the side beam were worked out with; without one, the inputs
    // of the roof they belonged to have changed.
    forgetResultsOnDemand();
    resultWindowsFollowTheChoice();
    if (rafterChosen())
        return;
    for (kova::Gauge *gauge : {Gauge1, Gauge2, Gauge3})
        gauge->showNotComputed();
    Label60->setVisible(false);
    // The column was checked with the loads of that rafter.
    columnResultsNotComputed();
}
