// The gutter span iteration, its deflection-factor steps and the wall-rail load.
#include <QtTest>
#include <cmath>

#include "configurator/rafter_statics/gutter_span.h"
#include "support/configurator_fixture.h"

using namespace kova::rafter;

Q_DECLARE_METATYPE(kova::rafter::SpanVariant)

namespace {

// The project of 5000 x 3000 with gutter 749545, glazing 10 mm and a gutter
// snow load of 0.68 kN/m2, rafters 1261.25 mm apart.
GutterSpanInput project()
{
    GutterSpanInput in;
    in.IxRinne = 804.5f;
    in.WxRinne = 78.1f;
    in.GewichtRinne = 0.0425f;
    in.GewichtTraeger = 0.02511f;
    in.Glasstaerke = 10;
    in.SchneelastRinne = 0.68f;
    in.loadDepth = 3000;
    in.traegerlaenge = 3041.381;
    in.Feldbreite = 1261.25;
    return in;
}

} // namespace

class TestGutterSpan : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { pinGermanLocale(); }

    void startFactor_data()
    {
        QTest::addColumn<bool>("german");
        QTest::addColumn<QString>("glazing");
        QTest::addColumn<bool>("elements");
        QTest::addColumn<float>("factor");
        QTest::newRow("German, multiwall 16") << true << "Stegplatte 16 mm" << false << 76800.0f;
        QTest::newRow("German, multiwall 25") << true << "Stegplatte 25 mm" << false << 76800.0f;
        QTest::newRow("German, multiwall 32") << true << "Stegplatte 32 mm" << false << 76800.0f;
        QTest::newRow("German, multiwall with elements") << true << "Stegplatte 25 mm" << true << 38400.0f;
        QTest::newRow("German, glass") << true << "10 mm" << false << 38400.0f;
        QTest::newRow("German, no glazing chosen") << true << "" << false << 38400.0f;
        QTest::newRow("other rules, multiwall") << false << "Stegplatte 25 mm" << false << 38400.0f;
    }
    void startFactor()
    {
        QFETCH(bool, german);
        QFETCH(QString, glazing);
        QFETCH(bool, elements);
        QTEST(startDeflectionFactor(german, glazing, elements), "factor");
    }

    // Without self weights every pass gives the first pass's values:
    // (0.25 + 0.68) x 3000 / k, and the span 10 x (I x 7 x factor / load)^(1/3).
    void firstPass_data()
    {
        QTest::addColumn<SpanVariant>("variant");
        QTest::addColumn<float>("load");
        QTest::addColumn<double>("span");
        QTest::newRow("plain") << SpanVariant::Plain << 1.395f << 5371.9;
        QTest::newRow("steel substructure") << SpanVariant::PlainSteel << 0.6975f << 6768.2;
        QTest::newRow("cantilever") << SpanVariant::Cantilever << 2.79f << 4263.7;
    }
    void firstPass()
    {
        QFETCH(SpanVariant, variant);
        QFETCH(float, load);
        QFETCH(double, span);
        GutterSpanInput in = project();
        in.variant = variant;
        in.GewichtRinne = 0;
        in.GewichtTraeger = 0;
        const auto result = gutterSpan(in);
        QVERIFY(result);
        QCOMPARE(result->LastRinne, load);
        QVERIFY2(std::abs(result->SpannweiteRinne - span) < 0.05, qPrintable(QString::number(result->SpannweiteRinne)));
        QCOMPARE(result->Durchbiegungsfaktor, 38400.0f);
        QVERIFY(result->messages.isEmpty());
    }

    // With the self weights the passes feed each other: the rafters per span
    // and the gutter weight over the span raise the load.
    void passesCarryTheWeights()
    {
        const auto result = gutterSpan(project());
        QVERIFY(result);
        QCOMPARE(result->TraegerJeSpannweite, 4);
        // 1.395 + 3041.381 x 4 x 0.001 x 0.02511 / 2 + span / 1000 x 0.0425 / 2
        const double expected = 1.395 + 3041.381 * 0.004 * double(0.02511f) / 2 +
                                double(result->SpannweiteRinne) / 1000 * double(0.0425f) / 2;
        QVERIFY(std::abs(result->LastRinne - expected) < 2e-3);
        QVERIFY(result->LastRinne > 1.5f);
    }

    // The previous choice's span and rafter count seed the first pass.
    void previousChoiceSeedsTheFirstPass()
    {
        GutterSpanInput fresh = project();
        GutterSpanInput seeded = project();
        seeded.SpannweiteRinne = 20000;
        seeded.TraegerJeSpannweite = 40;
        GutterSpanInput settled = project();
        const auto once = gutterSpan(fresh);
        settled.SpannweiteRinne = once->SpannweiteRinne;
        settled.TraegerJeSpannweite = once->TraegerJeSpannweite;
        const auto a = gutterSpan(settled);
        const auto b = gutterSpan(seeded);
        QVERIFY(a && b);
        // A settled start reproduces itself; a far-off start has not settled
        // after five passes.
        QCOMPARE(a->SpannweiteRinne, once->SpannweiteRinne);
        QVERIFY(b->SpannweiteRinne != once->SpannweiteRinne);
    }

    // A stressed gutter lowers the factor one step per pass, never two in
    // one pass; the cantilever variant tells each step.
    void factorSteps_data()
    {
        QTest::addColumn<SpanVariant>("variant");
        QTest::addColumn<float>("start");
        QTest::addColumn<float>("W");
        QTest::addColumn<float>("factor");
        QTest::addColumn<QStringList>("messages");
        const QString l150 = QStringLiteral("Spannung \u00FCberschritten w\u00E4hle L/150");
        const QString l200 = QStringLiteral("Spannung \u00FCberschritten w\u00E4hle L/200");
        QTest::newRow("76800 stressed, plain") << SpanVariant::Plain << 76800.0f << 10.0f << 38400.0f << QStringList();
        QTest::newRow("76800 stressed, cantilever")
            << SpanVariant::Cantilever << 76800.0f << 10.0f << 38400.0f << QStringList{l150, l200};
        QTest::newRow("57600 stressed, cantilever")
            << SpanVariant::Cantilever << 57600.0f << 10.0f << 38400.0f << QStringList{l200};
        QTest::newRow("76800 unstressed") << SpanVariant::Cantilever << 76800.0f << 1000.0f << 76800.0f
                                          << QStringList();
        QTest::newRow("38400 stays") << SpanVariant::Cantilever << 38400.0f << 10.0f << 38400.0f << QStringList();
    }
    void factorSteps()
    {
        QFETCH(SpanVariant, variant);
        QFETCH(float, start);
        QFETCH(float, W);
        GutterSpanInput in = project();
        in.variant = variant;
        in.Durchbiegungsfaktor = start;
        in.WxRinne = W;
        const auto result = gutterSpan(in);
        QVERIFY(result);
        QTEST(result->Durchbiegungsfaktor, "factor");
        QTEST(result->messages, "messages");
    }

    // The step from 76800 comes after the pass's span: the span of a
    // stressed 76800 start is the 57600 span in pass 2, not in pass 1.
    void loweredFactorTakesEffectInTheNextPass()
    {
        GutterSpanInput in = project();
        in.GewichtRinne = 0;
        in.GewichtTraeger = 0;
        in.WxRinne = 10;
        in.Durchbiegungsfaktor = 76800;
        const auto stressed = gutterSpan(in);
        in.Durchbiegungsfaktor = 38400;
        const auto plain = gutterSpan(in);
        // Five passes: 76800, 57600, then 38400 three times: the same span as a 38400 start.
        QCOMPARE(stressed->SpannweiteRinne, plain->SpannweiteRinne);
    }

    // In the cantilever variant a span shorter than one field carries no
    // rafter: the count stays 0 and the rafter term never turns negative.
    void cantileverCountNeverNegative()
    {
        GutterSpanInput in = project();
        in.variant = SpanVariant::Cantilever;
        in.Feldbreite = 20000;
        in.GewichtRinne = 0;
        const auto result = gutterSpan(in);
        QVERIFY(result);
        QCOMPARE(result->TraegerJeSpannweite, 0);
        QCOMPARE(result->LastRinne, 2.79f);
    }

    void noSpanWithoutADivisor_data()
    {
        QTest::addColumn<double>("fieldWidth");
        QTest::addColumn<float>("W");
        QTest::addColumn<float>("glass");
        QTest::addColumn<float>("snow");
        QTest::newRow("field width 0") << 0.0 << 78.1f << 10.0f << 0.68f;
        QTest::newRow("section modulus 0") << 1261.25 << 0.0f << 10.0f << 0.68f;
        QTest::newRow("no load") << 1261.25 << 78.1f << 0.0f << 0.0f;
        QTest::newRow("tiny field width: count beyond range") << 1e-6 << 78.1f << 10.0f << 0.68f;
    }
    void noSpanWithoutADivisor()
    {
        QFETCH(double, fieldWidth);
        QFETCH(float, W);
        QFETCH(float, glass);
        QFETCH(float, snow);
        GutterSpanInput in = project();
        in.Feldbreite = fieldWidth;
        in.WxRinne = W;
        in.Glasstaerke = glass;
        in.SchneelastRinne = snow;
        in.GewichtRinne = 0;
        in.GewichtTraeger = 0;
        QVERIFY(!gutterSpan(in));
    }

    // Total depth + depth / 2 - depth, through the German text: the decimal
    // comma ends the lenient reading.
    void cantileverLoadDepth_data()
    {
        QTest::addColumn<double>("depth");
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("loadDepth");
        QTest::newRow("whole") << 3000.0 << 3500.0 << 2000.0;
        QTest::newRow("half dropped") << 3001.0 << 3500.0 << 1999.0;
    }
    void cantileverLoadDepth()
    {
        QFETCH(double, depth);
        QFETCH(double, total);
        QTEST(kova::rafter::cantileverLoadDepth(depth, total), "loadDepth");
    }

    void wallRailLoad_data()
    {
        QTest::addColumn<SpanVariant>("variant");
        QTest::addColumn<double>("breite");
        QTest::addColumn<double>("count");
        QTest::addColumn<double>("expected");
        // ((0.25 + 0.68) x 3000 x 5000 / 2e6 + 3041.381 x 3 x 0.001 x 0.02511 x 0.5) / 5
        QTest::newRow("plain") << SpanVariant::Plain << 5000.0 << 4.0
                               << (0.93 * 3000 * 5000 / 2e6 + 3041.381 * 3 * 0.001 * double(0.02511f) * 0.5) / 5;
        QTest::newRow("steel") << SpanVariant::PlainSteel << 5000.0 << 4.0
                               << (0.93 * 3000 * 5000 / 4e6 + 3041.381 * 3 * 0.001 * double(0.02511f) * 0.25) / 5;
        // 3041.381 x 3 x 0.001 x 0.02511 / 2 + 0.93 x 2000 / 1000
        QTest::newRow("cantilever") << SpanVariant::Cantilever << 5000.0 << 4.0
                                    << 3041.381 * 3 * 0.001 * double(0.02511f) / 2 + 0.93 * 2000 / 1000;
        QTest::newRow("one field: no inner rafter") << SpanVariant::Plain << 5000.0 << 1.0 << 0.93 * 3000 / 2000;
    }
    void wallRailLoad()
    {
        QFETCH(SpanVariant, variant);
        QFETCH(double, breite);
        QFETCH(double, count);
        QFETCH(double, expected);
        WallRailInput in;
        in.variant = variant;
        in.Glasstaerke = 10;
        in.SchneelastWand = 0.68f;
        in.Tiefe = 3000;
        in.Breite = breite;
        in.loadDepth = 2000;
        in.Anzahlfelder = count;
        in.traegerlaenge = 3041.381;
        in.GewichtTraeger = 0.02511f;
        const auto load = kova::rafter::wallRailLoad(in);
        QVERIFY(load);
        QVERIFY2(std::abs(*load - expected) < 1e-5, qPrintable(QString::number(*load, 'g', 9)));
    }

    void noWallRailLoadOnAZeroWidth()
    {
        WallRailInput in;
        in.Glasstaerke = 10;
        in.Tiefe = 3000;
        in.Breite = 0;
        in.Anzahlfelder = 4;
        QVERIFY(!kova::rafter::wallRailLoad(in));
    }
};

QTEST_MAIN(TestGutterSpan)
#include "tst_gutter_span.moc"
