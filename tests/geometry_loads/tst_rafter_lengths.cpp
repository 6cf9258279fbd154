// Rafter length, total length with the cantilever and free rafter length.
#include <QLocale>
#include <QtTest>

#include "roof_measurement.h"
#include <cmath>

#include "common/numbers.h"
#include "configurator/geometry_loads/rafter_lengths.h"

using namespace kova::geo;

Q_DECLARE_METATYPE(kova::geo::BeamSeat)
Q_DECLARE_METATYPE(kova::geo::LengthAction)

namespace {

QString digits15(double value) { return QString::number(value, 'g', 15); }

constexpr double noTotalDepth = -1;

} // namespace

class TestRafterLengths : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    // The worked example of the 749540 gutter, to the digit.
    void workedExample749540()
    {
        const RafterLengths l = computeRafterLengths(measurement(QStringLiteral("749540"), 3000, 2500, 2800));
        QCOMPARE(l.traegerlaenge.action, LengthAction::Write);
        QCOMPARE(l.traegerlaenge.text(), QStringLiteral("3063,17224269103"));
        QCOMPARE(l.freieTraegerlaenge.action, LengthAction::Write);
        QCOMPARE(l.freieTraegerlaenge.value, float(3063.17224269103 - 44 - 27));
        QCOMPARE(kova::formatSingle(l.freieTraegerlaenge.value), QStringLiteral("2992,172"));
        QCOMPARE(l.Traegerlaengegesamt.action, LengthAction::Keep);
    }

    // Every length row, the cantilever-rafter rows included; total -: left
    // as it is, "": emptied.
    void lengthRows_data()
    {
        QTest::addColumn<QString>("gutter");
        QTest::addColumn<double>("h1");
        QTest::addColumn<double>("h2");
        QTest::addColumn<BeamSeat>("seat");
        QTest::addColumn<bool>("krag");
        QTest::addColumn<QString>("rafter");
        QTest::addColumn<bool>("fenlo");
        QTest::addColumn<double>("totalDepth");
        QTest::addColumn<QString>("rafterLength");
        QTest::addColumn<QString>("freeLength");
        QTest::addColumn<QString>("totalLength");

        const BeamSeat none = BeamSeat::None;
        const double noTg = noTotalDepth;
        // Depth 3000 mm in every row.
        QTest::newRow("749537 steep") << "749537" << 2000.0 << 3500.0 << none << false << "" << false << noTg
                                      << "3343.37068912468" << "3267.37061" << "-";
        QTest::newRow("749537 steep, cantilever") << "749537" << 2000.0 << 3500.0 << none << true << "" << false
                                                  << 3600.0 << "3343.37068912468" << "3267.37061" << "3916.54696354009";
        QTest::newRow("749537 shallow, cantilever") << "749537" << 2500.0 << 3000.0 << none << true << "" << false
                                                    << 3600.0 << "3097.17341993545" << "3014.17334" << "3621.77608389846";
        QTest::newRow("749537 cantilever rafter, steep band")
            << "749537" << 2000.0 << 3500.0 << none << true << "749861" << false << 3600.0 << "3313.12124724651"
            << "3237.12134" << "3881.14894498383";
        QTest::newRow("749537 cantilever rafter, shallow band")
            << "749537" << 2500.0 << 3000.0 << none << true << "749861 m.V. 80 x 40 x 3" << false << 3600.0
            << "3086.91049625729" << "3003.9104" << "3609.77481484159";
        QTest::newRow("749537 double steep") << "749537 m.V. 2*100x50x5" << 2000.0 << 3700.0 << none << false << ""
                                             << false << noTg << "3402" << "3326" << "-";
        QTest::newRow("749537 double middle, cantilever")
            << "749537 m.V. 2*100x50x5" << 2000.0 << 3000.0 << none << true << "" << false << 3600.0 << "3183" << "3100"
            << "3716";
        QTest::newRow("749537 double shallow, cantilever")
            << "749537 m.V. 2*100x50x10" << 2500.0 << 3000.0 << none << true << "" << false << 3600.0
            << "3085.3577392283" << "3002.35767" << "3607.95905010736";
        QTest::newRow("749537 double cantilever rafter, shallow band")
            << "749537 m.V. 2*100x50x10" << 2500.0 << 3000.0 << none << true << "749861" << false << 3600.0
            << "3078.01524996191" << "2995.01514" << "3599.37288187728";
        QTest::newRow("749537 double cantilever rafter, middle band")
            << "749537 m.V. 2*100x50x10" << 2000.0 << 3000.0 << none << true << "749861" << false << 3600.0 << "3180"
            << "3097" << "3691";
        QTest::newRow("749545 steep") << "749545" << 2000.0 << 3500.0 << none << false << "" << false << noTg
                                      << "3346.70854917081" << "3270.7085" << "-";
        QTest::newRow("749545 steep, cantilever: no total rule")
            << "749545" << 2000.0 << 3500.0 << none << true << "" << false << 3600.0 << "3346.70854917081"
            << "3270.7085" << "";
        QTest::newRow("749545 estimate, cantilever") << "749545" << 2500.0 << 3000.0 << none << true << "" << false
                                                     << 3600.0 << "3127.84340963134" << "3049.84351" << "3610";
        QTest::newRow("749545 estimate, fenlo") << "749545 m.V. 8mm" << 2500.0 << 3000.0 << none << false << "" << true
                                                << noTg << "3126.76143971518" << "3048.76147" << "-";
        QTest::newRow("749545 cantilever rafter") << "749545" << 2500.0 << 3000.0 << none << true << "749861" << false
                                                  << 3600.0 << "3119.84779968239" << "3041.8479" << "3601";
        QTest::newRow("749100: span from the run") << "749100" << 2500.0 << 2600.0 << none << false << "" << false
                                                   << noTg << "2983.89026447105" << "2938.04102" << "-";
        QTest::newRow("749541 middle") << "749541" << 2000.0 << 2800.0 << none << false << "" << false << noTg
                                       << "3141.83316962534" << "3070.83325" << "-";
        QTest::newRow("749540 steep") << "749540 m.V. 3mm" << 2000.0 << 3500.0 << none << false << "" << false << noTg
                                      << "3335.63813476563" << "3259.63818" << "-";
        QTest::newRow("777865 seat 763531") << "777865" << 2500.0 << 3000.0 << BeamSeat::Seat763531 << false << ""
                                            << false << noTg << "3011" << "2970" << "-";
        QTest::newRow("777865 seat 763540") << "777865" << 2500.0 << 3000.0 << BeamSeat::Seat763540 << false << ""
                                            << false << noTg << "3076" << "2985" << "-";
        // Without a seat the 777865 rafter is as long as on seat 763531, not
        // as long as on the default geometry (which lies 60 mm lower: 3003).
        QTest::newRow("777865 no seat: as seat 763531")
            << "777865 m.V." << 2500.0 << 3000.0 << none << false << "" << false << noTg << "3011" << "2970" << "-";
        QTest::newRow("777839 seat 763531") << "777839 m.V. 100 x 30" << 2500.0 << 3000.0 << BeamSeat::Seat763531
                                            << false << "" << false << noTg << "3003" << "2962" << "-";
        QTest::newRow("777839 no seat") << "777839" << 2500.0 << 3000.0 << none << false << "" << false << noTg
                                        << "3003" << "2962" << "-";
        QTest::newRow("777839 seat 763540") << "777839" << 2500.0 << 3000.0 << BeamSeat::Seat763540 << false << ""
                                            << false << noTg << "3067" << "2976" << "-";
        QTest::newRow("777845 seat 763531") << "777845" << 2500.0 << 3000.0 << BeamSeat::Seat763531 << false << ""
                                            << false << 3800.0 << "3003" << "2912" << "3809.17721849221";
        QTest::newRow("777845 no seat: as 763531") << "777845 m.V. 3mm" << 2500.0 << 3000.0 << none << false << ""
                                                   << false << 3800.0 << "3003" << "2912" << "3809.17721849221";
        QTest::newRow("777845 seat 763540, cantilever") << "777845 m.V. 4mm" << 2500.0 << 3000.0
                                                        << BeamSeat::Seat763540 << true << "" << false << 3800.0
                                                        << "3067" << "2976" << "3778.84895448782";
        QTest::newRow("777840 with 780817") << "777840" << 2500.0 << 3000.0 << none << false
                                            << "780817 m.V. 80 x 50 x 5" << false << noTg << "3079" << "2990" << "-";
        QTest::newRow("777840 with another rafter") << "777840 m.V. 3mm" << 2500.0 << 3000.0 << none << false
                                                    << "777830" << false << noTg << "3074" << "2985" << "-";
        QTest::newRow("777804 shallow") << "777804" << 2500.0 << 2900.0 << none << false << "" << false << noTg
                                        << "3086.686661667" << "3004.48657" << "-";
        QTest::newRow("777804 steep: pitch at full precision")
            << "777804 m.V. 3mm" << 2000.0 << 3500.0 << none << false << "" << false << noTg << "3391.69965292602"
            << "3309.49976" << "-";
        QTest::newRow("Eltrun: the free length is the rafter length")
            << "Eltrun" << 2500.0 << 2900.0 << none << false << "" << false << noTg << "3085.22926858571"
            << "3085.22925" << "-";
    }
    void lengthRows()
    {
        QFETCH(QString, gutter);
        QFETCH(double, h1);
        QFETCH(double, h2);
        QFETCH(BeamSeat, seat);
        QFETCH(bool, krag);
        QFETCH(QString, rafter);
        QFETCH(bool, fenlo);
        QFETCH(double, totalDepth);
        RoofGeometryInput in = measurement(gutter, 3000, h1, h2);
        in.seat = seat;
        in.Krag = krag;
        in.Combo7 = rafter;
        in.fenlo = fenlo;
        if (totalDepth != noTotalDepth)
            in.Tiefegesamt = totalDepth;
        const RafterLengths l = computeRafterLengths(in);

        QCOMPARE(l.traegerlaenge.action, LengthAction::Write);
        QTEST(digits15(l.traegerlaenge.value), "rafterLength");
        QCOMPARE(l.freieTraegerlaenge.action, LengthAction::Write);
        QTEST(exact(l.freieTraegerlaenge.value), "freeLength");
        QFETCH(QString, totalLength);
        if (totalLength == u"-") {
            QCOMPARE(l.Traegerlaengegesamt.action, LengthAction::Keep);
        } else if (totalLength.isEmpty()) {
            QCOMPARE(l.Traegerlaengegesamt.action, LengthAction::Empty);
            QCOMPARE(l.Traegerlaengegesamt.text(), QString());
        } else {
            QCOMPARE(l.Traegerlaengegesamt.action, LengthAction::Write);
            QCOMPARE(digits15(l.Traegerlaengegesamt.value), totalLength);
        }
    }

    // The lengths use the pitch at full precision and read the total depth
    // without a text round trip, so the decimal separator of the desktop
    // changes nothing.
    void lengthsIgnoreDecimalSeparator_data()
    {
        QTest::addColumn<QString>("gutter");
        QTest::addColumn<double>("totalDepth");
        QTest::newRow("777804 steep") << "777804" << 3000.0;
        QTest::newRow("749537 steep, fractional total depth") << "749537" << 3600.0;
        QTest::newRow("749537 double steep, fractional total depth") << "749537 m.V. 2*100x50x5" << 3600.5;
    }
    void lengthsIgnoreDecimalSeparator()
    {
        QFETCH(QString, gutter);
        QFETCH(double, totalDepth);
        RoofGeometryInput in = measurement(gutter, 3000, 2000, 3700);
        in.Krag = true;
        in.Tiefegesamt = totalDepth;
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const RafterLengths point = computeRafterLengths(in);
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const RafterLengths comma = computeRafterLengths(in);
        QCOMPARE(digits15(comma.traegerlaenge.value), digits15(point.traegerlaenge.value));
        QCOMPARE(comma.freieTraegerlaenge.value, point.freieTraegerlaenge.value);
        QCOMPARE(digits15(comma.Traegerlaengegesamt.value), digits15(point.Traegerlaengegesamt.value));
        QVERIFY(comma.traegerlaenge.action == LengthAction::Write);
    }

    // A shown pitch of 25.11° must not be cut to 25°: the 777804 steep length
    // differs from the one over the whole degrees by more than a millimetre.
    void steep777804NotOnWholeDegrees()
    {
        const RafterLengths l = computeRafterLengths(measurement(QStringLiteral("777804"), 3000, 2000, 3500));
        const double wholeDegrees = double(float(3000 + 71.2)) / std::cos(25 * 3.1415 / 180);
        QVERIFY(std::fabs(l.traegerlaenge.value - wholeDegrees) > 1.0);
    }

    // Total length box: written, emptied for lack of a total depth, or left.
    void totalLengthWithoutTotalDepth_data()
    {
        QTest::addColumn<QString>("gutter");
        QTest::addColumn<BeamSeat>("seat");
        QTest::addColumn<bool>("krag");
        QTest::addColumn<LengthAction>("total");

        QTest::newRow("749537 cantilever") << "749537" << BeamSeat::None << true << LengthAction::Empty;
        QTest::newRow("749537 without cantilever") << "749537" << BeamSeat::None << false << LengthAction::Keep;
        QTest::newRow("777845 cantilever") << "777845" << BeamSeat::Seat763531 << true << LengthAction::Empty;
        QTest::newRow("777845 without cantilever") << "777845" << BeamSeat::Seat763531 << false << LengthAction::Keep;
        QTest::newRow("749100 cantilever: no total rule") << "749100" << BeamSeat::None << true << LengthAction::Empty;
        QTest::newRow("749540 without cantilever") << "749540" << BeamSeat::None << false << LengthAction::Keep;
    }
    void totalLengthWithoutTotalDepth()
    {
        QFETCH(QString, gutter);
        QFETCH(BeamSeat, seat);
        QFETCH(bool, krag);
        RoofGeometryInput in = measurement(gutter, 3000, 2500, 3000);
        in.seat = seat;
        in.Krag = krag;
        const RafterLengths l = computeRafterLengths(in);
        QTEST(l.Traegerlaengegesamt.action, "total");
        // The rafter and free lengths do not wait for the total depth.
        QCOMPARE(l.traegerlaenge.action, LengthAction::Write);
        QCOMPARE(l.freieTraegerlaenge.action, LengthAction::Write);
        QVERIFY(l.freieTraegerlaenge.value > 2900);
    }

    // No real roof: no lengths at all, and no free length for the statics.
    void noRealRoofEmptiesLengths_data()
    {
        QTest::addColumn<bool>("krag");
        QTest::addColumn<LengthAction>("total");
        QTest::newRow("without cantilever") << false << LengthAction::Keep;
        QTest::newRow("with cantilever") << true << LengthAction::Empty;
    }
    void noRealRoofEmptiesLengths()
    {
        QFETCH(bool, krag);
        RoofGeometryInput in = measurement(QStringLiteral("749545"), 3000, 2500, 2500);
        in.Krag = krag;
        in.Tiefegesamt = 3600;
        const RafterLengths l = computeRafterLengths(in);
        QCOMPARE(l.traegerlaenge.action, LengthAction::Empty);
        QCOMPARE(l.traegerlaenge.text(), QString());
        QCOMPARE(l.freieTraegerlaenge.action, LengthAction::Empty);
        QCOMPARE(l.freieTraegerlaenge.value, 0.0f);
        QTEST(l.Traegerlaengegesamt.action, "total");

        in.Tiefe.reset();
        QCOMPARE(computeRafterLengths(in).traegerlaenge.action, LengthAction::Empty);
    }

    // A gutter outside the families has no length rule: the boxes (a stored
    // record's lengths among them) stay as they are.
    void gutterOutsideFamiliesKeepsLengths()
    {
        RoofGeometryInput in = measurement(QString(), 3000, 2500, 3000);
        in.Krag = true;
        in.Tiefegesamt = 3600;
        const RafterLengths l = computeRafterLengths(in);
        QCOMPARE(l.traegerlaenge.action, LengthAction::Keep);
        QCOMPARE(l.Traegerlaengegesamt.action, LengthAction::Keep);
        QCOMPARE(l.freieTraegerlaenge.action, LengthAction::Keep);
    }

    // Single-precision rafter lengths are written as the text of a single value.
    void singleLengthText()
    {
        RoofGeometryInput in = measurement(QStringLiteral("777840"), 3000, 2500, 3000);
        const RafterLengths l = computeRafterLengths(in);
        QVERIFY(l.traegerlaenge.single);
        QCOMPARE(l.traegerlaenge.text(), QStringLiteral("3074"));
        LengthText fractional{LengthAction::Write, 3063.17224269103, true};
        QCOMPARE(fractional.text(), QStringLiteral("3063,172"));
    }
};

QTEST_GUILESS_MAIN(TestRafterLengths)
#include "tst_rafter_lengths.moc"
