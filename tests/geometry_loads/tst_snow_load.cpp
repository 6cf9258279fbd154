// Snow loads by the German and Polish rules.
#include <QLocale>
#include <QtTest>

#include "configurator/geometry_loads/snow_load.h"

using namespace kova::geo;

Q_DECLARE_METATYPE(kova::geo::DriftOption)
Q_DECLARE_METATYPE(kova::geo::SnowLoadOutcome)

namespace {

SnowLoadInput german(const QString &zone, const QString &altitudeClass, double pitch = 10)
{
    SnowLoadInput in;
    in.deu = true;
    in.Combo3 = zone;
    in.Combo5 = altitudeClass;
    in.Neigungswinkel = pitch;
    in.Tiefe = 3000;
    return in;
}

SnowLoadInput polish(const QString &zone, const QString &altitudeClass, double pitch = 10)
{
    SnowLoadInput in = german(zone, altitudeClass, pitch);
    in.deu = false;
    in.pol = true;
    return in;
}

// A load to four decimals, as the values are published.
QString four(float value) { return QString::number(double(value), 'f', 4); }

// The ground load of the current row (zone, altitude class, site altitude)
// under the rules that `rules` sets up.
void checkGroundLoad(SnowLoadInput (*rules)(const QString &, const QString &, double))
{
    QFETCH(QString, zone);
    QFETCH(QString, altitudeClass);
    QFETCH(float, siteAltitude);
    SnowLoadInput in = rules(zone, altitudeClass, 10);
    in.GelaendehoeheNN = siteAltitude;
    const SnowLoad s = computeSnowLoad(in);
    QCOMPARE(s.outcome, SnowLoadOutcome::Computed);
    QTEST(four(s.Schneelastboden), "groundLoad");
}

} // namespace

class TestSnowLoad : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    // Ground snow loads of the German zones: the fixed values of the lower
    // classes, the altitude formulas of the snow-load standard with its
    // minimum per zone (0.65, 0.81, 0.85, 1.06, 1.10 kN/m²; the program keeps
    // the exact values of its lower classes), and the dealer classes of zone 1.
    void germanGroundLoad_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("altitudeClass");
        QTest::addColumn<float>("siteAltitude");
        QTest::addColumn<QString>("groundLoad");

        QTest::newRow("1, up to 400 m") << "Schneelastzone 1" << "0 - 400 m" << 0.0f << "0.6500";
        QTest::newRow("1 NDTL, up to 400 m") << "Schneelastzone 1 NDTL" << "0 - 400 m" << 0.0f << "0.6500";
        QTest::newRow("1a, up to 400 m") << "Schneelastzone 1a" << "0 - 400 m" << 0.0f << "0.8125";
        QTest::newRow("2, up to 285 m") << "Schneelastzone 2" << "0 - 285 m" << 0.0f << "0.8500";
        QTest::newRow("2 NDTL, up to 285 m") << "Schneelastzone 2 NDTL" << "0 - 285 m" << 0.0f << "0.8500";
        QTest::newRow("2a, up to 285 m") << "Schneelastzone 2a" << "0 - 285 m" << 0.0f << "1.0625";
        QTest::newRow("3, up to 255 m") << "Schneelastzone 3" << "0 - 255 m" << 0.0f << "1.1000";
        QTest::newRow("3a, up to 255 m") << "Schneelastzone 3a" << "0 - 255 m" << 0.0f << "1.3750";
        // The formula at the class limit lies just below the fixed value:
        // the load never drops when the site is 1 m higher.
        QTest::newRow("1 at 400 m: minimum") << "Schneelastzone 1" << "über 400 m" << 400.0f << "0.6500";
        QTest::newRow("1 at 401 m") << "Schneelastzone 1" << "über 400 m" << 401.0f << "0.6511";
        QTest::newRow("1 at 600 m") << "Schneelastzone 1" << "über 400 m" << 600.0f << "1.0527";
        QTest::newRow("1 NDTL at 600 m: the zone-1 value") << "Schneelastzone 1 NDTL" << "über 400 m" << 600.0f
                                                           << "1.0527";
        QTest::newRow("1a at 600 m") << "Schneelastzone 1a" << "über 400 m" << 600.0f << "1.3159";
        QTest::newRow("2 at 285 m: minimum") << "Schneelastzone 2" << "über 285 m" << 285.0f << "0.8500";
        QTest::newRow("2 at 500 m") << "Schneelastzone 2" << "über 285 m" << 500.0f << "1.6045";
        QTest::newRow("2 at 1000 m") << "Schneelastzone 2" << "über 285 m" << 1000.0f << "4.5475";
        QTest::newRow("2a at 285 m: minimum") << "Schneelastzone 2a" << "über 285 m" << 285.0f << "1.0625";
        QTest::newRow("3 at 255 m: minimum") << "Schneelastzone 3" << "über 255 m" << 255.0f << "1.1000";
        QTest::newRow("3 at 400 m") << "Schneelastzone 3" << "über 255 m" << 400.0f << "1.7791";
        QTest::newRow("3a at 255 m: minimum") << "Schneelastzone 3a" << "über 255 m" << 255.0f << "1.3750";
        QTest::newRow("1, 604 m") << "Schneelastzone 1" << "604 m" << 0.0f << "1.0625";
        QTest::newRow("1, 429 m") << "Schneelastzone 1" << "429 m" << 0.0f << "0.7000";
        QTest::newRow("1, 680 m") << "Schneelastzone 1" << "680 m" << 0.0f << "1.2500";
        QTest::newRow("1a, 604 m: 1.25 times zone 1") << "Schneelastzone 1a" << "604 m" << 0.0f << "1.3281";
        QTest::newRow("1a, 429 m") << "Schneelastzone 1a" << "429 m" << 0.0f << "0.8750";
        QTest::newRow("1a, 680 m") << "Schneelastzone 1a" << "680 m" << 0.0f << "1.5625";
        QTest::newRow("1 NDTL, 604 m: zone 1") << "Schneelastzone 1 NDTL" << "604 m" << 0.0f << "1.0625";
        QTest::newRow("1 NDTL, 680 m") << "Schneelastzone 1 NDTL" << "680 m" << 0.0f << "1.2500";
        QTest::newRow("without snow load") << "ohne" << "ohne" << 0.0f << "0.0000";
    }
    void germanGroundLoad() { checkGroundLoad(german); }

    // Shape coefficient by pitch: 0.8 up to 30°, then falling, and never
    // below 0 however steep the roof.
    void shapeCoefficient_data()
    {
        QTest::addColumn<double>("pitch");
        QTest::addColumn<float>("coefficient");
        QTest::newRow("0") << 0.0 << 0.8f;
        QTest::newRow("10") << 10.0 << 0.8f;
        QTest::newRow("30") << 30.0 << 0.8f;
        QTest::newRow("30.01") << 30.01 << float(0.8 * 29.99 / 30);
        QTest::newRow("45") << 45.0 << 0.4f;
        QTest::newRow("60") << 60.0 << 0.0f;
        QTest::newRow("75") << 75.0 << 0.0f;
        QTest::newRow("90") << 90.0 << 0.0f;
    }
    void shapeCoefficient()
    {
        QFETCH(double, pitch);
        const SnowLoad s = computeSnowLoad(german(QStringLiteral("Schneelastzone 2"), QStringLiteral("0 - 285 m"), pitch));
        QTEST(s.Formbeiwert, "coefficient");
        QVERIFY(s.SchneelastMittel >= 0.0f);
        QCOMPARE(s.SchneelastMittel, s.Formbeiwert * 0.85f);
    }

    // The roof load without drift, and the 2.3 times of the lowland zones.
    void roofLoadWithoutDrift_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("altitudeClass");
        QTest::addColumn<double>("pitch");
        QTest::addColumn<float>("load");
        QTest::addColumn<QString>("text");
        QTest::newRow("zone 1, 10°") << "Schneelastzone 1" << "0 - 400 m" << 10.0 << 0.8f * 0.65f << "0,52";
        QTest::newRow("zone 1 NDTL, 10°") << "Schneelastzone 1 NDTL" << "0 - 400 m" << 10.0 << 0.8f * 0.65f * 2.3f
                                           << "1,20";
        QTest::newRow("zone 2 NDTL, 45°") << "Schneelastzone 2 NDTL" << "0 - 285 m" << 45.0 << 0.4f * 0.85f * 2.3f
                                           << "0,78";
        QTest::newRow("zone 1 NDTL, 604 m") << "Schneelastzone 1 NDTL" << "604 m" << 10.0 << 0.8f * 1.0625f * 2.3f
                                             << "1,96";
        QTest::newRow("without snow load") << "ohne" << "ohne" << 10.0 << 0.0f << "0,00";
    }
    void roofLoadWithoutDrift()
    {
        QFETCH(QString, zone);
        QFETCH(QString, altitudeClass);
        QFETCH(double, pitch);
        QFETCH(float, load);
        const SnowLoad s = computeSnowLoad(german(zone, altitudeClass, pitch));
        QCOMPARE(s.outcome, SnowLoadOutcome::Computed);
        QCOMPARE(s.SchneelastMittel, load);
        QCOMPARE(s.SchneelastWand, load);
        QCOMPARE(s.SchneelastRinne, load);
        QCOMPARE(s.Verwehungsbeiwert, 0.0f);
        QTEST(s.SchneelastText(), "text");
    }

    // German drift: coefficient with its caps, drift length, edge loads and
    // the mean the box shows. Ground load 0.65 (zone 1) unless the zone says.
    void germanDrift_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<DriftOption>("drift");
        QTest::addColumn<double>("depth");
        QTest::addColumn<float>("height");
        QTest::addColumn<float>("balcony");
        QTest::addColumn<bool>("elements");
        QTest::addColumn<QString>("coefficient");
        QTest::addColumn<QString>("driftLength");
        QTest::addColumn<QString>("wall");
        QTest::addColumn<QString>("gutter");
        QTest::addColumn<QString>("mean");
        QTest::addColumn<QString>("text");

        const QString z1 = QStringLiteral("Schneelastzone 1");
        QTest::newRow("gable side, cut to 2.0") << z1 << DriftOption::GableSide << 3000.0 << 2.0f << 0.0f << false
                                                << "2.0000" << "5.0000" << "1.3000" << "0.8320" << "1.0660" << "1,07";
        QTest::newRow("gable side, raised to 0.8")
            << "Schneelastzone 3a" << DriftOption::GableSide << 3000.0 << 0.51f << 0.0f << false << "0.8000"
            << "5.0000" << "1.1000" << "1.1000" << "1.1000" << "1,10";
        QTest::newRow("eaves side, depth 3000 cut to 2.0") << z1 << DriftOption::EavesSide << 3000.0 << 2.0f << 0.0f
                                                           << false << "2.0000" << "5.0000" << "1.3000" << "0.8320"
                                                           << "1.0660" << "1,07";
        QTest::newRow("eaves side, depth 3500 keeps 2.4") << z1 << DriftOption::EavesSide << 3500.0 << 2.0f << 0.0f
                                                          << false << "2.4000" << "5.0000" << "1.5600" << "0.8320"
                                                          << "1.1960" << "1,20";
        QTest::newRow("eaves side, glass elements keep 2.4") << z1 << DriftOption::EavesSide << 3000.0 << 2.0f << 0.0f
                                                             << true << "2.4000" << "5.0000" << "1.5600" << "0.9360"
                                                             << "1.2480" << "1,25";
        QTest::newRow("eaves side, between the caps") << z1 << DriftOption::EavesSide << 3000.0 << 0.6f << 0.0f
                                                      << true << "2.2462" << "5.0000" << "1.4600" << "0.8960"
                                                      << "1.1780" << "1,18";
        QTest::newRow("eaves side, lowland 4.0 cut to 2.0")
            << "Schneelastzone 1 NDTL" << DriftOption::EavesSide << 3000.0 << 2.0f << 0.0f << false << "2.0000"
            << "5.0000" << "1.9760" << "1.5080" << "1.7420" << "1,74";
        QTest::newRow("eaves side, lowland 4.0, only the plain share 2.3 times")
            << "Schneelastzone 1 NDTL" << DriftOption::EavesSide << 3500.0 << 2.0f << 0.0f << false << "4.0000"
            << "5.0000" << "3.2760" << "1.8200" << "2.5480" << "2,55";
        QTest::newRow("gable side, drift length cut to 15, roof deeper")
            << z1 << DriftOption::GableSide << 18000.0 << 10.0f << 0.0f << false << "1.5000" << "15.0000" << "0.9750"
            << "0.5200" << "0.7475" << "0,75";
        QTest::newRow("gable side, drift length 8") << z1 << DriftOption::GableSide << 3000.0 << 4.0f << 0.0f << false
                                                    << "1.8750" << "8.0000" << "1.2188" << "0.9567" << "1.0877"
                                                    << "1,09";
        QTest::newRow("gable side, roof deeper than the drift")
            << z1 << DriftOption::GableSide << 6000.0 << 1.0f << 0.0f << false << "2.0000" << "5.0000" << "1.3000"
            << "0.5200" << "0.9100" << "0,91";
        QTest::newRow("balcony, drift reaches the gutter")
            << z1 << DriftOption::GableSideWithBalcony << 3000.0 << 2.0f << 500.0f << false << "2.0000" << "5.0000"
            << "1.1700" << "0.7540" << "0.9620" << "0,96";
        QTest::newRow("balcony, drift ends before the gutter")
            << z1 << DriftOption::GableSideWithBalcony << 3000.0 << 2.0f << 2500.0f << false << "2.0000" << "5.0000"
            << "0.6500" << "0.5200" << "0.5850" << "0,58";
    }
    void germanDrift()
    {
        QFETCH(QString, zone);
        QFETCH(DriftOption, drift);
        QFETCH(double, depth);
        QFETCH(float, height);
        QFETCH(float, balcony);
        QFETCH(bool, elements);
        SnowLoadInput in = german(zone, zone.startsWith(u"Schneelastzone 3") ? QStringLiteral("0 - 255 m")
                                                                             : QStringLiteral("0 - 400 m"));
        in.drift = drift;
        in.Tiefe = depth;
        in.Hoehendifferenz = height;
        in.Balkontiefe = balcony;
        in.Elementecheck = elements;
        const SnowLoad s = computeSnowLoad(in);
        QCOMPARE(s.outcome, SnowLoadOutcome::Computed);
        QTEST(four(s.Verwehungsbeiwert), "coefficient");
        QTEST(four(s.Verwehungslaenge), "driftLength");
        QTEST(four(s.SchneelastWand), "wall");
        QTEST(four(s.SchneelastRinne), "gutter");
        QTEST(four(s.SchneelastMittel), "mean");
        QTEST(s.SchneelastText(), "text");
    }

    // No snow on the ground, or no height difference: the drift option adds
    // nothing (and divides by nothing).
    void driftFallsAway_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("altitudeClass");
        QTest::addColumn<DriftOption>("drift");
        QTest::addColumn<float>("height");
        QTest::addColumn<float>("load");
        QTest::newRow("without snow load, gable side") << "ohne" << "ohne" << DriftOption::GableSide << 2.0f << 0.0f;
        QTest::newRow("without snow load, balcony") << "ohne" << "ohne" << DriftOption::GableSideWithBalcony << 2.0f
                                                    << 0.0f;
        QTest::newRow("without snow load, eaves side") << "ohne" << "ohne" << DriftOption::EavesSide << 2.0f << 0.0f;
        QTest::newRow("height 0, gable side") << "Schneelastzone 1" << "0 - 400 m" << DriftOption::GableSide << 0.0f
                                              << 0.52f;
        QTest::newRow("height 0, eaves side") << "Schneelastzone 1" << "0 - 400 m" << DriftOption::EavesSide << 0.0f
                                              << 0.52f;
    }
    void driftFallsAway()
    {
        QFETCH(QString, zone);
        QFETCH(QString, altitudeClass);
        QFETCH(DriftOption, drift);
        QFETCH(float, height);
        QFETCH(float, load);
        SnowLoadInput in = german(zone, altitudeClass);
        in.drift = drift;
        in.Hoehendifferenz = height;
        in.Balkontiefe = 1500;
        const SnowLoad s = computeSnowLoad(in);
        QCOMPARE(s.outcome, SnowLoadOutcome::Computed);
        QCOMPARE(s.Verwehungsbeiwert, 0.0f);
        QCOMPARE(s.SchneelastWand, load);
        QCOMPARE(s.SchneelastRinne, load);
        QCOMPARE(s.SchneelastMittel, load);
    }

    // A load that cannot be computed says so, and the box is emptied so that
    // the rafter statics cannot run on an earlier load.
    void failures_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("altitudeClass");
        QTest::addColumn<float>("siteAltitude");
        QTest::addColumn<bool>("pitch");
        QTest::addColumn<bool>("depth");
        QTest::addColumn<DriftOption>("drift");
        QTest::addColumn<float>("height");
        QTest::addColumn<SnowLoadOutcome>("outcome");

        const DriftOption none = DriftOption::None;
        QTest::newRow("no zone") << "" << "0 - 400 m" << 0.0f << true << true << none << 0.0f
                                 << SnowLoadOutcome::NoGroundLoad;
        QTest::newRow("no class") << "Schneelastzone 1" << "" << 0.0f << true << true << none << 0.0f
                                  << SnowLoadOutcome::NoGroundLoad;
        QTest::newRow("new zone, class of the old zone") << "Schneelastzone 2" << "0 - 400 m" << 0.0f << true << true
                                                         << none << 0.0f << SnowLoadOutcome::NoGroundLoad;
        QTest::newRow("zone 3, open class of zone 1") << "Schneelastzone 3" << "über 400 m" << 600.0f << true << true
                                                      << none << 0.0f << SnowLoadOutcome::NoGroundLoad;
        QTest::newRow("zone 2, dealer class of zone 1") << "Schneelastzone 2" << "604 m" << 0.0f << true << true
                                                        << none << 0.0f << SnowLoadOutcome::NoGroundLoad;
        QTest::newRow("ohne with a zone class") << "ohne" << "0 - 400 m" << 0.0f << true << true << none << 0.0f
                                                << SnowLoadOutcome::NoGroundLoad;
        QTest::newRow("Polish zone under German rules") << "Strefa 1" << "0 - 300 m" << 0.0f << true << true << none
                                                        << 0.0f << SnowLoadOutcome::NoGroundLoad;
        QTest::newRow("site below the open class") << "Schneelastzone 1" << "über 400 m" << 399.0f << true << true
                                                   << none << 0.0f << SnowLoadOutcome::SiteAltitudeTooLow;
        QTest::newRow("no pitch") << "Schneelastzone 1" << "0 - 400 m" << 0.0f << false << true << none << 0.0f
                                  << SnowLoadOutcome::NoPitch;
        QTest::newRow("no pitch, drift") << "Schneelastzone 1" << "0 - 400 m" << 0.0f << false << true
                                         << DriftOption::GableSide << 2.0f << SnowLoadOutcome::NoPitch;
        QTest::newRow("drift without depth") << "Schneelastzone 1" << "0 - 400 m" << 0.0f << true << false
                                             << DriftOption::EavesSide << 2.0f << SnowLoadOutcome::NoDepth;
        QTest::newRow("negative height") << "Schneelastzone 1" << "0 - 400 m" << 0.0f << true << true
                                         << DriftOption::GableSide << -0.1f << SnowLoadOutcome::HeightOutOfRange;
        QTest::newRow("height of 500 mm") << "Schneelastzone 1" << "0 - 400 m" << 0.0f << true << true
                                          << DriftOption::EavesSide << 0.5f << SnowLoadOutcome::HeightOutOfRange;
    }
    void failures()
    {
        QFETCH(QString, zone);
        QFETCH(QString, altitudeClass);
        QFETCH(float, siteAltitude);
        QFETCH(bool, pitch);
        QFETCH(bool, depth);
        QFETCH(DriftOption, drift);
        QFETCH(float, height);
        SnowLoadInput in = german(zone, altitudeClass);
        in.GelaendehoeheNN = siteAltitude;
        if (!pitch)
            in.Neigungswinkel.reset();
        if (!depth)
            in.Tiefe.reset();
        in.drift = drift;
        in.Hoehendifferenz = height;
        const SnowLoad s = computeSnowLoad(in);
        QTEST(s.outcome, "outcome");
        QVERIFY(!s.computed());
        QVERIFY(s.writesSchneelast());
        QCOMPARE(s.SchneelastText(), QString());
        QCOMPARE(s.SchneelastMittel, 0.0f);
    }

    // Without a country marker file there are no rules: nothing is written.
    void noCountryRules()
    {
        SnowLoadInput in = german(QStringLiteral("Schneelastzone 1"), QStringLiteral("0 - 400 m"));
        in.deu = false;
        const SnowLoad s = computeSnowLoad(in);
        QCOMPARE(s.outcome, SnowLoadOutcome::NoCountryRules);
        QVERIFY(!s.writesSchneelast());
    }

    // Polish ground loads of the national annex (with its minimum values).
    void polishGroundLoad_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("altitudeClass");
        QTest::addColumn<float>("siteAltitude");
        QTest::addColumn<QString>("groundLoad");
        QTest::newRow("1 up to 300 m") << "Strefa 1" << "0 - 300 m" << 0.0f << "0.7000";
        QTest::newRow("1 at 300 m") << "Strefa 1" << "über 300 m" << 300.0f << "0.7000";
        QTest::newRow("1 at 400 m") << "Strefa 1" << "über 300 m" << 400.0f << "1.4000";
        QTest::newRow("2") << "Strefa 2" << "0 - 1000 m" << 0.0f << "0.9000";
        QTest::newRow("3 up to 300 m") << "Strefa 3" << "0 - 300 m" << 0.0f << "1.2000";
        QTest::newRow("3 at 400 m") << "Strefa 3" << "über 300 m" << 400.0f << "1.8000";
        QTest::newRow("4") << "Strefa 4" << "0 - 1000 m" << 0.0f << "1.6000";
        QTest::newRow("5 up to 572 m") << "Strefa 5" << "0 - 572 m" << 0.0f << "2.0000";
        QTest::newRow("5 at 572 m") << "Strefa 5" << "über 572 m" << 572.0f << "2.0015";
        QTest::newRow("5 at 800 m") << "Strefa 5" << "über 572 m" << 800.0f << "2.7167";
    }
    void polishGroundLoad() { checkGroundLoad(polish); }

    // Polish roof loads: the edges carry the roof load; the eaves-side drift
    // never gives less than the load without drift.
    void polishRoofLoad_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("altitudeClass");
        QTest::addColumn<double>("pitch");
        QTest::addColumn<DriftOption>("drift");
        QTest::addColumn<float>("height");
        QTest::addColumn<QString>("coefficient");
        QTest::addColumn<QString>("load");
        QTest::addColumn<QString>("text");
        QTest::newRow("zone 1, no drift") << "Strefa 1" << "0 - 300 m" << 10.0 << DriftOption::None << 0.0f
                                          << "0.0000" << "0.5600" << "0,56";
        QTest::newRow("zone 1, eaves side 1.0 m") << "Strefa 1" << "0 - 300 m" << 10.0 << DriftOption::EavesSide
                                                  << 1.0f << "2.4571" << "1.2800" << "1,28";
        QTest::newRow("zone 1, eaves side above the 1.4 m limit")
            << "Strefa 1" << "0 - 300 m" << 10.0 << DriftOption::EavesSide << 1.5f << "3.6000" << "1.6800" << "1,68";
        QTest::newRow("zone 1, 45°, eaves side at the 1.4 m limit")
            << "Strefa 1" << "0 - 300 m" << 45.0 << DriftOption::EavesSide << 1.4f << "3.8000" << "1.5400" << "1,54";
        QTest::newRow("zone 1, 45°, eaves side above the limit")
            << "Strefa 1" << "0 - 300 m" << 45.0 << DriftOption::EavesSide << 1.5f << "3.6000" << "1.4700" << "1,47";
        QTest::newRow("zone 1, gable side cut to 2.0") << "Strefa 1" << "0 - 300 m" << 10.0 << DriftOption::GableSide
                                                       << 1.0f << "2.0000" << "0.9800" << "0,98";
        QTest::newRow("zone 5, gable side raised to 0.8") << "Strefa 5" << "0 - 572 m" << 10.0
                                                          << DriftOption::GableSide << 0.6f << "0.8000" << "1.6000"
                                                          << "1,60";
        QTest::newRow("zone 4, eaves side below the plain load")
            << "Strefa 4" << "0 - 1000 m" << 10.0 << DriftOption::EavesSide << 0.6f << "0.3500" << "1.2800" << "1,28";
        QTest::newRow("zone 3, 60°: no roof load, no drift below it")
            << "Strefa 3" << "0 - 300 m" << 60.0 << DriftOption::EavesSide << 0.6f << "1.0000" << "0.6000" << "0,60";
        QTest::newRow("balcony: no Polish rule") << "Strefa 2" << "0 - 1000 m" << 10.0
                                                 << DriftOption::GableSideWithBalcony << 2.0f << "0.0000" << "0.7200"
                                                 << "0,72";
    }
    void polishRoofLoad()
    {
        QFETCH(QString, zone);
        QFETCH(QString, altitudeClass);
        QFETCH(double, pitch);
        QFETCH(DriftOption, drift);
        QFETCH(float, height);
        SnowLoadInput in = polish(zone, altitudeClass, pitch);
        in.drift = drift;
        in.Hoehendifferenz = height;
        in.Balkontiefe = 1500;
        const SnowLoad s = computeSnowLoad(in);
        QCOMPARE(s.outcome, SnowLoadOutcome::Computed);
        QTEST(four(s.VerwehungsbeiwertPolen), "coefficient");
        QTEST(four(s.SchneelastMittel), "load");
        QTEST(s.SchneelastText(), "text");
        QCOMPARE(s.SchneelastWand, s.SchneelastMittel);
        QCOMPARE(s.SchneelastRinne, s.SchneelastMittel);
        QCOMPARE(s.Verwehungsbeiwert, 0.0f);
        QCOMPARE(s.Verwehungslaenge, 0.0f);
    }

    // The Polish plain load is rounded to two decimals as the box shows it:
    // 0.4 times 2.0015 is 0.80.
    void polishPlainLoadRounded()
    {
        SnowLoadInput in = polish(QStringLiteral("Strefa 5"), QStringLiteral("über 572 m"), 45);
        in.GelaendehoeheNN = 572;
        const SnowLoad s = computeSnowLoad(in);
        QCOMPARE(s.outcome, SnowLoadOutcome::Computed);
        QCOMPARE(four(s.Schneelastboden), QStringLiteral("2.0015"));
        QVERIFY(s.SchneelastMittel == 0.8f);
    }

    void polishFailures_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("altitudeClass");
        QTest::addColumn<float>("siteAltitude");
        QTest::addColumn<SnowLoadOutcome>("outcome");
        QTest::newRow("zone 5 below 572 m") << "Strefa 5" << "über 572 m" << 571.0f << SnowLoadOutcome::SiteAltitudeTooLow;
        QTest::newRow("zone 1 with the class of zone 5") << "Strefa 1" << "0 - 572 m" << 0.0f
                                                         << SnowLoadOutcome::NoGroundLoad;
        QTest::newRow("zone 2 with an open class") << "Strefa 2" << "über 300 m" << 400.0f
                                                   << SnowLoadOutcome::NoGroundLoad;
        QTest::newRow("without snow load: no Polish class") << "ohne" << "ohne" << 0.0f << SnowLoadOutcome::NoGroundLoad;
        QTest::newRow("German zone under Polish rules") << "Schneelastzone 1" << "0 - 400 m" << 0.0f
                                                        << SnowLoadOutcome::NoGroundLoad;
    }
    void polishFailures()
    {
        QFETCH(QString, zone);
        QFETCH(QString, altitudeClass);
        QFETCH(float, siteAltitude);
        SnowLoadInput in = polish(zone, altitudeClass);
        in.GelaendehoeheNN = siteAltitude;
        const SnowLoad s = computeSnowLoad(in);
        QTEST(s.outcome, "outcome");
        QCOMPARE(s.SchneelastText(), QString());
    }

    // Both marker files: the German step runs, then the Polish step with the
    // German zone, whose ground load stays; the Polish step writes the loads.
    void bothCountries()
    {
        SnowLoadInput in = german(QStringLiteral("Schneelastzone 1"), QStringLiteral("0 - 400 m"), 45);
        in.pol = true;
        const SnowLoad s = computeSnowLoad(in);
        QCOMPARE(s.outcome, SnowLoadOutcome::Computed);
        QCOMPARE(s.Schneelastboden, 0.65f);
        QCOMPARE(s.SchneelastMittel, 0.26f);
        QCOMPARE(s.SchneelastWand, 0.26f);
        QCOMPARE(s.Verwehungslaenge, 5.0f);

        SnowLoadInput polishZone = polish(QStringLiteral("Strefa 3"), QStringLiteral("0 - 300 m"));
        polishZone.deu = true;
        const SnowLoad p = computeSnowLoad(polishZone);
        QCOMPARE(p.outcome, SnowLoadOutcome::Computed);
        QCOMPARE(p.Schneelastboden, 1.2f);
        QCOMPARE(p.SchneelastMittel, 0.96f);
    }
};

QTEST_GUILESS_MAIN(TestSnowLoad)
#include "tst_snow_load.moc"
