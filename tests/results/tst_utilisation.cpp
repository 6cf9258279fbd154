// The utilisation gauges and percentages: colour thresholds of the stress
// gauges, the rounding of the gutter stress, the inertia gauge by rafter on
// the scale the main window gives it, the column gauge by column group, and
// empty percentages without section data.
#include <QLocale>
#include <QtTest>

#include "configurator/frame/gutter_lists.h"
#include "configurator/rafter_statics/rafter_ladders.h"
#include "configurator/rafter_statics/rafter_list.h"
#include "configurator/rafter_statics/rafter_sections.h"
#include "configurator/results/utilisation.h"

namespace {

// With L = 1000 mm and Wx = 125 cm3 the rafter stress is q in N/mm2; with a
// spacing of 1000 mm and Wx = 125 cm3 the gutter stress is the gutter load.
results::UtilisationInput unitFixture()
{
    results::UtilisationInput in;
    in.rafter = QStringLiteral("749817");
    in.column = QStringLiteral("Stahlrohr 60/60/4");
    in.supportSpacing = QStringLiteral("1000");
    in.freieTraegerlaenge = 1000;
    in.WxTraeger = 125;
    in.IxTraeger = 146;
    in.WxRinne = 125;
    return in;
}

QString colourName(const QColor &c)
{
    if (c == results::gaugeGreen)
        return QStringLiteral("green");
    if (c == results::gaugeYellow)
        return QStringLiteral("yellow");
    if (c == results::gaugeRed)
        return QStringLiteral("red");
    return c.name();
}

// Every rafter item that a rafter list offers: each ladder with and without
// the extra profiles and the cantilever, beside every gutter of the gutter
// lists, for a required inertia below every threshold; and the fixed list of
// the Eltrun gutter.
QStringList offeredRafters()
{
    using namespace kova::rafter;
    QStringList gutters = rinnenliste(true) + flachdachrinnenliste();
    for (Series series : {Series::Dorva, Series::Arvoplus, Series::Arvo, Series::Brenu, Series::fenlo,
                          Series::Cilma, Series::Eltrun})
        gutters += serienrinnenliste(series, true);
    gutters.removeDuplicates();
    QStringList rafters;
    for (Ladder ladder : {Ladder::Group749, Ladder::Standard, Ladder::Dorva, Ladder::SeriesArvo}) {
        for (const QString &gutter : gutters) {
            for (bool extraProfiles : {false, true}) {
                for (bool cantilever : {false, true})
                    rafters += admissibleRafters(ladder, 0, {extraProfiles, cantilever, gutter});
            }
        }
    }
    // The Eltrun gutter offers its fixed list; its statics compute no inertia.
    kova::rafter::RafterStaticsInput eltrun;
    eltrun.gutter = QStringLiteral("Eltrun");
    eltrun.equalPanes = true;
    eltrun.freieTraegerlaenge = 3000;
    const kova::rafter::RafterStaticsResult run = kova::rafter::runRafterStatics(eltrun);
    if (run.valid && run.eltrunGutter)
        rafters += run.rafters;
    rafters.removeDuplicates();
    return rafters;
}

} // namespace

class TestUtilisation : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void rafterStress_data()
    {
        QTest::addColumn<float>("q");
        QTest::addColumn<bool>("steelFrame");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("colour");
        QTest::newRow("79.2 is green") << 79.2f << false << double(79.2f) << "green";
        QTest::newRow("79.3 is yellow") << 79.3f << false << double(79.3f) << "yellow";
        QTest::newRow("88 is yellow") << 88.0f << false << 88.0 << "yellow";
        QTest::newRow("88.01 is red") << 88.01f << false << double(88.01f) << "red";
        QTest::newRow("150 shows 149") << 150.0f << false << 149.0 << "red";
        QTest::newRow("steel substructure: a quarter") << 352.04f << true << double(88.01f) << "red";
    }
    void rafterStress()
    {
        QFETCH(float, q);
        QFETCH(bool, steelFrame);
        QFETCH(double, value);
        QFETCH(QString, colour);
        auto in = unitFixture();
        in.qTraeger = q;
        in.steelFrame = steelFrame;
        const auto u = results::utilisation(in);
        QCOMPARE(u.rafterStress.maximum, 150.0);
        QVERIFY2(std::abs(u.rafterStress.value - value) < 1e-4, qPrintable(QString::number(u.rafterStress.value)));
        QCOMPARE(colourName(u.rafterStress.color), colour);
    }

    void gutterStress_data()
    {
        QTest::addColumn<float>("load");
        QTest::addColumn<int>("whole");
        QTest::addColumn<QString>("colour");
        QTest::newRow("147.5 to the even 148") << 147.5f << 148 << "red";
        QTest::newRow("148.4 shows 148") << 148.4f << 148 << "red";
        QTest::newRow("148.5 to the even 148") << 148.5f << 148 << "red";
        QTest::newRow("148.6 shows 149") << 148.6f << 149 << "red";
        QTest::newRow("500 shows 149") << 500.0f << 149 << "red";
        QTest::newRow("colour from the unrounded 79.4") << 79.4f << 79 << "yellow";
        QTest::newRow("green") << 50.0f << 50 << "green";
    }
    void gutterStress()
    {
        QFETCH(float, load);
        QFETCH(int, whole);
        QFETCH(QString, colour);
        auto in = unitFixture();
        in.LastRinne = load;
        const auto u = results::utilisation(in);
        QCOMPARE(u.gutterStress.value, double(whole));
        QCOMPARE(colourName(u.gutterStress.color), colour);
    }

    void emptySpacingGivesNoGutterStress()
    {
        auto in = unitFixture();
        in.LastRinne = 100;
        in.LastRinneKopie = 100;
        in.supportSpacing.clear();
        const auto u = results::utilisation(in);
        QCOMPARE(u.gutterStress.value, 0.0);
        QCOMPARE(colourName(u.gutterStress.color), QStringLiteral("green"));
        QCOMPARE(u.Label8, QString());
    }

    void rafterInertia_data()
    {
        QTest::addColumn<QString>("rafter");
        QTest::addColumn<float>("IerfMax");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<QString>("colour");
        QTest::newRow("132 > 146 - 14.6: yellow") << "749817" << 132.0f << 146.0 << "yellow";
        QTest::newRow("131.4 rounds to 131 on 146: green") << "749817" << 131.4f << 146.0 << "green";
        QTest::newRow("131.6 rounds to 132: yellow") << "749817" << 131.6f << 146.0 << "yellow";
        QTest::newRow("777830 m.V. 100 x 50 x 10") << "777830 m.V. 100 x 50 x 10" << 1000.0f << 1379.0 << "green";
        QTest::newRow("unknown rafter keeps 150") << "760600" << 140.0f << 150.0 << "yellow";
        // A text without a row in the profile catalogue has no scale of its own.
        QTest::newRow("749861, in no rafter list, keeps 150") << "749861" << 86.0f << 150.0 << "green";
    }
    void rafterInertia()
    {
        QFETCH(QString, rafter);
        QFETCH(float, IerfMax);
        QFETCH(double, maximum);
        QFETCH(QString, colour);
        auto in = unitFixture();
        in.rafter = rafter;
        in.IerfMax = IerfMax;
        const auto u = results::utilisation(in);
        QCOMPARE(u.rafterInertia.maximum, maximum);
        QCOMPARE(u.rafterInertia.value, double(IerfMax));
        QCOMPARE(colourName(u.rafterInertia.color), colour);
    }

    // For every rafter a list can offer, the gauge window's inertia scale is
    // the moment of inertia that the rafter section table gives the rafter;
    // the Eltrun rafters have none there and keep the gauge's scale of 150.
    void inertiaScaleOfEveryOfferedRafter_data()
    {
        QTest::addColumn<QString>("rafter");
        const QStringList rafters = offeredRafters();
        for (const char16_t *eltrun : {u"760600", u"647928", u"647925", u"777867"})
            QVERIFY2(rafters.contains(QString::fromUtf16(eltrun)), "the Eltrun list");
        for (const QString &rafter : rafters)
            QTest::newRow(qPrintable(rafter)) << rafter;
    }
    void inertiaScaleOfEveryOfferedRafter()
    {
        QFETCH(QString, rafter);
        const kova::rafter::RafterSection *row = kova::rafter::rafterSection(rafter);
        QVERIFY(row);
        const bool eltrun = kova::rafter::isEltrunRafter(row->family);
        QCOMPARE(row->availableInertia == 0, eltrun);
        auto in = unitFixture();
        in.rafter = rafter;
        QCOMPARE(results::utilisation(in).rafterInertia.maximum, eltrun ? 150.0 : double(row->availableInertia));
    }

    // Where the main window's gauge shows "not computed" (the Eltrun rafters
    // have no stress, gutter stress or required inertia), the gauge window's
    // does too, without its percentage, whatever the values would give.
    void notComputedWhereTheMainWindowShowsNothing_data()
    {
        QTest::addColumn<int>("gauge"); // 1 rafter stress, 2 gutter stress, 3 inertia, 4 column
        for (int gauge = 1; gauge <= 4; ++gauge)
            QTest::newRow(qPrintable(QStringLiteral("Gauge%1").arg(gauge))) << gauge;
    }
    void notComputedWhereTheMainWindowShowsNothing()
    {
        QFETCH(int, gauge);
        auto in = unitFixture();
        in.qTraeger = 50;
        in.LastRinne = 50;
        in.LastRinneKopie = 50;
        in.IerfMax = 100;
        in.Stuetzenergebnis = kova::columns::ColumnOutcome::Checked;
        in.Stuetzenspannung1 = 5;
        in.Lambda = 100;
        auto &shown = in.computedOnTheMainWindow;
        bool *flags[] = {&shown.rafterStress, &shown.gutterStress, &shown.rafterInertia, &shown.columnStress};
        *flags[gauge - 1] = false;
        const results::Utilisation u = results::utilisation(in);
        const std::pair<const results::GaugeState *, const QString *> gauges[] = {
            {&u.rafterStress, &u.Label7}, {&u.gutterStress, &u.Label8},
            {&u.rafterInertia, &u.Label6}, {&u.columnStress, &u.Label5}};
        for (int k = 0; k < 4; ++k) {
            const bool computed = k != gauge - 1;
            QCOMPARE(gauges[k].first->computed, computed);
            QCOMPARE(gauges[k].second->isEmpty(), !computed);
        }
    }

    // The column gauge by the column type's material group in the column-type
    // table, 0 included; nothing to show for a column that was not checked.
    void columnStress_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<float>("s1");
        QTest::addColumn<float>("s2");
        QTest::addColumn<int>("lambda");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("colour"); // "none": not computed
        QTest::addColumn<QString>("label");
        QTest::newRow("S355 22/25") << "Stahlrohr 70/70/5" << true << 22.0f << 25.0f << 100 << 30.0 << 25.0 << "red" << "104,17 %";
        QTest::newRow("S355 22/21") << "Stahlrohr 70/70/5" << true << 22.0f << 21.0f << 100 << 30.0 << 22.0 << "yellow" << "91,67 %";
        QTest::newRow("S355 20/21 slender") << "Stahlrohr 70/70/5" << true << 20.0f << 21.0f << 240 << 30.0 << 21.0 << "red" << "87,50 %";
        QTest::newRow("S355 above the scale") << "isolierte Stütze mV4 S355" << true << 31.0f << 1.0f << 100 << 30.0 << 29.9 << "red" << "129,17 %";
        QTest::newRow("aluminium 21") << "Alurohr 60/60/4" << true << 21.0f << 0.0f << 100 << 20.0 << 19.9 << "red" << "210,00 %";
        // Beyond its ω table the aluminium tube's check stopped: the full red bar.
        QTest::newRow("aluminium beyond its table") << "Alurohr 60/60/4" << true << 5.0f << 5.0f << 251 << 20.0 << 19.9 << "red" << "50,00 %";
        QTest::newRow("aluminium at the end of its table") << "Alurohr 60/60/4" << true << 5.0f << 5.0f << 250 << 20.0 << 5.0 << "green" << "50,00 %";
        QTest::newRow("aluminium 9.5") << "isolierte Stütze" << true << 9.5f << 1.0f << 100 << 20.0 << 9.5 << "yellow" << "95,00 %";
        QTest::newRow("insulated column is aluminium") << "isolierte Stütze mV3" << true << 12.61f << 1.0f << 100 << 20.0 << double(12.61f) << "red" << "126,10 %";
        QTest::newRow("749120 column is aluminium") << "Alustütze 749120" << true << 8.0f << 0.0f << 100 << 20.0 << 8.0 << "green" << "80,00 %";
        QTest::newRow("steel 14.4 green") << "Stahlrohr 60/60/3 für Alust." << true << 14.4f << 1.0f << 239 << 20.0 << double(14.4f) << "green" << "90,00 %";
        QTest::newRow("steel 16 red") << "Stahlrohr 60/60/5" << true << 16.0f << 1.0f << 100 << 20.0 << 16.0 << "red" << "100,00 %";
        QTest::newRow("no column") << "" << true << 8.0f << 0.0f << 0 << 20.0 << 0.0 << "none" << "";
        QTest::newRow("column without a check") << "Alustütze 749120 mV5" << true << 8.0f << 0.0f << 0 << 20.0 << 0.0 << "none" << "";
        QTest::newRow("checked at 0") << "isolierte Stütze mV3" << true << 0.0f << 0.0f << 100 << 20.0 << 0.0 << "green" << "0,00 %";
        QTest::newRow("not checked") << "Alurohr 60/60/4" << false << 5.0f << 4.0f << 100 << 20.0 << 0.0 << "none" << "";
    }
    void columnStress()
    {
        QFETCH(QString, column);
        QFETCH(bool, checked);
        QFETCH(float, s1);
        QFETCH(float, s2);
        QFETCH(int, lambda);
        QFETCH(double, maximum);
        QFETCH(double, value);
        QFETCH(QString, colour);
        QFETCH(QString, label);
        auto in = unitFixture();
        in.column = column;
        in.Stuetzenergebnis = checked ? kova::columns::ColumnOutcome::Checked : kova::columns::ColumnOutcome::CannotCompute;
        in.Stuetzenspannung1 = s1;
        in.Stuetzenspannung2 = s2;
        in.Lambda = lambda;
        const auto u = results::utilisation(in);
        QCOMPARE(u.columnStress.maximum, maximum);
        QVERIFY2(std::abs(u.columnStress.value - value) < 1e-6, qPrintable(QString::number(u.columnStress.value)));
        QCOMPARE(u.columnStress.computed, colour != QLatin1String("none"));
        if (u.columnStress.computed)
            QCOMPARE(colourName(u.columnStress.color), colour);
        QCOMPARE(u.Label5, label);
    }

    // Percentages of a rafter 749817 of 3 m with 1.2 kN/m and a gutter span of 3 m.
    void percentages()
    {
        results::UtilisationInput in;
        in.rafter = QStringLiteral("749817");
        in.supportSpacing = QStringLiteral("3000");
        in.freieTraegerlaenge = 3000;
        in.qTraeger = 1.2f;
        in.WxTraeger = 30;
        in.IxTraeger = 146;
        in.IerfMax = 86;
        in.LastRinneKopie = 2.0f;
        in.WxRinne = 40;
        auto u = results::utilisation(in);
        QCOMPARE(u.Label6, QStringLiteral("58,90 %"));  // 86 x 100 / 146
        QCOMPARE(u.Label7, QStringLiteral("51,14 %"));  // 1.2 x 3000² / 80 / 30 / 88
        QCOMPARE(u.Label8, QStringLiteral("63,92 %"));  // 3000 x 2 x 3000 / 80 / 40 / 88
        in.steelFrame = true;
        u = results::utilisation(in);
        QCOMPARE(u.Label7, QStringLiteral("12,78 %"));
        // Without section values the percentages stay empty, never "inf".
        in.IxTraeger = 0;
        in.WxTraeger = 0;
        in.WxRinne = 0;
        u = results::utilisation(in);
        QCOMPARE(u.Label6, QString());
        QCOMPARE(u.Label7, QString());
        QCOMPARE(u.Label8, QString());
        QCOMPARE(u.rafterStress.value, 0.0);
    }
};

QTEST_MAIN(TestUtilisation)
#include "tst_utilisation.moc"
