// The follow-up checks of the reduced edition as computations: foot-plate
// thickness, glass joints by pane-height band, and the side beam of the two
// families it knows.
#include <QtTest>
#include <cmath>

#include "configurator/results/follow_up_checks.h"

class TestFollowUpChecks : public QObject {
    Q_OBJECT
private slots:
    void footPlate_data()
    {
        QTest::addColumn<double>("moment");
        QTest::addColumn<int>("thickness");
        QTest::newRow("1 kNm: 13.17 gives 14") << 1.0 << 14;
        QTest::newRow("no moment: 1") << 0.0 << 1;
        QTest::newRow("3.5 kNm") << 3.5 << 20; // (7.9968)^(1/3) x 10 = 19.997
        QTest::newRow("8 kNm") << 8.0 << 27;   // (18.2784)^(1/3) x 10 = 26.34
    }
    void footPlate()
    {
        QFETCH(double, moment);
        QFETCH(int, thickness);
        QCOMPARE(results::footPlateThickness(moment), thickness);
        // A moment in the other direction needs the same plate.
        QCOMPARE(results::footPlateThickness(-moment), thickness);
    }

    void glassJoints_data()
    {
        QTest::addColumn<QString>("band");
        QTest::addColumn<double>("length");
        QTest::addColumn<int>("bound"); // 0: no band
        QTest::addColumn<bool>("tooMany");
        QTest::newRow("6000 / 1500 = 4 passes") << "1000 - 1500 mm" << 6000.0 << 1500 << false;
        QTest::newRow("6001 / 1500 fails") << "1000 - 1500 mm" << 6001.0 << 1500 << true;
        QTest::newRow("1501 - 2000 mm") << "1501 - 2000 mm" << 8001.0 << 2000 << true;
        QTest::newRow("2001 - 2500 mm") << "2001 - 2500 mm" << 10000.0 << 2500 << false;
        QTest::newRow("2501 - 3000 mm") << "2501 - 3000 mm" << 12001.0 << 3000 << true;
        QTest::newRow("> 3000 mm") << "> 3000 mm" << 12000.0 << 3000 << false;
        QTest::newRow("other text skips") << "3000 mm" << 99999.0 << 0 << false;
        QTest::newRow("empty skips") << "" << 99999.0 << 0 << false;
    }
    void glassJoints()
    {
        QFETCH(QString, band);
        QFETCH(double, length);
        QFETCH(int, bound);
        QFETCH(bool, tooMany);
        const auto b = results::paneHeightBound(band);
        QCOMPARE(b.value_or(0), bound);
        if (b)
            QCOMPARE(results::tooManyGlassJoints(length, *b), tooMany);
    }

    void sideBeam_data()
    {
        QTest::addColumn<QString>("rafter");
        QTest::addColumn<float>("h");
        QTest::addColumn<QString>("article"); // "" unchanged
        QTest::newRow("749817 just below 131.1") << "749817" << std::nextafter(131.1f, 0.0f) << "749852";
        QTest::newRow("749817 at 131.1") << "749817" << 131.1f << "749852 + 100x40x3";
        QTest::newRow("749819 at 430.2") << "749819" << 430.2f << "749852 + 100x40x5";
        QTest::newRow("749861 below 94.3") << "749861 m.V. 80 x 40 x 3" << 94.0f << "749861";
        QTest::newRow("749861 at 254.4") << "749861" << 254.4f << "749861 + 80x40x5";
        QTest::newRow("749861 above its strongest beam") << "749861" << 350.0f << QString::fromUtf8("749861 mit Stütze!");
        QTest::newRow("777816 is not changed") << "777816" << 100.0f << "";
        QTest::newRow("780817 is not changed") << "780817" << 100.0f << "";
    }
    void sideBeam()
    {
        QFETCH(QString, rafter);
        QFETCH(float, h);
        QFETCH(QString, article);
        const auto got = results::reducedEditionSideBeam(rafter, 2 * h);
        QCOMPARE(got.value_or(QString()), article);
    }
};

QTEST_MAIN(TestFollowUpChecks)
#include "tst_follow_up_checks.moc"
