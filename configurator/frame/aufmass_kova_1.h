#pragma once
// The main window of the configurator. Its member functions carry the names of
// the window's handlers and procedures; each subsystem folder defines those
// that belong to it.
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <functional>

#include "common/dialogs.h"
#include "common/form_activation.h"
#include "configurator/frame/gutter_lists.h"
#include "configurator/frame/language_sets.h"
#include "configurator/frame/main_window_controls.h"
#include "configurator/frame/module_values.h"
#include "configurator/frame/record_binding.h"
#include "configurator/frame/record_messages.h"

#include "configurator/frame/infoabout.h"

namespace kova::input {
class HelpAnimationPlayer;
}

namespace results {
struct Utilisation;
}

class Aufmass_Kova_1 : public QMainWindow, public MainWindowControls {
    Q_OBJECT
public:
    // `programFolder` is the folder of the configurator's program file; its
    // parent is the data folder. The window runs its start-up here.
    explicit Aufmass_Kova_1(const QString &programFolder, QWidget *parent = nullptr);
    ~Aufmass_Kova_1() override;

    // --- state of the frame
    QString Basispfad;           // the data folder
    QString IniPfad;             // the settings file, when present
    QString Datenbankdatei;      // the record database file
    QString Datensatztabelle;    // the record table of the language
    QString Dialogordner;        // start folder of the file-open dialog
    QStringList Meldungen;       // the 48 message texts, empty without a language
    Modulwerte Werte;            // results of the last recalculation

    // Text of `Meldungen` entry k ("" when no language set filled it).
    QString meldung(int k) const;
    // Presence of a marker file in the data folder, tested now.
    bool marker(const QString &name) const;
    QString dataPath(const QString &name) const;
    // The common error report with `Meldungen` 5 titled 46.
    void fehlerbericht() const;

    // --- start-up and shut-down
    void Form_Load();
    void Form_Activate();
    void beenden_Click();
    // The quit question; true when the window may close.
    bool Form_Unload();

    // --- settings file and series menu
    void Serienanker();
    void seriesItem_Click(Series series);
    void Eltrun_Click();
    bool seriesTicked(Series series) const;
    bool anySeriesTicked() const;
    // "VOZIRA.txt" or "EIGEN.txt": the extra reinforced gutter profiles.
    bool extraProfiles() const;

    // --- about box and remote support
    void about_Click();
    void Fernwartung_Click();
    Infoabout *aboutWindow() const { return m_about; }

    // --- new-project reset and project records
    void Start_neu();
    void neu_Click();
    void neu1_Click();
    void speichern_Click();
    void laden_Click();
    void loeschen_Click();
    // The record navigator `Data1`: first, previous, next, last record.
    void Data1_Move(RecordBinding::Move move);
    // The zone-list refills of the German and of the Polish edition: snow
    // zones and wind zones offered anew, the altitude list emptied.
    void ZonenlistenDeutschland();
    void ZonenlistenPolen();
    // The project record shown in the window (the data control `Data1`).
    RecordBinding &datensaetze() { return m_datensaetze; }

    // --- roof geometry and loads
    void connectRecalculationHandlers();
    void Winkel();
    void trlaenge();
    // With depth and both heights filled: `Winkel`, then `trlaenge`; false
    // (and nothing computed) while one of the three is empty.
    bool recomputeGeometry();
    void Belastung();
    // Whether the snow load stays a finite number with this site altitude (m),
    // drift height (m) and balcony depth (mm), the other inputs as the window
    // holds them; answers that break it are refused like invalid values.
    bool snowLoadStaysFinite(float GelaendehoeheNN, float Hoehendifferenz, float Balkontiefe) const;
    void Neigungswinkel_Change();
    void Combo3_Click();
    void Combo5_Click();
    void Combo8_Click();
    void Elementecheck_Click();
    void Option3_Click();
    void Option4_Click();
    void Option7_Click();
    void Frame1_Click();
    void Label19_Click();
    // The geometry of the row that gave the last pitch (mm and degrees).
    float Horizontalabstand = 0;
    float Hoehenabstand = 0;
    float Stuetzpunktabstand = 0;
    float Auflagerabstand = 0;
    float Grundwinkel = 0;
    float Versatzwinkel = 0;
    // Values of the last snow load that could be computed.
    float Schneelastboden = 0;        // kN/m2, ground snow load
    float Formbeiwert = 0;            // shape coefficient of the roof
    float VerwehungsbeiwertPolen = 0; // drift coefficient of the Polish rules

    // --- gutter, glazing and roof options
    void connectGutterHandlers();
    void forcombo2();
    void Krag_Click();
    void Stahlunterkonstruktion_Click();
    void Combo1_Click();
    void Combo1_LostFocus();
    void Combo2_Click();
    void Combo6_Click();
    void Option1_Click();
    void Option2_Click();
    void Rinnenzusatz_Click();
    void Rinnenzusatz1_Click();
    void Rinnenzusatz2_Click();
    void Feldteilung_Click();
    void Anzahlfelder_LostFocus();
    void H1_LostFocus();
    void Tiefegesamt_LostFocus();
    // The cantilever shows the total depth and it is filled: the depth must
    // stay below it.
    bool totalDepthSet() const;
    // A total depth that does not exceed the depth is refused with its
    // message: emptied, and the focus goes back into it.
    void refuseTotalDepthNotAboveDepth();
    // The count row of equal-pane mode: the count box unlocked and right
    // after `H1` in the tab order (with the yellow count box and the wall
    // connection shown when `full`), or locked with the wall connection off.
    void applyCountRowOn(bool full);
    void applyCountRowOff();

    // --- input rules and navigation
    void connectTooltipHandlers();
    int Bildstopp = 0; // stop flag of the help animations in Image1: 1 stops them
    QString Bildpfad;  // path of the picture last loaded into Image1
    // Loads a picture of the data folder into `Image1` (and sets `Bildpfad`);
    // throws a kova::RuntimeError when the file is missing or unreadable.
    void showPicture(const QString &fileName);
    // Width, depth, both heights, field width, gutter, glazing, snow zone,
    // altitude class and pane height all filled (a text of blanks counts).
    bool Eingabenkomplett() const;
    // A value that the rafter statics or the rafter choice read has changed:
    // the statics run anew when the inputs are complete, a snow load stands
    // in `Schneelast` (never on the loads of an earlier, failed computation)
    // and, in equal-pane mode, the number of fields; otherwise the rafter
    // list is emptied. So the list always belongs to the roof on screen.
    void rafterStaticsInputChanged();
    // Runs `writes`, the steps of a handler that writes several inputs of the
    // rafter statics or of the column check one after another. The statics
    // and the column check that the steps raise wait, and run once, in this
    // order, for the state the outermost such handler ends in: no list,
    // gauge or box for a state on the way. When a step fails, the statics
    // still run and the column waiting for its check shows no result.
    void recalculateOnceAfter(const std::function<void()> &writes);
    // The boxes whose typed value takes effect when it is committed, on
    // Enter or on leaving the box (`connectCommittedInputs`). While the user's
    // value is pending, what its commit computes again or forgets shows
    // "not computed": the rafter list and all that follows the rafter choice,
    // or the gutter stress and the column check. A box whose value the
    // computations read as a number (the snow load, the pitch, the rafter
    // lengths, the field division) refuses on its commit every text that is
    // no number of its range or that its readers take as different values,
    // with the common error report, and gets back the value in force, with
    // the focus.
    enum class PendingForgets { RafterList, GutterStressAndColumn };
    void connectCommittedInputs();
    bool valuePending(PendingForgets what) const;
    void Breite_Change();
    void Tiefe_Change();
    void H2_Change();
    void H1_Change();
    void Tiefegesamt_Change();
    void Feldbreite_Change();
    void Anzahlfelder_Change();
    void Check6_Click();
    void Faltanlage_LostFocus();
    void Wandli_Click();
    void Wandre_Click();
    void Bauherr_KeyPress(int &KeyAscii);
    void Strasse_KeyPress(int &KeyAscii);
    void Ort_KeyPress(int &KeyAscii);
    void Breite_KeyPress(int &KeyAscii);
    void Tiefe_KeyPress(int &KeyAscii);
    void Tiefegesamt_KeyPress(int &KeyAscii);
    void H2_KeyPress(int &KeyAscii);
    void H1_KeyPress(int &KeyAscii);
    void Anzahlfelder_KeyPress(int &KeyAscii);
    void Faltanlage_KeyPress(int &KeyAscii);
    void Feldbreite_KeyPress(int &KeyAscii);
    // Input help: the customer caption set and the label shortcuts; the help
    // animations in `Image1` while a field has the focus.
    void connectInputHelpHandlers();
    void Label26_DblClick();
    void Label18_DblClick();
    void Anzahlfelder_GotFocus();
    void Breite_GotFocus();
    void Tiefe_GotFocus();
    void H1_GotFocus();
    void H2_GotFocus();
    void Tiefegesamt_GotFocus();
    void Combo2_GotFocus();
    void Combo3_GotFocus();
    void Combo5_GotFocus();
    void Combo6_GotFocus();
    void Combo8_GotFocus();
    void Breite_LostFocus();
    void Tiefe_LostFocus();
    void H2_LostFocus();
    void Combo2_LostFocus();
    void Combo3_LostFocus();
    void Combo5_LostFocus();
    void Combo6_LostFocus();
    void Combo8_LostFocus();
    // Starts the help animation of a field (by objectName); sets `Bildstopp`
    // and clears `Image1`, which ends a looping one.
    void playHelpAnimation(QStringView field);
    void stopHelpAnimation();
    kova::input::HelpAnimationPlayer &helpAnimations();

    // --- rafter statics: line load, required inertia, admissible rafter list
    void connectRafterStaticsHandlers();
    void forcombo7();
    // The gutter and wall-rail loads of the last rafter choice; the required
    // moment of inertia of the last statics into `Bemerkung`.
    void Label7_DblClick();
    void Label20_Click();

    // --- rafter choice: section data, checks, spacing, field division

    void connectRafterChoiceHandlers();
    // The user picks a rafter: section data of rafter and gutter, stress
    // checks, gutter span and support spacing, gauges, field division,
    // column check, wall rail and fixing, caption and picture.
    void Combo7_Click();
    // Leaving the rafter list hides the caption and clears the picture.
    void Combo7_LostFocus();
    // Empties the rafter list; no rafter stays chosen.
    void emptyRafterList();
    // While no rafter is chosen (the list emptied or built anew), the rafter
    // gauges show "not computed" and the dimension caption is hidden, and so
    // do the results of the column checked with that rafter's loads: no
    // result of a rafter that is no longer chosen stays on screen. The
    // results worked out on demand are forgotten here, also for a new choice.
    void rafterResultsFollowTheChoice();
    // A rafter is chosen in `Combo7`: the loads of the rafter choice belong
    // to the inputs on screen.
    bool rafterChosen() const;
    float Stuetzweitewert = 0;   // mm, the support spacing as the rafter choice set it
    int TraegerJeSpannweite = 0; // rafters carried per gutter span

    // --- column checks

    void connectColumnHandlers();
    // The dispatch: runs the check of the column type in `ComboStütze`; a
    // text of no type runs nothing. While no rafter is chosen the check
    // judges the slenderness alone. While a typed spacing waits for Enter,
    // the gutter gauge and the column's loads and stresses show "not
    // computed"; the column's outer size and side-support distance, which
    // the spacing does not change, are still stored.
    void Stuetzenpruefung();
    // The results of the column checked last become "not computed": loads
    // and stresses 0 for every reader, `Gauge4` empty. The column type in
    // `ComboStütze` and the spacing and side-support boxes stay.
    void columnResultsNotComputed();
    void ComboStuetze_Click();
    // Shows, hides and presets the column heads `Option5`/`Option6` by the
    // rafter in `Combo7` and the column type.
    void Stuetzenkopfwahl();
    // The same rule for a rafter of the given height group (0: none).
    void applyColumnHeadRule(int heightGroup);
    void Option5_Click();
    void Option6_Click();
    void mitseitstutzen_Click();
    void Stuetzweite_Change();
    void Stuetzweite_KeyPress(int &KeyAscii);
    // The foot-bracket screw value from the snow load and the glazing; an
    // empty or non-numeric `Schneelast` throws a kova::RuntimeError and
    // leaves the value unchanged.
    void Stuetzenkorvel();
    float Lasttiefe = 0;        // mm, the depth that loaded the last checked column
    float Fusskonsolenwert = 0; // foot-bracket screw value, 0 until computed

    // --- result windows, wall-anchor check, printing

    void connectResultHandlers();
    // The side-beam choice of the edition: `Seitentraegerwahl` with
    // "EIGEN.txt", the fixed rule without. True when it set
    // `Seitentraegerartikel` (a rafter of no family leaves it as it was).
    bool Seitentraegerregel();
    // The asking side-beam choice of the in-house edition ("XXX" with
    // "YELT.txt"); true when it set `Seitentraegerartikel`.
    bool Seitentraegerwahl();
    // "WA-Befestigung prüfen": the preconditions, then the window `WA_Prüfung`.
    void Command1_Click();
    // The gauge window `Grafik`, computed anew for the chosen rafter and column.
    void Command2_Click();
    // The utilisation of the chosen rafter and column, as the gauge window
    // shows it.
    results::Utilisation utilisationOfTheChoice();
    // Result windows left open beside the main window follow a new rafter
    // choice or an emptied rafter list: the gauge window shows the choice of
    // now or nothing, the deflection overview empties.
    void resultWindowsFollowTheChoice();
    // The gauge window alone; the column check uses it, and empties the
    // deflection overview only when the column's outer width changed.
    void gaugeWindowFollowsTheChoice();
    // The results worked out only when asked for, and kept with no record:
    // the wall anchor (`Ankerlast`, `Wandmaterial`, the box `Maueranker`),
    // the side beam (`Seitentraegerartikel` and its section values), the
    // values of the deflection overview and the open 3-D view, which closes.
    // They are forgotten whenever the roof they were worked out for may be
    // gone: at every change of an input control (`watchInputs`), at every
    // emptying or rebuild of the rafter list and every rafter choice, and
    // whenever another record is shown. The printouts then leave their rows
    // out until they are asked for again.
    void forgetResultsOnDemand();
    // Every input control of the window, found from the window itself
    // (`valueControls`), forgets the results worked out on demand at every
    // change of its value, typed, chosen or written by the program; a change
    // of a control that feeds no result only lets an open 3-D view follow.
    void watchInputs();
    // The menu item "Biegung": the side beam, then the deflection overview
    // of the chosen rafter in the window `Biegung`.
    void BiegungT_Click();
    // "Fußkonsole etc." of the reduced edition ("ZELK.dla"): the follow-up
    // checks of foot plate, glass elements, glass joints, foot-bracket screws,
    // support spacing and side beam; nothing in the other editions.
    void Command5_Click();
    // The result windows while loaded (nullptr otherwise).
    QPointer<class Biegung> biegungWindow;
    QPointer<class Grafik> grafikWindow;
    QPointer<class WA_Pruefung> waPruefungWindow;

    // --- printed documents and 3-D model

    void connectDocumentHandlers();
    // The 3-D view: builds the wireframe model and shows it in a window of
    // its own beside the main window, or gives the common error report.
    void ansicht3d_Click();
    // Builds the model from the window's texts into `Werte.Raummodell`;
    // false (and the model left as it was) when they make no model.
    bool Drahtmodell_bauen();
    kova::docs::DrahtmodellEingabe drahtmodellEingabe() const;
    // An open 3-D view whose model reads a value written by the program
    // that is no input (the side-support distance) shows the model anew.
    void ansicht3dFollowsItsModel();
    QPointer<QWidget> Ansicht3DFenster; // the open 3-D view, if any
    kova::docs::DrahtmodellEingabe m_ansicht3DEingabe; // what the open view was built from
    // The printed documents. Each print command shows the print-setup dialog
    // first and prints nothing when it is cancelled; a document that cannot
    // be begun, written or completed is discarded with the common error report.
    void zdrucken_Click();
    void zuPos_Click();
    void Ladecontrol_Click();
    void Aufmass_Etikettdrucken1_Click();
    void Aufmass_Etikettdrucken2_Click();
    // The summary; true when the print-setup dialog was not cancelled.
    bool Zusammenfassung();
    // The profile overview sheet, without a dialog of its own, on the printer
    // last chosen in this run (in any printout's dialog); nothing when none
    // was chosen yet.
    void PositionsplanProfile();
    // Sets `Werte.Glasleistenlaenge` from the glazing text of `Verglasm`;
    // false (and the length left as it was) for a text outside its table.
    bool Glasleiste();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void applyLanguage(Language language);
    void applyReducedEdition();
    void readSettingsFile();
    void writeSettingsFile(const QString &line);
    void connectFrameHandlers();
    kova::MenuItem *seriesMenuItem(Series series) const;

    QString m_programFolder;
    kova::FormActivation *m_activation = nullptr;
    QPointer<Infoabout> m_about;
    bool m_ending = false;
    kova::input::HelpAnimationPlayer *m_helpAnimations = nullptr;

    // new-project reset and project records
    void connectRecordHandlers();
    void openProjectRecords();
    void runNewProjectReset(bool firstActivation);
    void reportRecordFailure(RecordAction action, const RecordStoreError &error) const;
    RecordBinding m_datensaetze{*this};
    bool m_activatedOnce = false;
    // True while the new-project reset moves the focus: the boxes it empties
    // are not checked as if the user had left them.
    bool m_resetMovesFocus = false;

    // One recalculation for a handler that writes several inputs: how many
    // such handlers run nested, and what waits for the outermost to end.
    int m_inputWritesRunning = 0;
    bool m_staticsWaiting = false;
    bool m_columnCheckWaiting = false;
};
