// The side-column note, the ten wall-rail rules and the fixing spacing.
#include <QtTest>

#include "configurator/rafter_statics/rafter_sections.h"
#include "configurator/rafter_statics/wall_rail.h"
#include "support/configurator_fixture.h"

using namespace kova::rafter;

class TestWallRail : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { pinGermanLocale(); }

    void wallRailRules_data()
    {
        QTest::addColumn<QString>("gutter");
        QTest::addColumn<QString>("rafter");
        QTest::addColumn<double>("pitch");
        QTest::addColumn<bool>("fenlo");
        QTest::addColumn<QString>("article"); // "" = no rule: the pitch's article stays
        QTest::newRow("1: Eltrun") << "Eltrun" << "760600" << 15.0 << false << "749037";
        QTest::newRow("2: 777804") << "777804 m.V. 20mm" << "777823" << 15.0 << false << "777805";
        QTest::newRow("3: 780817 at 23 degrees") << "777865" << "780817" << 23.0 << false << "747831";
        QTest::newRow("4: 780817 above 23 degrees") << "777865" << "780817 m.V. 80 x 50 x 5" << 23.01 << false
                                                     << "747837";
        QTest::newRow("5: fenlo alone") << "777839" << "749817" << 15.0 << true << "777805";
        QTest::newRow("6: 777839 with 777861") << "777839 m.V. 3mm" << "777861 m.V. RR3 + FL" << 15.0 << false
                                               << "777864";
        QTest::newRow("6: 777839 tube with 777823") << "777839 m.V. 4mm + 120x60x4" << "777823 m.V. 40 x 12"
                                                    << 15.0 << false << "777864";
        QTest::newRow("7: fenlo, then 777840 with 777816") << "777840 m.V. 6mm" << "777816" << 15.0 << true
                                                          << "777832";
        QTest::newRow("7: 777865 with 777830 10 mm") << "777865 m.V." << "777830 m.V. 100 x 50 x 10" << 35.0
                                                     << false << "777832";
        QTest::newRow("8: 749545 at 20 degrees") << "749545" << "749817" << 20.0 << false << "749805";
        QTest::newRow("9: 749545 above 20 degrees") << "749545" << "749817" << 20.01 << false << "749037";
        // Rule 4 gives 747837, rule 9 overrides it.
        QTest::newRow("4 then 9") << "749545" << "780817" << 25.0 << false << "749037";
        // Rule 5 gives 777805, rule 8 overrides it.
        QTest::newRow("5 then 8") << "749545" << "749817" << 15.0 << true << "749805";
        QTest::newRow("10: 749100 two IPE") << "749100 m.V. 2*IPE" << "749818" << 15.0 << false << "749103";
        QTest::newRow("no rule: two steel tubes") << "749537 m.V. 2*100x50x5" << "749817" << 15.0 << false << "";
        QTest::newRow("fenlo with two steel tubes") << "749537 m.V. 2*100x50x5" << "749817" << 15.0 << true
                                                    << "777805";
        QTest::newRow("no rule: 777839 with 749817") << "777839" << "749817" << 15.0 << false << "";
    }
    void wallRailRules()
    {
        QFETCH(QString, gutter);
        QFETCH(QString, rafter);
        QFETCH(double, pitch);
        QFETCH(bool, fenlo);
        QFETCH(QString, article);
        const auto result = wallRailArticle({gutter, rafter, pitch, fenlo});
        QCOMPARE(result.value_or(QString()), article);
    }

    void sideColumn_data()
    {
        QTest::addColumn<QString>("rafter");
        QTest::addColumn<bool>("left");
        QTest::addColumn<bool>("right");
        QTest::addColumn<float>("required");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("warning");
        QTest::newRow("RR3, one side open, 400") << "777861 m.V. RR3 + FL" << true << false << 400.0f << "1500,5"
                                                 << true;
        QTest::newRow("RR3, 300: text only") << "777861 m.V. RR3 + FL" << false << true << 300.0f << "1500,5"
                                             << false;
        QTest::newRow("bare 777861, 400: no warning") << "777861" << false << false << 400.0f << "1500,5" << false;
        QTest::newRow("297 counts") << "777861" << false << false << 297.0f << "1500,5" << false;
        QTest::newRow("below 297") << "777861 m.V. 80 x 40 x 3" << false << false << 296.99f << "" << false;
        QTest::newRow("382 counts") << "777861 m.V. 80 x 40 x 5" << false << false << 382.0f << "1500,5" << true;
        QTest::newRow("both walls") << "777861 m.V. RR3 + FL" << true << true << 400.0f << "" << false;
        QTest::newRow("other family") << "749818 m.V. 100 x 50 x 10" << false << false << 900.0f << "" << false;
    }
    void sideColumn()
    {
        QFETCH(QString, rafter);
        QFETCH(bool, left);
        QFETCH(bool, right);
        QFETCH(float, required);
        SideColumnInput in;
        in.Wandli = left;
        in.Wandre = right;
        in.IerfMax = required;
        in.rafter = rafterSection(rafter);
        in.Tiefe = QStringLiteral("3001");
        const SideColumn result = kova::rafter::sideColumn(in);
        QTEST(result.seitlichestuetzen, "text");
        QTEST(result.warning, "warning");
    }

    void fixingSpacing_data()
    {
        QTest::addColumn<bool>("eltrun");
        QTest::addColumn<float>("load");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("warning");
        QTest::newRow("4.0: 250, warned") << false << 4.0f << "250" << true;
        QTest::newRow("3.99: Int(250.6)") << false << 3.99f << "250" << true;
        QTest::newRow("3.98: 251") << false << 3.98f << "251" << false;
        QTest::newRow("1.42") << false << 1.4176f << "705" << false;
        QTest::newRow("Eltrun: empty") << true << 1.42f << "" << false;
        QTest::newRow("no load: empty, nothing divided") << false << 0.0f << "" << false;
    }
    void fixingSpacing()
    {
        QFETCH(bool, eltrun);
        QFETCH(float, load);
        const FixingSpacing result = kova::rafter::fixingSpacing(eltrun, load);
        QTEST(result.Befestigungspunkt, "text");
        QTEST(result.warning, "warning");
    }
};

QTEST_MAIN(TestWallRail)
#include "tst_wall_rail.moc"
