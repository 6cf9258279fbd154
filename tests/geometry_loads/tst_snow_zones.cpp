// Snow-zone, altitude-class and wind-zone lists, and the site-altitude question.
#include <QLocale>
#include <QtTest>

#include "configurator/geometry_loads/snow_zones.h"

using namespace kova::geo;

namespace {

const QStringList germanZones{
    QStringLiteral("Schneelastzone 1"),      QStringLiteral("Schneelastzone 1a"),
    QStringLiteral("Schneelastzone 2"),      QStringLiteral("Schneelastzone 2a"),
    QStringLiteral("Schneelastzone 3"),      QStringLiteral("Schneelastzone 3a"),
    QStringLiteral("Schneelastzone 1 NDTL"), QStringLiteral("Schneelastzone 2 NDTL"),
};
const QStringList germanWind{
    QStringLiteral("Windzone 1 Binnenland"), QStringLiteral("Windzone 2 Binnenland"),
    QStringLiteral("Windzone 2 Küste"),      QStringLiteral("Windzone 3 Binnenland"),
    QStringLiteral("Windzone 3 Küste"),      QStringLiteral("Windzone 4 Binnenland"),
    QStringLiteral("Windzone 4 Küste"),      QStringLiteral("Windzone 4 Inseln Nordsee"),
};
const QStringList polishZones{
    QStringLiteral("Strefa 1"), QStringLiteral("Strefa 2"), QStringLiteral("Strefa 3"),
    QStringLiteral("Strefa 4"), QStringLiteral("Strefa 5"),
};
const QStringList polishWind{
    QStringLiteral("Strefa 1"),  QStringLiteral("Strefa 2"), QStringLiteral("Strefa 2a"),
    QStringLiteral("Strefa 2b"), QStringLiteral("Strefa 3"),
};

} // namespace

class TestSnowZones : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void initialSnowZoneList()
    {
        QCOMPARE(initialSnowZones(), germanZones.mid(0, 5));
    }

    // The refill of a new pitch or a new project: the Polish lists replace
    // the German ones; without a country file no list changes.
    void zoneListRefill_data()
    {
        QTest::addColumn<bool>("deu");
        QTest::addColumn<bool>("pol");
        QTest::addColumn<bool>("changes");
        QTest::addColumn<QStringList>("zones");
        QTest::addColumn<QStringList>("windZones");
        QTest::newRow("German") << true << false << true << germanZones << germanWind;
        QTest::newRow("Polish") << false << true << true << polishZones << polishWind;
        QTest::newRow("both: Polish") << true << true << true << polishZones << polishWind;
        QTest::newRow("neither") << false << false << false << QStringList() << QStringList();
    }
    void zoneListRefill()
    {
        QFETCH(bool, deu);
        QFETCH(bool, pol);
        const std::optional<ZoneLists> lists = kova::geo::zoneListRefill(deu, pol);
        QTEST(lists.has_value(), "changes");
        if (lists) {
            QTEST(lists->Combo3, "zones");
            QTEST(lists->Combo8, "windZones");
        }
    }

    // The altitude classes a zone choice offers, with the dealer classes.
    void altitudeClasses_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<bool>("deu");
        QTest::addColumn<bool>("pol");
        QTest::addColumn<bool>("eigen");
        QTest::addColumn<bool>("mervo");
        QTest::addColumn<bool>("vozira");
        QTest::addColumn<bool>("filled");
        QTest::addColumn<QStringList>("classes");

        QTest::newRow("zone 1, EIGEN and VOZIRA")
            << "Schneelastzone 1" << true << false << true << false << true << true
            << QStringList{"0 - 400 m", "über 400 m", "604 m", "680 m"};
        QTest::newRow("zone 1a, MERVO") << "Schneelastzone 1a" << true << false << false << true << false << true
                                        << QStringList{"0 - 400 m", "über 400 m", "429 m"};
        QTest::newRow("zone 1 NDTL, all dealers") << "Schneelastzone 1 NDTL" << true << false << true << true << true
                                                  << true
                                                  << QStringList{"0 - 400 m", "über 400 m", "604 m", "429 m", "680 m"};
        QTest::newRow("zone 2, dealers do not count") << "Schneelastzone 2" << true << false << true << true << true
                                                      << true << QStringList{"0 - 285 m", "über 285 m"};
        QTest::newRow("zone 2 NDTL") << "Schneelastzone 2 NDTL" << true << false << false << false << false << true
                                     << QStringList{"0 - 285 m", "über 285 m"};
        QTest::newRow("zone 2a") << "Schneelastzone 2a" << true << false << false << false << false << true
                                 << QStringList{"0 - 285 m", "über 285 m"};
        QTest::newRow("zone 3a") << "Schneelastzone 3a" << true << false << false << false << false << true
                                 << QStringList{"0 - 255 m", "über 255 m"};
        QTest::newRow("without snow load, German") << "ohne" << true << false << false << false << false << true
                                                   << QStringList{"ohne"};
        QTest::newRow("without snow load, Polish") << "ohne" << false << true << false << false << false << true
                                                   << QStringList();
        QTest::newRow("Strefa 1") << "Strefa 1" << false << true << false << false << false << true
                                  << QStringList{"0 - 300 m", "über 300 m"};
        QTest::newRow("Strefa 3") << "Strefa 3" << false << true << false << false << false << true
                                  << QStringList{"0 - 300 m", "über 300 m"};
        QTest::newRow("Strefa 2") << "Strefa 2" << false << true << false << false << false << true
                                  << QStringList{"0 - 1000 m"};
        QTest::newRow("Strefa 4") << "Strefa 4" << false << true << false << false << false << true
                                  << QStringList{"0 - 1000 m"};
        QTest::newRow("Strefa 5") << "Strefa 5" << false << true << false << false << false << true
                                  << QStringList{"0 - 572 m", "über 572 m"};
        QTest::newRow("German zone, Polish edition") << "Schneelastzone 1" << false << true << false << false << false
                                                     << true << QStringList();
        QTest::newRow("Polish zone, German edition") << "Strefa 1" << true << false << false << false << false << true
                                                     << QStringList();
        QTest::newRow("both: Polish rows last") << "Schneelastzone 1" << true << true << false << false << false
                                                << true << QStringList();
        QTest::newRow("neither: list untouched") << "Schneelastzone 1" << false << false << false << false << false
                                                 << false << QStringList();
    }
    void altitudeClasses()
    {
        QFETCH(QString, zone);
        QFETCH(bool, deu);
        QFETCH(bool, pol);
        QFETCH(bool, eigen);
        QFETCH(bool, mervo);
        QFETCH(bool, vozira);
        const std::optional<QStringList> classes = kova::geo::altitudeClasses(zone, deu, pol, eigen, mervo, vozira);
        QTEST(classes.has_value(), "filled");
        if (classes)
            QTEST(*classes, "classes");
    }

    // Every class offered for a zone belongs to it; the classes of another
    // zone do not.
    void classBelongsToZone_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("altitudeClass");
        QTest::addColumn<bool>("belongs");
        QTest::newRow("1a, 604 m") << "Schneelastzone 1a" << "604 m" << true;
        QTest::newRow("1 NDTL, über 400 m") << "Schneelastzone 1 NDTL" << "über 400 m" << true;
        QTest::newRow("2, 0 - 400 m") << "Schneelastzone 2" << "0 - 400 m" << false;
        QTest::newRow("3, 680 m") << "Schneelastzone 3" << "680 m" << false;
        QTest::newRow("2a, über 255 m") << "Schneelastzone 2a" << "über 255 m" << false;
        QTest::newRow("ohne, ohne") << "ohne" << "ohne" << true;
        QTest::newRow("ohne, 0 - 400 m") << "ohne" << "0 - 400 m" << false;
        QTest::newRow("empty class") << "Schneelastzone 1" << "" << false;
    }
    void classBelongsToZone()
    {
        QFETCH(QString, zone);
        QFETCH(QString, altitudeClass);
        QTEST(kova::geo::classBelongsToZone(zone, altitudeClass, true, false), "belongs");
        const std::optional<QStringList> offered = kova::geo::altitudeClasses(zone, true, false, true, true, true);
        QFETCH(bool, belongs);
        QCOMPARE(offered->contains(altitudeClass), belongs);
    }

    void siteAltitudeLimit_data()
    {
        QTest::addColumn<QString>("altitudeClass");
        QTest::addColumn<bool>("deu");
        QTest::addColumn<bool>("pol");
        QTest::addColumn<float>("limit"); // 0: no question
        QTest::newRow("über 400 m") << "über 400 m" << true << false << 400.0f;
        QTest::newRow("über 285 m") << "über 285 m" << true << false << 285.0f;
        QTest::newRow("über 255 m") << "über 255 m" << true << false << 255.0f;
        QTest::newRow("über 300 m") << "über 300 m" << false << true << 300.0f;
        QTest::newRow("über 572 m") << "über 572 m" << false << true << 572.0f;
        QTest::newRow("German class, Polish edition") << "über 400 m" << false << true << 0.0f;
        QTest::newRow("Polish class, German edition") << "über 300 m" << true << false << 0.0f;
        QTest::newRow("fixed class") << "0 - 400 m" << true << false << 0.0f;
        QTest::newRow("dealer class") << "604 m" << true << false << 0.0f;
    }
    void siteAltitudeLimit()
    {
        QFETCH(QString, altitudeClass);
        QFETCH(bool, deu);
        QFETCH(bool, pol);
        QTEST(kova::geo::siteAltitudeLimit(altitudeClass, deu, pol).value_or(0.0f), "limit");
    }

    // The site-altitude question: below the limit it is asked again; an
    // unreadable answer keeps the previous value.
    void siteAltitudeAnswer_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<float>("previous");
        QTest::addColumn<float>("limit");
        QTest::addColumn<float>("altitude");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("300 below 400") << "300" << 0.0f << 400.0f << 300.0f << false;
        QTest::newRow("400 at 400") << "400" << 300.0f << 400.0f << 400.0f << true;
        QTest::newRow("255 at 255") << "255" << 0.0f << 255.0f << 255.0f << true;
        QTest::newRow("571 below 572") << "571" << 0.0f << 572.0f << 571.0f << false;
        QTest::newRow("572 at 572") << "572" << 0.0f << 572.0f << 572.0f << true;
        QTest::newRow("decimal comma") << "450,5" << 0.0f << 400.0f << 450.5f << true;
        QTest::newRow("Cancel after start") << "" << 0.0f << 400.0f << 0.0f << false;
        QTest::newRow("Cancel keeps a valid altitude") << "" << 500.0f << 400.0f << 500.0f << true;
        QTest::newRow("no number keeps the value") << "hoch" << 300.0f << 400.0f << 300.0f << false;
        QTest::newRow("infinite is no altitude") << "inf" << 300.0f << 400.0f << 300.0f << false;
    }
    void siteAltitudeAnswer()
    {
        QFETCH(QString, answer);
        QFETCH(float, previous);
        QFETCH(float, limit);
        const SiteAltitudeStep step = kova::geo::siteAltitudeAnswer(answer, previous, limit);
        QTEST(step.GelaendehoeheNN, "altitude");
        QTEST(step.accepted, "accepted");
    }
};

QTEST_GUILESS_MAIN(TestSnowZones)
#include "tst_snow_zones.moc"
