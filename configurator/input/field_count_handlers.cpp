// Equal-pane mode (`Feldteilung`) and the number of fields (`Anzahlfelder`):
// the layout of the count row and the rule that rejects too small a count.
#include <QColor>

#include "common/dialogs.h"
#include "common/numbers.h"
#include "configurator/frame/aufmass_kova_1.h"
#include "configurator/input/field_division.h"

namespace {

const QColor countBoxYellow(255, 255, 0);
const QColor countBoxWhite(255, 255, 255);

// The count or the field width takes the place right after `H1` in the tab
// order; the other goes far down, after the rafter list.
void placeInTabOrder(Aufmass_Kova_1 &w, QWidget *afterH1, QWidget *farDown)
{
    QWidget::setTabOrder(w.H1, afterH1);
    QWidget::setTabOrder(w.Combo7, farDown);
}

} // namespace

void Aufmass_Kova_1::applyCountRowOn(bool full)
{
    Feldbreite->setLocked(true);
    Anzahlfelder->setLocked(false);
    if (full)
        Anzahlfelder->setBackColor(countBoxYellow);
    placeInTabOrder(*this, Anzahlfelder, Feldbreite);
    if (full) {
        Wandli->show();
        Wandre->show();
        Label34->show();
    }
}

void Aufmass_Kova_1::applyCountRowOff()
{
    Feldbreite->setLocked(false);
    Anzahlfelder->setLocked(true);
    Anzahlfelder->setBackColor(countBoxWhite);
    placeInTabOrder(*this, Feldbreite, Anzahlfelder);
    Feldteilung1->hide();
    Feldteilung2->hide();
    Wandli->hide();
    Wandre->hide();
    Wandli->setValue(0);
    Wandre->setValue(0);
    Label34->hide();
}

void Aufmass_Kova_1::Feldteilung_Click()
{
    recalculateOnceAfter([this] {
        if (!Breite->text().isEmpty() && !Tiefe->text().isEmpty() && !H2->text().isEmpty() && !H1->text().isEmpty()) {
            Anzahlfelder->clear();
            if (Feldteilung->value() == 1) {
                applyCountRowOn(true);
                (Breite->text().isEmpty() ? Breite : Anzahlfelder)->setFocus();
            } else {
                applyCountRowOff();
            }
            // The glazing list stays empty until it is rebuilt for the new field width.
            Combo2->clear();
        }
        // The rafter statics count the fields by the mode.
        rafterStaticsInputChanged();
    });
}

void Aufmass_Kova_1::Anzahlfelder_LostFocus()
{
    try {
        Image1->clearPicture();
        if (m_resetMovesFocus)
            return; // the reset emptied the box and moved on; the user did not leave it
        const double count = kova::toNumber(Anzahlfelder->text());
        if (Feldteilung->value() == 1 && !kova::input::countAccepted(count, kova::val(Breite->text()))) {
            kova::dialogs().messageBox({meldung(46), std::nullopt, kova::Buttons::Ok, kova::Icon::Warning, 0});
            Anzahlfelder->clear();
            Anzahlfelder->setFocus();
        }
    } catch (const std::exception &) {
        fehlerbericht();
    }
}
