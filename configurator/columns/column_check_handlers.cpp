// The dispatch from the chosen column type to its check, and what the check
// shows: `Label57`, the limit mark `Line5`, `Gauge4` and the boxes.
#include "configurator/columns/column_check.h"
#include "configurator/frame/aufmass_kova_1.h"
#include "configurator/results/biegung.h"

using namespace kova::columns;

namespace {

ColumnCheckInput checkInput(const Aufmass_Kova_1 &w, const QString &column)
{
    ColumnCheckInput in;
    in.column = column;
    in.gutter = w.Combo1->text();
    in.H1 = w.H1->text();
    in.H2 = w.H2->text();
    in.Tiefe = w.Tiefe->text();
    in.Breite = w.Breite->text();
    in.Stuetzweite = w.Stuetzweite->text();
    in.Feldbreite = w.Feldbreite->text();
    in.mitseitstutzen = w.mitseitstutzen->value() != 0;
    in.Stahlunterkonstruktion = w.Stahlunterkonstruktion->value() == 1;
    in.Hausanschluss = w.Hausanschluss->value() == 1;
    in.Option5 = w.Option5->value();
    in.Option6 = w.Option6->value();
    in.previousStuetzentiefe = w.Werte.Stuetzentiefe;
    in.rafterChosen = w.rafterChosen();
    in.spacingPending = w.valuePending(Aufmass_Kova_1::PendingForgets::GutterStressAndColumn);
    in.LastRinne = w.Werte.LastRinne;
    in.GewichtTraeger = w.Werte.GewichtTraeger;
    in.Glasstaerke = w.Werte.Glasstaerke;
    in.SchneelastMittel = w.Werte.SchneelastMittel;
    in.Winddruck = w.Werte.Winddruck;
    in.meldung27 = w.meldung(27);
    in.meldung28 = w.meldung(28);
    return in;
}

void store(Aufmass_Kova_1 &w, const ColumnCheckResult &r)
{
    Modulwerte &v = w.Werte;
    w.Lasttiefe = r.Lasttiefe;
    v.Stuetzenergebnis = r.outcome;
    v.Stuetzenlast = r.Stuetzenlast;
    v.Windkraft = r.Windkraft;
    v.Stuetzenmoment = r.Stuetzenmoment;
    v.Traegheitsradius = r.Traegheitsradius;
    v.Lambda = r.Lambda;
    v.Omega = r.Omega;
    v.Stuetzenspannung1 = r.Stuetzenspannung1;
    v.Stuetzenspannung2 = r.Stuetzenspannung2;
    v.Stuetzenbreite = r.Stuetzenbreite;
    v.Stuetzentiefe = r.Stuetzentiefe;
}

void showGauge(Aufmass_Kova_1 &w, const ColumnGauge &gauge)
{
    w.Gauge4->setMaximum(gauge.maximum);
    if (gauge.computed) {
        w.Gauge4->setValue(gauge.value);
        w.Gauge4->setColor(kova::rafter::gaugeColor(gauge.colour));
    } else {
        // Green means checked and passed; a check that could not compute shows nothing.
        w.Gauge4->showNotComputed();
    }
}

// Caption and limit mark of the column in the box; none for no column.
void showCaption(Aufmass_Kova_1 &w, const QString &caption, int limitMarkTwips)
{
    w.Label57->setText(caption);
    if (!caption.isEmpty())
        w.setLimitMarkTwips(limitMarkTwips);
    w.Line5->setVisible(!caption.isEmpty());
}

void show(Aufmass_Kova_1 &w, const ColumnCheckResult &r)
{
    showCaption(w, r.caption, r.limitMarkTwips);
    showGauge(w, r.gauge);
    if (r.seitlichestuetzen)
        w.seitlichestuetzen->setText(*r.seitlichestuetzen);
}

// The results of the column checked before belong to no inputs on screen:
// the column counts as not checked, its loads and stresses become 0 and the
// gauge shows nothing; the outer size stays for the next insulated column
// without a head.
void clearColumnResults(Aufmass_Kova_1 &w, ColumnCheckResult::Outcome why)
{
    ColumnCheckResult none;
    none.outcome = why;
    none.Stuetzenbreite = w.Werte.Stuetzenbreite;
    none.Stuetzentiefe = w.Werte.Stuetzentiefe;
    store(w, none);
    w.Gauge4->showNotComputed();
}

// No column type with a check in the box: no caption or mark names a column either.
void showNoColumn(Aufmass_Kova_1 &w)
{
    clearColumnResults(w, ColumnCheckResult::Outcome::Nothing);
    showCaption(w, QString(), 0);
}

// Runs the check of a column text and shows its result; the boxes come last,
// over the results they report.
void checkColumnText(Aufmass_Kova_1 &w, const QString &column)
{
    const ColumnCheckInput in = checkInput(w, column);
    const ColumnCheckResult r = checkColumn(in);
    if (r.outcome == ColumnCheckResult::Outcome::Nothing) {
        showNoColumn(w);
        return;
    }
    store(w, r);
    show(w, r);
    // A column without a check on the gutter "Eltrun" shows its own caption
    // and no result. The guard empties the spacing; a typed one is the
    // user's until Enter.
    if (r.outcome == ColumnCheckResult::Outcome::EltrunGuard && !in.spacingPending)
        w.Stuetzweite->clear();
    for (const ColumnBox &box : r.boxes) {
        std::optional<QString> title;
        if (box.ownTitle)
            title = box.title;
        kova::dialogs().messageBox({box.text, title, kova::Buttons::Ok, box.icon, 0});
    }
}

} // namespace

void Aufmass_Kova_1::Stuetzenpruefung()
{
    if (m_inputWritesRunning > 0) {
        m_columnCheckWaiting = true;
        return;
    }
    const float columnWidth = Werte.Stuetzenbreite;
    // A spacing typed and not yet entered: the gutter stress and the column's
    // loads and stresses are worked out for it on Enter, and show nothing
    // until then.
    if (valuePending(PendingForgets::GutterStressAndColumn))
        Gauge2->showNotComputed();
    checkColumnText(*this, ComboStuetze->text());
    gaugeWindowFollowsTheChoice();
    // The deflection overview reads the column's outer width alone of what
    // the check gives: it empties only when that changed.
    if (biegungWindow && biegungWindow->isVisible() && Werte.Stuetzenbreite != columnWidth)
        biegungWindow->showNothingComputed();
}

void Aufmass_Kova_1::columnResultsNotComputed()
{
    // The caption keeps naming the column type in the box, as after a check
    // that could not compute.
    if (materialGroupOf(ComboStuetze->text()))
        clearColumnResults(*this, ColumnCheckResult::Outcome::CannotCompute);
    else
        showNoColumn(*this);
}
