// The column check by the omega method, without the window: loads, moment,
// slenderness and stresses; each material group at its limits; each column
// type's caption, outer size and failure text; and the checks that cannot
// compute.
#include <QLocale>
#include <QtTest>

#include "configurator/columns/column_check.h"

using namespace kova::columns;
using Outcome = ColumnCheckResult::Outcome;

Q_DECLARE_METATYPE(GaugeColour)
Q_DECLARE_METATYPE(ColumnCheckInput)

namespace {

const QString meldung27 = QString::fromUtf8("Läßt sich nicht mit gewählter Stütze verwirklichen!");
const QString meldung28 = QString::fromUtf8("Läßt sich nicht mit 70/70/8 verwirklichen!");
const QString slenderness = QStringLiteral("Schlankheitsgrad");

QString notWith(const char *column)
{
    return QString::fromUtf8("Läßt sich nicht mit %1 durchführen").arg(QString::fromUtf8(column));
}

// A column under the gutter load alone: the spacing reaches the width, so the
// axial load is the gutter line load times the width (here 1 m), and no wind.
ColumnCheckInput gutterLoadOnly(const QString &column, float lineLoad, const QString &h1 = QStringLiteral("100"))
{
    ColumnCheckInput in;
    in.column = column;
    in.H1 = h1;
    in.H2 = QStringLiteral("3000");
    in.Tiefe = QStringLiteral("3000");
    in.Breite = QStringLiteral("1000");
    in.Stuetzweite = QStringLiteral("1000");
    in.Feldbreite = QStringLiteral("1000");
    in.LastRinne = lineLoad;
    in.meldung27 = meldung27;
    in.meldung28 = meldung28;
    return in;
}

// A project of width 5000, depth 3000, heights 2500 and 3000, spacing 2000,
// field width 1250, under snow, glazing, rafter weight and wind.
ColumnCheckInput project(const QString &column)
{
    ColumnCheckInput in;
    in.column = column;
    in.H1 = QStringLiteral("2500");
    in.H2 = QStringLiteral("3000");
    in.Tiefe = QStringLiteral("3000");
    in.Breite = QStringLiteral("5000");
    in.Stuetzweite = QStringLiteral("2000");
    in.Feldbreite = QStringLiteral("1250");
    in.GewichtTraeger = 0.05f;
    in.Glasstaerke = 10;
    in.SchneelastMittel = 0.75f;
    in.Winddruck = 0.2f;
    in.meldung27 = meldung27;
    in.meldung28 = meldung28;
    return in;
}

QString boxesText(const QList<ColumnBox> &boxes)
{
    QStringList out;
    for (const ColumnBox &b : boxes)
        out << QStringLiteral("%1|%2|%3").arg(b.text, b.ownTitle ? b.title : QStringLiteral("<none>")).arg(int(b.icon));
    return out.join(QStringLiteral(" / "));
}

QString critical(const QString &text, const QString &title = QString())
{
    return QStringLiteral("%1|%2|%3").arg(text, title).arg(int(kova::Icon::Critical));
}

bool same(float a, float b) { return a == b; }
QByteArray show(float a, float b)
{
    return QString(QStringLiteral("%1 instead of %2")).arg(a, 0, 'g', 9).arg(b, 0, 'g', 9).toUtf8();
}
#define EXACTLY(actual, expected) QVERIFY2(same((actual), (expected)), show((actual), (expected)).constData())

} // namespace

class TestColumnCheck : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    // Every result of full checks, against values worked out by hand in
    // single precision.
    void fullCheck_data()
    {
        QTest::addColumn<ColumnCheckInput>("input");
        QTest::addColumn<float>("N");
        QTest::addColumn<float>("H");
        QTest::addColumn<float>("M");
        QTest::addColumn<int>("lambda");
        QTest::addColumn<float>("omega");
        QTest::addColumn<float>("sigma1");
        QTest::addColumn<float>("sigma2");
        QTest::addColumn<GaugeColour>("colour");

        // N = (0.05 / 1.25 + 10 · 0.025 + 0.75) · 3000 · 0.625 · 2000 / 10⁶;
        // the side wind term (mean height times depth) is larger than the
        // front one (spacing times height).
        QTest::newRow("aluminium, side wind") << project(QStringLiteral("Alurohr 100/100/4")) << 3.9000001f
                                              << 0.660000026f << 0.515625f << 95 << 3.055f << 1.34494519f
                                              << 1.75761867f << GaugeColour::Green;
        // Insulated columns take the front wind only.
        QTest::newRow("insulated, front wind only")
            << project(QString::fromUtf8("isolierte Stütze mV3")) << 3.9000001f << 0.400000006f << 0.3125f << 88
            << 2.62f << 0.718485832f << 1.02476573f << GaugeColour::Green;
        // Without the connection to the house the 749120 column takes twice the wind.
        QTest::newRow("749120 without house connection")
            << project(QString::fromUtf8("Alustütze 749120")) << 3.9000001f << 1.32000005f << 1.03125f << 95
            << 3.055f << 2.43598413f << 2.73955369f << GaugeColour::Green;
        ColumnCheckInput connected = project(QString::fromUtf8("Alustütze 749120"));
        connected.Hausanschluss = true;
        QTest::newRow("749120 with house connection") << connected << 3.9000001f << 0.660000026f << 0.515625f << 95
                                                      << 3.055f << 1.34494519f << 1.75761867f
                                                      << GaugeColour::Green;
        // Spacing equal to the width: the gutter line load over the width;
        // the front wind term decides. σ2 lies in the warning band of St 37.
        ColumnCheckInput front = gutterLoadOnly(QStringLiteral("Stahlrohr 60/60/4"), 1.5f, QStringLiteral("3000"));
        front.H2 = QStringLiteral("3200");
        front.Tiefe = QStringLiteral("2000");
        front.Breite = QStringLiteral("3000");
        front.Stuetzweite = QStringLiteral("3000");
        front.Winddruck = 0.5f;
        QTest::newRow("steel, front wind, spacing at the width")
            << front << 4.5f << 1.79999995f << 2.02499986f << 197 << 6.55f << 13.7454977f << 15.2536011f
            << GaugeColour::Yellow;
    }
    void fullCheck()
    {
        QFETCH(ColumnCheckInput, input);
        const ColumnCheckResult r = checkColumn(input);
        QCOMPARE(r.outcome, Outcome::Checked);
        QFETCH(float, N);
        QFETCH(float, H);
        QFETCH(float, M);
        QFETCH(int, lambda);
        QFETCH(float, omega);
        QFETCH(float, sigma1);
        QFETCH(float, sigma2);
        QFETCH(GaugeColour, colour);
        EXACTLY(r.Stuetzenlast, N);
        EXACTLY(r.Windkraft, H);
        EXACTLY(r.Stuetzenmoment, M);
        QCOMPARE(int(r.Lambda), lambda);
        EXACTLY(r.Omega, omega);
        EXACTLY(r.Stuetzenspannung1, sigma1);
        EXACTLY(r.Stuetzenspannung2, sigma2);
        EXACTLY(r.gauge.value, std::max(sigma1, sigma2));
        QCOMPARE(r.gauge.colour, colour);
        QVERIFY(r.boxes.isEmpty());
    }

    // One millimetre below the width the axial load is the area load over
    // one spacing; an empty spacing loads nothing and leaves the side wind.
    void axialLoadBySpacing_data()
    {
        QTest::addColumn<QString>("spacing");
        QTest::addColumn<float>("N");
        QTest::addColumn<float>("H");
        QTest::newRow("at the width") << "5000" << 12.5f << 1.0f;
        QTest::newRow("one millimetre below") << "4999" << 9.74804974f << 0.999800026f;
        QTest::newRow("empty") << "" << 0.0f << 0.660000026f;
    }
    void axialLoadBySpacing()
    {
        QFETCH(QString, spacing);
        QFETCH(float, N);
        QFETCH(float, H);
        ColumnCheckInput in = project(QStringLiteral("Alurohr 100/100/4"));
        in.Stuetzweite = spacing;
        in.LastRinne = 2.5f;
        const ColumnCheckResult r = checkColumn(in);
        QCOMPARE(r.outcome, Outcome::Checked);
        EXACTLY(r.Stuetzenlast, N);
        EXACTLY(r.Windkraft, H);
    }

    // Each material group at its limits: a stress at the limit fails, at the
    // warning level it is still green, just above it yellow; the gauge shows
    // a stress at the top of its scale and the cap just beyond.
    void groupLimits_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<float>("lineLoad");
        QTest::addColumn<float>("stress");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<float>("gaugeValue");
        QTest::addColumn<GaugeColour>("colour");
        QTest::addColumn<QString>("boxes");
        QTest::addColumn<int>("mark");

        const QString alu = QStringLiteral("Alurohr 70/70/4");
        const QString st37 = QStringLiteral("Stahlrohr 60/60/3");
        const QString st52 = QStringLiteral("Stahlrohr 70/70/5");
        const QString aluFails = critical(meldung27);
        const QString st37Fails = critical(notWith("Stütze 60/60/3"));
        const QString st52Fails = critical(notWith("Stütze 70/70/5"));
        using C = GaugeColour;

        QTest::newRow("aluminium at the warning level") << alu << 93.5999985f << 9.0f << 20.0 << 9.0f << C::Green << "" << 7815;
        QTest::newRow("aluminium above the warning level") << alu << 93.7040024f << 9.01000023f << 20.0 << 9.01000023f << C::Yellow << "" << 7815;
        QTest::newRow("aluminium below the limit") << alu << 103.895996f << 9.98999977f << 20.0 << 9.98999977f << C::Yellow << "" << 7815;
        QTest::newRow("aluminium at the limit") << alu << 104.0f << 10.0f << 20.0 << 10.0f << C::Red << aluFails << 7815;
        QTest::newRow("aluminium at the scale") << alu << 208.0f << 20.0f << 20.0 << 20.0f << C::Red << aluFails << 7815;
        QTest::newRow("aluminium beyond the scale") << alu << 208.104004f << 20.0100002f << 20.0 << 19.9f << C::Red << aluFails << 7815;
        QTest::newRow("St 37 at the warning level") << st37 << 99.4153824f << 14.4f << 20.0 << 14.4f << C::Green << "" << 8800;
        QTest::newRow("St 37 above the warning level") << st37 << 99.4844284f << 14.4099998f << 20.0 << 14.4099998f << C::Yellow << "" << 8800;
        QTest::newRow("St 37 below the limit") << st37 << 110.392502f << 15.9899998f << 20.0 << 15.9899998f << C::Yellow << "" << 8800;
        QTest::newRow("St 37 at the limit") << st37 << 110.46154f << 16.0f << 20.0 << 16.0f << C::Red << st37Fails << 8800;
        QTest::newRow("St 37 beyond the scale") << st37 << 138.145966f << 20.0100002f << 20.0 << 19.9f << C::Red << st37Fails << 8800;
        QTest::newRow("St 52 at the warning level") << st52 << 260.8302f << 21.6000004f << 30.0 << 21.6000004f << C::Green << "" << 8800;
        QTest::newRow("St 52 above the warning level") << st52 << 260.950958f << 21.6100006f << 30.0 << 21.6100006f << C::Yellow << "" << 8800;
        QTest::newRow("St 52 below the limit") << st52 << 289.690582f << 23.9899998f << 30.0 << 23.9899998f << C::Yellow << "" << 8800;
        QTest::newRow("St 52 at the limit") << st52 << 289.81134f << 24.0f << 30.0 << 24.0f << C::Red << st52Fails << 8800;
        QTest::newRow("St 52 at the scale") << st52 << 362.26416f << 30.0f << 30.0 << 30.0f << C::Red << st52Fails << 8800;
        QTest::newRow("St 52 beyond the scale") << st52 << 362.384918f << 30.0100002f << 30.0 << 29.9f << C::Red << st52Fails << 8800;
    }
    void groupLimits()
    {
        QFETCH(QString, column);
        QFETCH(float, lineLoad);
        QFETCH(float, stress);
        QFETCH(double, maximum);
        QFETCH(float, gaugeValue);
        QFETCH(GaugeColour, colour);
        QFETCH(QString, boxes);
        QFETCH(int, mark);
        const ColumnCheckResult r = checkColumn(gutterLoadOnly(column, lineLoad));
        QCOMPARE(r.outcome, Outcome::Checked);
        // Short column: λ below 20 takes the table value at 20.
        QVERIFY(r.Lambda < 20);
        EXACTLY(r.Stuetzenspannung2, stress);
        QCOMPARE(r.gauge.maximum, maximum);
        EXACTLY(r.gauge.value, gaugeValue);
        QCOMPARE(r.gauge.colour, colour);
        QCOMPARE(boxesText(r.boxes), boxes);
        QCOMPARE(r.limitMarkTwips, mark);
    }

    // λ at the end of the ω table and one above: each way a column meets
    // its slenderness end. The stresses are always those of this column,
    // with ω from the elastic curve beyond the table.
    void slendernessEnd_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("h1");
        QTest::addColumn<bool>("option6");
        QTest::addColumn<int>("lambda");
        QTest::addColumn<float>("omega");
        QTest::addColumn<QString>("boxes");
        QTest::addColumn<GaugeColour>("colour");
        QTest::addColumn<float>("gaugeValue");
        QTest::addColumn<float>("width");
        QTest::addColumn<float>("depth");

        using C = GaugeColour;
        const float alu251 = float(251.0 * 251 / 2953.4);
        const QString notice = QStringLiteral("lambda > 250!|<none>|%1").arg(int(kova::Icon::None));
        // Line loads giving N / A = 0.1 kN/cm², so σ2 = ω / 10.
        QTest::newRow("aluminium at 250") << "Alurohr 70/70/4" << "4485" << false << 250 << 21.16f << "" << C::Green << 2.11599994f << 70.0f << 70.0f;
        QTest::newRow("aluminium at 251 stops") << "Alurohr 70/70/4" << "4503" << false << 251 << alu251
                                                << critical(meldung27, slenderness) << C::Red << 19.9f << 70.0f << 70.0f;
        QTest::newRow("St 37 at 239") << "Stahlrohr 60/60/4" << "3635" << false << 239 << 9.65f << "" << C::Green << 0.964999974f << 60.0f << 60.0f;
        QTest::newRow("St 37 at 240 warns and goes on")
            << "Stahlrohr 60/60/4" << "3650" << false << 240 << 9.73f
            << critical(notWith("Stütze 60/60/4"), slenderness) << C::Red << 0.972999990f << 60.0f << 60.0f;
        QTest::newRow("60/60/3 für Alust. at 240 falls back to 60 × 60")
            << QString::fromUtf8("Stahlrohr 60/60/3 für Alust.") << "3650" << false << 240 << 9.73f
            << critical(notWith("Stütze 60/60/4"), slenderness) << C::Red << 0.972999990f << 60.0f << 60.0f;
        // Its slenderness text differs from its stress text by the full stop.
        QTest::newRow("60/60/4 für 749870 at 240")
            << QString::fromUtf8("Stahlrohr 60/60/4 für 749870") << "3775" << false << 240 << 9.73f
            << critical(notWith("Verst. 60/60/4"), slenderness) << C::Red << 0.97299993f << 80.0f << 130.0f;
        QTest::newRow("St 52 at 240 keeps its size")
            << QString::fromUtf8("Stahlrohr 70/70/5 für 80erAlust.") << "4234" << false << 240 << 14.59f
            << critical(notWith("Stütze 70/70/5"), slenderness) << C::Red << 1.45899999f << 80.0f << 80.0f;
        QTest::newRow("insulated at 250") << QString::fromUtf8("isolierte Stütze") << "6160" << true << 250 << 21.16f << "" << C::Green << 2.11600018f << 75.0f << 110.0f;
        QTest::newRow("insulated at 251 notices and goes on")
            << QString::fromUtf8("isolierte Stütze") << "6185" << true << 251 << alu251 << notice << C::Red
            << 2.1331687f << 75.0f << 110.0f;
        QTest::newRow("insulated mV4 S355 at 240 falls back to 777505's depth")
            << QString::fromUtf8("isolierte Stütze mV4 S355") << "3650" << true << 240 << 14.59f
            << critical(notWith("Iso-Stütze mV4"), slenderness) << C::Red << 1.45899999f << 75.0f << 100.0f;
        QTest::newRow("λ beyond its whole number is clamped")
            << "Alurohr 70/70/4" << "99999999999" << false << 32767 << float(32767.0 * 32767 / 2953.4)
            << critical(meldung27, slenderness) << C::Red << 19.9f << 70.0f << 70.0f;
    }
    void slendernessEnd()
    {
        QFETCH(QString, column);
        QFETCH(QString, h1);
        QFETCH(bool, option6);
        QFETCH(int, lambda);
        QFETCH(float, omega);
        QFETCH(QString, boxes);
        QFETCH(GaugeColour, colour);
        QFETCH(float, gaugeValue);
        QFETCH(float, width);
        QFETCH(float, depth);

        const ColumnType *type = columnType(column);
        QVERIFY(type);
        const double area = columnMember(type->member).area;
        ColumnCheckInput in = gutterLoadOnly(column, float(area * 0.1), h1);
        in.Option6 = option6;
        const ColumnCheckResult r = checkColumn(in);
        QCOMPARE(r.outcome, Outcome::Checked);
        QCOMPARE(int(r.Lambda), lambda);
        EXACTLY(r.Omega, omega);
        // σ2 = ω · N / A with this column's own ω, also when the check stops.
        QVERIFY(r.Stuetzenspannung2 > 0);
        QVERIFY2(std::fabs(r.Stuetzenspannung2 - double(omega) * 0.1) <= 1e-6 * omega,
                 show(r.Stuetzenspannung2, float(omega * 0.1)).constData());
        QCOMPARE(boxesText(r.boxes), boxes);
        QCOMPARE(r.gauge.colour, colour);
        EXACTLY(r.gauge.value, gaugeValue);
        EXACTLY(r.Stuetzenbreite, width);
        EXACTLY(r.Stuetzentiefe, depth);
    }

    // Every column type: its caption, outer size, limit mark and gauge scale
    // while it holds; its failure box and outer size after it when it does
    // not. The insulated columns stand on the head "777525".
    void columnTypes_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("mark");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QSizeF>("sizeAfterFailure");

        const QString m27 = critical(meldung27);
        auto row = [](const char *column, const char *caption, int mark, double maximum, QSizeF size,
                      const QString &failure, QSizeF after) {
            QTest::newRow(column) << QString::fromUtf8(column) << QString::fromUtf8(caption) << mark << maximum
                                  << size << failure << after;
        };
        row("Stahlrohr 60/60/3", "Stütze 60/60/3", 8800, 20, {60, 60}, critical(notWith("Stütze 60/60/3")), {60, 60});
        row("Stahlrohr 60/60/4", "Stütze 60/60/4", 8800, 20, {60, 60}, critical(notWith("Stütze 60/60/4")), {60, 60});
        row("Stahlrohr 60/60/4 S355", "Stütze 60/60/4 S355", 8800, 30, {60, 60},
            critical(notWith("Stütze 60/60/4 S355")), {60, 60});
        row("Stahlrohr 60/60/5", "Stütze 60/60/5", 8800, 20, {60, 60}, critical(notWith("Stütze 60/60/5")), {60, 60});
        row("Stahlrohr 70/70/5", "Stütze 70/70/5", 8800, 30, {70, 70}, critical(notWith("Stütze 70/70/5")), {70, 70});
        row("Stahlrohr 70/70/8", "Stütze 70/70/8", 8800, 30, {70, 70}, critical(meldung28), {70, 70});
        row("Alurohr 60/60/4", "Alu-Stütze 60/60/4", 7815, 20, {60, 60}, m27, {60, 60});
        row("Alurohr 70/70/4", "Alu-Stütze 70/70/4", 7815, 20, {70, 70}, m27, {70, 70});
        row("Alurohr 80/80/4", "Alu-Stütze 80/80/4", 7815, 20, {80, 80}, m27, {80, 80});
        row("Alurohr 100/100/4", "Alu-Stütze 100/100/4", 7815, 20, {100, 100}, m27, {100, 100});
        row("Alurohr 100/100/4 mV3", "Alu-Stütze 100/100/4 mV3", 7815, 20, {100, 100}, m27, {100, 100});
        row("Alurohr 100/100/4 mV5", "Alu-Stütze 100/100/4 mV5", 7815, 20, {100, 100}, m27, {100, 100});
        row("Stahlrohr 60/60/3 für Alust.", "Stütze 60/60/4", 8800, 20, {70, 70}, critical(notWith("Stütze 60/60/4")),
            {60, 60});
        row("Alustütze 749870", "Alustütze 749870", 7815, 20, {80, 130}, m27, {80, 130});
        row("Stahlrohr 60/60/4 für 749870", "Stahlrohr 60/60/4 für 749870", 8800, 20, {80, 130},
            critical(notWith("Verst 60/60/4")), {80, 130});
        row("Stahlrohr 70/70/5 für 80erAlust.", "Stütze 70/70/5", 8800, 30, {80, 80},
            critical(notWith("Stütze 70/70/5")), {70, 70});
        row("isolierte Stütze", "Isolierte-Alu-Stütze", 7815, 20, {75, 110}, "", {75, 110});
        row("isolierte Stütze mV3", "Iso-Stütze mV3", 7815, 20, {75, 110}, m27, {75, 110});
        row("isolierte Stütze mV4", "Iso-Stütze mV4", 7815, 20, {75, 110}, m27, {75, 110});
        row("isolierte Stütze mV4 S355", "Iso-Stütze mV4 S355", 8800, 30, {75, 110},
            critical(notWith("Iso-Stütze mV4")), {75, 100});
        row("Alustütze 749120", "Alu-Stütze 749120", 7815, 20, {180, 180}, m27, {180, 180});
    }
    void columnTypes()
    {
        QFETCH(QString, column);
        QFETCH(QString, caption);
        QFETCH(int, mark);
        QFETCH(double, maximum);
        QFETCH(QSizeF, size);
        QFETCH(QString, failure);
        QFETCH(QSizeF, sizeAfterFailure);

        ColumnCheckInput holds = gutterLoadOnly(column, 0.1f, QStringLiteral("2000"));
        holds.Option6 = true;
        const ColumnCheckResult passed = checkColumn(holds);
        QCOMPARE(passed.outcome, Outcome::Checked);
        QCOMPARE(passed.caption, caption);
        QCOMPARE(passed.limitMarkTwips, mark);
        QCOMPARE(passed.gauge.maximum, maximum);
        QCOMPARE(passed.gauge.colour, GaugeColour::Green);
        QCOMPARE(QSizeF(passed.Stuetzenbreite, passed.Stuetzentiefe), size);
        QVERIFY(passed.boxes.isEmpty());

        ColumnCheckInput fails = holds;
        fails.LastRinne = 1000;
        const ColumnCheckResult failed = checkColumn(fails);
        QCOMPARE(failed.caption, caption);
        QCOMPARE(failed.gauge.colour, GaugeColour::Red);
        QCOMPARE(boxesText(failed.boxes), failure);
        QCOMPARE(QSizeF(failed.Stuetzenbreite, failed.Stuetzentiefe), sizeAfterFailure);
    }

    // The insulated columns take their depth from the column head; with
    // neither head it stays as the check before left it.
    void insulatedColumnHead_data()
    {
        QTest::addColumn<bool>("option5");
        QTest::addColumn<bool>("option6");
        QTest::addColumn<float>("depth");
        QTest::newRow("777505") << true << false << 100.0f;
        QTest::newRow("777525") << false << true << 110.0f;
        QTest::newRow("neither, after 60 × 60") << false << false << 60.0f;
    }
    void insulatedColumnHead()
    {
        QFETCH(bool, option5);
        QFETCH(bool, option6);
        QFETCH(float, depth);
        ColumnCheckInput in = project(QString::fromUtf8("isolierte Stütze mV4"));
        in.Option5 = option5;
        in.Option6 = option6;
        in.previousStuetzentiefe = 60;
        const ColumnCheckResult r = checkColumn(in);
        QCOMPARE(r.Stuetzenbreite, 75.0f);
        QCOMPARE(r.Stuetzentiefe, depth);
    }

    // Side supports halve the load depth as the window shows it: 3001 reads
    // back as 1500 from "1500,5". The S355 tube also halves it under a
    // steel substructure; the plain tube does not.
    void loadDepth_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("depth");
        QTest::addColumn<bool>("sideSupports");
        QTest::addColumn<bool>("steelSubstructure");
        QTest::addColumn<float>("loadDepth");
        QTest::addColumn<QString>("distance"); // "-": not written

        QTest::newRow("side supports, odd depth") << "Alurohr 60/60/4" << "3001" << true << false << 1500.0f << "1500,5";
        QTest::newRow("no side supports") << "Alurohr 60/60/4" << "3001" << false << false << 3001.0f << "-";
        QTest::newRow("insulated ignore side supports")
            << QString::fromUtf8("isolierte Stütze") << "3000" << true << false << 3000.0f << "-";
        QTest::newRow("S355 under a steel substructure") << "Stahlrohr 60/60/4 S355" << "3000" << false << true << 1500.0f << "1500";
        QTest::newRow("S355, side supports and steel substructure") << "Stahlrohr 60/60/4 S355" << "3000" << true << true << 1500.0f << "1500";
        QTest::newRow("plain tube under a steel substructure") << "Stahlrohr 60/60/4" << "3000" << false << true << 3000.0f << "-";
    }
    void loadDepth()
    {
        QFETCH(QString, column);
        QFETCH(QString, depth);
        QFETCH(bool, sideSupports);
        QFETCH(bool, steelSubstructure);
        QFETCH(float, loadDepth);
        QFETCH(QString, distance);
        ColumnCheckInput in = project(column);
        in.Tiefe = depth;
        in.mitseitstutzen = sideSupports;
        in.Stahlunterkonstruktion = steelSubstructure;
        const ColumnCheckResult r = checkColumn(in);
        QCOMPARE(r.outcome, Outcome::Checked);
        QCOMPARE(r.Lasttiefe, loadDepth);
        QCOMPARE(r.seitlichestuetzen.value_or(QStringLiteral("-")), distance);
    }

    // A check that cannot compute reports 0 to every reader, shows no box and
    // leaves the gauge not computed: a roof without a positive depth, width
    // or height, or a field width or height that is no number. A short check
    // with what it has (no spacing) is still a check.
    void cannotCompute_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("sideSupports");
        QTest::addColumn<bool>("computes");

        QTest::newRow("empty field width") << "Feldbreite" << "" << false << false;
        QTest::newRow("zero field width") << "Feldbreite" << "0" << false << false;
        QTest::newRow("letters for the field width") << "Feldbreite" << "abc" << false << false;
        QTest::newRow("empty depth with side supports") << "Tiefe" << "" << true << false;
        QTest::newRow("height beyond any number") << "H1" << QString(400, u'9') << false << false;
        QTest::newRow("empty depth") << "Tiefe" << "" << false << false;
        QTest::newRow("zero depth") << "Tiefe" << "0" << false << false;
        QTest::newRow("empty width") << "Breite" << "" << false << false;
        QTest::newRow("zero width") << "Breite" << "0" << false << false;
        QTest::newRow("empty height") << "H1" << "" << false << false;
        QTest::newRow("zero height") << "H1" << "0" << false << false;
        QTest::newRow("zero wall height") << "H2" << "0" << false << false;
        QTest::newRow("empty spacing") << "Stuetzweite" << "" << false << true;
    }
    void cannotCompute()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(bool, sideSupports);
        QFETCH(bool, computes);
        // A column that fails on this project, so a box would show, and wind
        // that alone would give a stress.
        ColumnCheckInput in = project(QStringLiteral("Alurohr 60/60/4"));
        in.SchneelastMittel = 50;
        in.mitseitstutzen = sideSupports;
        QString *inputs[] = {&in.Feldbreite, &in.Tiefe, &in.Breite, &in.H1, &in.H2, &in.Stuetzweite};
        const char *names[] = {"Feldbreite", "Tiefe", "Breite", "H1", "H2", "Stuetzweite"};
        for (int i = 0; i < 6; ++i) {
            if (field == QLatin1String(names[i]))
                *inputs[i] = text;
        }
        const ColumnCheckResult r = checkColumn(in);
        if (computes) {
            QCOMPARE(r.outcome, Outcome::Checked);
            QVERIFY(r.gauge.computed);
            QVERIFY(r.Stuetzenspannung2 > 0);
            return;
        }
        QCOMPARE(r.outcome, Outcome::CannotCompute);
        QCOMPARE(r.Stuetzenspannung1, 0.0f);
        QCOMPARE(r.Stuetzenspannung2, 0.0f);
        QCOMPARE(r.Stuetzenmoment, 0.0f);
        QCOMPARE(r.Windkraft, 0.0f);
        QCOMPARE(int(r.Lambda), 0);
        QCOMPARE(r.Omega, 0.0f);
        QVERIFY(r.boxes.isEmpty());
        QVERIFY(!r.seitlichestuetzen);
        // The column is still named, with a gauge that shows nothing.
        QCOMPARE(r.caption, QStringLiteral("Alu-Stütze 60/60/4"));
        QVERIFY(!r.gauge.computed);
        QCOMPARE(r.gauge.value, 0.0f);
        QCOMPARE(r.gauge.maximum, 20.0);
    }

    // Without a chosen rafter the column carries no load of a roof on screen,
    // but its slenderness needs the height and the member alone: λ is judged
    // and each way of meeting the end of the ω table shows its verdict (stop:
    // box and the full red bar; warn and go on: box and the size after it,
    // the gauge not computed; notice: the plain notice and the full red bar).
    // Loads and stresses stay 0 and no stress box shows, although these loads
    // would break every column; no load depth is worked out, so an empty depth
    // under side supports is no obstacle. Without a height there is no λ.
    void withoutARafter_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("h1");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("lambda");
        QTest::addColumn<QString>("boxes");
        QTest::addColumn<bool>("gaugeComputed");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<QSizeF>("size");

        const QString notice = QStringLiteral("lambda > 250!|<none>|%1").arg(int(kova::Icon::None));
        const int slendernessOnly = int(Outcome::SlendernessOnly);
        auto row = [&](const char *name, const char *column, const char *h1, int outcome, int lambda,
                       const QString &boxes, bool computed, double maximum, QSizeF size) {
            QTest::newRow(name) << QString::fromUtf8(column) << QString::fromLatin1(h1) << outcome << lambda << boxes
                                << computed << maximum << size;
        };
        row("aluminium at 251 stops", "Alurohr 60/60/4", "3818", slendernessOnly, 251,
            critical(meldung27, slenderness), true, 20, {60, 60});
        row("aluminium at 250", "Alurohr 60/60/4", "3803", slendernessOnly, 250, "", false, 20, {60, 60});
        row("the thicker tube holds", "Alurohr 100/100/4", "3818", slendernessOnly, 146, "", false, 20, {100, 100});
        row("St 37 at 240 warns, 60/60/3 für Alust. falls back to 60 × 60", "Stahlrohr 60/60/3 für Alust.", "3650",
            slendernessOnly, 240, critical(notWith("Stütze 60/60/4"), slenderness), false, 20, {60, 60});
        row("St 52 at 240 warns and keeps its size", "Stahlrohr 70/70/5 für 80erAlust.", "4234", slendernessOnly, 240,
            critical(notWith("Stütze 70/70/5"), slenderness), false, 30, {80, 80});
        row("insulated mV4 S355 at 240 falls back to 777505's depth", "isolierte Stütze mV4 S355", "3650",
            slendernessOnly, 240, critical(notWith("Iso-Stütze mV4"), slenderness), false, 30, {75, 100});
        row("insulated at 251 notices", "isolierte Stütze", "6185", slendernessOnly, 251, notice, true, 20, {75, 110});
        row("no height", "Alurohr 60/60/4", "", int(Outcome::CannotCompute), 0, "", false, 20, {60, 60});
        row("zero height", "isolierte Stütze", "0", int(Outcome::CannotCompute), 0, "", false, 20, {75, 110});
    }
    void withoutARafter()
    {
        QFETCH(QString, column);
        QFETCH(QString, h1);
        QFETCH(QString, boxes);
        QFETCH(bool, gaugeComputed);
        QFETCH(QSizeF, size);
        ColumnCheckInput in = project(column);
        in.rafterChosen = false;
        in.H1 = h1;
        in.H2.clear();
        in.Tiefe.clear();
        in.Breite.clear();
        in.mitseitstutzen = true;
        in.Option6 = true;
        in.LastRinne = 50;
        in.SchneelastMittel = 50;
        const ColumnCheckResult r = checkColumn(in);

        QTEST(int(r.outcome), "outcome");
        QTEST(int(r.Lambda), "lambda");
        QCOMPARE(boxesText(r.boxes), boxes);
        QCOMPARE(r.caption, columnMember(columnType(column)->member).caption.toString());
        QCOMPARE(r.limitMarkTwips, materialGroupOf(column)->limitMarkTwips);
        QCOMPARE(QSizeF(r.Stuetzenbreite, r.Stuetzentiefe), size);
        QCOMPARE(r.gauge.computed, gaugeComputed);
        if (gaugeComputed) {
            QCOMPARE(r.gauge.maximum, 20.0);
            QCOMPARE(r.gauge.value, 19.9f);
            QCOMPARE(r.gauge.colour, GaugeColour::Red);
        } else {
            QTEST(r.gauge.maximum, "maximum");
            QCOMPARE(r.gauge.value, 0.0f);
        }
        QCOMPARE(r.Stuetzenlast, 0.0f);
        QCOMPARE(r.Windkraft, 0.0f);
        QCOMPARE(r.Stuetzenmoment, 0.0f);
        QCOMPARE(r.Stuetzenspannung1, 0.0f);
        QCOMPARE(r.Stuetzenspannung2, 0.0f);
        QCOMPARE(r.Lasttiefe, 0.0f);
        QVERIFY(!r.seitlichestuetzen);

        // With the rafter chosen the same column is checked with its loads.
        in.rafterChosen = true;
        in.H2 = QStringLiteral("3000");
        in.Tiefe = QStringLiteral("3000");
        in.Breite = QStringLiteral("5000");
        const ColumnCheckResult loaded = checkColumn(in);
        if (r.outcome == Outcome::SlendernessOnly) {
            QCOMPARE(loaded.outcome, Outcome::Checked);
            QCOMPARE(loaded.Lambda, r.Lambda);
            QVERIFY(loaded.Stuetzenspannung2 > 0);
        }
    }

    // The Eltrun gutter empties the spacing of the aluminium tubes and the
    // 749120 column and checks nothing, also no slenderness while no rafter
    // is chosen: they give their outer size, no stress and an empty gauge.
    // Other columns are checked.
    void eltrunGuard_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<bool>("rafterChosen");
        QTest::addColumn<float>("guardedWidth"); // 0: not guarded
        QTest::newRow("Alurohr 80/80/4") << "Alurohr 80/80/4" << true << 80.0f;
        QTest::newRow("Alustütze 749120") << QString::fromUtf8("Alustütze 749120") << true << 180.0f;
        QTest::newRow("Stahlrohr 60/60/4") << "Stahlrohr 60/60/4" << true << 0.0f;
        QTest::newRow("isolierte Stütze mV3") << QString::fromUtf8("isolierte Stütze mV3") << true << 0.0f;
        QTest::newRow("Alustütze 749870") << QString::fromUtf8("Alustütze 749870") << true << 0.0f;
        QTest::newRow("Alurohr 60/60/4, no rafter, too slender") << "Alurohr 60/60/4" << false << 60.0f;
        QTest::newRow("Stahlrohr 60/60/4, no rafter, too slender") << "Stahlrohr 60/60/4" << false << 0.0f;
    }
    void eltrunGuard()
    {
        QFETCH(QString, column);
        QFETCH(bool, rafterChosen);
        QFETCH(float, guardedWidth);
        ColumnCheckInput in = project(column);
        in.gutter = QStringLiteral("Eltrun");
        in.rafterChosen = rafterChosen;
        if (!rafterChosen)
            in.H1 = QStringLiteral("6000");
        const ColumnCheckResult r = checkColumn(in);
        if (guardedWidth > 0) {
            QCOMPARE(r.outcome, Outcome::EltrunGuard);
            QVERIFY(r.boxes.isEmpty());
            QCOMPARE(r.Stuetzenbreite, guardedWidth);
            QCOMPARE(r.Stuetzenspannung1, 0.0f);
            QCOMPARE(r.Stuetzenspannung2, 0.0f);
            QVERIFY(!r.gauge.computed);
            QVERIFY(r.gauge.maximum > 0);
        } else {
            QCOMPARE(r.outcome, rafterChosen ? Outcome::Checked : Outcome::SlendernessOnly);
        }
    }

    // Texts of no column type, and the type without a check, change nothing.
    void noCheck_data()
    {
        QTest::addColumn<QString>("column");
        QTest::newRow("empty") << "";
        QTest::newRow("unknown") << "Stahlrohr 50/50/3";
        QTest::newRow("other case") << "alurohr 60/60/4";
        QTest::newRow("749120 mV5") << QString::fromUtf8("Alustütze 749120 mV5");
    }
    void noCheck()
    {
        QFETCH(QString, column);
        QCOMPARE(checkColumn(project(column)).outcome, Outcome::Nothing);
    }

    // The readers of a column's limits find the same group as the check:
    // the insulated columns and the 749120 column are aluminium.
    void materialGroupOfEveryText_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<double>("limit"); // 0: no group
        QTest::newRow("isolierte Stütze") << QString::fromUtf8("isolierte Stütze") << 10.0;
        QTest::newRow("isolierte Stütze mV4") << QString::fromUtf8("isolierte Stütze mV4") << 10.0;
        QTest::newRow("isolierte Stütze mV4 S355") << QString::fromUtf8("isolierte Stütze mV4 S355") << 24.0;
        QTest::newRow("Alustütze 749120") << QString::fromUtf8("Alustütze 749120") << 10.0;
        QTest::newRow("Stahlrohr 60/60/3 für Alust.") << QString::fromUtf8("Stahlrohr 60/60/3 für Alust.") << 16.0;
        QTest::newRow("Stahlrohr 70/70/5 für 80erAlust.") << QString::fromUtf8("Stahlrohr 70/70/5 für 80erAlust.") << 24.0;
        QTest::newRow("Alustütze 749120 mV5") << QString::fromUtf8("Alustütze 749120 mV5") << 0.0;
        QTest::newRow("empty") << "" << 0.0;
    }
    void materialGroupOfEveryText()
    {
        QFETCH(QString, column);
        QFETCH(double, limit);
        const auto group = materialGroupOf(column);
        QCOMPARE(group.has_value(), limit > 0);
        if (group)
            QCOMPARE(group->limit, limit);
    }
};

QTEST_APPLESS_MAIN(TestColumnCheck)
#include "tst_column_check.moc"
