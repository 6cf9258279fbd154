// The rafter statics without the window: glass table, deflection limit, line
// load and required inertia, cantilever, the ladders at their thresholds and
// one whole run with its field count, notices and refusals.
#include <QtTest>
#include <cmath>

#include "common/events.h"
#include "configurator/rafter_statics/line_load.h"
#include "configurator/rafter_statics/rafter_ladders.h"
#include "configurator/rafter_statics/rafter_list.h"
#include "support/configurator_fixture.h"

using namespace kova::rafter;

namespace {

float below(float v) { return std::nextafter(v, 0.0f); }

// The loads of a typical run: 10 mm glass, span 4000 mm, field width 1000 mm,
// snow 0,75 kN/m2, no rafter chosen yet.
LineLoadInput typicalLoad(GutterBranch branch)
{
    LineLoadInput in;
    in.branch = branch;
    in.feldbreite = 1000;
    in.schneelast = 0.75;
    in.glasstaerke = 10;
    in.freieTraegerlaenge = 4000;
    in.biegeteiler = 38400;
    return in;
}

CantileverInput typicalCantilever(GutterBranch branch, const QString &gesamt)
{
    CantileverInput in;
    in.branch = branch;
    in.tiefe = QStringLiteral("3000");
    in.tiefegesamt = gesamt;
    in.breite = 5000;
    in.anzahlfelder = 5;
    in.schneelast = 0.75;
    in.glasstaerke = 10;
    return in;
}

// A complete run of the 749 group as the window hands it over.
RafterStaticsInput typicalRun()
{
    RafterStaticsInput in;
    in.breite = QStringLiteral("5000");
    in.tiefe = QStringLiteral("3000");
    in.tiefegesamt = QString();
    in.feldbreite = QStringLiteral("1000");
    in.anzahlfelder = QStringLiteral("5");
    in.schneelast = QStringLiteral("0,75");
    in.gutter = QStringLiteral("749545");
    in.glazing = QStringLiteral("10 mm");
    in.paneHeight = QStringLiteral("2001 - 2500 mm");
    in.freieTraegerlaenge = 4000;
    in.equalPanes = true;
    return in;
}

} // namespace

class TestRafterList : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { pinGermanLocale(); }

    void glassThicknessTable_data()
    {
        QTest::addColumn<QString>("glazing");
        QTest::addColumn<bool>("listed");
        QTest::addColumn<float>("thickness");
        QTest::newRow("7 mm") << "7 mm" << true << 7.0f;
        QTest::newRow("10 mm") << "10 mm" << true << 10.0f;
        QTest::newRow("27 mm") << "27 mm" << true << 27.0f;
        QTest::newRow("multiwall 16") << "Stegplatte 16 mm" << true << 1.12f;
        QTest::newRow("multiwall 25") << "Stegplatte 25 mm" << true << 1.48f;
        QTest::newRow("multiwall 32") << "Stegplatte 32 mm" << true << 2.6f;
        QTest::newRow("no 9 mm") << "9 mm" << false << 0.0f;
        QTest::newRow("28 mm") << "28 mm" << false << 0.0f;
        QTest::newRow("no blank") << "10mm" << false << 0.0f;
        QTest::newRow("empty") << "" << false << 0.0f;
    }
    void glassThicknessTable()
    {
        QFETCH(QString, glazing);
        QFETCH(bool, listed);
        const auto t = glassThickness(glazing);
        QCOMPARE(t.has_value(), listed);
        if (listed)
            QTEST(*t, "thickness");
    }

    void deflectionLimits_data()
    {
        QTest::addColumn<QString>("glazing");
        QTest::addColumn<QString>("pane");
        QTest::addColumn<float>("span");
        QTest::addColumn<float>("teiler");
        QTest::addColumn<float>("grenze");
        QTest::newRow("glass") << "10 mm" << "2001 - 2500 mm" << 4000.0f << 38400.0f << 200.0f;
        QTest::newRow("unlisted glazing counts as glass") << "9 mm" << "1000 - 1500 mm" << 4000.0f << 38400.0f
                                                          << 200.0f;
        QTest::newRow("multiwall") << "Stegplatte 25 mm" << "2001 - 2500 mm" << 4000.0f << 76800.0f << 100.0f;
        QTest::newRow("multiwall over 3000") << "Stegplatte 16 mm" << "> 3000 mm" << 4000.0f << 76800.0f << 100.0f;
        QTest::newRow("over 3000, 4000 mm") << "10 mm" << "> 3000 mm" << 4000.0f << 28801.0f << 267.0f;
        QTest::newRow("over 3000, 5000 mm") << "10 mm" << "> 3000 mm" << 5000.0f << 23041.0f << 334.0f;
    }
    void deflectionLimits()
    {
        QFETCH(QString, glazing);
        QFETCH(QString, pane);
        QFETCH(float, span);
        const DeflectionLimit l = deflectionLimit(glazing, pane, span);
        QTEST(l.Biegeteiler, "teiler");
        QTEST(l.Biegegrenze, "grenze");
    }

    // Line load and inertia to the digit of single precision.
    void lineLoadAndInertia_data()
    {
        QTest::addColumn<int>("branch");
        QTest::addColumn<bool>("steel");
        QTest::addColumn<float>("rafterWeight");
        QTest::addColumn<float>("load");
        QTest::addColumn<float>("inertia");
        const int g749 = int(GutterBranch::Group749), other = int(GutterBranch::Other);
        QTest::newRow("749 group") << g749 << false << 0.0f << 0.9727436f << 231.60561f;
        QTest::newRow("other gutters") << other << false << 0.0f << 0.9654936f << 229.87943f;
        QTest::newRow("steel substructure halves the span") << g749 << true << 0.0f << 0.9727436f << 28.950701f;
        QTest::newRow("rafter self weight") << g749 << false << 0.05f << 1.02274358f << 243.510376f;
    }
    void lineLoadAndInertia()
    {
        QFETCH(int, branch);
        LineLoadInput in = typicalLoad(GutterBranch(branch));
        QFETCH(bool, steel);
        QFETCH(float, rafterWeight);
        in.steelSubstructure = steel;
        in.gewichtTraeger = rafterWeight;
        const LineLoad l = lineLoad(in);
        QTEST(l.Traegerlast, "load");
        QTEST(l.IerfMax, "inertia");
        QCOMPARE(l.Spannweitenterm, steel ? 208333.328f : 1666666.625f);
    }

    void cantileverCases_data()
    {
        QTest::addColumn<int>("branch");
        QTest::addColumn<QString>("gesamt");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<float>("ik");
        const int g749 = int(GutterBranch::Group749), other = int(GutterBranch::Other);
        const int ignored = int(CantileverResult::Outcome::Ignored);
        const int increased = int(CantileverResult::Outcome::Increased);
        const int tooLong = int(CantileverResult::Outcome::TooLong);
        QTest::newRow("short: ignored") << g749 << "4000" << ignored << 0.0f;
        QTest::newRow("1060,5 mm reads as 1060: short") << g749 << "4060,5" << ignored << 0.0f;
        QTest::newRow("749: negative") << g749 << "4100" << increased << -299.98f;
        QTest::newRow("749: 2000 mm") << g749 << "5000" << increased << 2141.13f;
        QTest::newRow("other: 2000 mm") << other << "5000" << increased << 611.7525f;
        QTest::newRow("as long as the depth") << g749 << "6000" << tooLong << 0.0f;
        QTest::newRow("other: as long as the depth") << other << "6000" << tooLong << 0.0f;
    }
    void cantileverCases()
    {
        QFETCH(int, branch);
        QFETCH(QString, gesamt);
        QFETCH(float, ik);
        const CantileverResult r = cantilever(typicalCantilever(GutterBranch(branch), gesamt));
        QTEST(int(r.outcome), "outcome");
        QVERIFY2(std::fabs(r.Ik - ik) <= std::fabs(ik) * 1e-5f, qPrintable(QString::number(double(r.Ik), 'g', 9)));
    }

    void cantileverNeedsNumbers()
    {
        QVERIFY_THROWS_EXCEPTION(kova::RuntimeError,
                                 cantilever(typicalCantilever(GutterBranch::Group749, QString())));
    }

    // Each ladder at its thresholds: strictly below qualifies, equal does not.
    void laddersAtThresholds_data()
    {
        QTest::addColumn<int>("ladder");
        QTest::addColumn<float>("ierf");
        QTest::addColumn<bool>("extra");
        QTest::addColumn<bool>("krag");
        QTest::addColumn<QString>("gutter");
        QTest::addColumn<QStringList>("rafters");
        const int g749 = int(Ladder::Group749), standard = int(Ladder::Standard), dorva = int(Ladder::Dorva),
                  arvo = int(Ladder::SeriesArvo);
        const QStringList all749 = {
            "749816", "749817", "749818", "749815", "749816 m.V. 100 x 20 x 3", "749815 m.V. 100 x 20 x 3",
            "749817 m.V. 100 x 50 x 3", "749818 m.V. 100 x 50 x 3", "749816 m.V. 100 x 20",
            "749817 m.V. 100 x 50 x 5", "749815 m.V. 100 x 20", "749817 m.V. 100 x 50 x 6",
            "749818 m.V. 100 x 50 x 5", "749818 m.V. 100 x 50 x 6", "749817 m.V. 100 x 50 x 8",
            "749818 m.V. 100 x 50 x 8", "749817 m.V. 100 x 50 x 10", "749818 m.V. 100 x 50 x 10"};
        QTest::newRow("749: below the first") << g749 << below(109.45f) << false << false << "" << all749;
        QTest::newRow("749: at the first") << g749 << 109.45f << false << false << "" << all749.mid(1);
        QTest::newRow("749: 241.2") << g749 << 241.2f << false << false << "" << all749.mid(3);
        QTest::newRow("749: 252.2") << g749 << 252.2f << false << false << "" << all749.mid(4);
        QTest::newRow("749: 860.99") << g749 << 860.99f << false << false << "" << all749.mid(13);
        QTest::newRow("749: 861") << g749 << 861.0f << false << false << "" << all749.mid(14);
        QTest::newRow("749: 1127.3") << g749 << 1127.3f << false << false << "" << all749.mid(17);
        QTest::newRow("749: at the last") << g749 << 1127.4f << false << false << "" << QStringList();

        QTest::newRow("standard: 0, no marker, 777840")
            << standard << 0.0f << false << false << "777840"
            << QStringList{"777823", "777816", "777817", "777861", "780817", "777830", "777816 m.V. 80 x 12",
                           "777817 m.V. 80 x 50 x 3", "777861 m.V. 80 x 40 x 3", "780817 m.V. 80 x 50 x 3",
                           "777817 m.V. 80 x 50 x 5", "777830 m.V. 100 x 50 x 3", "780817 m.V. 80 x 50 x 5",
                           "777830 m.V. 100 x 50 x 5", "777830 m.V. 100 x 50 x 6", "777830 m.V. 100 x 50 x 8",
                           "777830 m.V. 100 x 50 x 10"};
        QTest::newRow("standard: at 62.7 with marker")
            << standard << 62.7f << true << false << "777804"
            << QStringList{"777823 m.V. 40 x 12", "777816", "777817", "777861", "777830", "777816 m.V. 80 x 12",
                           "777817 m.V. 80 x 50 x 3", "777861 m.V. 80 x 40 x 3", "777817 m.V. 80 x 50 x 5",
                           "777861 m.V. 80 x 40 x 5", "777830 m.V. 100 x 50 x 3", "777861 m.V. RR3 + FL",
                           "777830 m.V. 100 x 50 x 5", "777830 m.V. 100 x 50 x 6", "777861 m.V. RR5 + FL",
                           "777830 m.V. 100 x 50 x 8", "777830 m.V. 100 x 50 x 10"};
        QTest::newRow("standard: at 62.7 without marker")
            << standard << 62.7f << false << false << "777804"
            << QStringList{"777816", "777817", "777861", "777830", "777816 m.V. 80 x 12", "777817 m.V. 80 x 50 x 3",
                           "777861 m.V. 80 x 40 x 3", "777817 m.V. 80 x 50 x 5", "777830 m.V. 100 x 50 x 3",
                           "777830 m.V. 100 x 50 x 5", "777830 m.V. 100 x 50 x 6", "777830 m.V. 100 x 50 x 8",
                           "777830 m.V. 100 x 50 x 10"};
        QTest::newRow("standard: 500, marker, 777840 m.V. 5mm")
            << standard << 500.0f << true << false << "777840 m.V. 5mm"
            << QStringList{"777817 m.V. 80 x 50 x 3", "777861 m.V. 80 x 40 x 3", "780817 m.V. 80 x 50 x 3",
                           "777817 m.V. 80 x 50 x 5", "777861 m.V. 80 x 40 x 5", "777830 m.V. 100 x 50 x 3",
                           "780817 m.V. 80 x 50 x 5", "777861 m.V. RR3 + FL", "777830 m.V. 100 x 50 x 5",
                           "777830 m.V. 100 x 50 x 6", "777861 m.V. RR5 + FL", "777830 m.V. 100 x 50 x 8",
                           "777830 m.V. 100 x 50 x 10"};
        QTest::newRow("standard: 500, marker, cantilever")
            << standard << 500.0f << true << true << "777840 m.V. 5mm"
            << QStringList{"777817 m.V. 80 x 50 x 3", "780817 m.V. 80 x 50 x 3", "777817 m.V. 80 x 50 x 5",
                           "777830 m.V. 100 x 50 x 3", "780817 m.V. 80 x 50 x 5", "777830 m.V. 100 x 50 x 5",
                           "777830 m.V. 100 x 50 x 6", "777830 m.V. 100 x 50 x 8", "777830 m.V. 100 x 50 x 10"};
        QTest::newRow("standard: 788, not quite a 777840 text")
            << standard << 788.0f << false << false << "777840 m.V.  5mm"
            << QStringList{"777830 m.V. 100 x 50 x 5", "777830 m.V. 100 x 50 x 6", "777830 m.V. 100 x 50 x 8",
                           "777830 m.V. 100 x 50 x 10"};
        QTest::newRow("standard: just below the last") << standard << below(1378.5f) << false << false << "777804"
                                                       << QStringList{"777830 m.V. 100 x 50 x 10"};
        QTest::newRow("standard: at the last") << standard << 1378.5f << false << false << "777804" << QStringList();

        QTest::newRow("Dorva: 0") << dorva << 0.0f << false << true << ""
                                  << QStringList{"780817", "780817 m.V. 80 x 50 x 3", "780817 m.V. 80 x 50 x 5"};
        QTest::newRow("Dorva: at 322.7") << dorva << 322.7f << false << false << ""
                                         << QStringList{"780817 m.V. 80 x 50 x 3", "780817 m.V. 80 x 50 x 5"};
        QTest::newRow("Dorva: 700") << dorva << 700.0f << false << false << ""
                                    << QStringList{"780817 m.V. 80 x 50 x 5"};
        QTest::newRow("Dorva: at the last") << dorva << 798.5f << false << false << "" << QStringList();

        QTest::newRow("Arvo: 0, no marker")
            << arvo << 0.0f << false << false << "777840"
            << QStringList{"777823", "777816", "777817", "777861", "777830", "777816 m.V. 80 x 12",
                           "777817 m.V. 80 x 50 x 3", "777861 m.V. 80 x 40 x 3", "777817 m.V. 80 x 50 x 5",
                           "777830 m.V. 100 x 50 x 3", "777830 m.V. 100 x 50 x 5", "777830 m.V. 100 x 50 x 6",
                           "777830 m.V. 100 x 50 x 8", "777830 m.V. 100 x 50 x 10"};
        QTest::newRow("Brenu: 600, cantilever, marker")
            << arvo << 600.0f << true << true << ""
            << QStringList{"777817 m.V. 80 x 50 x 5", "777830 m.V. 100 x 50 x 3", "777830 m.V. 100 x 50 x 5",
                           "777830 m.V. 100 x 50 x 6", "777830 m.V. 100 x 50 x 8", "777830 m.V. 100 x 50 x 10"};
        QTest::newRow("Brenu: 600, marker")
            << arvo << 600.0f << true << false << ""
            << QStringList{"777817 m.V. 80 x 50 x 5", "777861 m.V. 80 x 40 x 5", "777830 m.V. 100 x 50 x 3",
                           "777861 m.V. RR3 + FL", "777830 m.V. 100 x 50 x 5", "777830 m.V. 100 x 50 x 6",
                           "777861 m.V. RR5 + FL", "777830 m.V. 100 x 50 x 8", "777830 m.V. 100 x 50 x 10"};
        QTest::newRow("Arvoplus: at the last") << arvo << 1378.5f << true << false << "" << QStringList();
    }
    void laddersAtThresholds()
    {
        QFETCH(int, ladder);
        QFETCH(float, ierf);
        QFETCH(bool, extra);
        QFETCH(bool, krag);
        QFETCH(QString, gutter);
        QTEST(admissibleRafters(Ladder(ladder), ierf, {extra, krag, gutter}), "rafters");
    }

    void gutterGroup_data()
    {
        QTest::addColumn<QString>("gutter");
        QTest::addColumn<bool>("fenlo");
        QTest::addColumn<bool>("group749");
        QTest::newRow("749100 m.V. 2*10mm") << "749100 m.V. 2*10mm" << false << true;
        QTest::newRow("749537 m.V. 10mm") << "749537 m.V. 10mm" << false << true;
        QTest::newRow("749541 m.V. 3mm") << "749541 m.V. 3mm" << true << true;
        QTest::newRow("749545") << "749545" << false << true;
        QTest::newRow("749545 with fenlo") << "749545" << true << false;
        QTest::newRow("749545 m.V. IPE with fenlo") << "749545 m.V. IPE" << true << false;
        QTest::newRow("749537 double") << "749537 m.V. 2*100x50x5" << false << false;
        QTest::newRow("777840") << "777840" << false << false;
        QTest::newRow("other case") << "749100 M.V. 3mm" << false << false;
        QTest::newRow("Eltrun") << "Eltrun" << false << false;
    }
    void gutterGroup()
    {
        QFETCH(QString, gutter);
        QFETCH(bool, fenlo);
        QTEST(isGroup749Gutter(gutter, fenlo), "group749");
    }

    // The whole run of the 749 group: published values and the list.
    void runOfThe749Group()
    {
        const RafterStaticsResult r = runRafterStatics(typicalRun());
        QVERIFY(r.valid);
        QCOMPARE(r.Glasstaerke, 10.0f);
        QCOMPARE(r.limit.Biegegrenze, 200.0f);
        QCOMPARE(r.load.Traegerlast, 0.9727436f);
        QCOMPARE(r.IerfMax, 231.60561f);
        QVERIFY(r.published);
        QCOMPARE(r.rafters.first(), QStringLiteral("749818"));
        QCOMPARE(r.rafters.size(), 16);
        QVERIFY(r.notices.empty());
        QVERIFY(r.fieldCountTexts.isEmpty());
    }

    // With equal panes off the count follows from width and field width; the
    // quotient of the two single values is written first, less a millionth.
    void fieldCount_data()
    {
        QTest::addColumn<QString>("breite");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("exact multiple") << "5000" << QStringList{"4,999999", "5"};
        QTest::newRow("one more mm") << "5001" << QStringList{"5,00099892752075", "6"};
    }
    void fieldCount()
    {
        RafterStaticsInput in = typicalRun();
        in.equalPanes = false;
        QFETCH(QString, breite);
        in.breite = breite;
        const RafterStaticsResult r = runRafterStatics(in);
        QVERIFY(r.valid);
        QTEST(r.fieldCountTexts, "texts");
    }

    // The other gutters: the series picks the ladder; a series without a
    // ladder of its own for this gutter gets the standard one.
    void ladderOfTheOtherGutters_data()
    {
        QTest::addColumn<QString>("gutter");
        QTest::addColumn<int>("series"); // 0 none, 1 Dorva, 2 Arvo, 3 Cilma, 4 Eltrun, 5 fenlo
        QTest::addColumn<QString>("first");
        QTest::newRow("no series") << "777840" << 0 << "777816";
        QTest::newRow("Dorva") << "777840" << 1 << "780817 m.V. 80 x 50 x 3";
        QTest::newRow("Arvo") << "777840" << 2 << "777816";
        QTest::newRow("Cilma: standard ladder") << "777840" << 3 << "777816";
        QTest::newRow("Eltrun series: standard ladder") << "777804" << 4 << "777816";
        QTest::newRow("fenlo 749545: other branch") << "749545" << 5 << "777816";
    }
    void ladderOfTheOtherGutters()
    {
        RafterStaticsInput in = typicalRun();
        QFETCH(QString, gutter);
        QFETCH(int, series);
        in.gutter = gutter;
        in.freieTraegerlaenge = 2200; // IerfMax about 50
        in.feldbreite = QStringLiteral("1300");
        in.series.Dorva = series == 1;
        in.series.Arvo = series == 2;
        in.series.Cilma = series == 3;
        in.series.Eltrun = series == 4;
        in.series.fenlo = series == 5;
        const RafterStaticsResult r = runRafterStatics(in);
        QVERIFY(r.valid);
        QVERIFY(r.IerfMax > 0 && r.IerfMax < 62.7f);
        // "777823" stands first where the ladder offers it.
        const QString expectedFirst = series == 1 ? QStringLiteral("780817") : QStringLiteral("777823");
        QCOMPARE(r.rafters.value(0), expectedFirst);
        QTEST(r.rafters.value(1), "first");
    }

    // The Eltrun gutter: the fixed list, nothing computed.
    void eltrunGutter()
    {
        RafterStaticsInput in = typicalRun();
        in.gutter = QStringLiteral("Eltrun");
        in.schneelast = QStringLiteral("viel");
        const RafterStaticsResult r = runRafterStatics(in);
        QVERIFY(r.valid);
        QVERIFY(r.eltrunGutter);
        QVERIFY(!r.published);
        QCOMPARE(r.rafters, (QStringList{"760600", "647928", "647925", "777867"}));
    }

    // Above the last threshold: the notices of each ladder, in order.
    void noticesAboveTheLadder_data()
    {
        QTest::addColumn<QString>("gutter");
        QTest::addColumn<bool>("dorva");
        QTest::addColumn<QList<int>>("notices");
        const int steel = int(Notice::SteelSubstructureOnly), value = int(Notice::RequiredInertia);
        QTest::newRow("749 group") << "749545" << false << QList<int>{steel};
        QTest::newRow("standard: with the value") << "777840" << false << QList<int>{steel, value};
        QTest::newRow("Dorva") << "777840" << true << QList<int>{steel};
    }
    void noticesAboveTheLadder()
    {
        RafterStaticsInput in = typicalRun();
        QFETCH(QString, gutter);
        QFETCH(bool, dorva);
        in.gutter = gutter;
        in.series.Dorva = dorva;
        in.freieTraegerlaenge = 8000;
        const RafterStaticsResult r = runRafterStatics(in);
        QVERIFY(r.valid);
        QVERIFY(r.IerfMax > 1378.5f);
        QVERIFY(r.rafters.isEmpty());
        QList<int> notices;
        for (Notice n : r.notices)
            notices << int(n);
        QTEST(notices, "notices");
    }

    // A cantilever as long as the depth: the message, nothing published.
    void cantileverTooLong()
    {
        RafterStaticsInput in = typicalRun();
        in.cantilever = true;
        in.tiefe = QStringLiteral("2000");
        in.tiefegesamt = QStringLiteral("4000");
        const RafterStaticsResult r = runRafterStatics(in);
        QVERIFY(r.valid);
        QVERIFY(!r.published);
        QVERIFY(r.rafters.isEmpty());
        QCOMPARE(r.notices.size(), std::size_t(1));
        QCOMPARE(r.notices.front(), Notice::CantileverTooLong);
    }

    // Inputs the run reads that are no number, or divisors of 0, and a
    // total depth that does not exceed the depth (3000): refused as a whole,
    // nothing to publish or show.
    void invalidInputIsRefused_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("equalPanes");
        QTest::addColumn<bool>("krag");
        QTest::newRow("field width 0") << "feldbreite" << "0" << true << false;
        QTest::newRow("field width 0, count from it") << "feldbreite" << "0" << false << false;
        QTest::newRow("field width no number") << "feldbreite" << "x" << true << false;
        QTest::newRow("width 0") << "breite" << "0" << true << false;
        QTest::newRow("width 0, count from it") << "breite" << "0" << false << false;
        QTest::newRow("width beyond single") << "breite" << QString(45, '9') << false << false;
        QTest::newRow("snow load empty") << "schneelast" << "" << true << false;
        QTest::newRow("snow load no number") << "schneelast" << "1,2,3" << true << false;
        QTest::newRow("span 0") << "span" << "0" << true << false;
        QTest::newRow("total depth empty") << "tiefegesamt" << "" << true << true;
        QTest::newRow("total depth equal to the depth") << "tiefegesamt" << "3000" << true << true;
        QTest::newRow("total depth below the depth") << "tiefegesamt" << "2500" << true << true;
        QTest::newRow("depth 0 with cantilever") << "tiefe" << "0" << true << true;
        QTest::newRow("field count 0, other gutter") << "anzahlfelder" << "0" << true << true;
        QTest::newRow("field count empty, other gutter") << "anzahlfelder" << "" << true << true;
    }
    void invalidInputIsRefused()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        RafterStaticsInput in = typicalRun();
        QFETCH(bool, equalPanes);
        QFETCH(bool, krag);
        in.equalPanes = equalPanes;
        in.cantilever = krag;
        in.tiefegesamt = QStringLiteral("4500");
        if (box == u"anzahlfelder")
            in.gutter = QStringLiteral("777840");
        QString *target = box == u"feldbreite"     ? &in.feldbreite
                          : box == u"breite"       ? &in.breite
                          : box == u"schneelast"   ? &in.schneelast
                          : box == u"tiefegesamt"  ? &in.tiefegesamt
                          : box == u"tiefe"        ? &in.tiefe
                          : box == u"anzahlfelder" ? &in.anzahlfelder
                                                   : nullptr;
        if (target)
            *target = text;
        else
            in.freieTraegerlaenge = text.toFloat();
        const RafterStaticsResult r = runRafterStatics(in);
        QVERIFY(!r.valid);
        QVERIFY(r.rafters.isEmpty());
        QVERIFY(r.notices.empty());
        QVERIFY(r.fieldCountTexts.isEmpty());
    }
};

QTEST_MAIN(TestRafterList)
#include "tst_rafter_list.moc"
