#pragma once
// The summary printout as data: the title, the date and up to 37 rows, each a
// heading at 40 mm and a value at 120 mm, built from the window's texts and
// the results of the last recalculation. The letterhead comes before it
// (results/sender_block.h).
#include <QDate>
#include <QString>
#include <optional>

#include "configurator/columns/column_reading.h"
#include "configurator/documents/page_items.h"

namespace kova::docs {

// What the summary reads. Texts are the controls' texts and captions at the
// time of printing; ticks are check boxes with the value 1.
struct ZusammenfassungEingabe {
    // language and edition marker files present now
    bool deu = false;
    bool pol = false;
    bool eigen = false;
    QDate heute;

    // customer block: the caption sets and their visibility
    bool Label37sichtbar = true;
    bool Label14sichtbar = false;
    QString Label37, Label38, Label39, Label14, Label15, Label16;
    QString Bauherr, Strasse, Ort;

    // row headings held by labels and frames
    QString Label1, Label2, Label41, Label3, Label4, Label5, Label13, Label8, Label10, Label9, Label12, Label19,
        Label42, Label40, Label11, Label23, Label6, Label21;
    QString Frame1;                 // caption of the snow-drift frame
    QString StahlunterkonstruktionCaption;

    // texts of the boxes and lists
    QString Breite, Tiefe, Tiefegesamt, H2, H1, Feldbreite, Feldteilung1, Scheibenhoehe, Verglaso, Verglasm,
        Schneelastzone, Combo5, Gebaeudehoehe, Schneelast, Windzone, Wandschiene, Combo1, Rinne, Combo7, traegerlaenge,
        Traegerlaengegesamt, Anzahlfelder, Neigungswinkel, Maueranker, Stuetzweite, ComboStuetze;

    // ticks and options
    bool Krag = false;
    bool Rinnenzusatz = false;
    bool Rinnenzusatz1 = false;
    bool Rinnenzusatz2 = false;
    bool Elementecheck = false;
    bool Stahlunterkonstruktion = false;
    bool Wandli = false;
    bool Wandre = false;
    bool Option7 = false; // snow drift at a balcony

    // results of the last recalculation
    float Verwehungsbeiwert = 0, Verwehungslaenge = 0, Balkontiefe = 0, GelaendehoeheNN = 0;
    float freieTraegerlaenge = 0, qTraeger = 0, WxTraeger = 0, LastRinne = 0, WxRinne = 0;
    // The last column check: whether it checked the column, and its stresses.
    columns::ColumnOutcome Stuetzenergebnis = columns::ColumnOutcome::Nothing;
    float Stuetzenspannung1 = 0, Stuetzenspannung2 = 0;
    // Whether the window's gutter gauge shows the stress of the spacing on
    // screen (not while a typed spacing waits for Enter).
    bool Rinnenspannungberechnet = false;
    QString Wandmaterial;
    QString Seitentraegerartikel; // after the side-beam choice of this printout
    // The glazing-bar length of this printout; no value when the glazing text
    // is outside the glazing-bar table (row 20 is then left out).
    std::optional<float> Glasleistenlaenge;
};

// Whether the side-beam row is printed (and so the side beam chosen): not
// with wall connections on both sides.
bool seitentraegerzeile(bool Wandli, bool Wandre);

// Whether the shortening row is considered, so that `Glasleiste` runs.
bool kuerzungszeile(const ZusammenfassungEingabe &e);

// The name of the printout, before the order it belongs to.
inline constexpr char16_t zusammenfassungName[] = u"Zusammenfassung";

// The gutter item of the Eltrun series.
inline constexpr char16_t eltrun[] = u"Eltrun";

// The page below the letterhead: the title, the date, the rows and, in the
// in-house edition, the footer. `Druckzeile` starts at 65 and ends below the
// last row. No background is drawn: its picture is no data of this program,
// and no frame in its place could keep clear of every text (a second item of a
// cell stands at the left page edge).
PageItems Zusammenfassung(const ZusammenfassungEingabe &e, int &Druckzeile);

} // namespace kova::docs
