// The glazing list: as the window is created, rebuilt for the gutter, the
// glazing choice with its record boxes, and the pane-height choice.
#include <QtTest>

#include "geometry_loads/gutter_scenario.h"
#include "support/configurator_fixture.h"

using namespace scenario;

class TestGlazingLists : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { pinGermanLocale(); }

    void listAsTheWindowIsCreated()
    {
        ConfiguratorFixture f;
        Aufmass_Kova_1 &w = f.start();
        QCOMPARE(w.Combo2->items(), standardGlazings());
        QCOMPARE(w.Combo2->text(), QString());
    }

    // A rebuild with no gutter chosen gives the standard list.
    void rebuiltWithoutGutter()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        w.Combo1->fill(familyGutters());
        w.Combo2->fill(shortGlazings());
        w.Tiefe->setText(QStringLiteral("3000"));
        w.H2->setText(QStringLiteral("2800"));
        w.H1->setText(QStringLiteral("2500"));
        w.Option1->show();
        click(w.Option1); // the seat recomputes and rebuilds the glazing list
        QCOMPARE(w.Combo2->items(), standardGlazings());
        QCOMPARE(w.Combo2->text(), QString());
    }

    void glazingChoice_data()
    {
        QTest::addColumn<QString>("gutter");
        QTest::addColumn<QString>("glazing");
        QTest::addColumn<QString>("withCavity"); // `Verglasm` afterwards

        QTest::newRow("12 mm, Eltrun") << "Eltrun" << "12 mm" << "12 mm";
        QTest::newRow("16 mm, 749545") << "749545" << "16 mm" << "16 mm";
        QTest::newRow("14 mm, 749100") << "749100 m.V. 3mm" << "14 mm" << "14 mm";
        QTest::newRow("16 mm, 749537") << "749537 m.V. 2*100x50x10" << "16 mm" << "16 mm";
        // 14 and 16 mm have a text with cavity only with the short-list
        // gutters, Eltrun excepted; otherwise no earlier glazing stays behind.
        QTest::newRow("16 mm, 777840") << "777840" << "16 mm" << "";
        QTest::newRow("14 mm, Eltrun") << "Eltrun" << "14 mm" << "";
        QTest::newRow("7 mm") << "777840" << "7 mm" << "";
        QTest::newRow("20 mm") << "749537" << "20 mm" << "";
        QTest::newRow("8 mm") << "777845" << "8 mm" << "8 mm";
        QTest::newRow("10 mm") << "777839" << "10 mm" << "10 mm";
        QTest::newRow("Stegplatte 16 mm") << "777804" << "Stegplatte 16 mm" << "16 mm";
        QTest::newRow("Stegplatte 25 mm") << "749540" << "Stegplatte 25 mm" << "25 mm";
        QTest::newRow("Stegplatte 32 mm") << "777865" << "Stegplatte 32 mm" << "32 mm";
        QTest::newRow("12 mm, no family") << strangeGutter() << "12 mm" << "12 mm";
    }

    void glazingChoice()
    {
        QFETCH(QString, gutter);
        QFETCH(QString, glazing);
        QFETCH(QString, withCavity);

        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        w.Feldteilung->setValue(0);
        w.Combo1->fill(familyGutters() << strangeGutter());
        // No depth: the gutter choice leaves the glazing list alone, which
        // still offers the standard list.
        w.Combo2->fill(standardGlazings());
        QVERIFY(chooseItem(w.Combo1, gutter));
        QCOMPARE(w.Combo2->listCount(), 23);
        // An earlier glazing in the record boxes.
        QVERIFY(chooseItem(w.Combo2, QStringLiteral("Stegplatte 25 mm")));
        QCOMPARE(w.Verglasm->text(), QStringLiteral("25 mm"));
        w.Bildstopp = 0;

        QVERIFY(chooseItem(w.Combo2, glazing));

        QCOMPARE(w.Verglaso->text(), glazing);
        QCOMPARE(w.Verglasm->text(), withCavity);
        QCOMPARE(w.Bildstopp, 1);
    }

    void paneHeightChoice_data()
    {
        QTest::addColumn<int>("equalPane");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("fieldWidth");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("paneHeight"); // `Scheibenhöhe` afterwards
        QTest::addColumn<bool>("glazingRebuilt");

        // Equal-pane mode asks for the number of fields first.
        QTest::newRow("equal panes, no count") << 1 << "" << "" << "Anzahlfelder" << "2001 - 2500 mm" << false;
        QTest::newRow("equal panes, count") << 1 << "4" << "1270" << "Combo6" << "1501 - 2000 mm" << true;
        // Without a field width the glazing stays as it is.
        QTest::newRow("no field width") << 0 << "" << "" << "Combo6" << "1501 - 2000 mm" << false;
        QTest::newRow("field width") << 0 << "" << "1250" << "Combo6" << "1501 - 2000 mm" << true;
    }

    void paneHeightChoice()
    {
        QFETCH(int, equalPane);
        QFETCH(QString, count);
        QFETCH(QString, fieldWidth);
        QFETCH(QString, focus);
        QFETCH(QString, paneHeight);
        QFETCH(bool, glazingRebuilt);

        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        w.Feldteilung->setValue(equalPane);
        w.Anzahlfelder->setText(count);
        w.Feldbreite->setText(fieldWidth);
        w.Scheibenhoehe->setText(QStringLiteral("2001 - 2500 mm"));
        w.Combo1->fill(familyGutters());
        QVERIFY(chooseItem(w.Combo1, QStringLiteral("777840")));
        w.Combo2->fill(shortGlazings());
        QVERIFY(chooseItem(w.Combo2, QStringLiteral("12 mm")));
        w.Bildstopp = 0;

        QVERIFY(chooseItem(w.Combo6, QStringLiteral("1501 - 2000 mm")));

        QCOMPARE(focusedName(&w), focus);
        QCOMPARE(w.Scheibenhoehe->text(), paneHeight);
        QCOMPARE(w.Combo2->items(), glazingRebuilt ? standardGlazings() : shortGlazings());
        QCOMPARE(w.Combo2->text(), glazingRebuilt ? QString() : QStringLiteral("12 mm"));
        QCOMPARE(w.Bildstopp, 1);
    }
};

QTEST_MAIN(TestGlazingLists)
#include "tst_glazing_lists.moc"
