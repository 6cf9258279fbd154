// A roof measured, loaded and given its rafter in the real window, then its
// support spacing lowered: the column check that follows shows on `Gauge4`.
#include <QtTest>

#include "common/events.h"
#include "geometry_loads/gutter_scenario.h"
#include "support/configurator_fixture.h"

using namespace scenario;

namespace {

void pressEnter(kova::TextBox *box)
{
    focusByUser(box);
    QTest::keyClick(box, Qt::Key_Return);
}

} // namespace

class TestColumnScenario : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { pinGermanLocale(); }

    // Width 5000, depth 3000, H1 2500, H2 3000, 4 fields, gutter 749545,
    // panes up to 1500 mm, 10 mm glass, snow zone 1 up to 400 m, wind zone 1
    // inland, rafter 749818; then a spacing of 2000 mm: the aluminium tube
    // the gutter presets holds.
    void lowerSpacingOnAMeasuredRoof()
    {
        kova::clearLastUntrappedError();
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        typeInto(w.Breite, QStringLiteral("5000"));
        typeInto(w.Tiefe, QStringLiteral("3000"));
        typeInto(w.H1, QStringLiteral("2500"));
        typeInto(w.H2, QStringLiteral("3000"));
        typeInto(w.Anzahlfelder, QStringLiteral("4"));
        QVERIFY(chooseItem(w.Combo1, QStringLiteral("749545")));
        QCOMPARE(w.ComboStuetze->text(), QStringLiteral("Alurohr 100/100/4"));
        QVERIFY(chooseItem(w.Combo6, QStringLiteral("1000 - 1500 mm")));
        QVERIFY(chooseItem(w.Combo2, QStringLiteral("10 mm")));
        QVERIFY(chooseItem(w.Combo3, QStringLiteral("Schneelastzone 1")));
        QVERIFY(chooseItem(w.Combo5, QStringLiteral("0 - 400 m")));
        QVERIFY(chooseItem(w.Combo8, QStringLiteral("Windzone 1 Binnenland")));
        // The first rafter choice after the start rebuilds the glazing list.
        QVERIFY(chooseItem(w.Combo7, QStringLiteral("749818")));
        QVERIFY(chooseItem(w.Combo2, QStringLiteral("10 mm")));
        QVERIFY(chooseItem(w.Combo7, QStringLiteral("749818")));
        // The rafter choice set the spacing (capped at the width) and checked the column.
        QCOMPARE(w.Stuetzweite->text(), QStringLiteral("5000"));
        QCOMPARE(w.Label57->text(), QString::fromUtf8("Alu-Stütze 100/100/4"));
        const double atTheWidth = w.Gauge4->value();
        f.dialogs->clearCalls();

        typeInto(w.Stuetzweite, QStringLiteral("2000"));
        pressEnter(w.Stuetzweite);

        QVERIFY(f.dialogs->messages().isEmpty());
        QCOMPARE(w.Stuetzweite->text(), QStringLiteral("2000"));
        QCOMPARE(w.Label57->text(), QString::fromUtf8("Alu-Stütze 100/100/4"));
        QCOMPARE(w.Gauge4->maximum(), 20.0);
        QCOMPARE(w.Gauge4->color(), QColor(0, 255, 0));
        QVERIFY2(qAbs(w.Gauge4->value() - 1.57) < 0.01, qPrintable(QString::number(w.Gauge4->value(), 'g', 9)));
        QVERIFY(w.Gauge4->value() < atTheWidth);
        QCOMPARE(w.limitMarkTwips(), 7815);
        // The gutter gauge shows the stress at 2000 mm: q · 2000² / 8000 / W.
        QVERIFY(qAbs(w.Gauge2->value() - double(w.Werte.LastRinne) * 500 / w.Werte.WxRinne) < 1e-4);

        // Another column on the same roof: the insulated one takes the head
        // "777505", fixed for this rafter, and is checked at once.
        QVERIFY(chooseItem(w.ComboStuetze, QString::fromUtf8("isolierte Stütze mV3")));
        QCOMPARE(w.Label57->text(), QString::fromUtf8("Iso-Stütze mV3"));
        QVERIFY(!w.Frame2->isHidden());
        QVERIFY(w.Option5->value());
        QVERIFY(!w.Option5->isEnabled() && !w.Option6->isEnabled());
        QCOMPARE(w.Werte.Stuetzentiefe, 100.0f);
        QCOMPARE(w.Gauge4->color(), QColor(0, 255, 0));
        QVERIFY(f.dialogs->messages().isEmpty());

        QCOMPARE(kova::lastUntrappedError(), QString());
        QCOMPARE(f.programEnds, 0);
    }
};

QTEST_MAIN(TestColumnScenario)
#include "tst_column_scenario.moc"
