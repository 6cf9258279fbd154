// The support spacing `Stützweite` (kept between 0 and the width; Enter shows the
// gutter stress, keeps the spacing from rising and rechecks the column) and
// the side-supports box `mitseitstutzen`.
#include "common/numbers.h"
#include "configurator/columns/support_spacing.h"
#include "configurator/frame/aufmass_kova_1.h"
#include "configurator/rafter_statics/support_spacing.h"

using namespace kova::columns;

namespace {

constexpr int enterKey = 13;
// The gutter-stress gauge: a scale of 150 N/mm², a stress above 149 shows 149.
constexpr double gutterGaugeMaximum = 150;
constexpr double gutterGaugeCap = 149;

const QString gutterTitle = QStringLiteral("Rinnenprofil");
const QString gutterOverstressed = QStringLiteral(
    "Achtung! Spannungs\u00FCberschreitung. Bitte verringern Sie die St\u00FCtzweite oder w\u00E4hlen Sie ein "
    "st\u00E4rkeres Profil!");

} // namespace

void Aufmass_Kova_1::Stuetzweite_Change()
{
    // A spacing below 0 becomes 0 and one wider than the roof the width, as
    // soon as it is typed or written, so that no check, window or printout
    // meets another. The write raises this handler once more, which then
    // changes nothing.
    if (const auto kept = spacingWithinRoof(Stuetzweite->text(), Breite->text()))
        Stuetzweite->setText(*kept);
}

void Aufmass_Kova_1::Stuetzweite_KeyPress(int &KeyAscii)
{
    if (KeyAscii != enterKey)
        return;
    KeyAscii = 0;
    // Without a chosen rafter the gutter loads belong to no roof on screen:
    // its gauges stay "not computed", and the column check judges the
    // slenderness alone, which needs no load.
    if (!rafterChosen()) {
        Stuetzenpruefung();
        return;
    }
    // The spacing may only be lowered below the one the rafter choice set;
    // the gauge then shows the spacing that is kept.
    if (float(kova::val(Stuetzweite->text())) > Stuetzweitewert) {
        kova::dialogs().messageBox({QStringLiteral("Die St\u00FCtzweite darf nur verringert werden"), gutterTitle,
                                    kova::Buttons::Ok, kova::Icon::Warning, 0});
        Stuetzweite->setText(kova::formatSingle(Stuetzweitewert));
        Stuetzweite->setFocus();
    }

    // A gutter without section values has no stress to show: its gauge stays
    // empty, and the column is checked on the spacing kept as on any other.
    const auto gauge =
        kova::rafter::gutterStressGauge(Werte.LastRinne, kova::val(Stuetzweite->text()), Werte.WxRinne);
    if (gauge) {
        Gauge2->setMaximum(gutterGaugeMaximum);
        Gauge2->setValue(gauge->stress > gutterGaugeCap ? gutterGaugeCap : gauge->stress);
        Gauge2->setColor(kova::rafter::gaugeColor(gauge->colour));
        if (gauge->overstressed)
            kova::dialogs().messageBox({gutterOverstressed, gutterTitle, kova::Buttons::Ok, kova::Icon::Warning, 0});
    }

    Stuetzenpruefung();
}

void Aufmass_Kova_1::mitseitstutzen_Click()
{
    // The side-support distance is half the depth; a depth that cannot be
    // read leaves no distance.
    QString distance;
    if (mitseitstutzen->value() != 0) {
        try {
            distance = kova::formatDouble(kova::toNumber(Tiefe->text()) / 2);
        } catch (const kova::RuntimeError &) {
        }
    }
    seitlichestuetzen->setText(distance);
    Stuetzenpruefung();
}
