// The load lists of the main window: a new pitch offers the snow zones and
// wind zones anew, a snow zone brings its altitude classes, and an open-ended
// altitude class asks the site altitude before the snow load is computed.
#include <QDebug>
#include <limits>

#include "common/dialogs.h"
#include "configurator/frame/aufmass_kova_1.h"
#include "configurator/geometry_loads/snow_zones.h"

namespace {

using namespace kova::geo;

// Asks the site altitude until an answer at or above the class's limit is
// given; an answer that is no number, lies below the limit or is so large that
// the snow load is no finite number is refused and asked again. Every answer counts on its own: an altitude of an earlier
// question is never taken for an empty answer. False when the user cancels.
bool askSiteAltitude(Aufmass_Kova_1 &w, float limit)
{
    constexpr float noEarlierAnswer = -std::numeric_limits<float>::infinity();
    for (;;) {
        const std::optional<QString> answer =
            kova::dialogs().inputBox({QString(), w.meldung(siteAltitudePrompt), QString()});
        if (!answer)
            return false;
        const SiteAltitudeStep step = siteAltitudeAnswer(*answer, noEarlierAnswer, limit);
        // An altitude so large that the snow load is no number is no altitude.
        if (step.accepted
            && w.snowLoadStaysFinite(step.GelaendehoeheNN, w.Werte.Hoehendifferenz, w.Werte.Balkontiefe)) {
            w.Werte.GelaendehoeheNN = step.GelaendehoeheNN;
            return true;
        }
        kova::dialogs().messageBox(
            {w.meldung(invalidValueMessage), std::nullopt, kova::Buttons::Ok, kova::Icon::None, 0});
    }
}

} // namespace

// The zones are chosen anew for the new pitch: no rafter list stays for the
// zones of the old one.
void Aufmass_Kova_1::Neigungswinkel_Change()
{
    if (marker(QStringLiteral("DEU.txt"))) {
        ZonenlistenDeutschland();
        rafterStaticsInputChanged();
    }
    if (marker(QStringLiteral("POL.txt"))) {
        ZonenlistenPolen();
        rafterStaticsInputChanged();
    }
}

void Aufmass_Kova_1::Combo3_Click()
{
    recalculateOnceAfter([this] {
        const QString zone = Combo3->text();
        Schneelastzone->setText(zone);
        // The class is still the one of the previous zone; the load is computed
        // only when it is one of the new zone's classes as well.
        if (!Combo5->text().isEmpty() && !Combo3->text().isEmpty())
            Belastung();
        rafterStaticsInputChanged();
        Bildstopp = 1;
        const bool deu = marker(QStringLiteral("DEU.txt"));
        const bool pol = marker(QStringLiteral("POL.txt"));
        const auto classes = altitudeClasses(Combo3->text(), deu, pol, marker(QStringLiteral("EIGEN.txt")),
                                             marker(QStringLiteral("MERVO.txt")), marker(QStringLiteral("VOZIRA.txt")));
        if (classes) {
            // The altitude class is chosen anew for the new zone.
            Combo5->fill(*classes);
            rafterStaticsInputChanged();
        }
    });
}

void Aufmass_Kova_1::Combo5_Click()
{
    Gebaeudehoehe->setText(Combo5->text());
    const auto limit = siteAltitudeLimit(Combo5->text(), marker(QStringLiteral("DEU.txt")),
                                         marker(QStringLiteral("POL.txt")));
    if (limit && !askSiteAltitude(*this, *limit)) {
        // Without a site altitude the class cannot be used: it is left
        // unchosen and nothing is computed.
        Combo5->setListIndex(-1);
        Gebaeudehoehe->clear();
        rafterStaticsInputChanged();
        Bildstopp = 1;
        return;
    }
    kova::endSilentlyOnError("snow load", [this] {
        if (!Combo3->text().isEmpty() && !Combo5->text().isEmpty())
            Belastung();
    });
    kova::endSilentlyOnError("rafter statics", [this] { rafterStaticsInputChanged(); });
    Bildstopp = 1;
}
