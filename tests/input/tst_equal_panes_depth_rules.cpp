// Leaving the gutter height: the wall height of a flat roof and the count row
// of equal-pane mode. Leaving the total depth: it must exceed the depth.
#include <QtTest>

#include "geometry_loads/gutter_scenario.h"
#include "support/configurator_fixture.h"

using namespace scenario;

class TestDepthRules : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { pinGermanLocale(); }

    void flatRoofWallHeight_data()
    {
        QTest::addColumn<bool>("flatRoof");
        QTest::addColumn<QString>("depth");
        QTest::addColumn<QString>("gutterHeight");
        QTest::addColumn<QString>("wallHeight"); // `H2` afterwards, "2800" before

        QTest::newRow("depth 1800") << true << "1800" << "2500" << "2636,12";
        QTest::newRow("depth 1801") << true << "1801" << "2500" << "2654,7";
        QTest::newRow("depth 3800") << true << "3800" << "2500" << "2654,7";
        QTest::newRow("depth 3801") << true << "3801" << "2500" << "2733,2";
        QTest::newRow("depth 900, height 1999") << true << "900" << "1999" << "2135,12";
        // Nothing to add to: the wall height stays.
        QTest::newRow("no depth") << true << "" << "2500" << "2800";
        QTest::newRow("no gutter height") << true << "3000" << "" << "2800";
        QTest::newRow("no flat roof") << false << "3000" << "2500" << "2800";
    }

    void flatRoofWallHeight()
    {
        QFETCH(bool, flatRoof);
        QFETCH(QString, depth);
        QFETCH(QString, gutterHeight);
        QFETCH(QString, wallHeight);

        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        if (flatRoof)
            f.folder.write(QStringLiteral("KOVA1.INI"), "Flachdach\r\n");
        Aufmass_Kova_1 &w = f.start(true);
        QCOMPARE(w.Flachdach->checkedMark(), flatRoof);
        w.Feldteilung->setValue(0);
        w.Tiefe->setText(depth);
        w.H2->setText(QStringLiteral("2800"));
        typeInto(w.H1, gutterHeight);
        f.dialogs->clearCalls();

        focusByUser(w.Combo1);

        QCOMPARE(w.H2->text(), wallHeight);
        QCOMPARE(focusedName(&w), QStringLiteral("Combo1"));
        QVERIFY(f.dialogs->calls.isEmpty());
    }

    void leavingTheGutterHeight_data()
    {
        QTest::addColumn<int>("equalPane");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("stopFlag");

        // In equal-pane mode the focus goes on to the count, or to a missing
        // width, whose looping help then runs (stop flag 0).
        QTest::newRow("equal panes") << 1 << "5000" << "Anzahlfelder" << 1;
        QTest::newRow("equal panes, no width") << 1 << "" << "Breite" << 0;
        // Otherwise it goes where the user sent it.
        QTest::newRow("mode off") << 0 << "5000" << "Combo1" << 1;
    }

    void leavingTheGutterHeight()
    {
        QFETCH(int, equalPane);
        QFETCH(QString, width);
        QFETCH(QString, focus);
        QFETCH(int, stopFlag);

        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        const PictureFiles pictures(f.folder, {QStringLiteral("P763531.wmf")});
        Aufmass_Kova_1 &w = f.start(true);
        w.Feldteilung->setValue(equalPane); // the dimensions are still empty
        w.Breite->setText(width);
        w.Wandli->show();
        w.Wandre->show();
        w.Label34->show();
        w.Wandli->setValue(1);
        w.Feldteilung1->show();
        w.Combo2->fill(shortGlazings());
        typeInto(w.H1, QStringLiteral("2500"));
        w.Image1->setPicture(kova::loadPicture(f.folder.file(QStringLiteral("P763531.wmf"))));
        w.Bildstopp = 0;
        f.dialogs->clearCalls();

        focusByUser(w.Combo1);

        QCOMPARE(focusedName(&w), focus);
        QCOMPARE(w.Bildstopp, stopFlag);
        QCOMPARE(pictures.shownIn(w.Image1), QString());
        // No report on the way: the count was never left.
        QVERIFY(f.dialogs->calls.isEmpty());
        QCOMPARE(w.Anzahlfelder->isLocked(), equalPane == 0);
        QCOMPARE(w.Feldbreite->isLocked(), equalPane == 1);
        QCOMPARE(w.H1->nextInFocusChain(),
                 equalPane == 1 ? static_cast<QWidget *>(w.Anzahlfelder) : static_cast<QWidget *>(w.Feldbreite));
        // The glazing list is not touched.
        QCOMPARE(w.Combo2->listCount(), 3);
        if (equalPane == 1) {
            // The wall connection keeps its state.
            QVERIFY(!w.Wandli->isHidden());
            QCOMPARE(w.Wandli->value(), 1);
            QVERIFY(!w.Feldteilung1->isHidden());
        } else {
            QVERIFY(w.Wandli->isHidden());
            QVERIFY(w.Wandre->isHidden());
            QVERIFY(w.Label34->isHidden());
            QCOMPARE(w.Wandli->value(), 0);
            QVERIFY(w.Feldteilung1->isHidden());
        }
    }

    void totalDepth_data()
    {
        QTest::addColumn<QString>("depth");
        QTest::addColumn<QString>("totalDepth");
        QTest::addColumn<bool>("rejected");

        QTest::newRow("equal to the depth") << "3000" << "3000" << true;
        QTest::newRow("1 mm more") << "3000" << "3001" << false;
        QTest::newRow("smaller") << "3000" << "2500" << true;
        QTest::newRow("empty") << "2000" << "" << true;
        QTest::newRow("no depth") << "" << "5" << false;
    }

    void totalDepth()
    {
        QFETCH(QString, depth);
        QFETCH(QString, totalDepth);
        QFETCH(bool, rejected);

        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        const PictureFiles pictures(f.folder, {QStringLiteral("P763531.wmf")});
        Aufmass_Kova_1 &w = f.start(true);
        w.Feldteilung->setValue(0);
        w.Tiefe->setText(QStringLiteral("3000"));
        click(w.Krag); // the focus goes to the total depth
        QCOMPARE(focusedName(&w), QStringLiteral("Tiefegesamt"));
        w.Tiefe->setText(depth);
        typeInto(w.Tiefegesamt, totalDepth);
        w.Image1->setPicture(kova::loadPicture(f.folder.file(QStringLiteral("P763531.wmf"))));
        w.Bildstopp = 0;
        f.dialogs->clearCalls();

        // Into the gutter list, a box without help pictures of its own.
        focusByUser(w.Combo1);

        const QList<DialogCall> messages = f.dialogs->messages();
        if (rejected) {
            QCOMPARE(messages.size(), 1);
            QCOMPARE(messages.first().text, QStringLiteral("Gesamttiefe ist kleiner als Tiefe IKR!"));
            QCOMPARE(messages.first().title, std::optional<QString>(QStringLiteral("Fehlerbehandlung!")));
            QCOMPARE(messages.first().icon, kova::Icon::Warning);
            QCOMPARE(w.Tiefegesamt->text(), QString());
            QCOMPARE(focusedName(&w), QStringLiteral("Tiefegesamt"));
        } else {
            QVERIFY(messages.isEmpty());
            QCOMPARE(w.Tiefegesamt->text(), totalDepth);
            QCOMPARE(focusedName(&w), QStringLiteral("Combo1"));
            // The help of the box left is stopped and its picture gone. (A
            // rejected total depth gets the focus back, and its help anew.)
            QCOMPARE(w.Bildstopp, 1);
            QCOMPARE(pictures.shownIn(w.Image1), QString());
        }
    }
};

QTEST_MAIN(TestDepthRules)
#include "tst_equal_panes_depth_rules.moc"
