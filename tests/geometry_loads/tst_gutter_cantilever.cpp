// The cantilever box "Krag": the gutters offered with and without it, the
// boxes of the total depth and the total rafter length, the captions and the
// steel substructure.
#include <QtTest>

#include "geometry_loads/gutter_scenario.h"
#include "support/configurator_fixture.h"

using namespace scenario;

class TestGutterCantilever : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { pinGermanLocale(); }

    void guttersOffered_data()
    {
        QTest::addColumn<QString>("settings"); // the series stored in "KOVA1.INI", "" for none
        QTest::addColumn<QString>("marker");   // an extra marker file, "" for none
        QTest::addColumn<QStringList>("withCantilever");
        QTest::addColumn<QStringList>("withoutCantilever");

        const QStringList g749545{"749545",          "749545 m.V. 3mm", "749545 m.V. 5mm",
                                  "749545 m.V. IPE", "749545 m.V. 8mm", "749545 m.V. 10mm"};
        const QStringList g777845{"777845", "777845 m.V. 3mm", "777845 m.V. 4mm", "777845 m.V. 100 x 30"};
        const QStringList g777839{"777839", "777839 m.V. 3mm", "777839 m.V. 4mm", "777839 m.V. 100 x 30"};
        const QStringList g777804{"777804", "777804 m.V. 3mm", "777804 m.V. 20mm"};

        // The full gutter list, "Eltrun" last; the extra profiles follow
        // "777865" and "777840 m.V. 5mm".
        const QStringList full = g749545 + g777804 + QStringList{"777865"} + g777839
            + QStringList{"777840", "777840 m.V. 3mm", "777840 m.V. 4mm", "777840 m.V. 5mm", "Eltrun"};
        const QStringList fullWithExtras = g749545 + g777804
            + QStringList{"777865", "777865 m.V. 3mm", "777865 m.V."} + g777839
            + QStringList{"777840", "777840 m.V. 3mm", "777840 m.V. 4mm", "777840 m.V. 5mm", "777840 m.V. 6mm",
                          "Eltrun"};
        QCOMPARE(full.size(), 19);
        QCOMPARE(fullWithExtras.size(), 22);

        // An empty list stands for "the gutter list is not changed".
        const QStringList unchanged;
        QTest::newRow("no series") << "" << "" << g749545 + g777845 << full;
        QTest::newRow("no series, extra profiles") << "" << "VOZIRA.txt" << g749545 + g777845 << fullWithExtras;
        QTest::newRow("Arvo") << "Arvo" << "" << g777845 << g777839;
        QTest::newRow("Arvo, extra profiles")
            << "Arvo" << "EIGEN.txt" << g777845 << QStringList{"777865 m.V. 3mm", "777865 m.V."} + g777839;
        QTest::newRow("Cilma") << "Cilma" << "" << g749545 << g749545;
        QTest::newRow("Brenu") << "Brenu" << "" << unchanged << g777804;
        QTest::newRow("Dorva, extra profiles")
            << "Dorva" << "VOZIRA.txt" << unchanged
            << QStringList{"777840 m.V. 3mm", "777840 m.V. 4mm", "777840 m.V. 5mm", "777840 m.V. 6mm"};
        // Without the extra profiles the plain "777840" is still left out.
        QTest::newRow("Dorva")
            << "Dorva" << "" << unchanged << QStringList{"777840 m.V. 3mm", "777840 m.V. 4mm", "777840 m.V. 5mm"};
        QTest::newRow("Arvoplus, extra profiles")
            << "Arvoplus" << "EIGEN.txt" << unchanged
            << QStringList{"777840 m.V. 3mm", "777840 m.V. 4mm", "777840 m.V. 5mm", "777840 m.V. 6mm"};
        QTest::newRow("fenlo") << "fenlo" << "" << unchanged << g749545 + g777804;
        // The flat-roof item counts when ticking, not when unticking.
        QTest::newRow("flat roof") << "Flachdach" << "" << unchanged << full;
    }

    void guttersOffered()
    {
        QFETCH(QString, settings);
        QFETCH(QString, marker);
        QFETCH(QStringList, withCantilever);
        QFETCH(QStringList, withoutCantilever);

        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        if (!marker.isEmpty())
            f.folder.touch({marker});
        if (!settings.isEmpty())
            f.folder.write(QStringLiteral("KOVA1.INI"), settings.toLatin1() + "\r\n");
        Aufmass_Kova_1 &w = f.start(true);
        const QStringList before{strangeGutter()};
        w.Combo1->fill(before);
        w.Combo1->setListIndex(0);

        w.Krag->setValue(1); // some series hide the box: the program ticks it
        if (withCantilever.isEmpty()) {
            QCOMPARE(w.Combo1->items(), before);
            QCOMPARE(w.Combo1->text(), strangeGutter());
        } else {
            QCOMPARE(w.Combo1->items(), withCantilever);
            QCOMPARE(w.Combo1->text(), QString());
        }

        w.Krag->hide();
        w.Krag->setValue(0);
        QCOMPARE(w.Combo1->items(), withoutCantilever);
        QCOMPARE(w.Combo1->text(), QString());
        // Without a series the box is offered again.
        QCOMPARE(w.Krag->isHidden(), !settings.isEmpty() && settings != QStringLiteral("Flachdach"));
    }

    // The Eltrun series keeps its one gutter with and without the cantilever.
    void eltrunKeepsItsGutter()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        f.choose(QStringLiteral("Eltrun"));
        click(w.Krag);
        QCOMPARE(w.Combo1->items(), QStringList{"Eltrun"});
        click(w.Krag);
        QCOMPARE(w.Combo1->items(), QStringList{"Eltrun"});
        QVERIFY(!w.Krag->isHidden());
    }

    void formSwitch_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("depth");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("heightTicked");
        QTest::addColumn<QString>("depthTicked");
        QTest::addColumn<QString>("heightUnticked");
        QTest::addColumn<QString>("depthUnticked");

        QTest::newRow("German, depth typed") << "DEU.txt" << "3000" << "Tiefegesamt" << "H1 UK Tragprofil"
                                             << "Tiefe IKT" << "H1 UKR" << "Tiefe IKR";
        QTest::newRow("German, no depth") << "DEU.txt" << "" << "Tiefe" << "H1 UK Tragprofil" << "Tiefe IKT"
                                          << "H1 UKR" << "Tiefe IKR";
        // Other editions keep the captions of their language.
        // (the Dutch captions are read from the window before the click)
        QTest::newRow("Dutch") << "NL.txt" << "3000" << "Tiefegesamt" << "" << "" << "" << "";
    }

    void formSwitch()
    {
        QFETCH(QString, language);
        QFETCH(QString, depth);
        QFETCH(QString, focus);
        QFETCH(QString, heightTicked);
        QFETCH(QString, depthTicked);
        QFETCH(QString, heightUnticked);
        QFETCH(QString, depthUnticked);

        ConfiguratorFixture f;
        f.folder.touch({language});
        Aufmass_Kova_1 &w = f.start(true);
        const QString dutchHeight = w.Label4->caption();
        const QString dutchDepth = w.Label2->caption();
        if (language == QStringLiteral("NL.txt")) {
            heightTicked = heightUnticked = dutchHeight;
            depthTicked = depthUnticked = dutchDepth;
        }
        w.Tiefe->setText(depth);
        w.Stahlunterkonstruktion->setValue(1);
        w.Wandrinne->setValue(1);
        w.Rinnemit->show();
        w.Option1->show();
        w.Option2->show();
        w.Option1->setValue(true);
        QCOMPARE(w.Check4->value(), 1);

        click(w.Krag);

        QCOMPARE(w.Krag->value(), 1);
        QCOMPARE(w.Label4->caption(), heightTicked);
        QCOMPARE(w.Label2->caption(), depthTicked);
        QCOMPARE(w.Stahlunterkonstruktion->value(), 0);
        QVERIFY(w.Stahlunterkonstruktion->isHidden());
        QVERIFY(!w.Tiefegesamt->isHidden());
        QVERIFY(!w.Label41->isHidden());
        QVERIFY(!w.Traegerlaengegesamt->isHidden());
        QVERIFY(w.traegerlaenge->isHidden());
        QVERIFY(w.traegerlaengeaussen->isHidden());
        QVERIFY(w.Label36->isHidden());
        QCOMPARE(focusedName(&w), focus);
        // Both seats unselected; the record mirrors keep the last seat.
        QVERIFY(!w.Option1->value());
        QVERIFY(!w.Option2->value());
        QCOMPARE(w.Check4->value(), 1);

        w.Tiefe->setText(QStringLiteral("3000"));
        typeInto(w.Tiefegesamt, QStringLiteral("4500"));
        click(w.Krag);

        QCOMPARE(w.Krag->value(), 0);
        QCOMPARE(w.Label4->caption(), heightUnticked);
        QCOMPARE(w.Label2->caption(), depthUnticked);
        QCOMPARE(w.Wandrinne->value(), 0);
        QCOMPARE(w.Stahlunterkonstruktion->value(), 0);
        QVERIFY(!w.Stahlunterkonstruktion->isHidden());
        QVERIFY(w.Tiefegesamt->isHidden());
        QVERIFY(w.Label41->isHidden());
        QVERIFY(w.Traegerlaengegesamt->isHidden());
        QVERIFY(!w.traegerlaenge->isHidden());
        QVERIFY(w.traegerlaengeaussen->isHidden());
        // The total depth stays in the hidden box; leaving it raised no complaint.
        QCOMPARE(w.Tiefegesamt->text(), QStringLiteral("4500"));
        QVERIFY(f.dialogs->messages().isEmpty());
    }
};

QTEST_MAIN(TestGutterCantilever)
#include "tst_gutter_cantilever.moc"
