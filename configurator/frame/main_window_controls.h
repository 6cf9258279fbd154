#pragma once
// The controls, menus and timer of the main window `Aufmaß_Kova_1`, as the
// window is stored: names, captions, list items, visibility, enabled states
// and typing limits. buildControls() creates them inside the window and lays
// them out; the window's handlers are attached elsewhere.
//
// Member names are the control names with umlauts written in ASCII; every
// objectName is the exact control name ("ComboStütze", "Straße", "löschen").
#include <array>

#include "common/check_box.h"
#include "common/gauge.h"
#include "common/list_box.h"
#include "common/menu_item.h"
#include "common/static_controls.h"
#include "common/text_box.h"
#include "common/timer.h"
#include "common/tooltip_box.h"
#include "configurator/frame/record_navigator.h"

class QAction;
class QFrame;
class QMainWindow;

// The stored window measured its places in twips; 15 twips make one pixel.
inline constexpr int twipsPerPixel = 15;

struct MainWindowControls {
    // Creates every control of the window with its stored state and lays the
    // window out. Call once, on a window without a central widget.
    void buildControls(QMainWindow *window);

    // The client size at which the window shows its whole layout at ease:
    // the form's natural size and the menu bar, with room for a scroll bar
    // where the screen's free area is too small for the form.
    QSize naturalWindowSize(const QMainWindow *window) const;

    // The form inside the window's scroll area that holds every control.
    QWidget *formWidget = nullptr;

    // The stored-record panel `Datensatzanzeige` in the order in which the
    // window shows and hides it: the captions Label26 to Label32, then the
    // boxes Rinne, Scheibenhöhe, Verglaso, Verglasm, Schneelastzone,
    // Gebäudehöhe, Träger, Datum1. It shares its place with `Image1`.
    std::array<QWidget *, 15> datensatzanzeige() const;

    // The limit mark `Line5` over the bar of `Gauge4`, given as the x position
    // in twips that the stored window used: its gauge bar spanned x 6120 to
    // 9465 twips (the aluminium mark stood at 7815, the steel mark at 8800).
    // The mark keeps its place on the bar when the layout resizes the gauge.
    void setLimitMarkTwips(int xTwips);
    int limitMarkTwips() const;

    // --- menu `Datei`
    kova::Menu *Datei = nullptr;
    kova::MenuItem *neu = nullptr; // hidden as stored
    QAction *Trennstrich1 = nullptr;
    kova::MenuItem *zdrucken = nullptr;
    kova::MenuItem *zuPos = nullptr;
    kova::MenuItem *Bestellformular = nullptr;
    kova::MenuItem *matladen = nullptr;
    kova::MenuItem *bestellscheinladen = nullptr;
    kova::MenuItem *Beschichterformular = nullptr;
    kova::MenuItem *fertigungladen = nullptr;
    QAction *Trennstrich2 = nullptr;
    kova::MenuItem *beenden = nullptr;

    // --- menu `Datensatz`: project records
    kova::Menu *Datensatz = nullptr;
    kova::MenuItem *neu1 = nullptr;
    kova::MenuItem *speichern = nullptr; // disabled as stored
    kova::MenuItem *laden = nullptr;
    kova::MenuItem *loeschen = nullptr;

    // --- menu `Serie`: product series (check marks only)
    kova::Menu *Serie = nullptr;
    kova::MenuItem *Dorva = nullptr;
    kova::MenuItem *Arvoplus = nullptr;
    kova::MenuItem *Arvo = nullptr;
    kova::MenuItem *Brenu = nullptr;
    kova::MenuItem *fenlo = nullptr;
    kova::MenuItem *Cilma = nullptr;
    kova::MenuItem *Flachdach = nullptr; // flat roof, hidden as stored
    kova::MenuItem *Eltrun = nullptr;

    // --- menu `formular`
    kova::Menu *formular = nullptr;
    kova::MenuItem *ansicht3d = nullptr; // disabled as stored

    // --- menu `Info`
    kova::Menu *Info = nullptr;
    kova::MenuItem *about = nullptr;
    kova::MenuItem *Fernwartung = nullptr;
    kova::MenuItem *skrechner = nullptr; // hidden as stored
    kova::MenuItem *BiegungT = nullptr;

    // --- in-house menu `tervalind`, hidden as stored
    kova::Menu *tervalind = nullptr;
    kova::MenuItem *laufkartenformular = nullptr;
    kova::MenuItem *Ladecontrol = nullptr;
    kova::MenuItem *Uwert = nullptr;
    kova::MenuItem *elementdrucken = nullptr;
    kova::MenuItem *IxDreieckselement = nullptr; // hidden as stored
    kova::MenuItem *Ix_Rinne = nullptr;
    kova::MenuItem *Aufmass_Etikettdrucken1 = nullptr;
    kova::MenuItem *Aufmass_Etikettdrucken2 = nullptr;

    // --- customer block: the dealer captions Label37-39 are shown, the
    // end-customer captions Label14-16 lie in the same places, hidden
    kova::Label *Label37 = nullptr;
    kova::Label *Label38 = nullptr;
    kova::Label *Label39 = nullptr;
    kova::Label *Label14 = nullptr;
    kova::Label *Label15 = nullptr;
    kova::Label *Label16 = nullptr;
    kova::TextBox *Bauherr = nullptr;
    kova::TextBox *Strasse = nullptr;
    kova::TextBox *Ort = nullptr;
    kova::Label *Label24 = nullptr;
    kova::TextBox *Datum = nullptr; // date of the program start

    // --- dimensions, field division and roof geometry
    kova::Label *Label1 = nullptr;
    kova::TextBox *Breite = nullptr;
    kova::Label *Label2 = nullptr;
    kova::TextBox *Tiefe = nullptr;
    kova::Label *Label41 = nullptr;
    kova::TextBox *Tiefegesamt = nullptr; // total depth with the cantilever
    kova::Label *Label3 = nullptr;
    kova::TextBox *H2 = nullptr;
    kova::Label *Label4 = nullptr;
    kova::TextBox *H1 = nullptr;
    kova::Label *Label23 = nullptr;
    kova::TextBox *Anzahlfelder = nullptr;
    kova::Label *Label5 = nullptr;
    kova::TextBox *Feldbreite = nullptr; // never shown
    kova::TextBox *Feldteilung1 = nullptr;
    kova::TextBox *Feldteilung2 = nullptr;
    kova::CheckBox *Feldteilung = nullptr; // equal-pane mode, no caption
    kova::CheckBox *Wandli = nullptr;
    kova::Label *Label34 = nullptr;
    kova::CheckBox *Wandre = nullptr;
    kova::Label *Label6 = nullptr;
    kova::TextBox *Neigungswinkel = nullptr;
    kova::Label *Label11 = nullptr; // rafter length; Label35 takes its place for some gutters
    kova::Label *Label35 = nullptr;
    kova::TextBox *traegerlaenge = nullptr;
    kova::TextBox *Traegerlaengegesamt = nullptr; // takes the place of trägerlänge with the cantilever
    kova::Label *Label36 = nullptr;
    kova::TextBox *traegerlaengeaussen = nullptr;
    kova::Label *Label48 = nullptr;

    // --- gutter and roof options; Option1 and Option2 lie over the frame
    // Rinnemit but belong to the window, not to the frame
    kova::Label *Label7 = nullptr;
    kova::ListBox *Combo1 = nullptr; // gutter
    kova::Frame *Rinnemit = nullptr;
    kova::OptionButton *Option1 = nullptr;
    kova::OptionButton *Option2 = nullptr;
    kova::CheckBox *Rinnenzusatz = nullptr;
    kova::CheckBox *Rinnenzusatz1 = nullptr;
    kova::CheckBox *Rinnenzusatz2 = nullptr;
    kova::CheckBox *Krag = nullptr;
    kova::CheckBox *Stahlunterkonstruktion = nullptr;
    kova::CheckBox *Hausanschluss = nullptr;
    kova::CheckBox *Wandrinne = nullptr;
    kova::CheckBox *Elementecheck = nullptr;
    kova::CheckBox *Check6 = nullptr; // attached folding wall
    kova::TextBox *Faltanlage = nullptr;
    kova::Label *Label47 = nullptr;

    // --- glazing and loads
    kova::Label *Label13 = nullptr;
    kova::ListBox *Combo6 = nullptr; // pane height
    kova::Label *Label8 = nullptr;
    kova::ListBox *Combo2 = nullptr; // glazing
    kova::Label *Label10 = nullptr;
    kova::ListBox *Combo4 = nullptr; // glass thickness, never shown
    kova::Label *Label9 = nullptr;
    kova::ListBox *Combo3 = nullptr; // snow zone
    kova::Label *Label12 = nullptr;
    kova::ListBox *Combo5 = nullptr; // altitude class
    kova::Label *Label42 = nullptr;
    kova::ListBox *Combo8 = nullptr; // wind zone
    kova::Label *Label19 = nullptr;
    kova::TextBox *Schneelast = nullptr;
    kova::Frame *Frame1 = nullptr; // snow drift, holds Option3, Option4, Option7
    kova::OptionButton *Option3 = nullptr;
    kova::OptionButton *Option4 = nullptr;
    kova::OptionButton *Option7 = nullptr;

    // --- wall rail and wall anchors
    kova::Label *Label17 = nullptr;
    kova::Label *Label18 = nullptr;
    kova::TextBox *Maueranker = nullptr;
    kova::Label *Label22 = nullptr;
    kova::TextBox *Befestigungspunkt = nullptr;
    kova::Label *Label40 = nullptr;
    kova::TextBox *Wandschiene = nullptr;
    kova::CommandButton *Command1 = nullptr;

    // --- rafter, support spacing and column with their gauges; Option5 and
    // Option6 lie over the frame Frame2 but belong to the window
    kova::Label *Label20 = nullptr;
    kova::ListBox *Combo7 = nullptr; // rafter
    kova::Label *Label43 = nullptr;
    kova::Gauge *Gauge1 = nullptr; // rafter stress
    kova::Label *Label44 = nullptr;
    kova::Gauge *Gauge2 = nullptr; // gutter stress
    kova::Label *Label45 = nullptr;
    kova::Label *Label46 = nullptr;
    kova::Gauge *Gauge3 = nullptr; // required moment of inertia
    kova::Label *Label21 = nullptr;
    kova::TextBox *Stuetzweite = nullptr;
    kova::ListBox *ComboStuetze = nullptr; // column type
    kova::Label *Label57 = nullptr;
    kova::Gauge *Gauge4 = nullptr; // column stress
    QFrame *Line5 = nullptr;       // limit mark over the bar of Gauge4
    kova::Frame *Frame2 = nullptr;
    kova::OptionButton *Option5 = nullptr;
    kova::OptionButton *Option6 = nullptr;
    kova::CommandButton *Command2 = nullptr; // opens the gauge window
    kova::CommandButton *Command5 = nullptr;

    // --- picture area, the dimension caption of the chosen rafter, and the
    // stored-record panel in the same place
    kova::PictureArea *Image1 = nullptr;
    kova::Label *Label60 = nullptr;
    kova::Label *Label32 = nullptr;
    kova::TextBox *Rinne = nullptr;
    kova::Label *Label27 = nullptr;
    kova::TextBox *Scheibenhoehe = nullptr;
    kova::Label *Label31 = nullptr;
    kova::TextBox *Verglaso = nullptr;
    kova::Label *Label29 = nullptr;
    kova::TextBox *Verglasm = nullptr;
    kova::Label *Label30 = nullptr;
    kova::TextBox *Schneelastzone = nullptr;
    kova::Label *Label28 = nullptr;
    kova::TextBox *Gebaeudehoehe = nullptr;
    kova::Label *Label26 = nullptr;
    kova::TextBox *Traeger = nullptr;
    kova::Label *Label33 = nullptr;
    kova::TextBox *Datum1 = nullptr;
    RecordNavigator *Data1 = nullptr; // hidden as stored

    // --- remarks
    kova::Label *Label25 = nullptr;
    kova::TextBox *Bemerkung = nullptr;

    // --- record fields that the window never shows
    kova::TextBox *Windzone = nullptr;
    kova::TextBox *seitlichestuetzen = nullptr;
    kova::CheckBox *mitseitstutzen = nullptr;
    kova::CheckBox *Check1 = nullptr; // panes laid crosswise
    kova::CheckBox *Check2 = nullptr;
    kova::CheckBox *Check3 = nullptr;
    kova::CheckBox *Check4 = nullptr; // mirror of Option1
    kova::CheckBox *Check5 = nullptr; // mirror of Option2

    // --- delayed tooltip box; the mouse-move handlers place it in window
    // coordinates, outside the layout
    kova::TooltipBox *tooltip = nullptr; // owns TxtToolTip and Timer1
    kova::TextBox *TxtToolTip = nullptr;
    kova::Timer *Timer1 = nullptr;

    // --- full-page background picture of the summary printout, never shown
    kova::PictureArea *Picture7 = nullptr;

    // --- exclusive option groups: the beam seat (Option1, Option2) and the
    // column head (Option5, Option6) apart, so that choosing one never
    // unselects the other; snow drift inside Frame1 (Option3, Option4, Option7)
    kova::OptionGroup *beamSeatOptions = nullptr;
    kova::OptionGroup *columnHeadOptions = nullptr;
    kova::OptionGroup *driftOptions = nullptr;
};
