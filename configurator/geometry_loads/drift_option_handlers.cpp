// The snow-drift options in the frame "mit Schneeanhäufung": each asks the
// height difference to the house (and the balcony depth), then the snow load
// and the glazing list follow. The caption of the snow-load box offers the
// zone without snow load.
#include "common/dialogs.h"
#include "configurator/frame/aufmass_kova_1.h"
#include "configurator/geometry_loads/snow_drift.h"

namespace {

using namespace kova::geo;

const QString heightTitle = QStringLiteral("Eingabe nur n\u00F6tig, wenn h > 500 mm");

QString ask(const QString &prompt, const std::optional<QString> &title, const QString &defaultText)
{
    // Cancel counts as an empty answer.
    return kova::dialogs().inputBox({prompt, title, defaultText}).value_or(QString());
}

void refuse(const Aufmass_Kova_1 &w)
{
    kova::dialogs().messageBox({w.meldung(refusedHeightMessage), std::nullopt, kova::Buttons::Ok, kova::Icon::None, 0});
}

// The height question of a drift option, asked until the answer is a height
// above 500 mm or 0 (also an empty answer or Cancel). A height of 1 to 500 mm,
// below 0, or so large that the snow load is no finite number is refused and
// asked again. True when a height stands.
bool askHeightDifference(Aufmass_Kova_1 &w, int prompt, const QString &defaultText)
{
    for (;;) {
        const HeightDifferenceAnswer answer = heightDifferenceAnswer(ask(w.meldung(prompt), heightTitle, defaultText));
        if (answer.verdict != HeightVerdict::AskAgain
            && w.snowLoadStaysFinite(w.Werte.GelaendehoeheNN, answer.Hoehendifferenz, w.Werte.Balkontiefe)) {
            w.Werte.Hoehendifferenz = answer.Hoehendifferenz;
            return answer.verdict == HeightVerdict::Accept;
        }
        refuse(w);
    }
}

// The balcony option asks height and balcony depth together, again both
// while the height is refused; a balcony depth below 0 is refused as well.
bool askHeightAndBalcony(Aufmass_Kova_1 &w)
{
    for (;;) {
        const HeightDifferenceAnswer height =
            heightDifferenceAnswer(ask(w.meldung(gableHeightPrompt), heightTitle, QStringLiteral("3250")));
        const float balcony = balconyDepthAnswer(
            ask(QStringLiteral("Balkontiefe"), QStringLiteral("Eingabe in mm"), QStringLiteral("1500")));
        if (height.verdict == HeightVerdict::Untick || balcony == 0.0f) {
            w.Werte.Hoehendifferenz = height.Hoehendifferenz;
            w.Werte.Balkontiefe = balcony;
            return false;
        }
        if (height.verdict == HeightVerdict::Accept && balcony > 0.0f
            && w.snowLoadStaysFinite(w.Werte.GelaendehoeheNN, height.Hoehendifferenz, balcony)) {
            w.Werte.Hoehendifferenz = height.Hoehendifferenz;
            w.Werte.Balkontiefe = balcony;
            return true;
        }
        refuse(w);
    }
}

} // namespace

// Each option asks its height whenever it is ticked, also before a snow zone
// is chosen: a drift situation without a height of this project would carry
// no drift load.
void Aufmass_Kova_1::Option3_Click()
{
    if (!askHeightDifference(*this, gableHeightPrompt, QStringLiteral("5000")))
        Option3->setValue(false);
    Belastung();
    forcombo2();
    rafterStaticsInputChanged();
}

void Aufmass_Kova_1::Option4_Click()
{
    Belastung();
    if (!askHeightDifference(*this, eavesHeightPrompt, QString()))
        Option4->setValue(false);
    Belastung();
    forcombo2();
    rafterStaticsInputChanged();
}

void Aufmass_Kova_1::Option7_Click()
{
    if (!askHeightAndBalcony(*this))
        Option7->setValue(false);
    Belastung();
    forcombo2();
    rafterStaticsInputChanged();
}

void Aufmass_Kova_1::Frame1_Click()
{
    Option3->setValue(false);
    Option4->setValue(false);
    Option7->setValue(false);
    Belastung();
    forcombo2();
    rafterStaticsInputChanged();
}

void Aufmass_Kova_1::Label19_Click()
{
    kova::dialogs().messageBox(
        {QStringLiteral("ohne Schneelast"), std::nullopt, kova::Buttons::Ok, kova::Icon::None, 0});
    Combo3->fill({QStringLiteral("ohne")});
    rafterStaticsInputChanged();
}
