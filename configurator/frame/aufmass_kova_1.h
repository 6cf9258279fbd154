#pragma once
// The main window of the configurator. Its member functions carry the names of
// the window's handlers and procedures; each subsystem folder defines those
// that belong to it.
#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include "common/dialogs.h"
#include "common/form_activation.h"
#include "configurator/frame/gutter_lists.h"
#include "configurator/frame/language_sets.h"
#include "configurator/frame/main_window_controls.h"
#include "configurator/frame/module_values.h"

#include "configurator/frame/infoabout.h"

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
    int Stuetzweitewert = 0;     // mm, support spacing as the rafter choice set it
    int TraegerJeSpannweite = 0; // rafters carried per gutter span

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
    void Form_Resize() {}
    void beenden_Click();
    // The quit question; true when the window may close.
    bool Form_Unload();

    // --- settings file and series menu
    void Serienanker();
    void seriesItem_Click(Series series);
    void Dorva_Click() { seriesItem_Click(Series::Dorva); }
    void Arvoplus_Click() { seriesItem_Click(Series::Arvoplus); }
    void Arvo_Click() { seriesItem_Click(Series::Arvo); }
    void Brenu_Click() { seriesItem_Click(Series::Brenu); }
    void fenlo_Click() { seriesItem_Click(Series::fenlo); }
    void Cilma_Click() { seriesItem_Click(Series::Cilma); }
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

    // --- roof geometry and loads
    void connectRecalculationHandlers();
    void Winkel();
    void trlaenge();
    void Belastung();

    // --- gutter, glazing and roof options
    void connectGutterHandlers();
    void forcombo2();
    void Krag_Click();

    // --- input rules and navigation
    void connectTooltipHandlers();

    // --- rafter statics and column checks
    void forcombo7();
    void Stuetzenpruefung();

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
};
