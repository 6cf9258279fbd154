// The main window as stored: every control, menu and menu item by its exact
// name and class, with its stored caption, list items, visibility, enabled
// state and typing limit; the option groups; the record navigator; and the
// layout at 1280 x 800.
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLocale>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QtTest>
#include <memory>
#include <optional>
#include <vector>

#include "configurator/frame/main_window_controls.h"
#include "support/layout_faults.h"

namespace {

enum Kind {
    TextBox,
    ListBox,
    CheckBox,
    Option,
    Label,
    Frame,
    Button,
    Picture,
    Gauge,
    Menu,
    Item,
    Separator,
    Timer,
    Navigator,
    Line
};

struct Stored {
    QString name;
    Kind kind;
    QString caption; // caption, or the text of a text box
    bool hidden = false;
    bool enabled = true;
};

// The inventory of the main window as stored.
std::vector<Stored> inventory()
{
    std::vector<Stored> v;
    const auto add = [&v](const QString &name, Kind kind, const QString &caption = {}, bool hidden = false) {
        v.push_back({name, kind, caption, hidden, true});
    };
    const auto hidden = [&](const QString &name, Kind kind, const QString &caption = {}) {
        add(name, kind, caption, true);
    };

    // menus and menu items
    add("Datei", Menu, "Datei");
    hidden("neu", Item, "Neu");
    add("Trennstrich1", Separator);
    add("zdrucken", Item, "Zusammenfassung drucken");
    add("zuPos", Item, "Zusammenfassung+Profilübersicht");
    add("Bestellformular", Item, "Bestellschein");
    add("matladen", Item, "Materialliste laden");
    add("bestellscheinladen", Item, "Bestellschein laden");
    add("Beschichterformular", Item, "Beschichterformular laden");
    add("fertigungladen", Item, "Fertigungsauftrag laden");
    add("Trennstrich2", Separator);
    add("beenden", Item, "Beenden");
    add("Datensatz", Menu, "Datensatz");
    add("neu1", Item, "Neu");
    v.push_back({"speichern", Item, "Speichern", false, false});
    add("laden", Item, "Laden");
    add("löschen", Item, "Löschen");
    add("Serie", Menu, "Serie");
    add("Dorva", Item, "Serie Dorva hochisoliertes Dachsystem für beheizte Wintergärten");
    add("Arvoplus", Item, "Serie Arvoplus für beheizte Wintergärten");
    add("Arvo", Item, "Serie Arvo für beheizte Wintergärten");
    add("Brenu", Item, "SerieBrenu isoliertes Dachsystem");
    add("fenlo", Item, "Fenlo isoliertes Dachsystem für Premium-Sommergarten");
    add("Cilma", Item, "Serie Cilma für ungedämmte Überdachungen");
    hidden("Flachdach", Item, "Flachdach");
    add("Eltrun", Item, "Verlegesystem für Holz- / Stahlunterkonstruktionen");
    add("formular", Menu, "Formular");
    v.push_back({"ansicht3d", Item, "3 - D Ansicht", false, false});
    add("Info", Menu, "Info");
    add("about", Item, "Über...");
    add("Fernwartung", Item, "Fernwartungssitzung");
    hidden("skrechner", Item, "Höhenrechner");
    add("BiegungT", Item, "Biegung");
    hidden("tervalind", Menu, "Tervalind");
    add("laufkartenformular", Item, "Laufkartenformular");
    add("Ladecontrol", Item, "Ladekontrolle");
    add("Uwert", Item, "U-Wert");
    add("elementdrucken", Item, "Elementformulare drucken");
    hidden("IxDreieckselement", Item, "Ix f. Seitenanlage");
    add("Ix_Rinne", Item, "Ix für Faltanlage bestimmen");
    add("Aufmaß_Etikettdrucken1", Item, "1. Blatt Etikettendrucken");
    add("Aufmaß_Etikettdrucken2", Item, "2. Blatt Etikettendrucken");

    // customer block
    add("Label37", Label, "Kunde");
    add("Label38", Label, "Kommission");
    add("Label39", Label, "Angebot / Auftrag");
    hidden("Label14", Label, "Bauherr");
    hidden("Label15", Label, "Straße");
    hidden("Label16", Label, "PLZ Ort");
    add("Bauherr", TextBox);
    add("Straße", TextBox);
    add("Ort", TextBox);
    add("Label24", Label, "Datum");
    add("Datum", TextBox);

    // dimensions and geometry
    add("Label1", Label, "Breite");
    add("Breite", TextBox);
    add("Label2", Label, "Tiefe");
    add("Tiefe", TextBox);
    hidden("Label41", Label, "Tiefe gesamt");
    hidden("Tiefegesamt", TextBox);
    add("Label3", Label, "Höhe Wandanschluß");
    add("H2", TextBox);
    add("Label4", Label, "Höhe Rinne");
    add("H1", TextBox);
    add("Label23", Label, "Anzahl Felder");
    add("Anzahlfelder", TextBox);
    add("Label5", Label, "Feldbreite");
    hidden("Feldbreite", TextBox);
    add("Feldteilung1", TextBox);
    hidden("Feldteilung2", TextBox);
    add("Feldteilung", CheckBox, "");
    add("Wandli", CheckBox, "");
    add("Label34", Label, "links Wandanschluß rechts");
    add("Wandre", CheckBox, "");
    add("Label6", Label, "Neigungswinkel");
    add("Neigungswinkel", TextBox);
    add("Label11", Label, "Länge Träger");
    hidden("Label35", Label, "Länge Träger innen");
    add("trägerlänge", TextBox);
    hidden("Trägerlängegesamt", TextBox);
    hidden("Label36", Label, "Länge Träger außen");
    hidden("trägerlängeaußen", TextBox);
    add("Label48", Label, "alle Maße in mm");

    // gutter and options
    add("Label7", Label, "Rinne");
    add("Combo1", ListBox);
    hidden("Rinnemit", Frame, "Trägeraufnahme");
    hidden("Option1", Option, "763531");
    hidden("Option2", Option, "763540");
    hidden("Rinnenzusatz", CheckBox, "mit 749538");
    hidden("Rinnenzusatz1", CheckBox, "mit 749539");
    hidden("Rinnenzusatz2", CheckBox, "mit 800162");
    add("Krag", CheckBox, "Krag");
    add("Stahlunterkonstruktion", CheckBox, "Stahlunterkonstruktion");
    hidden("Hausanschluß", CheckBox, "Verbindung zum Haus");
    hidden("Wandrinne", CheckBox, "Rinne auf Wand");
    add("Elementecheck", CheckBox, "Elemente");
    add("Check6", CheckBox, "angehängte Faltanlage");
    hidden("Faltanlage", TextBox, "0");
    hidden("Label47", Label, "mm Glas");

    // glazing and loads
    add("Label13", Label, "Scheibenhöhe");
    add("Combo6", ListBox);
    add("Label8", Label, "Verglasung");
    add("Combo2", ListBox);
    hidden("Label10", Label, "Verglasung mit SZR");
    hidden("Combo4", ListBox);
    add("Label9", Label, "Schneelastzone");
    add("Combo3", ListBox);
    add("Label12", Label, "Geländehöhe über NN");
    add("Combo5", ListBox);
    add("Label42", Label, "Windzone");
    add("Combo8", ListBox);
    add("Label19", Label, "Schneelast Dach");
    add("Schneelast", TextBox);
    add("Frame1", Frame, "mit Schneeanhäufung");
    add("Option3", Option, "Wintergarten an Giebelseite");
    add("Option4", Option, "Wintergarten unter Dachflächenseite");
    hidden("Option7", Option, "Wintergarten an Giebelseite mit Balkon");

    // wall rail and anchors
    add("Label17", Label, "Wandschiene");
    add("Label18", Label, "Ankerbel. (kN)");
    add("Maueranker", TextBox);
    hidden("Label22", Label, "Abst. Befest.-Punkte");
    hidden("Befestigungspunkt", TextBox);
    hidden("Label40", Label, "Wandschiene");
    hidden("Wandschiene", TextBox);
    add("Command1", Button, "WA-Befestigung prüfen");

    // rafter and column
    add("Label20", Label, "Trägerwahl");
    add("Combo7", ListBox);
    add("Label43", Label, "Spannung Träger");
    add("Gauge1", Gauge);
    add("Label44", Label, "Spannung Rinne");
    add("Gauge2", Gauge);
    add("Label45", Label, "88 N/mm2");
    add("Label46", Label, "I erf Träger (%)");
    add("Gauge3", Gauge);
    add("Label21", Label, "Stützweite");
    add("Stützweite", TextBox);
    add("ComboStütze", ListBox);
    add("Label57", Label, "Stütze 60/60/4");
    add("Gauge4", Gauge);
    add("Line5", Line);
    hidden("Frame2", Frame, "");
    hidden("Option5", Option, "777505");
    hidden("Option6", Option, "777525");
    add("Command2", Button, ""); // the gauge picture in place of a symbol-font glyph
    add("Command5", Button, "weiter...");

    // picture area and stored-record panel
    add("Image1", Picture);
    hidden("Label60", Label, "");
    hidden("Label32", Label, "Rinne");
    hidden("Rinne", TextBox);
    hidden("Label27", Label, "Scheibenhöhe");
    hidden("Scheibenhöhe", TextBox);
    hidden("Label31", Label, "Verglasung o SZR");
    hidden("Verglaso", TextBox);
    hidden("Label29", Label, "Verglasung m SZR");
    hidden("Verglasm", TextBox);
    hidden("Label30", Label, "Schneelastzone");
    hidden("Schneelastzone", TextBox);
    hidden("Label28", Label, "Gebäudehöhe");
    hidden("Gebäudehöhe", TextBox);
    hidden("Label26", Label, "Träger");
    hidden("Träger", TextBox);
    hidden("Label33", Label, "Datum");
    hidden("Datum1", TextBox);
    hidden("Data1", Navigator);

    // remarks
    add("Label25", Label, "Bemerkung");
    add("Bemerkung", TextBox);

    // record fields never shown
    hidden("Windzone", TextBox);
    hidden("seitlichestützen", TextBox);
    hidden("mitseitstutzen", CheckBox, "mit seitl. Stützen");
    hidden("Check1", CheckBox, "Scheiben quer");
    hidden("Check2", CheckBox, "");
    hidden("Check3", CheckBox, "");
    hidden("Check4", CheckBox, "");
    hidden("Check5", CheckBox, "");

    // tooltip box, timer and the summary's background picture
    hidden("TxtToolTip", TextBox);
    v.push_back({"Timer1", Timer, {}, false, false}); // waits for a mouse move over a caption
    hidden("Picture7", Picture);
    return v;
}

bool hasKind(QObject *o, Kind kind)
{
    switch (kind) {
    case TextBox: return qobject_cast<kova::TextBox *>(o);
    case ListBox: return qobject_cast<kova::ListBox *>(o);
    case CheckBox: return qobject_cast<kova::CheckBox *>(o);
    case Option: return qobject_cast<kova::OptionButton *>(o);
    case Label: return qobject_cast<kova::Label *>(o);
    case Frame: return qobject_cast<kova::Frame *>(o);
    case Button: return qobject_cast<kova::CommandButton *>(o);
    case Picture: return qobject_cast<kova::PictureArea *>(o);
    case Gauge: return qobject_cast<kova::Gauge *>(o);
    case Menu: return qobject_cast<kova::Menu *>(o);
    case Item: return qobject_cast<kova::MenuItem *>(o);
    case Separator: {
        auto *a = qobject_cast<QAction *>(o);
        return a && a->isSeparator();
    }
    case Timer: return qobject_cast<kova::Timer *>(o);
    case Navigator: return qobject_cast<RecordNavigator *>(o);
    case Line: {
        auto *f = qobject_cast<QFrame *>(o);
        return f && f->frameShape() == QFrame::VLine;
    }
    }
    return false;
}

std::optional<QString> captionOf(QObject *o)
{
    if (auto *w = qobject_cast<kova::Label *>(o))
        return w->text();
    if (auto *w = qobject_cast<kova::Frame *>(o))
        return w->title();
    if (auto *w = qobject_cast<QAbstractButton *>(o))
        return w->text();
    if (auto *w = qobject_cast<kova::TextBox *>(o))
        return w->text();
    if (auto *w = qobject_cast<QMenu *>(o))
        return w->title();
    if (auto *w = qobject_cast<QAction *>(o))
        return w->isSeparator() ? std::optional<QString>() : w->text();
    return std::nullopt;
}

bool isHiddenAsStored(QObject *o)
{
    if (auto *menu = qobject_cast<QMenu *>(o))
        return !menu->menuAction()->isVisible();
    if (auto *action = qobject_cast<QAction *>(o))
        return !action->isVisible();
    if (auto *widget = qobject_cast<QWidget *>(o))
        return widget->isHidden();
    return false;
}

bool isEnabledAsStored(QObject *o)
{
    if (auto *menu = qobject_cast<QMenu *>(o))
        return menu->menuAction()->isEnabled();
    if (auto *action = qobject_cast<QAction *>(o))
        return action->isEnabled();
    if (auto *widget = qobject_cast<QWidget *>(o))
        return widget->isEnabled();
    if (auto *timer = qobject_cast<kova::Timer *>(o))
        return timer->isEnabled();
    return true;
}

// A main window with its controls built.
struct Built {
    QMainWindow window;
    MainWindowControls c;
    Built() { c.buildControls(&window); }
};

void saveShot(QMainWindow &window, const QString &suffix)
{
    const QString path = qEnvironmentVariable("KOVA_MAIN_WINDOW_SHOT");
    if (path.isEmpty())
        return;
    QString file = path;
    if (!suffix.isEmpty())
        file.insert(file.lastIndexOf(QLatin1Char('.')), suffix);
    window.grab().save(file);
}

} // namespace

class TestMainWindowControls : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void storedControls_data();
    void storedControls();
    void noControlOutsideTheInventory();
    void membersAreTheNamedControls();

    void storedListItems_data();
    void storedListItems();
    void typingLimits_data();
    void typingLimits();
    void tooltipBoxAndTimer();

    void menuBarOrder();
    void menuItemOrder_data();
    void menuItemOrder();

    void beamSeatAndColumnHeadAreSeparateGroups();
    void driftOptionsFormTheirOwnGroupInFrame1();
    void optionsOverFramesStayWhenTheFramesAreHidden();

    void tabOrderFollowsTheInputChain();
    void tabOrderGoesOnInVisualOrder();
    void storedRecordPanelInShowingOrder();

    void layoutIsOrderlyAt1280x800();
    void browsingLayoutIsOrderlyAt1280x800();
    void everythingTheHandlersShowFitsAt1280x800();
    void limitMarkStaysOnTheBar();

    void navigatorButtonsRaiseTheirHandlers_data();
    void navigatorButtonsRaiseTheirHandlers();
    void navigatorHandlerErrorEndsAtTheEventBoundary();

private:
    std::unique_ptr<Built> m_built;
};

void TestMainWindowControls::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    m_built = std::make_unique<Built>();
}

void TestMainWindowControls::storedControls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<bool>("enabled");
    for (const Stored &s : inventory())
        QTest::newRow(qPrintable(s.name)) << s.name << int(s.kind) << s.caption << s.hidden << s.enabled;
}

void TestMainWindowControls::storedControls()
{
    QFETCH(QString, name);
    QFETCH(int, kind);
    QFETCH(QString, caption);
    QFETCH(bool, hidden);
    QFETCH(bool, enabled);

    const QList<QObject *> found = m_built->window.findChildren<QObject *>(name);
    QCOMPARE(found.size(), 1);
    QObject *o = found.first();
    QVERIFY2(hasKind(o, Kind(kind)), qPrintable(QStringLiteral("%1 is a %2").arg(name, o->metaObject()->className())));
    if (const auto stored = captionOf(o))
        QCOMPARE(*stored, caption);
    QCOMPARE(isHiddenAsStored(o), hidden);
    // A hidden menu or menu item reports itself disabled; its own enabled
    // state shows once it is visible.
    auto *action = qobject_cast<QMenu *>(o) ? static_cast<QMenu *>(o)->menuAction() : qobject_cast<QAction *>(o);
    if (action && hidden) {
        action->setVisible(true);
        QCOMPARE(action->isEnabled(), enabled);
        action->setVisible(false);
    } else {
        QCOMPARE(isEnabledAsStored(o), enabled);
    }
}

void TestMainWindowControls::noControlOutsideTheInventory()
{
    QSet<QString> expected;
    for (const Stored &s : inventory())
        expected << s.name;
    QSet<QString> built;
    for (QWidget *w : controlWidgets(&m_built->window))
        built << w->objectName();
    for (auto *menu : m_built->window.findChildren<kova::Menu *>())
        built << menu->objectName();
    for (auto *item : m_built->window.findChildren<QAction *>()) {
        if (qobject_cast<kova::MenuItem *>(item) || item->isSeparator())
            built << item->objectName();
    }
    for (auto *timer : m_built->window.findChildren<kova::Timer *>())
        built << timer->objectName();
    built << QStringLiteral("Line5");
    QCOMPARE(built - expected, QSet<QString>());
    QCOMPARE(expected - built, QSet<QString>());
}

void TestMainWindowControls::membersAreTheNamedControls()
{
    const MainWindowControls &c = m_built->c;
    QMainWindow &w = m_built->window;
    const std::vector<std::pair<QObject *, const char *>> members = {
        {c.Strasse, "Straße"},
        {c.ComboStuetze, "ComboStütze"},
        {c.loeschen, "löschen"},
        {c.Aufmass_Etikettdrucken1, "Aufmaß_Etikettdrucken1"},
        {c.Aufmass_Etikettdrucken2, "Aufmaß_Etikettdrucken2"},
        {c.Stuetzweite, "Stützweite"},
        {c.traegerlaenge, "trägerlänge"},
        {c.Traegerlaengegesamt, "Trägerlängegesamt"},
        {c.traegerlaengeaussen, "trägerlängeaußen"},
        {c.seitlichestuetzen, "seitlichestützen"},
        {c.Gebaeudehoehe, "Gebäudehöhe"},
        {c.Scheibenhoehe, "Scheibenhöhe"},
        {c.Traeger, "Träger"},
        {c.Hausanschluss, "Hausanschluß"},
        {c.Flachdach, "Flachdach"},
        {c.Eltrun, "Eltrun"},
        {c.Dorva, "Dorva"},
        {c.Trennstrich2, "Trennstrich2"},
        {c.Line5, "Line5"},
        {c.Timer1, "Timer1"},
        {c.Data1, "Data1"},
        {c.Label60, "Label60"},
        {c.Gauge4, "Gauge4"},
    };
    for (const auto &[member, name] : members) {
        QVERIFY2(member, name);
        QCOMPARE(member, w.findChild<QObject *>(QString::fromUtf8(name)));
    }
    QCOMPARE(c.beamSeatOptions->parent(), static_cast<QObject *>(&w));
    QCOMPARE(c.columnHeadOptions->parent(), static_cast<QObject *>(&w));
}

void TestMainWindowControls::storedListItems_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("gutters") << "Combo1"
                             << QStringList{"749537",
                                            "749540",
                                            "749540 m.V. 3mm",
                                            "749541",
                                            "749541 m.V. 3mm",
                                            "749537 m.V. 3mm",
                                            "749537 m.V. 5mm",
                                            "749537 m.V. 6mm",
                                            "749537 m.V. 8mm",
                                            "749537 m.V. 10mm",
                                            "777804",
                                            "777804 m.V. 3mm",
                                            "777804 m.V. 20mm",
                                            "777865",
                                            "777839",
                                            "777839 m.V. 3mm",
                                            "777839 m.V. 4mm",
                                            "777839 m.V. 100 x 30",
                                            "777839 m.V. 4mm + 120x60x4"};
    QTest::newRow("glazings") << "Combo2"
                              << QStringList{"7 mm",  "8 mm",  "10 mm", "11 mm", "12 mm",
                                             "13 mm", "14 mm", "15 mm", "16 mm", "17 mm",
                                             "18 mm", "19 mm", "20 mm", "21 mm", "22 mm",
                                             "23 mm", "24 mm", "25 mm", "26 mm", "27 mm",
                                             "Stegplatte 16 mm", "Stegplatte 25 mm", "Stegplatte 32 mm"};
    QTest::newRow("snow zones") << "Combo3"
                                << QStringList{"Schneelastzone 1", "Schneelastzone 1a", "Schneelastzone 2",
                                               "Schneelastzone 2a", "Schneelastzone 3"};
    QTest::newRow("glass thickness") << "Combo4" << QStringList{};
    QTest::newRow("altitude classes") << "Combo5" << QStringList{};
    QTest::newRow("pane heights") << "Combo6"
                                  << QStringList{"1000 - 1500 mm", "1501 - 2000 mm", "2001 - 2500 mm",
                                                 "2501 - 3000 mm"};
    QTest::newRow("rafters") << "Combo7" << QStringList{};
    QTest::newRow("wind zones") << "Combo8" << QStringList{};
    QTest::newRow("column types") << "ComboStütze" << QStringList{};
}

void TestMainWindowControls::storedListItems()
{
    QFETCH(QString, name);
    QFETCH(QStringList, items);
    auto *list = m_built->window.findChild<kova::ListBox *>(name);
    QVERIFY(list);
    QCOMPARE(list->items(), items);
    // As stored no item is chosen.
    QCOMPARE(list->listIndex(), -1);
    QCOMPARE(list->text(), QString());
}

void TestMainWindowControls::typingLimits_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("limit");
    const std::pair<const char *, int> limits[] = {
        {"Bauherr", 19},     {"Straße", 19},      {"Ort", 25},          {"Breite", 5},
        {"Tiefe", 0},        {"H2", 4},           {"H1", 4},            {"Tiefegesamt", 0},
        {"Anzahlfelder", 2}, {"Feldbreite", 5},   {"Feldteilung1", 5},  {"Feldteilung2", 5},
        {"Faltanlage", 2},   {"Stützweite", 4},   {"Bemerkung", 190},
        {"Datum", 0},        {"Neigungswinkel", 0}, {"Schneelast", 0},
    };
    for (const auto &[name, limit] : limits)
        QTest::newRow(name) << QString::fromUtf8(name) << limit;
}

void TestMainWindowControls::typingLimits()
{
    QFETCH(QString, name);
    QFETCH(int, limit);
    Built b;
    auto *box = b.window.findChild<kova::TextBox *>(name);
    QVERIFY(box);
    QCOMPARE(box->typingLimit(), limit);
    // The limit stops typing, never a write of the program.
    b.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b.window));
    box->show();
    box->setText(QString());
    QTest::keyClicks(box, QString(limit + 3, QLatin1Char('7')));
    QCOMPARE(int(box->text().size()), limit == 0 ? limit + 3 : limit);
    const QString longer(250, QLatin1Char('8'));
    box->setText(longer);
    QCOMPARE(box->text(), longer);
}

void TestMainWindowControls::tooltipBoxAndTimer()
{
    const MainWindowControls &c = m_built->c;
    QCOMPARE(c.Timer1->interval(), 1000);
    QVERIFY(!c.Timer1->isEnabled());
    QVERIFY(c.TxtToolTip->isHidden());
    QCOMPARE(c.TxtToolTip->backColor(), QColor(255, 255, 192));
    // The box floats over the form, where its handlers put it.
    QCOMPARE(c.TxtToolTip->parentWidget(), &m_built->window);
    QVERIFY(c.TxtToolTip->isLocked()); // only the tooltip requests write it
    QCOMPARE(c.TxtToolTip->geometry(), QRect(5040 / 15, 600 / 15, 1215 / 15, 285 / 15));
}

void TestMainWindowControls::menuBarOrder()
{
    QStringList menus;
    for (QAction *a : m_built->window.menuBar()->actions())
        menus << (a->menu() ? a->menu()->objectName() : a->objectName());
    QCOMPARE(menus, (QStringList{"Datei", "Datensatz", "Serie", "formular", "Info", "tervalind"}));
}

void TestMainWindowControls::menuItemOrder_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("Datei") << "Datei"
                           << QStringList{"neu",          "Trennstrich1",       "zdrucken",
                                          "zuPos",        "Bestellformular",    "matladen",
                                          "bestellscheinladen", "Beschichterformular", "fertigungladen",
                                          "Trennstrich2", "beenden"};
    QTest::newRow("Datensatz") << "Datensatz" << QStringList{"neu1", "speichern", "laden", "löschen"};
    QTest::newRow("Serie") << "Serie"
                           << QStringList{"Dorva", "Arvoplus", "Arvo", "Brenu", "fenlo", "Cilma", "Flachdach",
                                          "Eltrun"};
    QTest::newRow("formular") << "formular" << QStringList{"ansicht3d"};
    QTest::newRow("Info") << "Info" << QStringList{"about", "Fernwartung", "skrechner", "BiegungT"};
    QTest::newRow("tervalind") << "tervalind"
                               << QStringList{"laufkartenformular",     "Ladecontrol",          "Uwert",
                                              "elementdrucken",         "IxDreieckselement",    "Ix_Rinne",
                                              "Aufmaß_Etikettdrucken1", "Aufmaß_Etikettdrucken2"};
}

void TestMainWindowControls::menuItemOrder()
{
    QFETCH(QString, menu);
    QFETCH(QStringList, items);
    auto *m = m_built->window.findChild<kova::Menu *>(menu);
    QVERIFY(m);
    QStringList actual;
    for (QAction *a : m->actions())
        actual << a->objectName();
    QCOMPARE(actual, items);
    // No series item is ticked as stored, and ticking one raises nothing.
    for (QAction *a : m->actions())
        QVERIFY(!a->isChecked());
}

void TestMainWindowControls::beamSeatAndColumnHeadAreSeparateGroups()
{
    Built b;
    MainWindowControls &c = b.c;
    QButtonGroup *seat = c.Option1->group();
    QButtonGroup *head = c.Option5->group();
    QVERIFY(seat && head && seat != head);
    QVERIFY(seat->exclusive() && head->exclusive());
    QCOMPARE(c.Option2->group(), seat);
    QCOMPARE(c.Option6->group(), head);
    QCOMPARE(seat, static_cast<QButtonGroup *>(c.beamSeatOptions));
    QCOMPARE(head, static_cast<QButtonGroup *>(c.columnHeadOptions));

    int seatClicks = 0;
    c.Option1->onClick = [&] { ++seatClicks; };
    c.Option1->setValue(true);
    QCOMPARE(seatClicks, 1);
    // Choosing a column head leaves the beam seat as it is.
    c.Option5->setValue(true);
    QVERIFY(c.Option1->value());
    c.Option6->setValue(true);
    QVERIFY(!c.Option5->value());
    QVERIFY(c.Option1->value());
    c.Option2->setValue(true);
    QVERIFY(!c.Option1->value());
    QVERIFY(c.Option6->value());
    QCOMPARE(seatClicks, 1);
}

void TestMainWindowControls::driftOptionsFormTheirOwnGroupInFrame1()
{
    Built b;
    MainWindowControls &c = b.c;
    QButtonGroup *group = c.Option3->group();
    QVERIFY(group);
    QVERIFY(group->exclusive());
    QCOMPARE(c.Option4->group(), group);
    QCOMPARE(c.Option7->group(), group);
    QCOMPARE(group->buttons().size(), 3);
    QVERIFY(group != c.Option1->group());
    for (kova::OptionButton *o : {c.Option3, c.Option4, c.Option7})
        QCOMPARE(o->parentWidget(), static_cast<QWidget *>(c.Frame1));

    c.Option2->setValue(true);
    c.Option3->setValue(true);
    c.Option4->setValue(true);
    QVERIFY(!c.Option3->value());
    QVERIFY(c.Option4->value());
    QVERIFY(c.Option2->value()); // the other group is untouched
    c.Option4->setValue(false);  // a drift situation can be cleared again
    QVERIFY(!c.Option3->value() && !c.Option4->value() && !c.Option7->value());
}

void TestMainWindowControls::optionsOverFramesStayWhenTheFramesAreHidden()
{
    Built b;
    MainWindowControls &c = b.c;
    b.window.resize(1280, 800);
    b.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b.window));
    QWidget *form = b.window.centralWidget();
    for (kova::OptionButton *o : {c.Option1, c.Option2, c.Option5, c.Option6})
        QVERIFY(!c.Rinnemit->isAncestorOf(o) && !c.Frame2->isAncestorOf(o));

    // Shown together, the options lie within their frame ...
    const auto rectOf = [form](QWidget *w) { return QRect(w->mapTo(form, QPoint(0, 0)), w->size()); };
    for (auto [frame, options] : {std::pair{c.Rinnemit, std::pair{c.Option1, c.Option2}},
                                  std::pair{c.Frame2, std::pair{c.Option5, c.Option6}}}) {
        frame->show();
        options.first->show();
        options.second->show();
        QApplication::processEvents();
        QVERIFY(rectOf(frame).contains(rectOf(options.first)));
        QVERIFY(rectOf(frame).contains(rectOf(options.second)));
        // ... and hiding the frame leaves them shown.
        frame->hide();
        QApplication::processEvents();
        QVERIFY(options.first->isVisible());
        QVERIFY(options.second->isVisible());
    }
    const QStringList faults = layoutFaults(b.window);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestMainWindowControls::tabOrderFollowsTheInputChain()
{
    const MainWindowControls &c = m_built->c;
    const QList<QWidget *> chain = {c.Bauherr, c.Strasse, c.Ort,          c.Breite, c.Tiefe,  c.Tiefegesamt,
                                    c.H2,      c.H1,      c.Anzahlfelder, c.Combo1, c.Combo6, c.Combo2,
                                    c.Combo3,  c.Combo5,  c.Combo8,       c.Combo7};
    for (int i = 0; i + 1 < chain.size(); ++i)
        QCOMPARE(chain[i]->nextInFocusChain(), chain[i + 1]);
}

// After the input chain the Tab key visits the other controls in the order
// the window shows them: the customer row, then the columns from left to
// right, each from top to bottom (a row from left to right), the remarks last.
void TestMainWindowControls::tabOrderGoesOnInVisualOrder()
{
    Built b;
    MainWindowControls &c = b.c;
    b.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b.window));
    // What the handlers show besides the stored window.
    for (QWidget *w : std::initializer_list<QWidget *>{
             c.Rinnemit, c.Option1, c.Option2, c.Rinnenzusatz, c.Rinnenzusatz1, c.Rinnenzusatz2, c.Label36,
             c.traegerlaengeaussen, c.Faltanlage, c.Feldteilung2, c.Frame2, c.Option5, c.Option6})
        w->show();
    QApplication::processEvents();
    QWidget *form = formOf(b.window);
    const int columnsTop = c.Breite->mapTo(form, QPoint(0, 0)).y() - 10;
    const int remarksTop = c.Bemerkung->mapTo(form, QPoint(0, 0)).y();
    // The columns begin where their frames begin.
    const auto frameLeft = [form](QWidget *inside) {
        QWidget *w = inside;
        while (w->parentWidget() != form)
            w = w->parentWidget();
        return w->x();
    };
    const int secondColumn = frameLeft(c.Combo1);
    const int thirdColumn = frameLeft(c.Combo7);
    // (band, column, top, left): the customer row, the columns, the remarks.
    const auto place = [&](QWidget *w) {
        const QPoint p = w->mapTo(form, QPoint(0, 0));
        const int band = p.y() < columnsTop ? 0 : p.y() >= remarksTop ? 2 : 1;
        const int column = band != 1 ? 0 : p.x() >= thirdColumn ? 2 : p.x() >= secondColumn ? 1 : 0;
        return std::tuple{band, column, p.y() + w->height() / 2, p.x()};
    };
    QStringList visited;
    QWidget *previous = nullptr;
    for (QWidget *w = c.Combo7->nextInFocusChain(); w != c.Bauherr; w = w->nextInFocusChain()) {
        if (!w->isVisible() || !(w->focusPolicy() & Qt::TabFocus) || !dynamic_cast<kova::Control *>(w))
            continue;
        if (!previous) {
            QCOMPARE(w, static_cast<QWidget *>(c.Datum)); // the rest of the customer row first
            visited << w->objectName();
            previous = w;
            continue;
        }
        auto [band, column, middle, left] = place(w);
        auto [pBand, pColumn, pMiddle, pLeft] = place(previous);
        const bool sameRow = qAbs(middle - pMiddle) < 8;
        const bool onward = std::tuple{band, column} > std::tuple{pBand, pColumn}
            || (std::tuple{band, column} == std::tuple{pBand, pColumn}
                && (sameRow ? left > pLeft : middle > pMiddle));
        QVERIFY2(onward, qPrintable(QStringLiteral("%1 (%2 %3 %4 %5) -> %6 (%7 %8 %9 %10)")
                                        .arg(previous->objectName())
                                        .arg(pBand)
                                        .arg(pColumn)
                                        .arg(pMiddle)
                                        .arg(pLeft)
                                        .arg(w->objectName())
                                        .arg(band)
                                        .arg(column)
                                        .arg(middle)
                                        .arg(left)));
        visited << w->objectName();
        previous = w;
        if (visited.size() > 200)
            QFAIL("the focus chain does not come back to the first control");
    }
    QVERIFY2(visited.contains(QStringLiteral("Datum")) && visited.contains(QStringLiteral("Bemerkung")),
             qPrintable(visited.join(u' ')));
    QCOMPARE(visited.last(), QStringLiteral("Bemerkung"));
}

void TestMainWindowControls::storedRecordPanelInShowingOrder()
{
    QStringList names;
    for (QWidget *w : m_built->c.datensatzanzeige())
        names << w->objectName();
    QCOMPARE(names, (QStringList{"Label26", "Label27", "Label28", "Label29", "Label30", "Label31", "Label32", "Rinne",
                                 "Scheibenhöhe", "Verglaso", "Verglasm", "Schneelastzone", "Gebäudehöhe", "Träger",
                                 "Datum1"}));
}

void TestMainWindowControls::layoutIsOrderlyAt1280x800()
{
    Built b;
    b.window.resize(1280, 800);
    b.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b.window));
    QApplication::processEvents();
    QCOMPARE(b.window.size(), QSize(1280, 800));
    const QStringList faults = layoutFaults(b.window);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    // Every caption stands left of its field on the same line.
    const MainWindowControls &c = b.c;
    QWidget *form = b.window.centralWidget();
    for (auto [caption, field] : {std::pair<QWidget *, QWidget *>{c.Label1, c.Breite},
                                  {c.Label7, c.Combo1},
                                  {c.Label20, c.Combo7},
                                  {c.Label43, c.Gauge1},
                                  {c.Label57, c.Gauge4},
                                  {c.Label37, c.Bauherr},
                                  {c.Label25, c.Bemerkung}}) {
        const QRect cr(caption->mapTo(form, QPoint(0, 0)), caption->size());
        const QRect fr(field->mapTo(form, QPoint(0, 0)), field->size());
        QVERIFY2(cr.right() < fr.left(), qPrintable(caption->objectName()));
        QVERIFY2(cr.top() < fr.bottom() && fr.top() < cr.bottom(), qPrintable(caption->objectName()));
    }
    saveShot(b.window, QString());
}

void TestMainWindowControls::browsingLayoutIsOrderlyAt1280x800()
{
    // Browsing swaps the picture area for the stored-record panel, shows the
    // navigator and, with the end-customer captions, the other label set.
    Built b;
    MainWindowControls &c = b.c;
    b.window.resize(1280, 800);
    b.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b.window));
    const QRect pictureRect(c.Image1->mapTo(b.window.centralWidget(), QPoint(0, 0)), c.Image1->size());
    c.Image1->hide();
    for (QWidget *w : c.datensatzanzeige())
        w->show();
    c.Data1->show();
    for (QWidget *w : {c.Label37, c.Label38, c.Label39})
        w->hide();
    for (QWidget *w : {c.Label14, c.Label15, c.Label16})
        w->show();
    QApplication::processEvents();
    QCOMPARE(b.window.size(), QSize(1280, 800));
    const QStringList faults = layoutFaults(b.window);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    // The panel takes the place of the picture area.
    const QRect panelTop(c.Label32->mapTo(b.window.centralWidget(), QPoint(0, 0)), c.Label32->size());
    QVERIFY(pictureRect.contains(panelTop.topLeft()));
    saveShot(b.window, QStringLiteral("_browse"));
}

void TestMainWindowControls::everythingTheHandlersShowFitsAt1280x800()
{
    // The most the handlers show at once: beam seat and column head over
    // their frames, the three gutter accessories, the cantilever boxes, the
    // inner and outer rafter lengths, the folding wall, the second field
    // division, the flat-roof connection and the rafter's dimension caption.
    Built b;
    MainWindowControls &c = b.c;
    b.window.resize(1280, 800);
    b.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b.window));
    for (QWidget *w : std::initializer_list<QWidget *>{
             c.Rinnemit, c.Option1, c.Option2, c.Rinnenzusatz, c.Rinnenzusatz1, c.Rinnenzusatz2, c.Hausanschluss,
             c.Label41, c.Tiefegesamt, c.Traegerlaengegesamt, c.Label35, c.Label36, c.traegerlaengeaussen,
             c.Faltanlage, c.Label47, c.Feldteilung2, c.Frame2, c.Option5, c.Option6, c.Label60})
        w->show();
    for (QWidget *w : {static_cast<QWidget *>(c.Label11), static_cast<QWidget *>(c.traegerlaenge)})
        w->hide();
    c.Label60->setCaption(QStringLiteral("Breite 80mm, Höhe 85mm nach oben & 83,5mm nach unten"));
    QApplication::processEvents();
    QCOMPARE(b.window.size(), QSize(1280, 800));
    const QStringList faults = layoutFaults(b.window);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    saveShot(b.window, QStringLiteral("_all"));
}

void TestMainWindowControls::limitMarkStaysOnTheBar()
{
    Built b;
    MainWindowControls &c = b.c;
    b.window.resize(1280, 800);
    b.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b.window));
    QApplication::processEvents();
    QCOMPARE(c.Line5->parentWidget(), static_cast<QWidget *>(c.Gauge4));
    const auto share = [&] { return double(c.Line5->x()) / c.Gauge4->width(); };
    // As stored the mark stands at the steel limit, four fifths of the bar.
    QCOMPARE(c.limitMarkTwips(), 8800);
    QVERIFY2(qAbs(share() - 0.8) < 0.02, qPrintable(QString::number(share())));
    QCOMPARE(c.Line5->height(), c.Gauge4->height());
    // The mark is drawn as a solid dark tick across the bar, top to bottom.
    c.Gauge4->setValue(19);
    const QImage drawn = c.Gauge4->grab().toImage();
    for (int y : {1, drawn.height() / 2, drawn.height() - 2})
        QVERIFY2(drawn.pixelColor(c.Line5->geometry().center().x(), y).value() < 80, qPrintable(QString::number(y)));
    c.setLimitMarkTwips(7815); // the aluminium limit, half the scale
    QVERIFY2(qAbs(share() - 0.507) < 0.02, qPrintable(QString::number(share())));
    b.window.resize(1100, 800);
    QApplication::processEvents();
    QVERIFY2(qAbs(share() - 0.507) < 0.02, qPrintable(QString::number(share())));
}

void TestMainWindowControls::navigatorButtonsRaiseTheirHandlers_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("move");
    QTest::newRow("first") << "Data1_first" << 0;
    QTest::newRow("previous") << "Data1_previous" << 1;
    QTest::newRow("next") << "Data1_next" << 2;
    QTest::newRow("last") << "Data1_last" << 3;
}

void TestMainWindowControls::navigatorButtonsRaiseTheirHandlers()
{
    QFETCH(QString, button);
    QFETCH(int, move);
    Built b;
    RecordNavigator *nav = b.c.Data1;
    int calls[4] = {0, 0, 0, 0};
    nav->onFirst = [&] { ++calls[0]; };
    nav->onPrevious = [&] { ++calls[1]; };
    nav->onNext = [&] { ++calls[2]; };
    nav->onLast = [&] { ++calls[3]; };
    b.window.show();
    nav->show();
    QVERIFY(QTest::qWaitForWindowExposed(&b.window));
    auto *pushButton = b.window.findChild<QPushButton *>(button);
    QVERIFY(pushButton);
    QCOMPARE(pushButton->parentWidget(), static_cast<QWidget *>(nav));
    QTest::mouseClick(pushButton, Qt::LeftButton);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(calls[i], i == move ? 1 : 0);
}

void TestMainWindowControls::navigatorHandlerErrorEndsAtTheEventBoundary()
{
    Built b;
    RecordNavigator *nav = b.c.Data1;
    kova::clearLastUntrappedError();
    nav->onLast = [] { throw kova::RuntimeError(QStringLiteral("no record table")); };
    b.window.show();
    nav->show();
    QVERIFY(QTest::qWaitForWindowExposed(&b.window));
    QTest::ignoreMessage(QtWarningMsg, "handler ended by error: no record table");
    QTest::mouseClick(nav->lastButton(), Qt::LeftButton);
    QCOMPARE(kova::lastUntrappedError(), QStringLiteral("no record table"));
    QVERIFY(nav->isVisible());
}

QTEST_MAIN(TestMainWindowControls)
#include "tst_main_window_controls.moc"
