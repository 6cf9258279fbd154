// The field division by rafter family and wall connection.
#include <QtTest>

#include "configurator/rafter_statics/rafter_field_division.h"
#include "support/configurator_fixture.h"

using namespace kova::rafter;

namespace {

RafterFieldDivisionInput division(const QString &rafter, double width, const QString &count, bool left = false,
                                  bool right = false, const QString &glazing = QStringLiteral("10 mm"))
{
    RafterFieldDivisionInput in;
    in.Feldteilung = true;
    in.Anzahlfelder = count;
    in.Breite = width;
    in.Wandli = left;
    in.Wandre = right;
    in.family = rafterSection(rafter)->family;
    in.Verglaso = glazing;
    return in;
}

} // namespace

class TestRafterFieldDivision : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { pinGermanLocale(); }

    void rows_data()
    {
        QTest::addColumn<QString>("rafter");
        QTest::addColumn<double>("width");
        QTest::addColumn<QString>("count");
        QTest::addColumn<bool>("left");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("glazing");
        QTest::addColumn<float>("clear");      // lichteFeldbreite afterwards
        QTest::addColumn<QString>("fieldWidth");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second"); // "-" = hidden
        // (5000 - 128 - 3 x 84) / 4 = 1155
        QTest::newRow("749818, no wall") << "749818" << 5000.0 << "4" << false << false << "10 mm" << 1155.0f
                                         << "1261" << "1239" << "-";
        // The multiwall allowance changes the clear width, not the boxes.
        QTest::newRow("749818, no wall, multiwall") << "749818" << 5000.0 << "4" << false << false
                                                    << "Stegplatte 16 mm" << 1159.0f << "1261" << "1239" << "-";
        // (5000 - 139 - 252) / 4 = 1152.25; the second spacing the field width - 9.
        QTest::newRow("749818, left wall") << "749818 m.V. 100 x 50 x 3" << 5000.0 << "4" << true << false
                                           << "10 mm" << 1152.25f << "1258,25" << "1236,25" << "1249,25";
        QTest::newRow("749818, both walls") << "749818" << 5000.0 << "4" << true << true << "10 mm" << 1149.5f
                                            << "1266,5" << "1233,5" << "1266,5";
        // (5000 - 128 - 3 x 83) / 4 = 1155.75
        QTest::newRow("749817, no wall") << "749817" << 5000.0 << "4" << false << false << "10 mm" << 1155.75f
                                         << "1261,25" << "1238,75" << "-";
        // The double text of the single clear width shows its rounding.
        QTest::newRow("749817, thirds") << "749817" << 4000.0 << "3" << false << false << "10 mm"
                                        << float(3706.0 / 3) << "1340,83337402344" << "1318,333" << "-";
        QTest::newRow("749817, right wall: same text") << "749817 m.V. 100 x 50 x 10" << 5000.0 << "4" << false
                                                       << true << "10 mm" << 1153.25f << "1268,75" << "1236,25"
                                                       << "1268,75";
        // (5000 - 108 - 159) / 4 = 1183.25; the second the field width + 20.
        QTest::newRow("749816, one wall") << "749816" << 5000.0 << "4" << true << false << "10 mm" << 1183.25f
                                          << "1253,75" << "1236,25" << "1273,75";
        QTest::newRow("749815, both walls") << "749815" << 5000.0 << "4" << true << true << "10 mm" << 1188.25f
                                            << "1258,75" << "1241,25" << "1258,75";
        // (5000 - 97 - 132) / 4 = 1192.75; the second the clear width + 57.
        QTest::newRow("777861, one wall") << "777861 m.V. RR5 + FL" << 5000.0 << "4" << false << true << "10 mm"
                                          << 1192.75f << "1276,75" << "1236,75" << "1249,75";
        QTest::newRow("777816, both walls") << "777816" << 5000.0 << "4" << true << true << "Stegplatte 25 mm"
                                            << 1199.5f + 4 << "1256,5" << "1243,5" << "1256,5";
        QTest::newRow("780817, no wall") << "780817" << 5000.0 << "4" << false << false << "10 mm" << 1142.0f
                                         << "1274" << "1226" << "-";
        QTest::newRow("777830, one wall") << "777830" << 5000.0 << "4" << true << false << "10 mm" << 1148.5f
                                          << "1269,5" << "1232,5" << "1265,5";
        // One field: the rafter allowance drops out.
        QTest::newRow("777817, one field") << "777817" << 3000.0 << "1" << false << false << "10 mm" << 2842.0f
                                           << "2963" << "2926" << "-";
        // The rafters of the gutter "Eltrun" have a row without a wall
        // connection, with a glazing allowance of 10.
        QTest::newRow("647925, no wall") << "647925" << 5000.0 << "4" << false << false << "Stegplatte 32 mm"
                                         << 1178.5f + 10 << "1271,5" << "1228,5" << "-";
        QTest::newRow("760600, no wall") << "760600" << 5000.0 << "4" << false << false << "10 mm" << 1202.5f
                                         << "1267,5" << "1232,5" << "-";
    }
    void rows()
    {
        QFETCH(QString, rafter);
        QFETCH(double, width);
        QFETCH(QString, count);
        QFETCH(bool, left);
        QFETCH(bool, right);
        QFETCH(QString, glazing);
        QFETCH(QString, second);
        const RafterFieldDivision result = rafterFieldDivision(division(rafter, width, count, left, right, glazing));
        QVERIFY(result.lichteFeldbreite);
        QTEST(*result.lichteFeldbreite, "clear");
        QVERIFY(result.Feldbreite);
        QTEST(*result.Feldbreite, "fieldWidth");
        QVERIFY(result.Feldteilung1.visible);
        QTEST(result.Feldteilung1.text.value_or(QString()), "first");
        QCOMPARE(result.Feldteilung2.visible, second != QStringLiteral("-"));
        if (second != QStringLiteral("-"))
            QCOMPARE(result.Feldteilung2.text.value_or(QString()), second);
    }

    // Cases in which nothing is computed: the spacings are hidden and the
    // field width stays.
    void nothingComputed_data()
    {
        QTest::addColumn<QString>("rafter");
        QTest::addColumn<bool>("panes");
        QTest::addColumn<QString>("count");
        QTest::addColumn<bool>("left");
        QTest::addColumn<bool>("emptied"); // the spacings are also emptied
        QTest::newRow("equal panes off") << "749817" << false << "4" << false << false;
        QTest::newRow("empty count") << "749817" << true << "" << false << false;
        QTest::newRow("Eltrun rafter with a wall") << "760600" << true << "4" << true << false;
        QTest::newRow("count 0: nothing divided") << "749817" << true << "0" << false << true;
        QTest::newRow("count no number") << "749817" << true << "x" << false << true;
    }
    void nothingComputed()
    {
        QFETCH(QString, rafter);
        QFETCH(bool, panes);
        QFETCH(QString, count);
        QFETCH(bool, left);
        QFETCH(bool, emptied);
        RafterFieldDivisionInput in = division(rafter, 5000, count, left);
        in.Feldteilung = panes;
        const RafterFieldDivision result = rafterFieldDivision(in);
        QVERIFY(!result.lichteFeldbreite);
        QVERIFY(!result.Feldbreite);
        QVERIFY(!result.Feldteilung1.visible);
        QVERIFY(!result.Feldteilung2.visible);
        QCOMPARE(result.Feldteilung1.text == QString(), emptied);
        QCOMPARE(result.Feldteilung2.text == QString(), emptied);
    }
};

QTEST_MAIN(TestRafterFieldDivision)
#include "tst_rafter_field_division.moc"
