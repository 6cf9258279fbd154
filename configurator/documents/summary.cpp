#include "configurator/documents/summary.h"

#include <QStringList>

#include "common/events.h"
#include "common/numbers.h"
#include "configurator/documents/summary_checks.h"

namespace kova::docs {

namespace {

using E = ZusammenfassungEingabe;

const QString courier = QStringLiteral("Courier New");
constexpr double schriftgroesse = 12;
constexpr double titelgroesse = 24;
constexpr double ueberschriftX = 40;
constexpr double wertX = 120;
constexpr double hinweisX = 20;
constexpr int zeilenschritt = 6;
constexpr int ersteZeile = 65;

// The gutters of the accessory rows 23 and 24.
constexpr const char16_t *rinnenkastenRinnen[] = {
    u"749537",           u"749537 m.V. 3mm",  u"749537 m.V. 5mm",  u"749537 m.V. 6mm", u"749537 m.V. 8mm",
    u"749537 m.V. 10mm", u"749537 m.V. 200x50x5", u"749545",        u"749545 m.V. 3mm", u"749545 m.V. 5mm",
    u"749545 m.V. 8mm",  u"749545 m.V. 10mm", u"749545 m.V. IPE",
};

// The items of a cell: the first at the cell's position, every further one at
// the left page edge, one text line lower than the one before.
using Zelle = QStringList;

Zelle text(const QString &t) { return {t}; }

// A fixed heading by language: the German text with "DEU.txt", the Polish
// one with "POL.txt", both with both files, none with neither.
Zelle sprachen(const E &e, const QString &deutsch, const QString &polnisch)
{
    Zelle z;
    if (e.deu)
        z << deutsch;
    if (e.pol)
        z << polnisch;
    return z;
}

// The column stress of the last column check, when it checked the column.
Spannungszelle stuetzenspannung(const E &e)
{
    return Stuetzenspannung(e.ComboStuetze, e.Stuetzenergebnis, e.Stuetzenspannung1, e.Stuetzenspannung2);
}

bool istEltrun(const E &e) { return e.Combo1 == QStringView(eltrun); }

bool istRinnenkastenRinne(const QString &rinne)
{
    for (const char16_t *r : rinnenkastenRinnen) {
        if (rinne == QStringView(r))
            return true;
    }
    return false;
}

// The ticked gutter accessories, or "ohne".
Zelle zubehoer(const E &e)
{
    Zelle z;
    if (e.Rinnenzusatz)
        z << QStringLiteral("749538");
    if (e.Rinnenzusatz1)
        z << QStringLiteral("749539");
    if (e.Rinnenzusatz2)
        z << QStringLiteral("800162");
    if (z.isEmpty())
        z << QStringLiteral("ohne");
    return z;
}

Zelle kundenkopf(const E &e, const QString &dealer, const QString &bauherr)
{
    Zelle z;
    if (e.Label37sichtbar)
        z << dealer;
    if (e.Label14sichtbar)
        z << bauherr;
    return z;
}

QString mm(const QString &t) { return t + QStringLiteral(" mm"); }

QString ohneFuehrendeLeerzeichen(QString t)
{
    qsizetype i = 0;
    while (i < t.size() && t[i] == u' ')
        ++i;
    return t.mid(i);
}

Zelle gelaendehoehe(const E &e)
{
    static const QString klassen[] = {QStringLiteral("\u00FCber 400 m"), QStringLiteral("\u00FCber 285 m"),
                                      QStringLiteral("\u00FCber 255 m")};
    for (const QString &k : klassen) {
        if (e.Combo5 == k)
            return text(ohneFuehrendeLeerzeichen(formatSingle(e.GelaendehoeheNN)) + QStringLiteral(" m"));
    }
    return text(ohneFuehrendeLeerzeichen(e.Gebaeudehoehe));
}

Zelle verwehung(const E &e)
{
    QString t = QStringLiteral("\u00B52 = ") + formatFixed(e.Verwehungsbeiwert);
    if (e.Option7)
        t += QStringLiteral(" an Balkon ") + formatFixed(e.Balkontiefe / 1000) + QStringLiteral(" m");
    return text(t);
}

Zelle zelle(const std::optional<Spannungszelle> &s) { return s ? text(s->text) : Zelle(); }

// The gutter and rafter stresses belong to the rafter chosen: the loads and
// section values they are formed from are those of the last choice, so with
// no rafter chosen (the list emptied by a change of the roof) neither prints.
// The gutter stress prints as the gauge shows it: not for a spacing typed
// and not yet entered.
std::optional<Spannungszelle> rinnenspannungDerWahl(const E &e)
{
    if (e.Combo7.isEmpty() || !e.Rinnenspannungberechnet)
        return std::nullopt;
    return Rinnenspannung(e.LastRinne, e.Stuetzweite, e.WxRinne);
}

std::optional<Spannungszelle> traegerspannungDerWahl(const E &e)
{
    if (e.Combo7.isEmpty())
        return std::nullopt;
    return Traegerspannung(e.freieTraegerlaenge, e.qTraeger, e.WxTraeger, e.Stahlunterkonstruktion);
}

// One row of the table: when it is printed, its heading and its value, and
// whether the value is bold.
struct Zeile {
    int nummer;
    bool (*gedruckt)(const E &);
    Zelle (*ueberschrift)(const E &);
    Zelle (*wert)(const E &);
    bool (*fett)(const E &) = nullptr;
    bool vorschub = true; // Druckzeile grows by 6 after the row
};

bool immer(const E &) { return true; }

const Zeile zeilen[] = {
    {1, immer, [](const E &e) { return kundenkopf(e, e.Label37, e.Label14); }, [](const E &e) { return text(e.Bauherr); }},
    {2, immer, [](const E &e) { return kundenkopf(e, e.Label38, e.Label15); }, [](const E &e) { return text(e.Strasse); }},
    {3, immer, [](const E &e) { return kundenkopf(e, e.Label39, e.Label16); }, [](const E &e) { return text(e.Ort); }},
    {4, immer, [](const E &e) { return text(e.Label1); }, [](const E &e) { return text(mm(e.Breite)); }},
    {5, immer, [](const E &e) { return text(e.Label2); }, [](const E &e) { return text(mm(e.Tiefe)); }},
    {6, [](const E &e) { return e.Krag; }, [](const E &e) { return text(e.Label41); },
     [](const E &e) { return text(mm(e.Tiefegesamt)); }},
    {7, immer, [](const E &e) { return text(e.Label3); }, [](const E &e) { return text(mm(e.H2)); }},
    {8, immer, [](const E &e) { return text(e.Label4); }, [](const E &e) { return text(mm(e.H1)); }},
    {9, immer, [](const E &e) { return text(e.Label5); },
     [](const E &e) { return text(mm(e.Feldbreite + QStringLiteral("/ ") + e.Feldteilung1)); }},
    {10, immer, [](const E &e) { return text(e.Label13); }, [](const E &e) { return text(e.Scheibenhoehe); }},
    {11, immer, [](const E &e) { return text(e.Label8); }, [](const E &e) { return text(e.Verglaso); }},
    {12, immer, [](const E &e) { return text(e.Label10); }, [](const E &e) { return text(e.Verglasm); }},
    {13, immer, [](const E &e) { return text(e.Label9); }, [](const E &e) { return text(e.Schneelastzone); }},
    {14, [](const E &e) { return e.Verwehungsbeiwert > 0; }, [](const E &e) { return text(e.Frame1); }, verwehung},
    {15, [](const E &e) { return e.Verwehungsbeiwert > 0; },
     [](const E &) { return text(QStringLiteral("L\u00E4nge Verwehungskeil")); },
     [](const E &e) { return text(QStringLiteral("ls = ") + formatFixed(e.Verwehungslaenge) + QStringLiteral(" m")); }},
    {16, immer, [](const E &e) { return text(e.Label12); }, gelaendehoehe},
    {17, immer, [](const E &e) { return text(e.Label19); },
     [](const E &e) { return text(e.Schneelast + QStringLiteral(" kN / m^2")); }},
    {18, [](const E &e) { return e.Elementecheck; }, [](const E &e) { return text(e.Label42); },
     [](const E &e) { return text(e.Windzone); }},
    {19, immer, [](const E &e) { return text(e.Label40); }, [](const E &e) { return text(e.Wandschiene); }},
    {20, [](const E &e) { return kuerzungszeile(e) && e.Glasleistenlaenge && Kuerzung749806(*e.Glasleistenlaenge, e.Neigungswinkel); },
     [](const E &) { return text(QStringLiteral("749806 k\u00FCrzen um")); },
     [](const E &e) { return text(Kuerzung749806(*e.Glasleistenlaenge, e.Neigungswinkel).value_or(QString())); }},
    {21, immer, [](const E &e) { return sprachen(e, QStringLiteral("gew\u00E4hlte Rinne"), QStringLiteral("wybr.rynna")); },
     [](const E &e) { return istEltrun(e) ? zubehoer(e) : text(e.Rinne); }},
    {22, [](const E &e) { return !istEltrun(e); }, [](const E &) { return text(QStringLiteral("Spannung Rinne")); },
     [](const E &e) { return zelle(rinnenspannungDerWahl(e)); },
     [](const E &e) {
         const auto s = rinnenspannungDerWahl(e);
         return s && s->fett;
     }},
    {23, [](const E &e) { return !e.Krag && e.Rinnenzusatz && istRinnenkastenRinne(e.Combo1); },
     [](const E &e) { return sprachen(e, QStringLiteral("Rinnenkasten"), QStringLiteral("Rynna")); },
     [](const E &) { return text(QStringLiteral("749538")); }},
    {24, [](const E &e) { return !e.Krag && e.Rinnenzusatz1 && istRinnenkastenRinne(e.Combo1); },
     [](const E &e) { return sprachen(e, QStringLiteral("Rinnenkasten"), QStringLiteral("Rynna")); },
     [](const E &) { return text(QStringLiteral("749539")); }},
    {25, [](const E &e) { return e.Krag; },
     [](const E &e) { return sprachen(e, QStringLiteral("Abschlu\u00DF Rinne"), QStringLiteral("Rynna")); }, zubehoer},
    {26, immer, [](const E &e) { return sprachen(e, QStringLiteral("gew\u00E4hlter Tr\u00E4ger"), QStringLiteral("wybr.nosnik")); },
     [](const E &e) { return text(e.Combo7); }},
    {27,
     [](const E &e) {
         return !e.Krag && (e.Combo7 == QStringLiteral("749861 m.V. 80 x 40 x 3")
                            || e.Combo7 == QStringLiteral("749861 m.V. 80 x 40 x 5"));
     },
     [](const E &) { return text(QStringLiteral("Tr\u00E4ger mV 15x6 + 20x15 flach")); },
     [](const E &) { return text(QStringLiteral("L\u00E4nge 250mm")); }},
    {28, [](const E &e) { return !istEltrun(e); }, [](const E &) { return text(QStringLiteral("Spannung Tr\u00E4ger")); },
     [](const E &e) { return zelle(traegerspannungDerWahl(e)); },
     [](const E &e) {
         const auto s = traegerspannungDerWahl(e);
         return s && s->fett;
     }},
    {29, immer, [](const E &e) { return text(e.Label11); },
     [](const E &e) { return text(mm(e.Krag ? e.Traegerlaengegesamt : e.traegerlaenge)); }},
    {30, [](const E &e) { return seitentraegerzeile(e.Wandli, e.Wandre); },
     [](const E &) { return text(QStringLiteral("Seitentr\u00E4ger")); },
     [](const E &e) { return text(e.Seitentraegerartikel); }},
    {31, immer, [](const E &e) { return text(e.Label23); }, [](const E &e) { return text(e.Anzahlfelder); }},
    {32, immer, [](const E &e) { return text(e.Label6); },
     [](const E &e) { return text(e.Neigungswinkel + QStringLiteral(" \u00B0")); }},
    {33, [](const E &e) { return !e.Maueranker.isEmpty(); },
     [](const E &e) { return text(QStringLiteral("Belastung in ") + e.Wandmaterial); },
     [](const E &e) { return text(e.Maueranker + QStringLiteral(" kN")); }},
    {34, immer, [](const E &e) { return text(e.Label21); }, [](const E &e) { return text(mm(e.Stuetzweite)); }},
    {35, immer, [](const E &e) { return text(e.ComboStuetze); },
     [](const E &e) {
         const Spannungszelle s = stuetzenspannung(e);
         return s.text.isEmpty() ? Zelle() : text(s.text);
     },
     [](const E &e) { return stuetzenspannung(e).fett; }},
    {36, [](const E &e) { return e.Stahlunterkonstruktion; }, [](const E &e) { return text(e.StahlunterkonstruktionCaption); },
     [](const E &e) { return sprachen(e, QStringLiteral("gew\u00FCnscht"), QStringLiteral("potrzebne")); }, nullptr, false},
};

// A cell whose value cannot be formed (a number that is no number) stays
// empty; the page goes on.
Zelle sicher(Zelle (*zelle)(const E &), const E &e)
{
    try {
        return zelle(e);
    } catch (const RuntimeError &) {
        return {};
    }
}

// Prints a cell: the first item at (x, y), each further one at the left page
// edge one line lower.
void zelleDrucken(PageItems &items, const Zelle &z, double x, double y, double punkte, bool fett)
{
    for (int k = 0; k < z.size(); ++k) {
        const double zeileY = y + k * lineHeight(punkte);
        items.push_back(PageItem::textAt(k == 0 ? x : 0, zeileY, z[k], courier, punkte, fett));
    }
}

} // namespace

bool seitentraegerzeile(bool Wandli, bool Wandre) { return !(Wandli && Wandre); }

bool kuerzungszeile(const ZusammenfassungEingabe &e)
{
    return e.Label37sichtbar && e.Wandschiene == QStringLiteral("749805") && e.Verglasm != QStringLiteral("10 mm");
}

PageItems Zusammenfassung(const ZusammenfassungEingabe &e, int &Druckzeile)
{
    PageItems items;
    Druckzeile = ersteZeile;
    zelleDrucken(items, sprachen(e, QStringLiteral("Zusammenfassung Kova 1"), QStringLiteral("podsumowanie Kova 1")),
                 40, 45, titelgroesse, false);
    items.push_back(PageItem::textAt(wertX, 60, formatShortDate(e.heute), courier, schriftgroesse, false));

    for (const Zeile &z : zeilen) {
        if (!z.gedruckt(e))
            continue;
        const bool fett = z.fett && z.fett(e);
        zelleDrucken(items, sicher(z.ueberschrift, e), ueberschriftX, Druckzeile, schriftgroesse, false);
        zelleDrucken(items, sicher(z.wert, e), wertX, Druckzeile, schriftgroesse, fett);
        if (z.vorschub)
            Druckzeile += zeilenschritt;
    }
    // Row 37: the note that nothing may stand under the roof, German only.
    if (!e.Elementecheck) {
        Druckzeile += zeilenschritt;
        if (e.deu)
            items.push_back(PageItem::textAt(
                hinweisX, Druckzeile,
                QStringLiteral("Es d\u00FCrfen keine Elemente unter die Dachkonstruktion gesetzt werden!"), courier,
                schriftgroesse, true));
    }
    if (e.eigen) {
        Druckzeile += 12;
        items.push_back(PageItem::textAt(hinweisX, Druckzeile,
                                         QStringLiteral("Diese Zusammenfassung wurde generiert durch unser Programm"),
                                         courier, schriftgroesse, false));
        Druckzeile += zeilenschritt;
        items.push_back(PageItem::textAt(hinweisX, Druckzeile, QStringLiteral("Plenavo, die Fertigungssoftware"),
                                         courier, schriftgroesse, true));
    }
    return items;
}

} // namespace kova::docs
