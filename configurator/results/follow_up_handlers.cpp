// "Fußkonsole etc." of the reduced edition: the follow-up checks of the
// chosen rafter and column, one message per finding.
#include <algorithm>

#include "common/commands.h"
#include "common/dialogs.h"
#include "common/events.h"
#include "common/numbers.h"
#include "configurator/columns/column_reading.h"
#include "configurator/frame/aufmass_kova_1.h"
#include "configurator/results/follow_up_checks.h"

void Aufmass_Kova_1::Command5_Click()
{
    if (!marker(QStringLiteral("ZELK.dla")))
        return;
    // A spacing typed and not yet entered is committed as Enter commits it
    // (the spacing kept from rising, the gutter stress, the column check):
    // the checks below run on the values it leaves, also on the spacing kept
    // when a raised one was refused. The other boxes committed when the
    // button took the focus.
    kova::commitWaitingValues();
    // The eight fields of the roof and a column chosen.
    const QString inputs[] = {Combo1->text(), Combo2->text(), Combo3->text(), Combo5->text(),      Combo6->text(),
                              Combo7->text(), Feldbreite->text(), Feldteilung1->text(), ComboStuetze->text()};
    if (std::any_of(std::begin(inputs), std::end(inputs), [](const QString &t) { return t.isEmpty(); })) {
        kova::messageBox(meldung(17));
        return;
    }

    // The foot plate follows from the moment of the check of the chosen
    // column; a column that was not checked (no check on this gutter, none
    // for its type, or one that could not compute) has none, and says so.
    const bool checked = kova::columns::readColumnStresses(ComboStuetze->text(), Werte.Stuetzenergebnis,
                                                           Werte.Stuetzenspannung1, Werte.Stuetzenspannung2)
                             .has_value();
    const QString footPlate =
        checked ? QStringLiteral("Fußplattendicke mindestens ")
                      + QString::number(results::footPlateThickness(Werte.Stuetzenmoment)) + QStringLiteral(" mm")
                : QStringLiteral("Fußplattendicke nicht ermittelt: für diese Stütze liegt kein Ergebnis der "
                                 "Stützenprüfung vor.");
    kova::messageBox(footPlate, QStringLiteral("Fußkonsole"), kova::Buttons::Ok, kova::Icon::Warning);

    if (Elementecheck->value() == 0)
        kova::messageBox(QStringLiteral("Es dürfen keine Elemente unter die Konstruktion gesetzt werden!"),
                         QStringLiteral("Windlast"), kova::Buttons::Ok, kova::Icon::Warning);

    if (const auto bound = results::paneHeightBound(Scheibenhoehe->text())) {
        if (results::tooManyGlassJoints(kova::val(traegerlaenge->text()), *bound)) {
            kova::messageBox(meldung(18), QStringLiteral("Scheibenhöhe"), kova::Buttons::Ok, kova::Icon::Warning);
            return;
        }
    }

    // The screw value needs the snow load; without one the loads were not
    // computed and the chain cannot go on.
    try {
        Stuetzenkorvel();
    } catch (const kova::RuntimeError &) {
        kova::messageBox(meldung(17));
        return;
    }
    if (Fusskonsolenwert > 4)
        kova::messageBox(QStringLiteral("Senkschrauben Fußkonsole prüfen!"), QString(), kova::Buttons::Ok,
                         kova::Icon::Warning);

    if (static_cast<float>(kova::val(Stuetzweite->text())) > Stuetzweitewert) {
        kova::messageBox(QStringLiteral("Die Stützweite darf nur verringert werden"));
        Stuetzweite->setText(kova::formatSingle(Stuetzweitewert));
        Stuetzweite->setFocus();
    }

    if (const auto article = results::reducedEditionSideBeam(Combo7->text(), Werte.IerfTraeger))
        Werte.Seitentraegerartikel = *article;
}
