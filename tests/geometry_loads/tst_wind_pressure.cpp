// Wind pressure by wind zone and glass elements.
#include <QLocale>
#include <QtTest>

#include "configurator/geometry_loads/wind_pressure.h"

using namespace kova::geo;

class TestWindPressure : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    // With glass elements: the simplified velocity pressures of the German
    // wind-load standard for buildings up to 10 m (kN/m²), and the Polish
    // zone values. -1: no row matches, the value is left.
    void windPressure_data()
    {
        QTest::addColumn<bool>("deu");
        QTest::addColumn<bool>("pol");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("altitudeClass");
        QTest::addColumn<float>("siteAltitude");
        QTest::addColumn<float>("pressure");

        QTest::newRow("Windzone 1 Binnenland") << true << false << "Windzone 1 Binnenland" << "" << 0.0f << 0.5f;
        QTest::newRow("Windzone 2 Binnenland") << true << false << "Windzone 2 Binnenland" << "" << 0.0f << 0.65f;
        QTest::newRow("Windzone 2 Küste") << true << false << "Windzone 2 Küste" << "" << 0.0f << 0.85f;
        QTest::newRow("Windzone 3 Binnenland") << true << false << "Windzone 3 Binnenland" << "" << 0.0f << 0.8f;
        QTest::newRow("Windzone 3 Küste") << true << false << "Windzone 3 Küste" << "" << 0.0f << 1.05f;
        QTest::newRow("Windzone 4 Binnenland") << true << false << "Windzone 4 Binnenland" << "" << 0.0f << 0.95f;
        QTest::newRow("Windzone 4 Küste") << true << false << "Windzone 4 Küste" << "" << 0.0f << 1.25f;
        QTest::newRow("Windzone 4 Inseln Nordsee") << true << false << "Windzone 4 Inseln Nordsee" << "" << 0.0f
                                                   << 1.4f;
        QTest::newRow("Strefa 1") << false << true << "Strefa 1" << "" << 0.0f << 0.25f;
        QTest::newRow("Strefa 2") << false << true << "Strefa 2" << "" << 0.0f << 0.35f;
        QTest::newRow("Strefa 2a") << false << true << "Strefa 2a" << "" << 0.0f << 0.45f;
        QTest::newRow("Strefa 2b at any altitude") << false << true << "Strefa 2b" << "über 572 m" << 900.0f << 0.55f;
        QTest::newRow("Strefa 3, über 300 m at 350 m") << false << true << "Strefa 3" << "über 300 m" << 350.0f
                                                       << 0.536f;
        QTest::newRow("Strefa 3, über 572 m at 572 m") << false << true << "Strefa 3" << "über 572 m" << 572.0f
                                                       << 0.536f;
        QTest::newRow("Strefa 3, über 300 m at 600 m") << false << true << "Strefa 3" << "über 300 m" << 600.0f
                                                       << 0.55f;
        QTest::newRow("Strefa 3, über 300 m at 800 m") << false << true << "Strefa 3" << "über 300 m" << 800.0f
                                                       << 0.65f;
        QTest::newRow("Strefa 3, fraction of a metre counts") << false << true << "Strefa 3" << "über 300 m"
                                                              << 600.8f << float(0.25 + 0.0005 * 600.8);
        QTest::newRow("Strefa 3, lower class") << false << true << "Strefa 3" << "0 - 300 m" << 800.0f << 0.536f;
        QTest::newRow("Strefa 3, no class") << false << true << "Strefa 3" << "" << 800.0f << 0.536f;
        QTest::newRow("no zone chosen") << true << false << "" << "" << 0.0f << -1.0f;
        QTest::newRow("Polish zone, German edition") << true << false << "Strefa 1" << "" << 0.0f << -1.0f;
        QTest::newRow("German zone, Polish edition") << false << true << "Windzone 1 Binnenland" << "" << 0.0f
                                                     << -1.0f;
        QTest::newRow("both files, German zone") << true << true << "Windzone 3 Küste" << "" << 0.0f << 1.05f;
        QTest::newRow("both files, Polish zone") << true << true << "Strefa 2a" << "" << 0.0f << 0.45f;
        QTest::newRow("neither file") << false << false << "Windzone 1 Binnenland" << "" << 0.0f << -1.0f;
    }
    void windPressure()
    {
        WindPressureInput in;
        QFETCH(bool, deu);
        QFETCH(bool, pol);
        QFETCH(QString, zone);
        QFETCH(QString, altitudeClass);
        QFETCH(float, siteAltitude);
        in.deu = deu;
        in.pol = pol;
        in.Combo8 = zone;
        in.Combo5 = altitudeClass;
        in.GelaendehoeheNN = siteAltitude;
        in.Elementecheck = true;
        const std::optional<float> p = kova::geo::windPressure(in);
        QFETCH(float, pressure);
        QCOMPARE(p.has_value(), pressure >= 0);
        if (p)
            QVERIFY2(*p == pressure, qPrintable(QString::number(*p, 'g', 9)));
    }

    // Without glass elements the pressure is 0.2 whatever the zone (an empty
    // one too); without a country file nothing is written.
    void withoutGlassElements_data()
    {
        QTest::addColumn<bool>("deu");
        QTest::addColumn<bool>("pol");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<float>("pressure");
        QTest::newRow("German, Windzone 4 Inseln Nordsee") << true << false << "Windzone 4 Inseln Nordsee" << 0.2f;
        QTest::newRow("German, no zone") << true << false << "" << 0.2f;
        QTest::newRow("Polish, Strefa 3") << false << true << "Strefa 3" << 0.2f;
        QTest::newRow("neither") << false << false << "Windzone 1 Binnenland" << -1.0f;
    }
    void withoutGlassElements()
    {
        WindPressureInput in;
        QFETCH(bool, deu);
        QFETCH(bool, pol);
        QFETCH(QString, zone);
        QFETCH(float, pressure);
        in.deu = deu;
        in.pol = pol;
        in.Combo8 = zone;
        in.Combo5 = QStringLiteral("über 300 m");
        in.GelaendehoeheNN = 800;
        const std::optional<float> p = kova::geo::windPressure(in);
        QCOMPARE(p.has_value(), pressure >= 0);
        if (p)
            QVERIFY(*p == pressure);
    }

    // Every wind zone the lists offer has a pressure of its own edition.
    void everyListedZoneHasAPressure()
    {
        WindPressureInput in;
        in.Elementecheck = true;
        in.deu = true;
        for (const QString &zone : germanWindZones()) {
            in.Combo8 = zone;
            QVERIFY2(kova::geo::windPressure(in).value_or(0) > 0.2f, qPrintable(zone));
        }
        in.deu = false;
        in.pol = true;
        for (const QString &zone : polishWindZones()) {
            in.Combo8 = zone;
            QVERIFY2(kova::geo::windPressure(in).value_or(0) >= 0.25f, qPrintable(zone));
        }
        QCOMPARE(germanWindZones().size(), 8);
        QCOMPARE(polishWindZones().size(), 5);
    }
};

QTEST_GUILESS_MAIN(TestWindPressure)
#include "tst_wind_pressure.moc"
