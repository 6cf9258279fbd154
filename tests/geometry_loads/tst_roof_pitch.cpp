// Roof pitch, wall rail and length captions of every gutter family.
#include <QLocale>
#include <QtTest>

#include "roof_measurement.h"

#include "configurator/geometry_loads/roof_pitch.h"

using namespace kova::geo;

Q_DECLARE_METATYPE(kova::geo::PitchRow)
Q_DECLARE_METATYPE(kova::geo::BeamSeat)

class TestRoofPitch : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    // The default geometry with its published intermediate values: a gutter
    // outside the families takes it alone and leaves the wall rail.
    void defaultRowWorkedExample()
    {
        const RoofPitch r = computeRoofPitch(measurement(QString(), 3000, 2500, 3000));
        QVERIFY(r.valid);
        QCOMPARE(r.row, PitchRow::Default);
        QCOMPARE(r.geometry.Horizontalabstand, 2990.5f);
        QCOMPARE(r.geometry.Hoehenabstand, 390.5f);
        QCOMPARE(QString::number(r.geometry.Stuetzpunktabstand, 'f', 3), QStringLiteral("3015.888"));
        QCOMPARE(QString::number(r.geometry.Auflagerabstand, 'f', 3), QStringLiteral("3015.834"));
        QCOMPARE(QString::number(r.geometry.Grundwinkel, 'f', 4), QStringLiteral("82.5605"));
        QCOMPARE(QString::number(r.geometry.Versatzwinkel, 'f', 4), QStringLiteral("0.3420"));
        QCOMPARE(QString::number(r.Neigungswinkel, 'f', 4), QStringLiteral("7.0976"));
        QCOMPARE(r.NeigungswinkelText(), QStringLiteral("7,10"));
        QVERIFY(!r.Wandschiene.has_value());
    }

    // Each family, each band: the row that gives the pitch, the exact single
    // pitch and the wall rail ("-": the box is left as it is).
    void familyRows_data()
    {
        QTest::addColumn<QString>("gutter");
        QTest::addColumn<double>("depth");
        QTest::addColumn<double>("h1");
        QTest::addColumn<double>("h2");
        QTest::addColumn<BeamSeat>("seat");
        QTest::addColumn<bool>("krag");
        QTest::addColumn<QString>("rafter");
        QTest::addColumn<bool>("fenlo");
        QTest::addColumn<PitchRow>("row");
        QTest::addColumn<QString>("pitch");
        QTest::addColumn<QString>("rail");

        const BeamSeat none = BeamSeat::None;
        QTest::newRow("749537 steep") << "749537 m.V. 5mm" << 3000.0 << 2000.0 << 3500.0 << none << false << "" << false
                                      << PitchRow::R749537Steep << "24.759964" << "749037";
        QTest::newRow("749537 shallow") << "749537" << 3000.0 << 2500.0 << 3000.0 << none << false << "" << false
                                        << PitchRow::R749537Shallow << "7.59552622" << "749805";
        QTest::newRow("749537 cantilever rafter steep")
            << "749537" << 3000.0 << 2000.0 << 3500.0 << none << true << "749861" << false
            << PitchRow::R749537CantileverRafter << "23.6087418" << "749037";
        QTest::newRow("749537 cantilever rafter shallow")
            << "749537 m.V. 10mm" << 3000.0 << 2500.0 << 3000.0 << none << true << "749861 m.V. 80 x 40 x 3" << false
            << PitchRow::R749537CantileverRafter << "6.00019073" << "749805";
        QTest::newRow("749537 other rafter with cantilever")
            << "749537" << 3000.0 << 2000.0 << 3500.0 << none << true << "749817" << false
            << PitchRow::R749537Steep << "24.759964" << "749037";
        QTest::newRow("749537 cantilever rafter without cantilever")
            << "749537" << 3000.0 << 2000.0 << 3500.0 << none << false << "749861 m.V. 80 x 40 x 5" << false
            << PitchRow::R749537Steep << "24.759964" << "749037";
        QTest::newRow("749537 double steep")
            << "749537 m.V. 2*100x50x5" << 3000.0 << 2000.0 << 3700.0 << none << false << "" << false
            << PitchRow::R749537DoubleSteep << "26.3367348" << "749037";
        QTest::newRow("749537 double middle")
            << "749537 m.V. 2*100x50x10" << 3000.0 << 2000.0 << 3000.0 << none << false << "" << false
            << PitchRow::R749537DoubleEstimate << "14.9658661" << "749805";
        QTest::newRow("749537 double shallow")
            << "749537 m.V. 2*100x50x10" << 3000.0 << 2500.0 << 3000.0 << none << false << "" << false
            << PitchRow::R749537DoubleShallow << "5.71928358" << "749805";
        QTest::newRow("749537 double cantilever rafter")
            << "749537 m.V. 2*100x50x5" << 3000.0 << 2000.0 << 3000.0 << none << true << "749861" << false
            << PitchRow::R749537DoubleCantileverRafter << "13.448288" << "749805";
        QTest::newRow("749545 steep") << "749545 m.V. IPE" << 3000.0 << 2000.0 << 3500.0 << none << false << "" << false
                                      << PitchRow::R749545Steep << "23.2141418" << "749037";
        QTest::newRow("749545 steep fenlo") << "749545" << 3000.0 << 2000.0 << 3500.0 << none << false << "" << true
                                            << PitchRow::R749545Steep << "23.2141418" << "777805";
        QTest::newRow("749545 estimate") << "749545" << 3000.0 << 2500.0 << 3000.0 << none << false << "" << false
                                         << PitchRow::R749545Estimate << "6.1231308" << "749805";
        QTest::newRow("749545 estimate fenlo, 10 mm lower")
            << "749545 m.V. 3mm" << 3000.0 << 2500.0 << 3000.0 << none << false << "" << true
            << PitchRow::R749545Estimate << "5.93544006" << "777805";
        QTest::newRow("749545 cantilever rafter")
            << "749545" << 3000.0 << 2500.0 << 3000.0 << none << true << "749861" << false
            << PitchRow::R749545CantileverRafter << "4.55373383" << "749805";
        QTest::newRow("749100") << "749100 m.V. 2*IPE" << 3000.0 << 2500.0 << 2600.0 << none << false << "" << false
                                << PitchRow::R749100 << "3.07327223" << "749103";
        QTest::newRow("749540 shallow") << "749540" << 3000.0 << 2500.0 << 2800.0 << none << false << "" << false
                                        << PitchRow::R749540Shallow << "4.18631554" << "749805";
        QTest::newRow("749541 middle") << "749541 m.V. 3mm" << 3000.0 << 2000.0 << 2800.0 << none << false << "" << false
                                       << PitchRow::R749540Estimate << "13.5022783" << "749805";
        QTest::newRow("749540 steep") << "749540 m.V. 3mm" << 3000.0 << 2000.0 << 3500.0 << none << false << "" << false
                                      << PitchRow::R749540Steep << "25.119339" << "749037";
        QTest::newRow("777865 seat 763531") << "777865" << 3000.0 << 2500.0 << 3000.0 << BeamSeat::Seat763531 << false
                                            << "" << false << PitchRow::R777865 << "8.22574615" << "-";
        QTest::newRow("777865 seat 763540") << "777865 m.V." << 3000.0 << 2500.0 << 3000.0 << BeamSeat::Seat763540 << false
                                            << "" << false << PitchRow::R777865 << "8.0362854" << "-";
        QTest::newRow("777865 no seat: default offset")
            << "777865 m.V. 3mm" << 3000.0 << 2500.0 << 3000.0 << none << false << "" << false
            << PitchRow::R777865 << "8.22480011" << "-";
        QTest::newRow("777839 seat 763531") << "777839 m.V. 4mm + 120x60x4" << 3000.0 << 2500.0 << 3000.0
                                            << BeamSeat::Seat763531 << false << "" << false << PitchRow::R777839
                                            << "7.0975647" << "-";
        QTest::newRow("777845 seat 763540") << "777845 m.V. 100 x 30" << 3000.0 << 2500.0 << 3000.0
                                            << BeamSeat::Seat763540 << false << "" << false << PitchRow::R777839
                                            << "6.90757751" << "-";
        QTest::newRow("777840") << "777840 m.V. 6mm" << 3000.0 << 2500.0 << 3000.0 << none << false << "780817" << false
                                << PitchRow::R777840 << "6.43662262" << "-";
        QTest::newRow("777804 shallow") << "777804" << 3000.0 << 2500.0 << 2900.0 << none << false << "" << false
                                        << PitchRow::R777804Shallow << "5.74203062" << "777805";
        QTest::newRow("777804 steep") << "777804 m.V. 20mm" << 3000.0 << 2000.0 << 3500.0 << none << false << "" << false
                                      << PitchRow::R777804Steep << "25.1093979" << "777805";
        QTest::newRow("Eltrun") << "Eltrun" << 3000.0 << 2500.0 << 2900.0 << none << false << "" << false
                                << PitchRow::REltrun << "5.69541073" << "777805";
        QTest::newRow("no gutter: default row") << "" << 3000.0 << 2500.0 << 3000.0 << none << false << "" << false
                                                << PitchRow::Default << "7.0975647" << "-";
        QTest::newRow("unknown text: default row") << "749537 " << 3000.0 << 2500.0 << 3000.0 << none << false << ""
                                                   << false << PitchRow::Default << "7.0975647" << "-";
    }
    void familyRows()
    {
        QFETCH(QString, gutter);
        QFETCH(double, depth);
        QFETCH(double, h1);
        QFETCH(double, h2);
        QFETCH(BeamSeat, seat);
        QFETCH(bool, krag);
        QFETCH(QString, rafter);
        QFETCH(bool, fenlo);
        RoofGeometryInput in = measurement(gutter, depth, h1, h2);
        in.seat = seat;
        in.Krag = krag;
        in.Combo7 = rafter;
        in.fenlo = fenlo;
        const RoofPitch r = computeRoofPitch(in);
        QVERIFY(r.valid);
        QTEST(r.row, "row");
        QTEST(exact(r.Neigungswinkel), "pitch");
        QTEST(r.Wandschiene.value_or(QStringLiteral("-")), "rail");
    }

    // The band limits are strict: an estimate of exactly 20° (10°, 18°) takes
    // the lower band; one millimetre more of height takes the upper one.
    void bandLimits_data()
    {
        QTest::addColumn<QString>("gutter");
        QTest::addColumn<double>("depth");
        QTest::addColumn<double>("h2");
        QTest::addColumn<PitchRow>("row");
        QTest::addColumn<QString>("pitch");
        QTest::addColumn<QString>("rail");

        // H1 is 2000 mm in every row.
        QTest::newRow("749540 estimate exactly 20") << "749540" << 5193.0 << 3968.0 << PitchRow::R749540Estimate << "20"
                                                    << "749805";
        QTest::newRow("749540 above 20") << "749540" << 5193.0 << 3969.0 << PitchRow::R749540Steep << "19.8633957"
                                         << "749037";
        QTest::newRow("749540 estimate exactly 10") << "749540" << 5742.0 << 3093.0 << PitchRow::R749540Shallow
                                                    << "10.0091295" << "749805";
        QTest::newRow("749540 above 10") << "749540" << 5742.0 << 3094.0 << PitchRow::R749540Estimate << "10.0097017"
                                         << "749805";
        QTest::newRow("749537 estimate exactly 20") << "749537" << 5197.0 << 3991.0 << PitchRow::R749537Shallow
                                                    << "19.999239" << "749805";
        QTest::newRow("749537 above 20") << "749537" << 5197.0 << 3992.0 << PitchRow::R749537Steep << "19.8583145"
                                         << "749037";
        QTest::newRow("749537 double estimate exactly 20")
            << "749537 m.V. 2*100x50x5" << 5197.0 << 4089.0 << PitchRow::R749537DoubleEstimate << "20" << "749805";
        QTest::newRow("749537 double above 20")
            << "749537 m.V. 2*100x50x5" << 5197.0 << 4090.0 << PitchRow::R749537DoubleSteep << "19.8583145" << "749037";
        QTest::newRow("749537 double estimate exactly 10")
            << "749537 m.V. 2*100x50x5" << 7406.0 << 3505.0 << PitchRow::R749537DoubleShallow << "9.99435902" << "749805";
        QTest::newRow("749537 double above 10")
            << "749537 m.V. 2*100x50x5" << 7406.0 << 3506.0 << PitchRow::R749537DoubleEstimate << "10.007515" << "749805";
        QTest::newRow("749545 estimate exactly 20") << "749545" << 5198.0 << 4078.0 << PitchRow::R749545Estimate << "20"
                                                    << "749805";
        QTest::newRow("749545 above 20") << "749545" << 5198.0 << 4079.0 << PitchRow::R749545Steep << "19.7959595"
                                         << "749037";
        QTest::newRow("777804 estimate exactly 18") << "777804" << 2365.0 << 2873.0 << PitchRow::R777804Shallow
                                                    << "18.1935425" << "777805";
        QTest::newRow("777804 above 18") << "777804" << 2365.0 << 2874.0 << PitchRow::R777804Steep << "18.2171478"
                                         << "777805";
    }
    void bandLimits()
    {
        QFETCH(QString, gutter);
        QFETCH(double, depth);
        QFETCH(double, h2);
        const RoofPitch r = computeRoofPitch(measurement(gutter, depth, 2000, h2));
        QVERIFY(r.valid);
        QTEST(r.row, "row");
        QTEST(exact(r.Neigungswinkel), "pitch");
        QTEST(r.Wandschiene.value_or(QStringLiteral("-")), "rail");
    }

    // The flat-roof gutter reads H1 for both support levels: the wall height
    // does not change its pitch.
    void flatRoofGutterIgnoresWallHeight()
    {
        const RoofPitch low = computeRoofPitch(measurement(QStringLiteral("749100"), 3000, 2500, 2600));
        const RoofPitch high = computeRoofPitch(measurement(QStringLiteral("749100"), 3000, 2500, 3600));
        const RoofPitch deeper = computeRoofPitch(measurement(QStringLiteral("749100"), 4000, 2500, 2600));
        QVERIFY(low.valid && high.valid && deeper.valid);
        QCOMPARE(exact(high.Neigungswinkel), exact(low.Neigungswinkel));
        QCOMPARE(QString::number(low.geometry.Horizontalabstand, 'f', 4), QStringLiteral("157.5172"));
        QVERIFY(deeper.Neigungswinkel < low.Neigungswinkel);
    }

    // A measurement that gives no real roof yields no pitch and no wall rail.
    void noRealRoof_data()
    {
        QTest::addColumn<QString>("gutter");
        QTest::addColumn<double>("depth");
        QTest::addColumn<double>("h1");
        QTest::addColumn<double>("h2");
        QTest::addColumn<bool>("krag");
        QTest::addColumn<QString>("rafter");

        QTest::newRow("default: wall lower than the seat") << "" << 3000.0 << 2500.0 << 2600.0 << false << "";
        QTest::newRow("default: pitch below 0") << "" << 3000.0 << 2500.0 << 2610.0 << false << "";
        QTest::newRow("749540: no rise") << "749540" << 3000.0 << 2500.0 << 2500.0 << false << "";
        QTest::newRow("749540: wall below gutter") << "749540" << 3000.0 << 2500.0 << 2000.0 << false << "";
        QTest::newRow("Eltrun: run below 0") << "Eltrun" << 5.0 << 2000.0 << 3000.0 << false << "";
        QTest::newRow("777804: estimate run below 0") << "777804" << 1.0 << 2000.0 << 3000.0 << false << "";
        QTest::newRow("Eltrun: pitch above 90") << "Eltrun" << 12.0 << 2000.0 << 3000.0 << false << "";
        QTest::newRow("cantilever rafter: seats too close")
            << "749537" << 100.0 << 2000.0 << 2100.0 << true << "749861";
        QTest::newRow("749545 estimate not real") << "749545 m.V. 8mm" << 3000.0 << 2500.0 << 2560.0 << false << "";
        QTest::newRow("depth beyond single range") << "749540" << 1e39 << 2500.0 << 2800.0 << false << "";
    }
    void noRealRoof()
    {
        QFETCH(QString, gutter);
        QFETCH(double, depth);
        QFETCH(double, h1);
        QFETCH(double, h2);
        RoofGeometryInput in = measurement(gutter, depth, h1, h2);
        QFETCH(bool, krag);
        QFETCH(QString, rafter);
        in.Krag = krag;
        in.Combo7 = rafter;
        const RoofPitch r = computeRoofPitch(in);
        QVERIFY(!r.valid);
        QCOMPARE(r.NeigungswinkelText(), QString());
        QVERIFY(!r.Wandschiene.has_value());
    }

    void unreadableDimension_data()
    {
        QTest::addColumn<int>("missing");
        QTest::newRow("depth") << 0;
        QTest::newRow("H1") << 1;
        QTest::newRow("H2") << 2;
    }
    void unreadableDimension()
    {
        QFETCH(int, missing);
        RoofGeometryInput in = measurement(QStringLiteral("749540"), 3000, 2500, 2800);
        std::optional<double> *boxes[] = {&in.Tiefe, &in.H1, &in.H2};
        boxes[missing]->reset();
        const RoofPitch r = computeRoofPitch(in);
        QVERIFY(!r.valid);
        QCOMPARE(r.NeigungswinkelText(), QString());
    }

    // Captions of the length boxes after the run; Label17 -1: left as it was.
    void captions_data()
    {
        QTest::addColumn<QString>("gutter");
        QTest::addColumn<double>("h1");
        QTest::addColumn<double>("h2");
        QTest::addColumn<bool>("fenlo");
        QTest::addColumn<bool>("label11");
        QTest::addColumn<bool>("label35");
        QTest::addColumn<bool>("label36");
        QTest::addColumn<bool>("outerBox");
        QTest::addColumn<int>("label17");

        QTest::newRow("no gutter") << "" << 2500.0 << 3000.0 << false << true << false << false << false << -1;
        QTest::newRow("749537 steep") << "749537" << 2000.0 << 3500.0 << false << true << false << false << false << -1;
        QTest::newRow("749537 shallow") << "749537" << 2500.0 << 3000.0 << false << true << false << false << false << -1;
        QTest::newRow("749537 double steep") << "749537 m.V. 2*100x50x5" << 2000.0 << 3700.0 << false << true << false
                                             << false << false << -1;
        QTest::newRow("749537 double middle") << "749537 m.V. 2*100x50x5" << 2000.0 << 3000.0 << false << true << false
                                              << false << false << 0;
        QTest::newRow("749545 steep fenlo") << "749545" << 2000.0 << 3500.0 << true << true << false << false << false
                                            << -1;
        QTest::newRow("749545 shallow") << "749545" << 2500.0 << 3000.0 << false << true << false << false << false << 0;
        QTest::newRow("749545 shallow fenlo") << "749545" << 2500.0 << 3000.0 << true << true << false << true << true
                                              << 0;
        QTest::newRow("749100") << "749100" << 2500.0 << 2600.0 << false << true << false << false << false << 1;
        QTest::newRow("749540 steep") << "749540" << 2000.0 << 3500.0 << false << true << false << false << false << -1;
        QTest::newRow("749540 shallow") << "749540" << 2500.0 << 2800.0 << false << true << false << false << false << 0;
        QTest::newRow("777804") << "777804" << 2500.0 << 2900.0 << false << false << true << true << true << -1;
        QTest::newRow("Eltrun") << "Eltrun" << 2500.0 << 2900.0 << false << false << true << true << false << -1;
        QTest::newRow("777840") << "777840" << 2500.0 << 3000.0 << false << true << false << false << false << -1;
    }
    void captions()
    {
        QFETCH(QString, gutter);
        QFETCH(double, h1);
        QFETCH(double, h2);
        QFETCH(bool, fenlo);
        RoofGeometryInput in = measurement(gutter, 3000, h1, h2);
        in.fenlo = fenlo;
        const RoofPitch r = computeRoofPitch(in);
        QVERIFY(r.valid);
        QTEST(r.captions.Label11, "label11");
        QTEST(r.captions.Label35, "label35");
        QTEST(r.captions.Label36, "label36");
        QTEST(r.captions.traegerlaengeaussen, "outerBox");
        QCOMPARE(r.captions.Label40, false);
        QTEST(r.captions.Label17 ? int(*r.captions.Label17) : -1, "label17");
    }

    // A measurement without a real roof leaves only the captions every run sets.
    void noRealRoofCaptions()
    {
        RoofGeometryInput in = measurement(QStringLiteral("777804"), 3000, 2500, 2500);
        const RoofPitch r = computeRoofPitch(in);
        QVERIFY(!r.valid);
        QVERIFY(r.captions.Label11);
        QVERIFY(!r.captions.Label35 && !r.captions.Label36 && !r.captions.traegerlaengeaussen);
        QVERIFY(!r.captions.Label17.has_value());
    }
};

QTEST_GUILESS_MAIN(TestRoofPitch)
#include "tst_roof_pitch.moc"
