// Every reader of a column check judges it as the check does: for every
// column type of the column-type table, the column gauge of the check, the
// column gauge and percentage of the gauge window and row 35 of the summary
// agree on scale, value, colour and whether the limit is reached; and a check
// that cannot compute, or a column type without a check, leaves every reader
// with nothing to show.
#include <QLocale>
#include <QtTest>
#include <algorithm>
#include <iterator>

#include "common/numbers.h"
#include "configurator/columns/column_check.h"
#include "configurator/documents/summary_checks.h"
#include "configurator/results/utilisation.h"

using namespace kova::columns;
using Outcome = ColumnCheckResult::Outcome;

namespace {

// A column of height 2000 under the gutter load alone (the spacing reaches
// the width of 1 m, no wind): its stresses grow with the line load.
ColumnCheckInput underLineLoad(const QString &column, float lineLoad)
{
    ColumnCheckInput in;
    in.column = column;
    in.H1 = QStringLiteral("2000");
    in.H2 = QStringLiteral("3000");
    in.Tiefe = QStringLiteral("3000");
    in.Breite = QStringLiteral("1000");
    in.Stuetzweite = QStringLiteral("1000");
    in.Feldbreite = QStringLiteral("1000");
    in.Option6 = true;
    in.LastRinne = lineLoad;
    in.meldung27 = QStringLiteral("27");
    in.meldung28 = QStringLiteral("28");
    return in;
}

results::Utilisation gaugeWindow(const QString &column, const ColumnCheckResult &r)
{
    results::UtilisationInput in;
    in.column = column;
    in.Stuetzenergebnis = r.outcome;
    in.Stuetzenspannung1 = r.Stuetzenspannung1;
    in.Stuetzenspannung2 = r.Stuetzenspannung2;
    in.Lambda = r.Lambda;
    return results::utilisation(in);
}

kova::docs::Spannungszelle summaryRow35(const QString &column, const ColumnCheckResult &r)
{
    return kova::docs::Stuetzenspannung(column, r.outcome, r.Stuetzenspannung1, r.Stuetzenspannung2);
}

// The stresses the readers are tried at (kN/cm², the larger of the two):
// across the warning levels and limits of all three material groups, clear
// of the limits so that a percentage rounded to two decimals reads alike.
constexpr float stresses[] = {1.0f,  8.9f,   9.5f,  9.95f,  10.05f, 12.61f, 14.3f, 14.5f,
                              15.95f, 16.05f, 20.5f, 21.5f, 21.7f, 23.95f, 24.05f, 29.5f, 31.0f};

} // namespace

class TestColumnReaders : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void allReadersAgree_data()
    {
        QTest::addColumn<QString>("column");
        for (const ColumnType &type : columnTypes())
            QTest::newRow(type.text.toUtf8().constData()) << type.text.toString();
    }
    void allReadersAgree()
    {
        QFETCH(QString, column);
        const ColumnType *type = columnType(column);
        QVERIFY(type);
        if (!type->group) {
            // The type without a check: nothing to judge, nothing shown.
            const ColumnCheckResult r = checkColumn(underLineLoad(column, 10));
            QCOMPARE(r.outcome, Outcome::Nothing);
            ColumnCheckResult stale;
            stale.Stuetzenspannung1 = 12;
            stale.Stuetzenspannung2 = 11;
            const results::Utilisation u = gaugeWindow(column, stale);
            QVERIFY(!u.columnStress.computed);
            QCOMPARE(u.Label5, QString());
            QCOMPARE(summaryRow35(column, stale), kova::docs::Spannungszelle());
            return;
        }

        // The stress per kN/m of line load of this column.
        const ColumnCheckResult unit = checkColumn(underLineLoad(column, 1));
        QCOMPARE(unit.outcome, Outcome::Checked);
        const float perLoad = std::max(unit.Stuetzenspannung1, unit.Stuetzenspannung2);
        QVERIFY(perLoad > 0);
        QVERIFY(unit.Lambda <= materialGroup(*type->group).tableEnd);

        int failing = 0;
        for (const float target : stresses) {
            const ColumnCheckResult r = checkColumn(underLineLoad(column, target / perLoad));
            QCOMPARE(r.outcome, Outcome::Checked);
            const float stress = std::max(r.Stuetzenspannung1, r.Stuetzenspannung2);
            const QByteArray at = QByteArray::number(stress, 'g', 9);
            const bool checkFails = r.gauge.colour == GaugeColour::Red;
            failing += checkFails ? 1 : 0;

            const results::Utilisation u = gaugeWindow(column, r);
            QVERIFY2(u.columnStress.computed, at);
            QVERIFY2(r.gauge.computed, at);
            QCOMPARE(u.columnStress.maximum, r.gauge.maximum);
            QCOMPARE(float(u.columnStress.value), r.gauge.value);
            QVERIFY2(u.columnStress.color == kova::rafter::gaugeColor(r.gauge.colour), at);
            // The percentage of the limit reaches 100 exactly when the check fails.
            QVERIFY2(u.Label5.endsWith(QStringLiteral(" %")), qPrintable(u.Label5));
            const double percent = kova::toNumber(u.Label5.chopped(2));
            QVERIFY2((percent >= 100) == checkFails, qPrintable(u.Label5 + QStringLiteral(" at ") + at));

            const kova::docs::Spannungszelle cell = summaryRow35(column, r);
            QCOMPARE(cell.text, QStringLiteral("Spannung ") + kova::formatFixed(stress) + QStringLiteral(" kN/cm2"));
            QVERIFY2(cell.fett == checkFails, at);
            // A failing check shows its box (the plain insulated column has none).
            if (checkFails)
                QVERIFY2(!r.boxes.isEmpty() || type->member == Member::Stuetzen840, at);
        }
        // Each column meets its limit somewhere on the way.
        QVERIFY(failing > 0 && failing < int(std::size(stresses)));
    }

    // A check that cannot compute leaves the stresses 0: the gauge window shows
    // an empty column gauge without percentage, the summary no stress.
    void cannotComputeLeavesEveryReaderEmpty_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        for (const ColumnType &type : columnTypes()) {
            if (!type.group)
                continue;
            const QByteArray name = type.text.toUtf8();
            QTest::newRow((name + ", empty depth").constData()) << type.text.toString() << "Tiefe" << "";
            QTest::newRow((name + ", zero width").constData()) << type.text.toString() << "Breite" << "0";
            QTest::newRow((name + ", zero height").constData()) << type.text.toString() << "H1" << "0";
        }
    }
    void cannotComputeLeavesEveryReaderEmpty()
    {
        QFETCH(QString, column);
        QFETCH(QString, field);
        QFETCH(QString, text);
        ColumnCheckInput in = underLineLoad(column, 50);
        in.Winddruck = 0.5f;
        if (field == QLatin1String("Tiefe"))
            in.Tiefe = text;
        else if (field == QLatin1String("Breite"))
            in.Breite = text;
        else
            in.H1 = text;
        const ColumnCheckResult r = checkColumn(in);
        QCOMPARE(r.outcome, Outcome::CannotCompute);
        QVERIFY(!r.gauge.computed);
        QVERIFY(r.boxes.isEmpty());
        const results::Utilisation u = gaugeWindow(column, r);
        QVERIFY(!u.columnStress.computed);
        QCOMPARE(u.Label5, QString());
        QCOMPARE(summaryRow35(column, r), kova::docs::Spannungszelle());
    }
};

QTEST_APPLESS_MAIN(TestColumnReaders)
#include "tst_column_readers.moc"
