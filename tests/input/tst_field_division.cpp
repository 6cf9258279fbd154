// The field division of equal-pane mode and the flat-roof wall height.
#include <QtTest>

#include "configurator/input/field_division.h"

using namespace kova::input;

class TestFieldDivision : public QObject {
    Q_OBJECT
private slots:
    void equalFields_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("count");
        QTest::addColumn<float>("clear");
        QTest::addColumn<float>("field");
        // (width - 130 - (n - 1) x 50) / n, then + 65 + 25 from axis to axis.
        QTest::newRow("5000 mm, 4 fields") << 5000.0 << 4.0 << 1180.0f << 1270.0f;
        QTest::newRow("4520 mm, 3 fields") << 4520.0 << 3.0 << 1430.0f << 1520.0f;
        QTest::newRow("4000 mm, 3 fields: thirds") << 4000.0 << 3.0 << 3770.0f / 3.0f << 3770.0f / 3.0f + 90.0f;
        QTest::newRow("one field") << 3000.0 << 1.0 << 2870.0f << 2960.0f;
    }
    void equalFields()
    {
        QFETCH(double, width);
        QFETCH(double, count);
        QFETCH(float, clear);
        QFETCH(float, field);
        const auto fields = kova::input::equalFields(width, count);
        QVERIFY(fields);
        QCOMPARE(fields->lichteFeldbreite, clear);
        QCOMPARE(fields->Feldbreite, field);
    }

    void noFieldsFromACountOfZero() { QVERIFY(!kova::input::equalFields(5000, 0)); }

    void countAccepted_data()
    {
        QTest::addColumn<double>("count");
        QTest::addColumn<double>("width");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("2 fields are too few") << 2.0 << 5000.0 << false;
        QTest::newRow("3 fields") << 3.0 << 5000.0 << true;
        QTest::newRow("0 fields") << 0.0 << 5000.0 << false;
        // 300 - 130 - 2 x 50 = 70 mm left: accepted; 230 mm leaves nothing.
        QTest::newRow("narrow, room left") << 3.0 << 300.0 << true;
        QTest::newRow("no room between the rafters") << 3.0 << 230.0 << false;
        QTest::newRow("empty width") << 5.0 << 0.0 << false;
    }
    void countAccepted()
    {
        QFETCH(double, count);
        QFETCH(double, width);
        QFETCH(bool, accepted);
        QCOMPARE(kova::input::countAccepted(count, width), accepted);
    }

    void flatRoofWallHeight_data()
    {
        QTest::addColumn<double>("depth");
        QTest::addColumn<double>("wallHeight");
        QTest::newRow("1800: first band") << 1800.0 << 2500 + 136.12;
        QTest::newRow("1801: second band") << 1801.0 << 2500 + 154.7;
        QTest::newRow("3800: second band") << 3800.0 << 2500 + 154.7;
        QTest::newRow("3801: third band") << 3801.0 << 2500 + 233.2;
    }
    void flatRoofWallHeight()
    {
        QFETCH(double, depth);
        QFETCH(double, wallHeight);
        QCOMPARE(kova::input::flatRoofWallHeight(depth, 2500), wallHeight);
    }
};

QTEST_MAIN(TestFieldDivision)
#include "tst_field_division.moc"
