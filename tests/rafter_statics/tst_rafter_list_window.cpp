// The rafter list in the real window: a project typed as the user does, the
// label shortcuts that show the statics' numbers, the boxes of a run, and
// input that must never end the program nor leave a list of another roof.
#include <QtTest>

#include "common/events.h"
#include "common/numbers.h"
#include "support/configurator_fixture.h"
#include "support/typed_roof.h"

using namespace scenario;

namespace {

const QStringList rafters749817On = {
    "749817", "749818", "749815", "749816 m.V. 100 x 20 x 3", "749815 m.V. 100 x 20 x 3",
    "749817 m.V. 100 x 50 x 3", "749818 m.V. 100 x 50 x 3", "749816 m.V. 100 x 20",
    "749817 m.V. 100 x 50 x 5", "749815 m.V. 100 x 20", "749817 m.V. 100 x 50 x 6",
    "749818 m.V. 100 x 50 x 5", "749818 m.V. 100 x 50 x 6", "749817 m.V. 100 x 50 x 8",
    "749818 m.V. 100 x 50 x 8", "749817 m.V. 100 x 50 x 10", "749818 m.V. 100 x 50 x 10"};

// A new project typed and chosen as the user does: 5000 x 3000, H2 3000,
// H1 2500, 4 fields, gutter 749545, panes 2001 - 2500 mm, snow zone 2 up to
// 285 m, 10 mm glass.
Aufmass_Kova_1 &typeProject(ConfiguratorFixture &f)
{
    f.folder.touch({QStringLiteral("DEU.txt")});
    Aufmass_Kova_1 &w = f.start(true);
    if (!typeRoof(w))
        qWarning("the roof could not be chosen");
    return w;
}

} // namespace

class TestRafterListWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { pinGermanLocale(); }
    void init() { kova::clearLastUntrappedError(); }

    // The complete project offers the profiles that carry it, none chosen;
    // a click on "Trägerwahl" shows the inertia they must reach.
    void completeProjectOffersItsRafters()
    {
        ConfiguratorFixture f;
        Aufmass_Kova_1 &w = typeProject(f);
        QCOMPARE(w.Combo7->items(), rafters749817On);
        QCOMPARE(w.Combo7->text(), QString());
        QVERIFY(f.dialogs->calls.isEmpty());

        QTest::mouseClick(w.Label20, Qt::LeftButton);
        QCOMPARE(w.Bemerkung->text(), QStringLiteral("121,9206"));
        QCOMPARE(kova::lastUntrappedError(), QString());
    }

    // A double click on "Rinne" shows the two loads of the last rafter
    // choice (none yet: 0,00); a single click does nothing.
    void gutterLabelShowsTheLoads()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        QTest::mouseClick(w.Label7, Qt::LeftButton);
        QVERIFY(f.dialogs->messages().isEmpty());
        w.Werte.LastRinneKopie = 1.615f;
        QTest::mouseDClick(w.Label7, Qt::LeftButton);
        const QList<DialogCall> boxes = f.dialogs->messages();
        QCOMPARE(boxes.size(), 2);
        QCOMPARE(boxes.at(0).text, QStringLiteral("Rinnenbelastung = 1,62 kN / m"));
        QCOMPARE(boxes.at(1).text, QStringLiteral("Wandschienenbelastung = 0,00 kN / m"));
        QCOMPARE(boxes.at(0).shownTitle(), QStringLiteral("Kova1"));
        QCOMPARE(boxes.at(0).icon, kova::Icon::None);
    }

    // A roof too long for every profile: the list stays empty and the user
    // is told, with the inertia for the other gutters.
    void noProfileCarriesTheRoof_data()
    {
        QTest::addColumn<QString>("gutter");
        QTest::addColumn<int>("boxes");
        QTest::newRow("749 group: one box") << "749545" << 1;
        QTest::newRow("other gutter: two boxes") << "777840" << 2;
    }
    void noProfileCarriesTheRoof()
    {
        QFETCH(QString, gutter);
        ConfiguratorFixture f;
        Aufmass_Kova_1 &w = typeProject(f);
        chooseItem(w.Combo1, gutter);
        chooseItem(w.Combo2, QStringLiteral("10 mm"));
        f.dialogs->clearCalls();
        typeInto(w.Tiefe, QStringLiteral("9000"));
        chooseItem(w.Combo3, QStringLiteral("Schneelastzone 2"));
        chooseItem(w.Combo5, QStringLiteral("0 - 285 m"));
        QCOMPARE(w.Combo7->listCount(), 0);
        const QList<DialogCall> boxes = f.dialogs->messages();
        QTEST(int(boxes.size()), "boxes");
        QCOMPARE(boxes.at(0).text, QString::fromUtf8("Läßt sich nur mit Stahlunterkonstruktion verwirklichen!"));
        QCOMPARE(boxes.at(0).shownTitle(), QStringLiteral("Kova1"));
        if (boxes.size() == 2)
            QCOMPARE(boxes.at(1).text, kova::formatSingle(w.Werte.IerfMax));
        QVERIFY(w.Werte.IerfMax >= 1127.4f);
    }

    // A cantilever as long as the depth: one box, no list, and no line load
    // or required inertia of the roof before.
    void cantileverAsLongAsTheDepth()
    {
        ConfiguratorFixture f;
        Aufmass_Kova_1 &w = typeProject(f);
        QVERIFY(w.Werte.qTraeger > 0);
        QVERIFY(w.Werte.IerfTraeger > 0);
        f.dialogs->clearCalls();
        // The cantilever box offers the cantilever gutters: the gutter, the
        // glazing and (with the new pitch) the zone are chosen again.
        click(w.Krag);
        typeInto(w.Tiefegesamt, QStringLiteral("6000"));
        QCOMPARE(w.Combo7->listCount(), 0);
        chooseItem(w.Combo1, QStringLiteral("749545"));
        chooseItem(w.Combo2, QStringLiteral("10 mm"));
        chooseItem(w.Combo3, QStringLiteral("Schneelastzone 2"));
        chooseItem(w.Combo5, QStringLiteral("0 - 285 m"));
        QCOMPARE(w.Combo7->listCount(), 0);
        const QList<DialogCall> boxes = f.dialogs->messages();
        QVERIFY(!boxes.isEmpty());
        QCOMPARE(boxes.last().text, QString::fromUtf8("Die Tiefe muss grösser als der Kragarm sein!"));
        QCOMPARE(w.Werte.qTraeger, 0.0f);
        QCOMPARE(w.Werte.IerfTraeger, 0.0f);
        QCOMPARE(kova::lastUntrappedError(), QString());
    }

    // Whatever is typed into a dimension box of a complete project, the
    // program goes on, and the list never shows profiles of another roof.
    void typingNeverEndsTheProgram_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("listed");
        QTest::newRow("width 0") << "Breite" << "0" << false;
        QTest::newRow("width emptied") << "Breite" << "" << false;
        QTest::newRow("width of 45 digits") << "Breite" << QString(45, '9') << false;
        QTest::newRow("depth 0") << "Tiefe" << "0" << false;
        QTest::newRow("depth of 45 digits") << "Tiefe" << QString(45, '9') << false;
        QTest::newRow("H1 above H2") << "H1" << "3500" << false;
        QTest::newRow("count of 30 digits") << "Anzahlfelder" << QString(30, '9') << false;
    }
    void typingNeverEndsTheProgram()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        ConfiguratorFixture f;
        Aufmass_Kova_1 &w = typeProject(f);
        QVERIFY(w.Combo7->listCount() > 0);
        typeInto(f.find<kova::TextBox>(box), text);
        QCOMPARE(kova::lastUntrappedError(), QString());
        QCOMPARE(f.programEnds, 0);
        QFETCH(bool, listed);
        QCOMPARE(w.Combo7->listCount() > 0, listed);
    }

    // With equal panes off the statics write the field count: the width
    // over the typed field width, rounded up.
    void fieldCountFollowsTheFieldWidth()
    {
        ConfiguratorFixture f;
        Aufmass_Kova_1 &w = typeProject(f);
        click(w.Feldteilung);
        QCOMPARE(w.Feldteilung->value(), 0);
        typeInto(w.Feldbreite, QStringLiteral("1000"));
        chooseItem(w.Combo2, QStringLiteral("10 mm"));
        QVERIFY(w.Combo7->listCount() > 0);
        QCOMPARE(w.Anzahlfelder->text(), QStringLiteral("5"));
        typeInto(w.Breite, QStringLiteral("5001"));
        QCOMPARE(w.Anzahlfelder->text(), QStringLiteral("6"));
        QVERIFY(w.Combo7->listCount() > 0);
        QCOMPARE(kova::lastUntrappedError(), QString());
    }

    // A new width gives a new field width, which asks for the glazing again:
    // until then no list; then the list of the narrower roof.
    void newWidthListsAfterTheGlazing()
    {
        ConfiguratorFixture f;
        Aufmass_Kova_1 &w = typeProject(f);
        const float before = w.Werte.IerfMax;
        typeInto(w.Breite, QStringLiteral("4000"));
        QCOMPARE(w.Combo2->text(), QString());
        QCOMPARE(w.Combo7->listCount(), 0);
        chooseItem(w.Combo2, QStringLiteral("10 mm"));
        QVERIFY(w.Combo7->listCount() > 0);
        QVERIFY(w.Werte.IerfMax < before);
        QCOMPARE(w.Combo7->items().first(), QStringLiteral("749816"));
    }
};

QTEST_MAIN(TestRafterListWindow)
#include "tst_rafter_list_window.moc"
