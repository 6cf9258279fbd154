// A value typed into a box and not yet taken (no Enter, the focus still in
// the box) counts for no command until the box has taken it: every command
// of a menu, of the record bar, of another window, and closing the window,
// first commits it as Enter in its box does. A box that is checked when it
// is left (total depth, depth, number of fields, gutter height) is left
// first. A value the box refuses leaves the command undone, with one box
// for the refusal and the focus in the box refused; the next try works with
// the value in force. Mostly on project 1 with wind zone 1 inland (snow load
// 0,68, field division 891,2, support spacing 4079,101); the total depth on
// a cantilever roof, the gutter height on a flat roof.
#include <QtTest>

#include "configurator/results/biegung.h"
#include "documents/project_one.h"
#include "support/record_rows.h"

using namespace project_one;

namespace {

const QString kunden = QStringLiteral("Kunden");
const QString commonReport = QString::fromUtf8("Fehlerbehandlung!: Überprüfen Sie Ihre Eingaben!");
const QString spacingRefused = QString::fromUtf8("Rinnenprofil: Die Stützweite darf nur verringert werden");
const QString totalDepthRefused = QStringLiteral("Fehlerbehandlung!: Gesamttiefe ist kleiner als Tiefe IKR!");
const QString countRefused = QStringLiteral("Kova1: Fehlerbehandlung!");
const QString steelOnly = QString::fromUtf8("Läßt sich nur mit Stahlunterkonstruktion verwirklichen!");
const QString anchorFails = QStringLiteral("Maueranker: Achtung! Mauerankerbelastung! 1,0 kN < ");

QString dbFile(const ConfiguratorFixture &f) { return f.folder.file(QStringLiteral("1Kunden.db")); }

// The value of `field` in the stored row of the customer, "none" without one.
QString storedValue(const ConfiguratorFixture &f, const QString &customer, const QString &field)
{
    for (const QVariantMap &row : tableRows(dbFile(f), kunden)) {
        if (row.value(QStringLiteral("Bauherr")).toString() == customer)
            return row.value(field).toString();
    }
    return QStringLiteral("none");
}

// What a command shows of a value typed into a box: the record fields that
// a save stores of it, and the summary rows that print it. A box of none
// stores and prints its own field.
struct Reading {
    const char *box;
    QStringList stored;
    QStringList printed;
};

const Reading readings[] = {
    {"Tiefegesamt", {QString::fromUtf8("Trägerlängegesamt")}, {QStringLiteral("Tiefe gesamt"), QString::fromUtf8("Länge Träger")}},
    {"Tiefe", {QStringLiteral("Tiefe"), QString::fromUtf8("Trägerlängegesamt")}, {QStringLiteral("Tiefe IKT"), QString::fromUtf8("Länge Träger")}},
    {"Anzahlfelder", {QStringLiteral("Anzahlfelder"), QStringLiteral("Feldbreite")}, {QStringLiteral("Anzahl Felder")}},
    {"H1", {QStringLiteral("H2"), QStringLiteral("Neigungswinkel")}, {QString::fromUtf8("Höhe Wandanschluß")}},
};

Reading readingOf(const QString &box)
{
    for (const Reading &reading : readings) {
        if (box == QLatin1String(reading.box))
            return reading;
    }
    return {nullptr, {box}, {box}};
}

// The value that the summary prints beside a heading, "-" without the row.
QString printedBeside(const QList<printpdf::Word> &words, const QString &heading)
{
    for (const printpdf::Word &word : words) {
        if (std::abs(word.xMin - 40) <= tolerance && printpdf::lineAt(words, word.text, 40, word.yMin) == heading)
            return summaryValueAt(words, word.yMin);
    }
    return QStringLiteral("-");
}

// One kind of command: what it needs before the value is typed, the command
// itself, and what it left, as text.
struct CommandKind {
    const char *name;
    std::function<void(ConfiguratorFixture &)> prepare;
    std::function<void(ConfiguratorFixture &)> run;
    std::function<QString(ConfiguratorFixture &, const QString &box)> outcome;
};

void nothing(ConfiguratorFixture &) {}

// Back to the main window after opening another, as the user clicks into it.
void backToTheMainWindow(ConfiguratorFixture &f) { QApplication::setActiveWindow(f.window.get()); }

const CommandKind commandKinds[] = {
    // The anchor window stays open on "Hochlochziegel"; its "Prüfung".
    {"anchor check",
     [](ConfiguratorFixture &f) {
         QTest::mouseClick(f.window->Command1, Qt::LeftButton);
         QTest::mouseClick(f.window->waPruefungWindow->Option2, Qt::LeftButton);
         backToTheMainWindow(f);
     },
     [](ConfiguratorFixture &f) { QTest::mouseClick(f.window->waPruefungWindow->Command1, Qt::LeftButton); },
     [](ConfiguratorFixture &f, const QString &) { return f.window->Maueranker->text(); }},
    // "Info > Biegung": the gutter deflection with snow.
    {"deflection overview", nothing, [](ConfiguratorFixture &f) { f.choose(QStringLiteral("BiegungT")); },
     [](ConfiguratorFixture &f, const QString &) {
         const Biegung *overview = f.window->biegungWindow;
         return overview && overview->isVisible() ? overview->Label13->caption() : QStringLiteral("no overview");
     }},
    // The overview worked out before the value is typed; its print button.
    {"deflection report",
     [](ConfiguratorFixture &f) {
         f.choose(QStringLiteral("BiegungT"));
         backToTheMainWindow(f);
     },
     [](ConfiguratorFixture &f) {
         f.dialogs->scriptPrintToPdf(f.folder.file(QStringLiteral("biegung.pdf")));
         QTest::mouseClick(f.window->biegungWindow->Command2, Qt::LeftButton);
         f.dialogs->dropUnanswered();
     },
     [](ConfiguratorFixture &f, const QString &) {
         return QString::fromLatin1(QFile::remove(f.folder.file(QStringLiteral("biegung.pdf"))) ? "printed"
                                                                                                 : "not printed");
     }},
    {"3-D view", nothing, [](ConfiguratorFixture &f) { f.choose(QStringLiteral("ansicht3d")); },
     [](ConfiguratorFixture &f, const QString &) {
         QPointer<QWidget> &view = f.window->Ansicht3DFenster;
         const bool shown = view && view->isVisible();
         delete view; // the next try opens it anew
         return QString::fromLatin1(shown ? "view" : "no view");
     }},
    // "Zusammenfassung drucken" into a file.
    {"summary", nothing,
     [](ConfiguratorFixture &f) {
         f.dialogs->scriptPrintToPdf(f.folder.file(QStringLiteral("summary.pdf")));
         f.choose(QStringLiteral("zdrucken"));
         f.dialogs->dropUnanswered();
     },
     [](ConfiguratorFixture &f, const QString &box) {
         const QString pdf = f.folder.file(QStringLiteral("summary.pdf"));
         const QList<printpdf::Word> words = printpdf::words(pdf);
         QFile::remove(pdf);
         if (words.isEmpty())
             return QStringLiteral("not printed");
         QStringList values;
         for (const QString &heading : readingOf(box).printed)
             values << printedBeside(words, heading);
         return values.join(QStringLiteral(" / "));
     }},
    // Saved once before: "Speichern" again writes the record.
    {"save", [](ConfiguratorFixture &f) { f.choose(QStringLiteral("speichern")); },
     [](ConfiguratorFixture &f) { f.choose(QStringLiteral("speichern")); },
     [](ConfiguratorFixture &f, const QString &box) {
         QStringList values;
         for (const QString &field : readingOf(box).stored)
             values << storedValue(f, QStringLiteral("Muster"), field);
         return values.join(QStringLiteral(" / "));
     }},
    // Browsing with project 1 not stored yet and "Alpha" stored, its gutter
    // and glazing chosen again, so that the rafter statics run: a move to
    // the previous record keeps project 1 and shows "Alpha".
    {"record move",
     [](ConfiguratorFixture &f) {
         f.choose(QStringLiteral("laden"));
         QVERIFY(chooseItem(f.window->Combo1, QStringLiteral("749545")));
         QVERIFY(chooseItem(f.window->Combo2, QStringLiteral("12 mm")));
         QVERIFY(f.window->Combo7->listCount() > 0);
     },
     [](ConfiguratorFixture &f) { QTest::mouseClick(f.window->Data1->previousButton(), Qt::LeftButton); },
     [](ConfiguratorFixture &f, const QString &box) {
         return f.window->Bauherr->text() + QStringLiteral(" / ") + storedValue(f, QStringLiteral("Muster"), box);
     }},
    {"quit", nothing, [](ConfiguratorFixture &f) { f.choose(QStringLiteral("beenden")); },
     [](ConfiguratorFixture &f, const QString &) { return QString::number(f.programEnds); }},
    // The close box: the question is answered No.
    {"close", nothing, [](ConfiguratorFixture &f) { f.window->close(); },
     [](ConfiguratorFixture &f, const QString &) {
         const QList<DialogCall> messages = f.dialogs->messages();
         const bool asked = std::any_of(messages.begin(), messages.end(), [](const DialogCall &m) {
             return m.text == QStringLiteral("Wollen Sie das Programm beenden?");
         });
         return QString::fromLatin1(asked ? "asked" : "not asked");
     }},
};

const CommandKind &commandKind(const QString &name)
{
    return *std::find_if(std::begin(commandKinds), std::end(commandKinds),
                         [&](const CommandKind &kind) { return name == QLatin1String(kind.name); });
}

// The roof typed before the value.
enum class Typed { ProjectOne, Cantilever, FlatRoof };

// The cantilever roof: "Krag" ticked; 5000 x 3000, H2 3000, H1 2500, 4
// fields; gutter 749545 with the total depth 3600 it asks for; panes 2001 -
// 2500 mm, snow zone 2 up to 285 m, wind zone 1 inland, 12 mm glazing and
// the rafter 749815, each picked twice. Its total rafter length is 3610.
bool typeCantileverRoof(Aufmass_Kova_1 &w)
{
    typeInto(w.Bauherr, QStringLiteral("Muster"));
    click(w.Krag);
    const std::pair<kova::TextBox *, const char *> dimensions[] = {
        {w.Breite, "5000"}, {w.Tiefe, "3000"}, {w.H2, "3000"}, {w.H1, "2500"}, {w.Anzahlfelder, "4"}};
    for (const auto &[box, text] : dimensions)
        typeInto(box, QString::fromLatin1(text));
    if (!chooseItem(w.Combo1, QStringLiteral("749545")))
        return false;
    typeInto(w.Tiefegesamt, QStringLiteral("3600"));
    const std::pair<kova::ListBox *, const char *> lists[] = {{w.Combo6, "2001 - 2500 mm"},
                                                               {w.Combo3, "Schneelastzone 2"},
                                                               {w.Combo5, "0 - 285 m"},
                                                               {w.Combo8, "Windzone 1 Binnenland"}};
    for (const auto &[list, item] : lists) {
        if (!chooseItem(list, QString::fromLatin1(item)))
            return false;
    }
    return chooseGlazingAndRafter(w, QStringLiteral("749815")) && w.Traegerlaengegesamt->text() == u"3610";
}

// The flat roof: 5000 x 2600, the gutter height 2400 taken with Enter,
// which completes the wall height 2554,7.
bool typeFlatRoof(Aufmass_Kova_1 &w)
{
    typeInto(w.Bauherr, QStringLiteral("Muster"));
    typeInto(w.Breite, QStringLiteral("5000"));
    typeInto(w.Tiefe, QStringLiteral("2600"));
    typeInto(w.H1, QStringLiteral("2400"));
    QTest::keyClick(w.H1, Qt::Key_Return);
    return w.Flachdach->checkedMark() && w.H2->text() == u"2554,7";
}

// A value typed into `box` and not taken, and the command run. `kept` is the
// box's text afterwards, `boxes` the message boxes the command shows,
// `outcome` what the command left, and `again` what it leaves when it is
// tried once more after a refusal (empty where the value was taken), with
// the focus in `focus` (the box itself when none). A second value typed
// after the first into another box (`alsoTyped`) is one that its box takes.
// Each outcome is the one that Enter in the box followed by the command gives.
struct WaitingValue {
    const char *name;
    const char *command;
    const char *box;
    const char *typed;
    const char *kept;
    QStringList boxes;
    const char *outcome;
    const char *again = "";
    Typed roof = Typed::ProjectOne;
    const char *focus = nullptr;
    std::pair<const char *, const char *> alsoTyped{};
};

const QStringList steelOnlyBox{QStringLiteral("Kova1: ") + steelOnly};
const QStringList reported{commonReport};

const WaitingValue waitingValues[] = {
    {"anchor check, 1.107 refused", "anchor check", "Feldteilung1", "1.107", "891,2", reported, "", "1,11"},
    {"anchor check, 1107 taken", "anchor check", "Feldteilung1", "1107", "1107",
     {anchorFails + QStringLiteral("1,28 kN")}, "1,28"},
    {"deflection overview, spacing raised", "deflection overview", "Stützweite", "4200", "4079", {spacingRefused},
     "no overview", "15,8 mm"},
    {"deflection overview, spacing lowered", "deflection overview", "Stützweite", "3671", "3671", {}, "10,5 mm"},
    {"deflection report, -0,68 refused", "deflection report", "Schneelast", "-0,68", "0,68", reported, "not printed",
     "printed"},
    {"deflection report, 0,5 taken", "deflection report", "Schneelast", "0,5", "0,5", {}, "printed"},
    {"3-D view, 1.107 refused", "3-D view", "Feldteilung1", "1.107", "891,2", reported, "no view", "view"},
    {"3-D view, 1107 taken", "3-D view", "Feldteilung1", "1107", "1107", {}, "view"},
    {"save, -0,68 refused", "save", "Schneelast", "-0,68", "0,68", reported, "0,68", "0,68"},
    {"save, pitch 95 refused", "save", "Neigungswinkel", "95", "9,10", reported, "9,10", "9,10"},
    {"save, 0,5 taken", "save", "Schneelast", "0,5", "0,5", {}, "0,5"},
    {"record move, 1e39 refused", "record move", "Schneelast", "1e39", "0,68", reported, "Muster / none",
     "Alpha / 0,68"},
    // Taken, the load needs a steel substructure: its box, then the move; the
    // value is stored with project 1, the box shows "Alpha"'s.
    {"record move, 9,5 taken", "record move", "Schneelast", "9,5", "", steelOnlyBox, "Alpha / 9,5"},
    {"quit, -0,68 refused", "quit", "Schneelast", "-0,68", "0,68", reported, "0", "1"},
    {"quit, 0,5 taken", "quit", "Schneelast", "0,5", "0,5", {}, "1"},
    {"close, spacing raised", "close", "Stützweite", "4200", "4079", {spacingRefused}, "not asked", "asked"},
    {"close, spacing lowered", "close", "Stützweite", "3671", "3671",
     {QStringLiteral(": Wollen Sie das Programm beenden?")}, "asked"},

    // The total depth, left for the command: refused below the depth, taken above it.
    {"summary, total depth 2500 refused", "summary", "Tiefegesamt", "2500", "", {totalDepthRefused}, "not printed",
     "mm / 2504 mm", Typed::Cantilever},
    {"summary, total depth 4000 taken", "summary", "Tiefegesamt", "4000", "4000", {}, "4000 mm / 4012 mm", "",
     Typed::Cantilever},
    {"save, total depth 2500 refused", "save", "Tiefegesamt", "2500", "", {totalDepthRefused}, "3610", "2504",
     Typed::Cantilever},
    {"save, total depth 4000 taken", "save", "Tiefegesamt", "4000", "4000", {}, "4012", "", Typed::Cantilever},
    {"quit, total depth 2500 refused", "quit", "Tiefegesamt", "2500", "", {totalDepthRefused}, "0", "1",
     Typed::Cantilever},
    // The depth raised to the total depth refuses the total depth.
    {"save, depth 3700 refused", "save", "Tiefe", "3700", "3700", {totalDepthRefused}, "3000 / 3610", "3700 / 3603",
     Typed::Cantilever, "Tiefegesamt"},
    // The number of fields: 1 leaves no room for equal panes, 4 does.
    {"save, count 1 refused", "save", "Anzahlfelder", "1", "", {countRefused}, "5 / 913,2", " / 4460"},
    {"save, count 4 taken", "save", "Anzahlfelder", "4", "4", {}, "4 / 1145"},
    {"quit, count 1 refused", "quit", "Anzahlfelder", "1", "", {countRefused}, "0", "1"},
    // An emptied count is reported when it is left; Enter left it for the gutter list.
    {"save, count emptied reported", "save", "Anzahlfelder", "", "", reported, "5 / 913,2", " / 913,2",
     Typed::ProjectOne, "Combo1"},
    {"quit, count 4 taken", "quit", "Anzahlfelder", "4", "4", {}, "1"},
    // The gutter height of a flat roof completes the wall height and the pitch.
    {"save, gutter height 2600 taken", "save", "H1", "2600", "2600", {}, "2754,7 / 0,60", "", Typed::FlatRoof},
    // Two values wait: the field division is taken, the spacing refused.
    {"summary, spacing raised beside a field division taken", "summary", "Stützweite", "4200", "4079",
     {spacingRefused}, "not printed", "4079 mm", Typed::ProjectOne, nullptr, {"Feldteilung1", "1107"}},
};

} // namespace

class TestCommandsTakeWaitingValues : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { pinGermanLocale(); }

    // Each command with a value that its box refuses, and with one that it
    // takes (the rows above).
    void everyCommandTakesAWaitingValueFirst_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(waitingValues)); ++i)
            QTest::newRow(waitingValues[i].name) << i;
    }
    void everyCommandTakesAWaitingValueFirst()
    {
        QFETCH(int, row);
        const WaitingValue &v = waitingValues[row];
        const QString box = QString::fromUtf8(v.box);
        const QStringList boxes = v.boxes;
        const QString again = QString::fromUtf8(v.again);
        const CommandKind &kind = commandKind(QString::fromLatin1(v.command));
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        if (v.roof == Typed::FlatRoof)
            f.folder.write(QStringLiteral("KOVA1.INI"), "Flachdach\r\n");
        addRows(dbFile(f), kunden, {{{QStringLiteral("Bauherr"), QStringLiteral("Alpha")}}});
        Aufmass_Kova_1 &w = f.start(true);
        switch (v.roof) {
        case Typed::ProjectOne: QVERIFY(typeProjectOneInWindZone1(w)); break;
        case Typed::Cantilever: QVERIFY(typeCantileverRoof(w)); break;
        case Typed::FlatRoof: QVERIFY(typeFlatRoof(w)); break;
        }
        kind.prepare(f);
        auto *target = f.find<kova::TextBox>(box);
        QVERIFY(target);

        typeInto(target, QString::fromUtf8(v.typed));
        QVERIFY(target->isPending());
        kova::TextBox *also = v.alsoTyped.first ? f.find<kova::TextBox>(QString::fromUtf8(v.alsoTyped.first)) : nullptr;
        if (also) {
            typeInto(also, QString::fromUtf8(v.alsoTyped.second));
            QVERIFY(also->isPending() && target->isPending());
        }
        f.dialogs->clearCalls();
        kind.run(f);
        QCOMPARE(boxesShown(f), boxes);
        QCOMPARE(target->text(), QString::fromUtf8(v.kept));
        QVERIFY(!target->isPending());
        QCOMPARE(kind.outcome(f, box), QString::fromUtf8(v.outcome));
        if (also) {
            QCOMPARE(also->text(), QString::fromUtf8(v.alsoTyped.second));
            QVERIFY(!also->isPending());
        }
        if (again.isEmpty())
            return;
        QCOMPARE(focusedName(&w), v.focus ? QString::fromUtf8(v.focus) : box);
        // One beep with the common error report.
        QCOMPARE(f.dialogs->beeps(), int(boxes.count(commonReport)));

        // The value in force raises no check of its own: an emptied count or
        // total depth is not reported again.
        f.dialogs->clearCalls();
        kind.run(f);
        QCOMPARE(kind.outcome(f, box), again);
        for (const QString &shown : boxesShown(f))
            QVERIFY2(!boxes.contains(shown) && shown != commonReport, qPrintable(shown));
    }

    // On the cantilever roof (depth 3000, total depth 3600) the depth is
    // changed and left with a click into the customer box, or "Speichern" is
    // chosen with the focus still in it. Raised to the total depth or above,
    // it refuses the total depth with the total depth's own box: emptied,
    // with the focus, and no rafter is offered. With the cantilever unticked
    // the total depth left in its hidden box is no rule: no box, and the
    // command runs with the depth typed.
    void depthRaisedOverTheTotalDepth_data()
    {
        QTest::addColumn<bool>("cantilever");
        QTest::addColumn<QString>("depth");
        QTest::addColumn<QString>("leftBy");
        QTest::addColumn<QString>("totalDepth");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("focus");
        const QStringList refused{totalDepthRefused};
        QTest::newRow("raised over it") << true << "3700" << "click" << "" << refused << "Tiefegesamt";
        QTest::newRow("raised to it") << true << "3600" << "click" << "" << refused << "Tiefegesamt";
        QTest::newRow("raised below it") << true << "3500" << "click" << "3600" << QStringList() << "Bauherr";
        QTest::newRow("cantilever unticked, raised over it, left")
            << false << "3700" << "click" << "3600" << QStringList() << "Bauherr";
        QTest::newRow("cantilever unticked, raised over it, saved")
            << false << "3700" << "save" << "3600" << QStringList() << "Tiefe";
    }
    void depthRaisedOverTheTotalDepth()
    {
        QFETCH(bool, cantilever);
        QFETCH(QString, depth);
        QFETCH(QString, leftBy);
        QFETCH(QString, totalDepth);
        QFETCH(QStringList, boxes);
        QFETCH(QString, focus);
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        QVERIFY(typeCantileverRoof(w));
        if (!cantilever) {
            click(w.Krag);
            QVERIFY(w.Tiefegesamt->isHidden());
            QCOMPARE(w.Tiefegesamt->text(), QStringLiteral("3600"));
        }
        typeInto(w.Tiefe, depth);
        // The zone lists refilled for the new pitch leave the offscreen
        // platform with a list's popup active: back to the main window.
        QApplication::setActiveWindow(&w);
        f.dialogs->clearCalls();

        if (leftBy == u"save")
            f.choose(QStringLiteral("speichern"));
        else
            focusByUser(w.Bauherr);
        QCOMPARE(boxesShown(f), boxes);
        QCOMPARE(w.Tiefegesamt->text(), totalDepth);
        QCOMPARE(focusedName(&w), focus);
        if (leftBy == u"save")
            QCOMPARE(storedValue(f, QStringLiteral("Muster"), QStringLiteral("Tiefe")), depth);
        if (boxes.isEmpty())
            return;
        // The snow zone, altitude, wind zone and glazing chosen again.
        for (const auto &[list, item] : {std::pair{w.Combo3, "Schneelastzone 2"}, {w.Combo5, "0 - 285 m"},
                                         {w.Combo8, "Windzone 1 Binnenland"}, {w.Combo2, "12 mm"}}) {
            if (list->text().isEmpty())
                QVERIFY(chooseItem(list, QString::fromLatin1(item)));
        }
        QCOMPARE(w.Combo7->items(), QStringList());
    }

    // The cantilever ticked again over a total depth that the depth has
    // reached meanwhile: the tick checks nothing and puts the focus into the
    // total depth; leaving it refuses it.
    void cantileverTickedAgainOverAnOldTotalDepth()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        QVERIFY(typeCantileverRoof(w));
        click(w.Krag);
        typeInto(w.Tiefe, QStringLiteral("3700"));
        QApplication::setActiveWindow(&w);
        focusByUser(w.Bauherr);
        f.dialogs->clearCalls();

        click(w.Krag);
        QCOMPARE(boxesShown(f), QStringList());
        QCOMPARE(focusedName(&w), QStringLiteral("Tiefegesamt"));
        QCOMPARE(w.Tiefegesamt->text(), QStringLiteral("3600"));
        focusByUser(w.Bauherr);
        QCOMPARE(boxesShown(f), QStringList{totalDepthRefused});
        QCOMPARE(w.Tiefegesamt->text(), QString());
        QCOMPARE(focusedName(&w), QStringLiteral("Tiefegesamt"));
    }

    // A button of the main window takes the focus: a total depth of 2500
    // waiting in its box is refused first, and "WA-Befestigung prüfen" then
    // opens the anchor window all the same.
    void mainWindowButtonWorksAfterTheRefusal()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        QVERIFY(typeCantileverRoof(w));
        typeInto(w.Tiefegesamt, QStringLiteral("2500"));
        QApplication::setActiveWindow(&w);
        f.dialogs->clearCalls();

        QTest::mouseClick(w.Command1, Qt::LeftButton);
        QCOMPARE(boxesShown(f), QStringList{totalDepthRefused});
        QCOMPARE(w.Tiefegesamt->text(), QString());
        QCOMPARE(focusedName(&w), QStringLiteral("Tiefegesamt"));
        QVERIFY(w.waPruefungWindow && w.waPruefungWindow->isVisible());
    }

    // The snow load, which Enter commits where it stands, left once; a box
    // shown elsewhere since (the count refused); the load typed again waits,
    // and "Speichern" takes it without a box.
    void boxShownSinceTheBoxWasLeftRefusesNothing()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        QVERIFY(typeProjectOneInWindZone1(w));
        focusByUser(w.Schneelast);
        // The focus leaving the rafter list leaves the offscreen platform
        // with the list's popup active: back to the main window.
        QApplication::setActiveWindow(&w);
        typeInto(w.Anzahlfelder, QStringLiteral("1"));
        f.dialogs->clearCalls();
        QTest::keyClick(w.Anzahlfelder, Qt::Key_Return);
        QCOMPARE(boxesShown(f), QStringList{countRefused});
        typeInto(w.Anzahlfelder, QStringLiteral("5"));
        QTest::keyClick(w.Anzahlfelder, Qt::Key_Return);

        typeInto(w.Schneelast, QStringLiteral("0,5"));
        QVERIFY(w.Schneelast->isPending());
        f.dialogs->clearCalls();
        f.choose(QStringLiteral("speichern"));
        QCOMPARE(boxesShown(f), QStringList());
        QVERIFY(!w.Schneelast->isPending());
        QCOMPARE(storedValue(f, QStringLiteral("Muster"), QStringLiteral("Schneelast")), QStringLiteral("0,5"));
    }

    // A count of 1 refused with Enter is emptied; "Speichern" then shows no
    // further box and stores the emptied count.
    void countRefusedByEnterIsNotReportedAgain()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        QVERIFY(typeProjectOneInWindZone1(w));
        typeInto(w.Anzahlfelder, QStringLiteral("1"));
        f.dialogs->clearCalls();
        QTest::keyClick(w.Anzahlfelder, Qt::Key_Return);
        QCOMPARE(boxesShown(f), QStringList{countRefused});
        QCOMPARE(focusedName(&w), QStringLiteral("Anzahlfelder"));

        f.dialogs->clearCalls();
        f.choose(QStringLiteral("speichern"));
        QCOMPARE(boxesShown(f), QStringList());
        QCOMPARE(storedValue(f, QStringLiteral("Muster"), QStringLiteral("Anzahlfelder")), QString());
    }

    // The refusal speaks the language of the edition: a snow load of -1
    // typed on a new project for "Anna" and "Speichern" chosen.
    void refusalSpeaksTheLanguageOfTheEdition_data()
    {
        QTest::addColumn<QString>("marker");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("report");
        QTest::newRow("German") << "DEU.txt" << kunden << commonReport;
        QTest::newRow("Polish") << "POL.txt" << "klijeci" << QString::fromUtf8("błedne działanie!: Sprawdz dane!");
    }
    void refusalSpeaksTheLanguageOfTheEdition()
    {
        QFETCH(QString, marker);
        QFETCH(QString, table);
        QFETCH(QString, report);
        ConfiguratorFixture f;
        f.folder.touch({marker});
        Aufmass_Kova_1 &w = f.start(true);
        typeInto(w.Bauherr, QStringLiteral("Anna"));
        typeInto(w.Schneelast, QStringLiteral("-1"));
        f.dialogs->clearCalls();
        f.choose(QStringLiteral("speichern"));
        QCOMPARE(boxesShown(f), QStringList{report});
        QCOMPARE(w.Schneelast->text(), QString());
        QCOMPARE(tableRows(dbFile(f), table), QList<QVariantMap>());
    }
};

QTEST_MAIN(TestCommandsTakeWaitingValues)
#include "tst_commands_take_waiting_values.moc"
