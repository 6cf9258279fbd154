// A value typed into a box and not yet taken (no Enter, the focus still in
// the box) counts for no command until the box has taken it: every command
// of a menu, of the record bar, of another window, and closing the window,
// first commits it as Enter in its box does. A value the box refuses leaves
// the command undone, with one box for the refusal, the value in force back
// and the focus in its box; the next try works with the value in force. All
// on project 1 with wind zone 1 inland (snow load 0,68, field division
// 891,2, support spacing 4079,101).
#include <QtTest>

#include "configurator/results/biegung.h"
#include "documents/project_one.h"
#include "support/record_rows.h"

using namespace project_one;

namespace {

const QString kunden = QStringLiteral("Kunden");
const QString spacingRefused = QString::fromUtf8("Rinnenprofil: Die Stützweite darf nur verringert werden");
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
    // Saved once before: "Speichern" again writes the record.
    {"save", [](ConfiguratorFixture &f) { f.choose(QStringLiteral("speichern")); },
     [](ConfiguratorFixture &f) { f.choose(QStringLiteral("speichern")); },
     [](ConfiguratorFixture &f, const QString &box) { return storedValue(f, QStringLiteral("Muster"), box); }},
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

} // namespace

class TestCommandsTakeWaitingValues : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { pinGermanLocale(); }

    // Each command with a value that its box refuses, and with one that it
    // takes. `kept` is the box's text afterwards, `boxes` the message boxes
    // the command shows, `outcome` what the command left, and `again` what
    // it leaves when it is tried once more after a refusal (empty where the
    // value was taken). Each outcome is the one that Enter in the box
    // followed by the command gives.
    void everyCommandTakesAWaitingValueFirst_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("again");
        const QString snow = QStringLiteral("Schneelast");
        const QString fields = QStringLiteral("Feldteilung1");
        const QString spacing = QString::fromUtf8("Stützweite");
        const QStringList reported{QString::fromUtf8("Fehlerbehandlung!: Überprüfen Sie Ihre Eingaben!")};

        QTest::newRow("anchor check, 1.107 refused")
            << "anchor check" << fields << "1.107" << "891,2" << reported << "" << "1,11";
        QTest::newRow("anchor check, 1107 taken")
            << "anchor check" << fields << "1107" << "1107" << QStringList{anchorFails + QStringLiteral("1,28 kN")}
            << "1,28" << "";
        QTest::newRow("deflection overview, spacing raised")
            << "deflection overview" << spacing << "4200" << "4079" << QStringList{spacingRefused} << "no overview"
            << "15,8 mm";
        QTest::newRow("deflection overview, spacing lowered")
            << "deflection overview" << spacing << "3671" << "3671" << QStringList() << "10,5 mm" << "";
        QTest::newRow("deflection report, -0,68 refused")
            << "deflection report" << snow << "-0,68" << "0,68" << reported << "not printed" << "printed";
        QTest::newRow("deflection report, 0,5 taken")
            << "deflection report" << snow << "0,5" << "0,5" << QStringList() << "printed" << "";
        QTest::newRow("3-D view, 1.107 refused") << "3-D view" << fields << "1.107" << "891,2" << reported << "no view"
                                                 << "view";
        QTest::newRow("3-D view, 1107 taken") << "3-D view" << fields << "1107" << "1107" << QStringList() << "view"
                                              << "";
        QTest::newRow("save, -0,68 refused") << "save" << snow << "-0,68" << "0,68" << reported << "0,68" << "0,68";
        QTest::newRow("save, pitch 95 refused")
            << "save" << QStringLiteral("Neigungswinkel") << "95" << "9,10" << reported << "9,10" << "9,10";
        QTest::newRow("save, 0,5 taken") << "save" << snow << "0,5" << "0,5" << QStringList() << "0,5" << "";
        QTest::newRow("record move, 1e39 refused")
            << "record move" << snow << "1e39" << "0,68" << reported << "Muster / none" << "Alpha / 0,68";
        // Taken, the load needs a steel substructure: its box, then the
        // move; the value is stored with project 1, the box shows "Alpha"'s.
        QTest::newRow("record move, 9,5 taken")
            << "record move" << snow << "9,5" << "" << QStringList{QStringLiteral("Kova1: ") + steelOnly}
            << "Alpha / 9,5" << "";
        QTest::newRow("quit, -0,68 refused") << "quit" << snow << "-0,68" << "0,68" << reported << "0" << "1";
        QTest::newRow("quit, 0,5 taken") << "quit" << snow << "0,5" << "0,5" << QStringList() << "1" << "";
        QTest::newRow("close, spacing raised")
            << "close" << spacing << "4200" << "4079" << QStringList{spacingRefused} << "not asked" << "asked";
        QTest::newRow("close, spacing lowered")
            << "close" << spacing << "3671" << "3671" << QStringList{QStringLiteral(": Wollen Sie das Programm beenden?")}
            << "asked" << "";
    }
    void everyCommandTakesAWaitingValueFirst()
    {
        QFETCH(QString, command);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QStringList, boxes);
        QFETCH(QString, outcome);
        QFETCH(QString, again);
        const CommandKind &kind = commandKind(command);
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        addRows(dbFile(f), kunden, {{{QStringLiteral("Bauherr"), QStringLiteral("Alpha")}}});
        Aufmass_Kova_1 &w = f.start(true);
        QVERIFY(typeProjectOneInWindZone1(w));
        kind.prepare(f);
        auto *target = f.find<kova::TextBox>(box);
        QVERIFY(target);

        typeInto(target, typed);
        QVERIFY(target->isPending());
        f.dialogs->clearCalls();
        kind.run(f);
        QCOMPARE(boxesShown(f), boxes);
        QCOMPARE(target->text(), kept);
        QVERIFY(!target->isPending());
        QCOMPARE(kind.outcome(f, box), outcome);
        if (again.isEmpty())
            return;
        QCOMPARE(focusedName(&w), box);
        // One beep with the common error report.
        QCOMPARE(f.dialogs->beeps(), boxes == QStringList{spacingRefused} ? 0 : 1);

        f.dialogs->clearCalls();
        kind.run(f);
        QCOMPARE(kind.outcome(f, box), again);
    }

    // The refusal speaks the language of the edition: a snow load of -1
    // typed on a new project for "Anna" and "Speichern" chosen.
    void refusalSpeaksTheLanguageOfTheEdition_data()
    {
        QTest::addColumn<QString>("marker");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("report");
        QTest::newRow("German") << "DEU.txt" << kunden
                                << QString::fromUtf8("Fehlerbehandlung!: Überprüfen Sie Ihre Eingaben!");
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
