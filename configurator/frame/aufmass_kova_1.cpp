#include "configurator/frame/aufmass_kova_1.h"

#include <QCloseEvent>
#include <QDate>

#include "common/commands.h"
#include "common/data_folder.h"
#include "common/error_report.h"
#include "common/numbers.h"
#include "common/program_end.h"
#include "common/window_centring.h"
#include "configurator/frame/infoabout.h"
#include "configurator/frame/named_controls.h"
#include "configurator/frame/series_menu.h"
#include "configurator/results/biegung.h"
#include "configurator/results/grafik.h"
#include "configurator/results/wa_pruefung.h"

namespace {

// What the reduced edition hides at start-up, in this order.
constexpr const char16_t *reducedEditionHidden[] = {
    u"Data1", u"Stahlunterkonstruktion", u"Rinnemit", u"Wandli", u"Wandre", u"Label34", u"Frame2", u"Check6",
};
constexpr const char16_t *reducedEditionHiddenAfterCommand5[] = {
    u"Bemerkung", u"Label25", u"Datensatz", u"Krag", u"Feldteilung", u"Faltanlage", u"Label47", u"Serie",
    u"formular", u"tervalind", u"Fernwartung", u"skrechner", u"Bestellformular", u"matladen",
    u"bestellscheinladen", u"Beschichterformular", u"fertigungladen", u"Bauherr", u"Stra\u00DFe", u"Ort",
    u"Label37", u"Label38", u"Label39",
};

} // namespace

Aufmass_Kova_1::Aufmass_Kova_1(const QString &programFolder, QWidget *parent)
    : QMainWindow(parent), m_programFolder(programFolder)
{
    setObjectName(QStringLiteral("Aufma\u00DF_Kova_1"));
    setWindowTitle(storedWindowCaption());
    Datensatztabelle = QString::fromUtf16(storedRecordTable);
    for (int k = 0; k < messageCount; ++k)
        Meldungen << QString();
    buildControls(this);
    connectFrameHandlers();
    connectRecordHandlers();
    connectRecalculationHandlers();
    connectGutterHandlers();
    connectTooltipHandlers();
    connectInputHelpHandlers();
    connectRafterStaticsHandlers();
    connectRafterChoiceHandlers();
    connectColumnHandlers();
    connectResultHandlers();
    connectDocumentHandlers();
    connectCommittedInputs();
    watchInputs();
    m_activation = new kova::FormActivation(this);
    m_activation->onActivate = [this] { Form_Activate(); };
    kova::FocusTracker::install();
    Form_Load();
}

// The windows that the main window opens are top-level windows of their own,
// without a parent; the main window owns them and deletes those still loaded.
Aufmass_Kova_1::~Aufmass_Kova_1()
{
    delete m_about;
    delete biegungWindow;
    delete grafikWindow;
    delete waPruefungWindow;
    delete Ansicht3DFenster;
}

QString Aufmass_Kova_1::meldung(int k) const { return Meldungen.value(k); }

bool Aufmass_Kova_1::marker(const QString &name) const { return kova::isMarkerPresent(Basispfad, name); }

QString Aufmass_Kova_1::dataPath(const QString &name) const { return kova::pathIn(Basispfad, name); }

void Aufmass_Kova_1::fehlerbericht() const { kova::commonErrorReport(meldung(5), meldung(46)); }

void Aufmass_Kova_1::connectFrameHandlers()
{
    beenden->onClick = [this] { beenden_Click(); };
    about->onClick = [this] { about_Click(); };
    Fernwartung->onClick = [this] { Fernwartung_Click(); };
    Krag->onClick = [this] { Krag_Click(); };
    for (const SeriesItem &item : seriesItems()) {
        const Series series = item.series;
        seriesMenuItem(series)->onClick = [this, series] {
            if (series == Series::Eltrun)
                Eltrun_Click();
            else
                seriesItem_Click(series);
        };
    }
}

// Start-up: prepares the whole program before the window is first shown.
// No write here raises a handler of the window.
void Aufmass_Kova_1::Form_Load()
{
    Datum->setText(kova::formatShortDate(QDate::currentDate()));
    // The window opens at its layout's natural size, within the screen's free
    // area with its frame, centred there.
    kova::fitAndCentreOnScreen(this, [this] { return naturalWindowSize(this); });
    // Rows that appear later (gutter options, the stored-record panel) make
    // the window grow with the form, as far as the screen allows.
    kova::growWithContent(this, formWidget, [this] { return naturalWindowSize(this); });
    Basispfad = kova::dataFolderOf(m_programFolder).value_or(QString());
    Datenbankdatei = dataPath(QStringLiteral("1Kunden.db"));
    Dialogordner = Basispfad;
    tervalind->setMenuVisible(marker(QStringLiteral("EIGEN.txt")));
    readSettingsFile();
    if (marker(QStringLiteral("DEU.txt"))) {
        skrechner->setVisible(true);
        applyLanguage(Language::German);
    }
    if (marker(QStringLiteral("POL.txt")))
        applyLanguage(Language::Polish);
    if (marker(QStringLiteral("NL.txt")))
        applyLanguage(Language::Dutch);
    if (marker(QStringLiteral("ZELK.dla")))
        applyReducedEdition();
    // No rafter is chosen yet: its gauges have nothing to show.
    rafterResultsFollowTheChoice();
}

void Aufmass_Kova_1::applyLanguage(Language language)
{
    if (language != Language::Dutch)
        setWindowTitle(storedWindowCaption());
    const NamedControls controls(this);
    for (const CaptionRow &row : captionRows()) {
        if (const auto caption = captionIn(row, language))
            setCaptionOf(controls.find(QString::fromUtf16(row.control)), *caption);
    }
    Datensatztabelle = recordTableOf(language);
    if (language != Language::Dutch)
        Meldungen = messagesOf(language);
}

void Aufmass_Kova_1::applyReducedEdition()
{
    for (const char16_t *name : reducedEditionHidden)
        setShownOf(this, QString::fromUtf16(name), false);
    Command5->setCaption(QStringLiteral("Fu\u00DFkonsole etc."));
    for (const char16_t *name : reducedEditionHiddenAfterCommand5)
        setShownOf(this, QString::fromUtf16(name), false);
}

void Aufmass_Kova_1::beenden_Click()
{
    m_ending = true;
    kova::endProgram();
}

bool Aufmass_Kova_1::Form_Unload()
{
    const kova::Answer answer =
        kova::dialogs().messageBox({meldung(4), QString(), kova::Buttons::YesNo, kova::Icon::Warning, 0});
    return answer == kova::Answer::Yes;
}

void Aufmass_Kova_1::closeEvent(QCloseEvent *event)
{
    if (m_ending) {
        event->accept();
        return;
    }
    // Closing is a command: a value waiting in a box is committed first, and
    // a value refused keeps the window open without the question.
    bool close = false;
    kova::raiseCommand([&] { close = Form_Unload(); });
    if (!close) {
        event->ignore();
        return;
    }
    m_ending = true;
    event->accept();
    kova::endProgram();
}
