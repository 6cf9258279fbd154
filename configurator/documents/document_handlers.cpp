// The print commands of the main window: summary, summary with the profile
// overview sheet, loading control sheet and the two label sheets.
#include <QDate>

#include "common/dialogs.h"
#include "common/print_page.h"
#include "configurator/documents/label_sheets.h"
#include "configurator/documents/loading_control.h"
#include "configurator/documents/page_items.h"
#include "configurator/documents/profile_sheet.h"
#include "configurator/documents/summary.h"
#include "configurator/documents/summary_checks.h"
#include "configurator/frame/aufmass_kova_1.h"
#include "configurator/results/sender_block.h"

namespace {

using kova::docs::ZusammenfassungEingabe;

ZusammenfassungEingabe zusammenfassungEingabe(const Aufmass_Kova_1 &w)
{
    ZusammenfassungEingabe e;
    e.deu = w.marker(QStringLiteral("DEU.txt"));
    e.pol = w.marker(QStringLiteral("POL.txt"));
    e.eigen = w.marker(QStringLiteral("EIGEN.txt"));
    e.heute = QDate::currentDate();
    e.Label37sichtbar = !w.Label37->isHidden();
    e.Label14sichtbar = !w.Label14->isHidden();
    e.Label37 = w.Label37->caption();
    e.Label38 = w.Label38->caption();
    e.Label39 = w.Label39->caption();
    e.Label14 = w.Label14->caption();
    e.Label15 = w.Label15->caption();
    e.Label16 = w.Label16->caption();
    e.Bauherr = w.Bauherr->text();
    e.Strasse = w.Strasse->text();
    e.Ort = w.Ort->text();
    e.Label1 = w.Label1->caption();
    e.Label2 = w.Label2->caption();
    e.Label41 = w.Label41->caption();
    e.Label3 = w.Label3->caption();
    e.Label4 = w.Label4->caption();
    e.Label5 = w.Label5->caption();
    e.Label13 = w.Label13->caption();
    e.Label8 = w.Label8->caption();
    e.Label10 = w.Label10->caption();
    e.Label9 = w.Label9->caption();
    e.Label12 = w.Label12->caption();
    e.Label19 = w.Label19->caption();
    e.Label42 = w.Label42->caption();
    e.Label40 = w.Label40->caption();
    e.Label11 = w.Label11->caption();
    e.Label23 = w.Label23->caption();
    e.Label6 = w.Label6->caption();
    e.Label21 = w.Label21->caption();
    e.Frame1 = w.Frame1->caption();
    e.StahlunterkonstruktionCaption = w.Stahlunterkonstruktion->text();
    e.Breite = w.Breite->text();
    e.Tiefe = w.Tiefe->text();
    e.Tiefegesamt = w.Tiefegesamt->text();
    e.H2 = w.H2->text();
    e.H1 = w.H1->text();
    e.Feldbreite = w.Feldbreite->text();
    e.Feldteilung1 = w.Feldteilung1->text();
    e.Scheibenhoehe = w.Scheibenhoehe->text();
    e.Verglaso = w.Verglaso->text();
    e.Verglasm = w.Verglasm->text();
    e.Schneelastzone = w.Schneelastzone->text();
    e.Combo5 = w.Combo5->text();
    e.Gebaeudehoehe = w.Gebaeudehoehe->text();
    e.Schneelast = w.Schneelast->text();
    e.Windzone = w.Windzone->text();
    e.Wandschiene = w.Wandschiene->text();
    e.Combo1 = w.Combo1->text();
    e.Rinne = w.Rinne->text();
    e.Combo7 = w.Combo7->text();
    e.traegerlaenge = w.traegerlaenge->text();
    e.Traegerlaengegesamt = w.Traegerlaengegesamt->text();
    e.Anzahlfelder = w.Anzahlfelder->text();
    e.Neigungswinkel = w.Neigungswinkel->text();
    e.Maueranker = w.Maueranker->text();
    e.Stuetzweite = w.Stuetzweite->text();
    e.ComboStuetze = w.ComboStuetze->text();
    e.Krag = w.Krag->value() == 1;
    e.Rinnenzusatz = w.Rinnenzusatz->value() == 1;
    e.Rinnenzusatz1 = w.Rinnenzusatz1->value() == 1;
    e.Rinnenzusatz2 = w.Rinnenzusatz2->value() == 1;
    e.Elementecheck = w.Elementecheck->value() == 1;
    e.Stahlunterkonstruktion = w.Stahlunterkonstruktion->value() == 1;
    e.Wandli = w.Wandli->value() == 1;
    e.Wandre = w.Wandre->value() == 1;
    e.Option7 = w.Option7->value();
    const Modulwerte &v = w.Werte;
    e.Verwehungsbeiwert = v.Verwehungsbeiwert;
    e.Verwehungslaenge = v.Verwehungslaenge;
    e.Balkontiefe = v.Balkontiefe;
    e.GelaendehoeheNN = v.GelaendehoeheNN;
    e.freieTraegerlaenge = v.freieTraegerlaenge;
    e.qTraeger = v.qTraeger;
    e.WxTraeger = v.WxTraeger;
    e.LastRinne = v.LastRinne;
    e.WxRinne = v.WxRinne;
    e.Rinnenspannungberechnet = w.Gauge2->isComputed();
    e.Stuetzenergebnis = v.Stuetzenergebnis;
    e.Stuetzenspannung1 = v.Stuetzenspannung1;
    e.Stuetzenspannung2 = v.Stuetzenspannung2;
    e.Wandmaterial = v.Wandmaterial;
    return e;
}

} // namespace

void Aufmass_Kova_1::zdrucken_Click() { Zusammenfassung(); }

bool Aufmass_Kova_1::Glasleiste()
{
    const std::optional<float> laenge = kova::docs::Glasleiste(Verglasm->text());
    if (!laenge)
        return false;
    Werte.Glasleistenlaenge = *laenge;
    return true;
}

bool Aufmass_Kova_1::Zusammenfassung()
{
    const QString name = kova::documentName(QString::fromUtf16(kova::docs::zusammenfassungName), Ort->text());
    const kova::PrintOutcome outcome = kova::printDocument(name, [this](kova::PrintPage &page) {
        results::printLetterhead(page, Basispfad, Werte);
        ZusammenfassungEingabe e = zusammenfassungEingabe(*this);
        if (kova::docs::kuerzungszeile(e) && Glasleiste())
            e.Glasleistenlaenge = Werte.Glasleistenlaenge;
        if (kova::docs::seitentraegerzeile(e.Wandli, e.Wandre))
            Seitentraegerregel();
        e.Seitentraegerartikel = Werte.Seitentraegerartikel;
        kova::docs::drawPageItems(page, kova::docs::Zusammenfassung(e, Werte.Druckzeile), Basispfad);
    });
    if (outcome == kova::PrintOutcome::Cancelled)
        return false;
    if (outcome == kova::PrintOutcome::Failed)
        fehlerbericht();
    return true;
}

// The summary, then the profile overview sheet, also when the summary's
// dialog was cancelled. For an insulated gutter the user first confirms that
// its insulation cores were chosen; No prints nothing.
void Aufmass_Kova_1::zuPos_Click()
{
    if (kova::docs::gedaemmteRinne(Combo1->text())) {
        const kova::Answer antwort = kova::dialogs().messageBox(
            {QStringLiteral("Wurden die D\u00E4mmkerne bestimmt?"), QString(), kova::Buttons::YesNo, kova::Icon::Warning, 0});
        if (antwort != kova::Answer::Yes)
            return;
    }
    Zusammenfassung();
    PositionsplanProfile();
}

void Aufmass_Kova_1::PositionsplanProfile()
{
    if (!kova::printerChosen())
        return;
    kova::docs::ProfilblattEingabe e;
    e.Wandschiene = Wandschiene->text();
    e.Combo1 = Combo1->text();
    e.Krag = Krag->value() == 1;
    e.Rinnenzusatz = Rinnenzusatz->value() == 1;
    e.Rinnenzusatz1 = Rinnenzusatz1->value() == 1;
    // Rafter and side beam only while a rafter is chosen, as the summary
    // prints them: the record box keeps the rafter stored or chosen last,
    // also for a roof that has none chosen now.
    if (rafterChosen()) {
        e.Traeger = Traeger->text();
        e.Seitentraegerartikel = Werte.Seitentraegerartikel;
    }
    const kova::docs::Profilblatt blatt = kova::docs::PositionsplanProfile(e);
    if (blatt.Wandanschlussmass)
        Werte.Wandanschlussmass = *blatt.Wandanschlussmass;
    // Printed to a file, the sheet goes into a new file of its own in the
    // summary's folder.
    const QString name = kova::documentName(QString::fromUtf16(kova::docs::profilblattName), Ort->text());
    const kova::PrintOutcome outcome = kova::printOnChosenPrinter(
        name, [&](kova::PrintPage &page) { kova::docs::drawPageItems(page, blatt.items, Basispfad); });
    if (outcome == kova::PrintOutcome::Failed)
        fehlerbericht();
}

void Aufmass_Kova_1::Ladecontrol_Click()
{
    const QString name = kova::documentName(QString::fromUtf16(kova::docs::ladekontrolleName), Ort->text());
    const kova::PrintOutcome outcome = kova::printDocument(name, [this](kova::PrintPage &page) {
        results::printLetterhead(page, Basispfad, Werte);
        kova::docs::drawPageItems(
            page, kova::docs::Ladekontrolle(Bauherr->text(), Ort->text(), Strasse->text(), page.isBold()), Basispfad);
    });
    if (outcome == kova::PrintOutcome::Failed)
        fehlerbericht();
}

namespace {

void etikettenDrucken(Aufmass_Kova_1 &w, int ersteNummer)
{
    const kova::docs::Etikettentexte texte{w.Bauherr->text(), w.Strasse->text(), w.Ort->text()};
    const QString name = kova::documentName(kova::docs::etikettenblattName(ersteNummer), texte.Ort);
    const kova::PrintOutcome outcome = kova::printDocument(name, [&](kova::PrintPage &page) {
        kova::docs::drawPageItems(
            page, kova::docs::Etikettenblatt(texte, ersteNummer, w.Werte.Druckzeile, w.Werte.Etikettenzeile),
            w.Basispfad);
    });
    if (outcome == kova::PrintOutcome::Failed)
        w.fehlerbericht();
}

} // namespace

void Aufmass_Kova_1::Aufmass_Etikettdrucken1_Click() { etikettenDrucken(*this, 1); }

void Aufmass_Kova_1::Aufmass_Etikettdrucken2_Click() { etikettenDrucken(*this, 17); }
