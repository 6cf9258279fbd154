// Whether the chosen column was checked, as every reader in the real window
// says it: the column gauge here and in the gauge window with its percentage,
// the summary's column row, "Fußkonsole etc." of the reduced edition, and the
// caption and limit mark over the gauge. A column checked to a stress of 0
// shows and prints its 0; a column without a check on the gutter shows and
// prints no stress, neither its own nor one of the column checked before.
// All on the roof on the gutter "Eltrun", whose own column, "Alurohr 60/60/4",
// has no check on it.
#include <QtTest>

#include "documents/project_one.h"

using namespace project_one;

namespace {

const QString noElements = QString::fromUtf8("Windlast: Es dürfen keine Elemente unter die Konstruktion gesetzt werden!");
const QString noFootPlate = QString::fromUtf8(
    "Fußkonsole: Fußplattendicke nicht ermittelt: für diese Stütze liegt kein Ergebnis der Stützenprüfung vor.");

// The limit marks over the column gauge.
constexpr int aluminiumMark = 7815;

} // namespace

class TestColumnResultReaders : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { pinGermanLocale(); }

    void everyReaderSaysWhetherTheColumnWasChecked_data()
    {
        QTest::addColumn<bool>("reducedEdition");
        QTest::addColumn<QStringList>("columns"); // chosen in turn after the gutter's own column
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("stress");      // the column gauge here and in the gauge window
        QTest::addColumn<QString>("percentage");  // beside the gauge window's column gauge
        QTest::addColumn<QString>("printed");     // the summary's column row (full edition)
        QTest::addColumn<QStringList>("boxes");   // of "Fußkonsole etc." (reduced edition)

        const QString isolated = QString::fromUtf8("isolierte Stütze mV3");
        // The gutter's own column, as the gutter choice leaves it.
        QTest::newRow("full, gutter's own column")
            << false << QStringList() << QString::fromUtf8("Alu-Stütze 60/60/4") << "-" << "" << "Alurohr 60/60/4 | "
            << QStringList();
        // The steel tube checked before leaves neither its stress nor its
        // caption and mark under the aluminium tube.
        QTest::newRow("full, aluminium tube after a steel tube")
            << false << QStringList{QStringLiteral("Stahlrohr 70/70/5"), QStringLiteral("Alurohr 70/70/4")}
            << QString::fromUtf8("Alu-Stütze 70/70/4") << "-" << "" << "Alurohr 70/70/4 | " << QStringList();
        // The spacing is 0 and the insulated column takes the front wind
        // alone: its check computes 0.
        QTest::newRow("full, check computing 0")
            << false << QStringList{isolated} << QString::fromUtf8("Iso-Stütze mV3") << "0,000" << "0,00 %"
            << isolated + QStringLiteral(" | Spannung 0,00 kN/cm2") << QStringList();
        QTest::newRow("reduced, gutter's own column")
            << true << QStringList() << QString::fromUtf8("Alu-Stütze 60/60/4") << "-" << "" << ""
            << QStringList{noFootPlate, noElements};
        QTest::newRow("reduced, aluminium tube after a steel tube")
            << true << QStringList{QStringLiteral("Stahlrohr 60/60/4"), QStringLiteral("Alurohr 60/60/4")}
            << QString::fromUtf8("Alu-Stütze 60/60/4") << "-" << "" << "" << QStringList{noFootPlate, noElements};
        QTest::newRow("reduced, check computing 0")
            << true << QStringList{isolated} << QString::fromUtf8("Iso-Stütze mV3") << "0,000" << "0,00 %" << ""
            << QStringList{QString::fromUtf8("Fußkonsole: Fußplattendicke mindestens 1 mm"), noElements};
    }
    void everyReaderSaysWhetherTheColumnWasChecked()
    {
        QFETCH(bool, reducedEdition);
        QFETCH(QStringList, columns);
        QFETCH(QString, stress);
        QFETCH(QString, percentage);
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        if (reducedEdition)
            f.folder.touch({QStringLiteral("ZELK.dla")});
        Aufmass_Kova_1 &w = f.start(true);
        QVERIFY(typeEltrunRoof(w));
        Grafik *gauges = openGaugeWindow(w);
        QVERIFY(gauges && gauges->isVisible());
        for (const QString &column : columns) {
            QVERIFY(chooseItem(w.ComboStuetze, column));
            // Each steel tube on the way is checked and shows its stress.
            if (column.startsWith(QLatin1String("Stahlrohr")))
                QVERIFY(w.Gauge4->isComputed() && w.Gauge4->value() > 0);
        }

        QTEST(w.Label57->caption(), "caption");
        QVERIFY(w.Line5->isVisibleTo(&w));
        QCOMPARE(w.limitMarkTwips(), aluminiumMark);
        QCOMPARE(shownGauge(w.Gauge4), stress);
        QCOMPARE(shownGauge(gauges->Gauge4), stress);
        QCOMPARE(gauges->Label5->caption(), percentage);

        f.dialogs->clearCalls();
        if (reducedEdition) {
            QTest::mouseClick(w.Command5, Qt::LeftButton);
            QTEST(boxesShown(f), "boxes");
        } else {
            const QString firstWord = w.ComboStuetze->text().section(u' ', 0, 0);
            QTEST(summaryRow(printSummary(f, QStringLiteral("stuetze.pdf")), firstWord), "printed");
        }
    }
};

QTEST_MAIN(TestColumnResultReaders)
#include "tst_column_result_readers.moc"
