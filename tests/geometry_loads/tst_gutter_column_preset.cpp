// The column preset of the gutter choice: glass elements and column type by
// gutter, edition ("EIGEN.txt") and the fenlo series.
#include <QtTest>

#include "geometry_loads/gutter_scenario.h"
#include "support/configurator_fixture.h"

using namespace scenario;

class TestGutterColumnPreset : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { pinGermanLocale(); }

    void preset_data()
    {
        QTest::addColumn<QString>("gutter");
        QTest::addColumn<bool>("inHouse");
        QTest::addColumn<bool>("fenlo");
        QTest::addColumn<int>("glassElements");
        QTest::addColumn<QString>("column");
        // Each change of the glass-elements box as "value:column type at that moment".
        QTest::addColumn<QStringList>("boxChanges");

        const QString before = QStringLiteral("Stahlrohr 70/70/8");
        QTest::newRow("777804 m.V. 3mm, fenlo") << "777804 m.V. 3mm" << false << true << 1 << "Alurohr 100/100/4"
                                                << QStringList();
        QTest::newRow("777804 m.V. 3mm, fenlo, in-house") << "777804 m.V. 3mm" << true << true << 1
                                                          << "Alurohr 100/100/4" << QStringList();
        QTest::newRow("777804") << "777804" << false << false << 1 << "Stahlrohr 60/60/4" << QStringList();
        QTest::newRow("777804, in-house") << "777804" << true << false << 1 << "Stahlrohr 60/60/3" << QStringList();
        QTest::newRow("777865 m.V. 3mm, in-house") << "777865 m.V. 3mm" << true << false << 1 << "Stahlrohr 60/60/3"
                                                   << QStringList();
        QTest::newRow("777839 m.V. 4mm") << "777839 m.V. 4mm" << false << false << 1 << "Stahlrohr 60/60/4"
                                         << QStringList();
        QTest::newRow("777845 m.V. 100 x 30, in-house") << "777845 m.V. 100 x 30" << true << false << 1
                                                        << "Stahlrohr 60/60/3" << QStringList();
        QTest::newRow("777840 m.V. 5mm") << "777840 m.V. 5mm" << false << false << 1
                                         << QString::fromUtf8("isolierte Stütze mV3") << QStringList();
        QTest::newRow("777840 m.V. 5mm, in-house") << "777840 m.V. 5mm" << true << false << 1
                                                   << QString::fromUtf8("isolierte Stütze") << QStringList();
        QTest::newRow("749537 m.V. 2*100x50x5") << "749537 m.V. 2*100x50x5" << false << false << 1
                                                << "Stahlrohr 60/60/4" << QStringList();
        QTest::newRow("749537 m.V. 2*100x50x10, in-house") << "749537 m.V. 2*100x50x10" << true << false << 1
                                                           << "Stahlrohr 60/60/3" << QStringList();
        // The box is written before the column type, so its handler sees the old type.
        QTest::newRow("749537 m.V. 8mm") << "749537 m.V. 8mm" << false << false << 0 << "Alurohr 60/60/4"
                                         << QStringList{"0:" + before};
        QTest::newRow("749541 m.V. 3mm, in-house") << "749541 m.V. 3mm" << true << false << 0 << "Alurohr 60/60/4"
                                                   << QStringList{"0:" + before};
        QTest::newRow("749540") << "749540" << false << false << 0 << "Alurohr 60/60/4"
                                << QStringList{"0:" + before};
        // Without "EIGEN.txt" a 749545 gutter meets two rules; the second decides.
        QTest::newRow("749545 m.V. IPE, fenlo") << "749545 m.V. IPE" << false << true << 1 << "Stahlrohr 70/70/5"
                                                << QStringList{"0:" + before, "1:Alurohr 60/60/4"};
        QTest::newRow("749545 m.V. IPE, fenlo, in-house") << "749545 m.V. IPE" << true << true << 1
                                                          << "Stahlrohr 70/70/5" << QStringList();
        QTest::newRow("749545 m.V. 10mm") << "749545 m.V. 10mm" << false << false << 0 << "Alurohr 100/100/4"
                                          << QStringList{"0:" + before};
        QTest::newRow("749545 m.V. 10mm, in-house") << "749545 m.V. 10mm" << true << false << 0
                                                    << "Alurohr 100/100/4" << QStringList{"0:" + before};
        // "Alustütze 749120" is no item of the column list: no type stays chosen.
        QTest::newRow("749100 m.V. 2*IPE") << "749100 m.V. 2*IPE" << false << false << 0 << ""
                                           << QStringList{"0:" + before};
        QTest::newRow("Eltrun") << "Eltrun" << false << false << 0 << "Alurohr 60/60/4"
                                << QStringList{"0:" + before};
        // Outside the rules nothing is preset.
        QTest::newRow("outside the families") << strangeGutter() << false << false << 1 << before << QStringList();
    }

    void preset()
    {
        QFETCH(QString, gutter);
        QFETCH(bool, inHouse);
        QFETCH(bool, fenlo);
        QFETCH(int, glassElements);
        QFETCH(QString, column);
        QFETCH(QStringList, boxChanges);

        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        if (inHouse)
            f.folder.touch({QStringLiteral("EIGEN.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        if (fenlo)
            f.choose(QStringLiteral("fenlo"));
        QStringList columns = columnList();
        if (inHouse) {
            const qsizetype at = columns.indexOf(QStringLiteral("Alurohr 100/100/4")) + 1;
            columns.insert(at, QStringLiteral("Alurohr 100/100/4 mV5"));
            columns.insert(at, QStringLiteral("Alurohr 100/100/4 mV3"));
            columns << QString::fromUtf8("isolierte Stütze mV4 S355");
        }
        w.ComboStuetze->fill(columns);
        w.ComboStuetze->select(QStringLiteral("Stahlrohr 70/70/8"));
        w.Elementecheck->setValue(1);
        w.Combo1->fill(familyGutters() << strangeGutter());
        QStringList seen;
        const kova::Handler boxHandler = w.Elementecheck->onClick;
        w.Elementecheck->onClick = [&] {
            seen << QStringLiteral("%1:%2").arg(w.Elementecheck->value()).arg(w.ComboStuetze->text());
            if (boxHandler)
                boxHandler();
        };

        QVERIFY(chooseItem(w.Combo1, gutter));

        QCOMPARE(w.Elementecheck->value(), glassElements);
        QCOMPARE(w.ComboStuetze->text(), column);
        QCOMPARE(seen, boxChanges);
        // The insulated column of 777840 comes with its head "777505", locked.
        const bool head = column.startsWith(QString::fromUtf8("isolierte Stütze"));
        QCOMPARE(w.Option5->value(), head);
        QCOMPARE(w.Option5->isEnabled(), !head);
        QCOMPARE(w.Option6->isEnabled(), !head);
    }

    // The user may change the preset; the next gutter choice presets again.
    void userChoiceStaysUntilTheNextGutter()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        w.ComboStuetze->fill(columnList());
        w.Combo1->fill(familyGutters() << strangeGutter());
        QVERIFY(chooseItem(w.Combo1, QStringLiteral("777839")));
        QCOMPARE(w.ComboStuetze->text(), QStringLiteral("Stahlrohr 60/60/4"));
        QVERIFY(chooseItem(w.ComboStuetze, QStringLiteral("Alurohr 80/80/4")));
        QVERIFY(chooseItem(w.Combo1, strangeGutter()));
        QCOMPARE(w.ComboStuetze->text(), QStringLiteral("Alurohr 80/80/4"));
        QVERIFY(chooseItem(w.Combo1, QStringLiteral("749540 m.V. 3mm")));
        QCOMPARE(w.ComboStuetze->text(), QStringLiteral("Alurohr 60/60/4"));
    }
};

QTEST_MAIN(TestGutterColumnPreset)
#include "tst_gutter_column_preset.moc"
