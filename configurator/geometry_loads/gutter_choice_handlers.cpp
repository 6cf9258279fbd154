// The gutter choice `Combo1_Click`: the options of the chosen profile, the
// record copy and recalculation, the column preset and the cross-section.
// Every step reads the gutter anew: a handler raised by an earlier step may
// have refilled the gutter list (the cantilever reset does), and then the
// later steps see no gutter.
#include <QDebug>

#include "common/dialogs.h"
#include "configurator/frame/aufmass_kova_1.h"
#include "configurator/geometry_loads/column_preset.h"
#include "configurator/geometry_loads/gutter_choice.h"
#include "configurator/geometry_loads/gutter_pictures.h"

namespace {

using namespace kova::gutter;

void showStaticsWarning()
{
    kova::dialogs().messageBox(
        {staticsWarningText(), staticsWarningTitle(), kova::Buttons::Ok, kova::Icon::Warning, 0});
}

// Cantilever off: the box unticked, the total depth emptied and hidden.
void resetCantilever(Aufmass_Kova_1 &w)
{
    w.Krag->setValue(0);
    w.Tiefegesamt->clear();
    w.Tiefegesamt->hide();
    w.Label41->hide();
}

void offerWallConnection(Aufmass_Kova_1 &w)
{
    w.Wandli->show();
    w.Wandre->show();
    w.Wandli->setValue(0);
    w.Wandre->setValue(0);
    w.Label34->show();
}

void withdrawWallConnection(Aufmass_Kova_1 &w)
{
    w.Wandli->hide();
    w.Wandre->hide();
    w.Wandli->setValue(0);
    w.Wandre->setValue(0);
    w.Label34->hide();
}

void applySeat(Aufmass_Kova_1 &w, SeatRule rule)
{
    switch (rule) {
    case SeatRule::Untouched:
        return;
    case SeatRule::Hidden:
        w.Rinnemit->hide();
        w.Option1->hide();
        w.Option2->hide();
        return;
    case SeatRule::HiddenUnselected:
        w.Rinnemit->hide();
        w.Option1->setValue(false);
        w.Option2->setValue(false);
        w.Option1->hide();
        w.Option2->hide();
        return;
    case SeatRule::ShownDefault763531:
    case SeatRule::ShownDefault763540:
        w.Rinnemit->show();
        w.Option1->show();
        w.Option2->show();
        // The seat of the last choice, as the record mirrors hold it.
        if (w.Check4->value() == 1)
            w.Option1->setValue(true);
        if (w.Check5->value() == 1)
            w.Option2->setValue(true);
        if (!w.Option1->value() && !w.Option2->value())
            (rule == SeatRule::ShownDefault763531 ? w.Option1 : w.Option2)->setValue(true);
        return;
    }
}

void showAndTick(kova::CheckBox *box, int value)
{
    box->show();
    box->setValue(value);
}

void hideAndTick(kova::CheckBox *box, int value)
{
    box->hide();
    box->setValue(value);
}

void applyAccessories(Aufmass_Kova_1 &w, AccessoryRule rule)
{
    switch (rule) {
    case AccessoryRule::Untouched:
        return;
    case AccessoryRule::Hidden:
        w.Rinnenzusatz->hide();
        w.Rinnenzusatz1->hide();
        w.Rinnenzusatz2->hide();
        return;
    case AccessoryRule::HiddenUnticked:
        hideAndTick(w.Rinnenzusatz, 0);
        hideAndTick(w.Rinnenzusatz1, 0);
        hideAndTick(w.Rinnenzusatz2, 0);
        return;
    case AccessoryRule::With749538:
        showAndTick(w.Rinnenzusatz, 1);
        showAndTick(w.Rinnenzusatz1, 0);
        hideAndTick(w.Rinnenzusatz2, 0);
        return;
    case AccessoryRule::With749539:
        showAndTick(w.Rinnenzusatz, 0);
        showAndTick(w.Rinnenzusatz1, 1);
        // 800162 only with a cantilever; the box is tested anew each time.
        if (w.Krag->value() == 1)
            w.Rinnenzusatz2->show();
        if (w.Krag->value() == 1)
            w.Rinnenzusatz2->setValue(0);
        if (w.Krag->value() == 1)
            w.Rinnenzusatz2->setEnabled(false);
        return;
    case AccessoryRule::EltrunSet:
        showAndTick(w.Rinnenzusatz, 1);
        showAndTick(w.Rinnenzusatz1, 0);
        showAndTick(w.Rinnenzusatz2, 0);
        return;
    }
}

// Cantilever ticked without a total depth: ask for it.
void askForTotalDepth(Aufmass_Kova_1 &w)
{
    if (w.Krag->value() == 1 && w.Tiefegesamt->text().isEmpty()) {
        kova::dialogs().messageBox({w.meldung(12), std::nullopt, kova::Buttons::Ok, kova::Icon::None, 0});
        w.Tiefegesamt->setFocus();
    }
}

// The families whose options are set before the recalculation.
void presetBeforeGeometry(Aufmass_Kova_1 &w)
{
    const auto row = gutterText(w.Combo1->text());
    if (!row)
        return;
    const FamilyRule rule = familyRule(row->family);
    if (rule.step != PresetStep::BeforeGeometry)
        return;
    if (row->staticsWarning)
        showStaticsWarning();
    applySeat(w, rule.seat);
    applyAccessories(w, rule.accessories);
    if (rule.cantileverReset)
        resetCantilever(w);
}

void recalculate(Aufmass_Kova_1 &w)
{
    if (w.recomputeGeometry())
        w.forcombo2();
}

// The record always names the gutter chosen, also while the number of
// fields is still to be typed; in equal-pane mode the count comes first.
void copyToRecord(Aufmass_Kova_1 &w)
{
    w.Rinne->setText(w.Combo1->text());
    w.rafterStaticsInputChanged();
    if (!w.Anzahlfelder->text().isEmpty() || w.Feldteilung->value() != 1)
        w.Stuetzweite->clear();
    else
        w.Anzahlfelder->setFocus();
}

// The families whose options come with the wall connection withdraw it;
// every other gutter offers it.
void presetWithWallConnection(Aufmass_Kova_1 &w)
{
    const FamilyRule wall = familyRule(rinnenfamilie(w.Combo1->text()));
    if (wall.step != PresetStep::WallConnection) {
        offerWallConnection(w);
        return;
    }
    applySeat(w, wall.seat);
    withdrawWallConnection(w);
    if (const auto row = gutterText(w.Combo1->text()); row && !row->steelEdgeTitle.isEmpty())
        kova::dialogs().messageBox(
            {w.meldung(13), row->steelEdgeTitle.toString(), kova::Buttons::Ok, kova::Icon::Warning, 0});
    const FamilyRule rule = familyRule(rinnenfamilie(w.Combo1->text()));
    if (rule.step == PresetStep::WallConnection) {
        applyAccessories(w, rule.accessories);
        if (rule.cantileverReset)
            resetCantilever(w);
    }
    w.Wandli->setValue(0);
    w.Wandre->setValue(0);
}

// Equal-pane mode is offered with every gutter; the Eltrun item switches it
// on, unless the dealer variant "VELDRUNK.txt" leaves that to the user, and
// takes its own accessories and rafter-length caption.
void presetEqualPane(Aufmass_Kova_1 &w)
{
    const bool veldrunk = w.marker(QStringLiteral("VELDRUNK.txt"));
    if (rinnenfamilie(w.Combo1->text()) != Rinnenfamilie::Eltrun) {
        w.Feldteilung->setEnabled(true);
    } else {
        if (!veldrunk)
            w.Feldteilung->setValue(1);
        w.Feldteilung->setEnabled(true);
        const FamilyRule rule = familyRule(Rinnenfamilie::Eltrun);
        applyAccessories(w, rule.accessories);
        withdrawWallConnection(w);
        w.Label36->hide();
        w.Label35->hide();
        w.Label11->show();
        if (rule.cantileverReset)
            resetCantilever(w);
    }
    // The wall connection is offered in equal-pane mode only.
    if (w.Feldteilung->value() == 0)
        withdrawWallConnection(w);
}

// Glass elements and column type for the gutter. The column type the presets
// leave is checked when the gutter choice ends (its writes wait for that),
// once; a type written on the way is never checked.
void presetColumn(Aufmass_Kova_1 &w)
{
    const bool inHouse = w.marker(QStringLiteral("EIGEN.txt"));
    const QList<ColumnPreset> presets = columnPresets(w.Combo1->text(), inHouse, w.fenlo->checkedMark());
    if (presets.isEmpty())
        return;
    for (const ColumnPreset &preset : presets) {
        w.Elementecheck->setValue(preset.glassElements ? 1 : 0);
        // A type the column list does not offer leaves no type chosen.
        if (!w.ComboStuetze->select(preset.columnType))
            w.ComboStuetze->setListIndex(-1);
        if (preset.columnHead777505) {
            w.Option5->setValue(true);
            w.Option5->setEnabled(false);
            w.Option6->setEnabled(false);
        }
    }
    w.Stuetzenpruefung();
}

// The cross-section of the gutter, with the accessory ticked.
void showCrossSection(Aufmass_Kova_1 &w)
{
    const AccessoryTicks ticks{w.Rinnenzusatz->value() == 1, w.Rinnenzusatz1->value() == 1};
    for (const QString &picture : crossSectionPictures(w.Combo1->text(), ticks))
        w.showPicture(picture);
}

} // namespace

// The gutter choice ends at a failing step without a message. Its presets
// write options, the equal-pane mode, glass elements and the column type one
// after another: the rafter statics and the column check run once, for the
// roof the presets end with, before the cross-section is shown.
void Aufmass_Kova_1::Combo1_Click()
{
    kova::endSilentlyOnError("gutter choice", [this] {
        recalculateOnceAfter([this] {
            Werte.Seitentraegerartikel.clear();
            askForTotalDepth(*this);
            presetBeforeGeometry(*this);
            recalculate(*this);
            copyToRecord(*this);
            presetWithWallConnection(*this);
            presetEqualPane(*this);
            presetColumn(*this);
        });
        showCrossSection(*this);
    });
}

void Aufmass_Kova_1::Combo1_LostFocus() { Image1->clearPicture(); }
