// The rafter stress check and the support-spacing gauges: values, caps and
// on which side of each band edge a value falls.
#include <QtTest>
#include <cmath>

#include "configurator/rafter_statics/rafter_stress.h"
#include "configurator/rafter_statics/support_spacing.h"

using namespace kova::rafter;

Q_DECLARE_METATYPE(kova::rafter::GaugeColour)

namespace {

RafterStressInput stressInput(float L, float q, float W, bool steel = false)
{
    RafterStressInput in;
    in.freieTraegerlaenge = L;
    in.qTraeger = q;
    in.WxTraeger = W;
    in.steel = steel;
    return in;
}

} // namespace

class TestStressAndGauges : public QObject {
    Q_OBJECT
private slots:
    void rafterStress_data()
    {
        QTest::addColumn<float>("L");
        QTest::addColumn<float>("q");
        QTest::addColumn<float>("W");
        QTest::addColumn<bool>("steel");
        QTest::addColumn<double>("sigma");      // expected stress
        QTest::addColumn<double>("gaugeValue"); // expected value on the gauge
        QTest::addColumn<GaugeColour>("colour");
        QTest::addColumn<bool>("warning");
        // 4000 x 4000 x 1.1 / 8000 / 35.3 = 62.32; a quarter with steel.
        QTest::newRow("plain") << 4000.0f << 1.1f << 35.3f << false << 62.3229 << 62.3229 << GaugeColour::Green
                               << false;
        QTest::newRow("steel substructure") << 4000.0f << 1.1f << 35.3f << true << 15.5807 << 15.5807
                                            << GaugeColour::Green << false;
        // 2000 x 2000 x 1.375 / 8000 / 7.8125 = 88 exactly: the limit itself is yellow.
        QTest::newRow("88 exactly: yellow") << 2000.0f << 1.375f << 7.8125f << false << 88.0 << 88.0
                                            << GaugeColour::Yellow << false;
        // One step of W less gives a single just above 88: red with the warning.
        QTest::newRow("just above 88: red") << 2000.0f << 1.375f << std::nextafter(7.8125f, 0.0f) << false
                                            << 88.00001 << 88.00001 << GaugeColour::Red << true;
        QTest::newRow("80: yellow") << 2000.0f << 1.375f << 8.59375f << false << 80.0 << 80.0 << GaugeColour::Yellow
                                    << false;
        QTest::newRow("149.9: red, shown as it is") << 2000.0f << 2.998f << 10.0f << false << 149.9 << 149.9
                                                    << GaugeColour::Red << true;
        QTest::newRow("150: capped at 149") << 2000.0f << 3.0f << 10.0f << false << 150.0 << 149.0
                                            << GaugeColour::Red << true;
        QTest::newRow("400: capped at 149") << 2000.0f << 8.0f << 10.0f << false << 400.0 << 149.0
                                            << GaugeColour::Red << true;
    }
    void rafterStress()
    {
        QFETCH(float, L);
        QFETCH(float, q);
        QFETCH(float, W);
        QFETCH(bool, steel);
        QFETCH(double, sigma);
        QFETCH(double, gaugeValue);
        const auto stress = kova::rafter::rafterStress(stressInput(L, q, W, steel));
        QVERIFY(stress);
        QVERIFY2(std::abs(stress->sigma - sigma) < 5e-5, qPrintable(QString::number(stress->sigma, 'g', 9)));
        QVERIFY(std::abs(stress->gaugeValue - gaugeValue) < 5e-5);
        QCOMPARE(stress->maximum, 150.0);
        QTEST(stress->colour, "colour");
        QTEST(stress->overstressed, "warning");
    }

    // The warning edge 79.2 is a single constant; a stress that rounds to it is green.
    void rafterStressAtTheWarningEdge()
    {
        const float W = 687.5f / 79.2f;
        const auto stress = kova::rafter::rafterStress(stressInput(2000, 1.375f, W));
        QVERIFY(stress);
        QCOMPARE(stress->sigma, 79.2f);
        QCOMPARE(stress->colour, GaugeColour::Green);
        const auto above = kova::rafter::rafterStress(stressInput(2000, 1.375f, std::nextafter(W, 0.0f)));
        QVERIFY(above->sigma > 79.2f);
        QCOMPARE(above->colour, GaugeColour::Yellow);
    }

    // A rafter without section values (modulus 0) has no stress; nothing is divided by 0.
    void noStressWithoutSectionModulus() { QVERIFY(!kova::rafter::rafterStress(stressInput(4000, 1.1f, 0))); }

    void cappedSpan_data()
    {
        QTest::addColumn<float>("span");
        QTest::addColumn<double>("width");
        QTest::addColumn<float>("capped");
        QTest::newRow("wider than the roof") << 4321.5f << 4000.0 << 4000.0f;
        QTest::newRow("within the roof") << 4321.5f << 5000.0 << 4321.5f;
        QTest::newRow("equal") << 5000.0f << 5000.0 << 5000.0f;
    }
    void cappedSpan()
    {
        QFETCH(float, span);
        QFETCH(double, width);
        QTEST(kova::rafter::cappedSpan(span, width), "capped");
    }

    void gutterStress_data()
    {
        QTest::addColumn<float>("load");
        QTest::addColumn<double>("spacing");
        QTest::addColumn<float>("W");
        QTest::addColumn<int>("shown");
        QTest::addColumn<GaugeColour>("colour");
        QTest::addColumn<bool>("warning");
        // 2.75 x 1000 x 1000 / 8000 / 3.90625 = 88: yellow without the warning.
        QTest::newRow("88 exactly") << 2.75f << 1000.0 << 3.90625f << 88 << GaugeColour::Yellow << false;
        QTest::newRow("88.01") << 2.75f << 1000.0 << float(343.75 / 88.01) << 88 << GaugeColour::Red << true;
        QTest::newRow("below 79.2") << 2.75f << 1000.0 << 5.0f << 69 << GaugeColour::Green << false;
        // 148.5 rounds to the even 148 and stays; 150.2 shows 149.
        // 330 x 60 x 60 / 8000 / 1 = 148.5 exactly.
        QTest::newRow("148.5") << 330.0f << 60.0 << 1.0f << 148 << GaugeColour::Red << true;
        QTest::newRow("150.2") << 2.75f << 1000.0 << float(343.75 / 150.2) << 149 << GaugeColour::Red << true;
        QTest::newRow("far beyond") << 2.75f << 100000.0 << 1.0f << 149 << GaugeColour::Red << true;
    }
    void gutterStress()
    {
        QFETCH(float, load);
        QFETCH(double, spacing);
        QFETCH(float, W);
        const auto gauge = gutterStressGauge(load, spacing, W);
        QVERIFY(gauge);
        QTEST(gauge->Rinnenspannung, "shown");
        QTEST(gauge->colour, "colour");
        QTEST(gauge->overstressed, "warning");
    }

    // 1 x 2640 x 2640 / 8000 / 11 = 79.2 exactly: green.
    void gutterStressAtTheWarningEdge()
    {
        const auto gauge = gutterStressGauge(1.0f, 2640, 11.0f);
        QVERIFY(gauge);
        QCOMPARE(gauge->stress, 79.2);
        QCOMPARE(gauge->colour, GaugeColour::Green);
    }

    void noGutterStressWithoutSectionModulus() { QVERIFY(!gutterStressGauge(1.5f, 4000, 0)); }

    void inertiaGauge_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<float>("required");
        QTest::addColumn<GaugeColour>("colour");
        // 146 - 14.6 = 131.4 is not below 131 (131.4 read back): green.
        QTest::newRow("749817, 131.4") << 146.0 << 131.4f << GaugeColour::Green;
        // 131.6 reads back as 132: yellow.
        QTest::newRow("749817, 131.6") << 146.0 << 131.6f << GaugeColour::Yellow;
        // 131.5 reads back as the even 132.
        QTest::newRow("749817, 131.5") << 146.0 << 131.5f << GaugeColour::Yellow;
        QTest::newRow("749817, 121.92") << 146.0 << 121.9206f << GaugeColour::Green;
        QTest::newRow("beyond the scale") << 146.0 << 400.0f << GaugeColour::Yellow;
    }
    void inertiaGauge()
    {
        QFETCH(double, scale);
        QFETCH(float, required);
        const InertiaGauge gauge = kova::rafter::inertiaGauge(scale, required);
        QCOMPARE(gauge.maximum, scale);
        QCOMPARE(gauge.value, double(required));
        QTEST(gauge.colour, "colour");
    }
};

QTEST_MAIN(TestStressAndGauges)
#include "tst_stress_and_gauges.moc"
