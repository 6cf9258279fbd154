// The buckling factors ω of the omega method: the stored tables against the
// published DIN 4114 values, and ω outside the tables.
#include <QtTest>
#include <cmath>

#include "configurator/columns/omega_tables.h"

using kova::columns::OmegaTable;

Q_DECLARE_METATYPE(OmegaTable)

namespace {

QString tableName(OmegaTable t)
{
    switch (t) {
    case OmegaTable::Aluminium: return QStringLiteral("aluminium");
    case OmegaTable::St37: return QStringLiteral("St 37");
    case OmegaTable::St52: return QStringLiteral("St 52");
    }
    return {};
}

} // namespace

class TestOmegaTables : public QObject {
    Q_OBJECT

private slots:
    // Published values of DIN 4114 for the steels, and values of the stored
    // aluminium table; each compared exactly as a single value.
    void tableValues_data()
    {
        QTest::addColumn<OmegaTable>("table");
        QTest::addColumn<int>("lambda");
        QTest::addColumn<float>("omega");

        QTest::newRow("St 37, 20") << OmegaTable::St37 << 20 << 1.04f;
        QTest::newRow("St 37, 50") << OmegaTable::St37 << 50 << 1.21f;
        QTest::newRow("St 37, 100") << OmegaTable::St37 << 100 << 1.90f;
        QTest::newRow("St 37, 114 (last stored row)") << OmegaTable::St37 << 114 << 2.21f;
        QTest::newRow("St 37, 150") << OmegaTable::St37 << 150 << 3.80f;
        QTest::newRow("St 37, 200") << OmegaTable::St37 << 200 << 6.75f;
        QTest::newRow("St 37, 239 (table end)") << OmegaTable::St37 << 239 << 9.65f;
        QTest::newRow("St 52, 20") << OmegaTable::St52 << 20 << 1.06f;
        QTest::newRow("St 52, 50") << OmegaTable::St52 << 50 << 1.28f;
        QTest::newRow("St 52, 88 (last stored row)") << OmegaTable::St52 << 88 << 1.98f;
        QTest::newRow("St 52, 100") << OmegaTable::St52 << 100 << 2.53f;
        QTest::newRow("St 52, 200") << OmegaTable::St52 << 200 << 10.13f;
        QTest::newRow("St 52, 239 (table end)") << OmegaTable::St52 << 239 << 14.47f;
        QTest::newRow("aluminium, 20") << OmegaTable::Aluminium << 20 << 1.00f;
        QTest::newRow("aluminium, 27") << OmegaTable::Aluminium << 27 << 1.045f;
        QTest::newRow("aluminium, 90") << OmegaTable::Aluminium << 90 << 2.72f;
        QTest::newRow("aluminium, 95") << OmegaTable::Aluminium << 95 << 3.055f;
        QTest::newRow("aluminium, 200") << OmegaTable::Aluminium << 200 << 13.54f;
        QTest::newRow("aluminium, 250 (table end)") << OmegaTable::Aluminium << 250 << 21.16f;
    }
    void tableValues()
    {
        QFETCH(OmegaTable, table);
        QFETCH(int, lambda);
        QFETCH(float, omega);
        const float stored = kova::columns::omegaTableValue(table, lambda);
        QVERIFY2(stored == omega, qPrintable(QString::number(stored, 'g', 9)));
        // Inside the table ω is the stored value.
        QCOMPARE(kova::columns::omega(table, lambda), stored);
    }

    // Every table rises with λ without a jump, on into the elastic curve
    // beyond its end: a misread row shows as a dip or a leap. The aluminium
    // values step by 0.005.
    void tablesRiseSmoothly_data()
    {
        QTest::addColumn<OmegaTable>("table");
        for (OmegaTable t : {OmegaTable::Aluminium, OmegaTable::St37, OmegaTable::St52})
            QTest::newRow(qPrintable(tableName(t))) << t;
    }
    void tablesRiseSmoothly()
    {
        QFETCH(OmegaTable, table);
        const int end = kova::columns::omegaTableEnd(table);
        QCOMPARE(end, table == OmegaTable::Aluminium ? 250 : 239);
        float previous = kova::columns::omega(table, 20);
        for (int lambda = 21; lambda <= end + 20; ++lambda) {
            const float w = kova::columns::omega(table, lambda);
            const QString at = QStringLiteral("λ %1: %2 after %3").arg(lambda).arg(w).arg(previous);
            QVERIFY2(w >= previous, qPrintable(at));
            // The factor grows by less than 4 % per step of λ (plus the
            // rounding step of two decimals).
            QVERIFY2(w - previous <= previous * 0.04f + 0.011f, qPrintable(at));
            if (table == OmegaTable::Aluminium && lambda <= end) {
                const double steps = double(w) / 0.005;
                QVERIFY2(std::fabs(steps - std::round(steps)) < 1e-3, qPrintable(at));
            }
            previous = w;
        }
    }

    // Outside the table: below 20 the value at 20; beyond the end the
    // elastic curve of the same material, never a value of another check.
    void outsideTheTable_data()
    {
        QTest::addColumn<OmegaTable>("table");
        QTest::addColumn<int>("lambda");
        QTest::addColumn<double>("omega");

        QTest::newRow("aluminium, 19") << OmegaTable::Aluminium << 19 << 1.00;
        QTest::newRow("aluminium, 0") << OmegaTable::Aluminium << 0 << 1.00;
        QTest::newRow("St 37, 0") << OmegaTable::St37 << 0 << 1.04;
        QTest::newRow("St 52, negative") << OmegaTable::St52 << -32768 << 1.06;
        // λ² / 2953.4
        QTest::newRow("aluminium, 251") << OmegaTable::Aluminium << 251 << 251.0 * 251 / 2953.4;
        QTest::newRow("aluminium, 32767") << OmegaTable::Aluminium << 32767 << 32767.0 * 32767 / 2953.4;
        // λ² · 2.5 · σzul / (π² · 210000) to two decimals
        QTest::newRow("St 37, 240") << OmegaTable::St37 << 240 << 9.73;
        QTest::newRow("St 37, 300") << OmegaTable::St37 << 300 << 15.20;
        QTest::newRow("St 52, 240") << OmegaTable::St52 << 240 << 14.59;
        QTest::newRow("St 52, 300") << OmegaTable::St52 << 300 << 22.80;
    }
    void outsideTheTable()
    {
        QFETCH(OmegaTable, table);
        QFETCH(int, lambda);
        QFETCH(double, omega);
        const float w = kova::columns::omega(table, lambda);
        QVERIFY2(w == float(omega), qPrintable(QString::number(w, 'g', 9)));
    }
};

QTEST_APPLESS_MAIN(TestOmegaTables)
#include "tst_omega_tables.moc"
