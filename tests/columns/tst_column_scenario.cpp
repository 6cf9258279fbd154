// Roofs measured, loaded and given their rafter in the real window: the
// column check after a lowered support spacing shows on `Gauge4`; the gutter
// choice checks only the column it leaves; a roof without depth, width or
// height leaves the column gauge and the summary without a stress.
#include <QtTest>

#include "common/events.h"
#include "geometry_loads/gutter_scenario.h"
#include "support/configurator_fixture.h"
#include "support/print_pdf.h"
#include "support/typed_roof.h"

using namespace scenario;

namespace {

void pressEnter(kova::TextBox *box)
{
    focusByUser(box);
    QTest::keyClick(box, Qt::Key_Return);
}

const QString meldung27 = QString::fromUtf8("Läßt sich nicht mit gewählter Stütze verwirklichen!");

// Prints the summary to a PDF file and gives its words.
QList<printpdf::Word> printSummary(ConfiguratorFixture &f, const QString &name)
{
    const QString pdf = f.folder.file(name);
    f.dialogs->scriptPrintToPdf(pdf);
    f.choose(QStringLiteral("zdrucken"));
    return printpdf::words(pdf);
}

bool printsAColumnStress(const QList<printpdf::Word> &words)
{
    return std::any_of(words.begin(), words.end(),
                       [](const printpdf::Word &w) { return w.text == QLatin1String("kN/cm2"); });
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

    // Gutter 749545 presets "Alurohr 60/60/4" and then "Alurohr 100/100/4".
    // Only the column it leaves is checked, once: on a tall roof the 60/60/4
    // (too slender from H1 3818 on) shows no box; when the 100/100/4 is too
    // slender as well, its box shows once.
    void gutterChoiceChecksTheColumnItLeaves_data()
    {
        QTest::addColumn<QString>("h1");
        QTest::addColumn<int>("lambda");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("H1 3818: the 100/100/4 holds") << "3818" << 146 << QStringList();
        QTest::newRow("H1 7000: the 100/100/4 is too slender") << "7000" << 267
                                                               << QStringList{meldung27 + "|Schlankheitsgrad"};
    }
    void gutterChoiceChecksTheColumnItLeaves()
    {
        QFETCH(QString, h1);
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        typeInto(w.Breite, QStringLiteral("5000"));
        typeInto(w.Tiefe, QStringLiteral("3000"));
        typeInto(w.H2, QStringLiteral("4500"));
        typeInto(w.H1, h1);
        typeInto(w.Anzahlfelder, QStringLiteral("4"));
        QVERIFY(!w.Feldbreite->text().isEmpty());
        f.dialogs->clearCalls();

        QVERIFY(chooseItem(w.Combo1, QStringLiteral("749545")));

        QStringList boxes;
        for (const DialogCall &c : f.dialogs->messages())
            boxes << c.text + u'|' + c.shownTitle();
        QTEST(boxes, "boxes");
        QCOMPARE(w.ComboStuetze->text(), QStringLiteral("Alurohr 100/100/4"));
        // The check ran for the column in the box.
        QCOMPARE(w.Label57->text(), QString::fromUtf8("Alu-Stütze 100/100/4"));
        QTEST(w.Werte.Lambda, "lambda");
        QCOMPARE(w.Werte.Stuetzenbreite, 100.0f);
        QCOMPARE(kova::lastUntrappedError(), QString());
    }

    // A complete project with its rafter, column and wind; then the depth
    // emptied, the width or the column height 0, and the column checked
    // again: no stress from the wind alone, no box, `Gauge4` not computed,
    // and no column stress on the printed summary.
    void roofWithoutADimensionHasNoColumnStress_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty depth") << QString::fromUtf8("Tiefe") << "";
        QTest::newRow("zero width") << QString::fromUtf8("Breite") << "0";
        QTest::newRow("zero height") << QString::fromUtf8("H1") << "0";
    }
    void roofWithoutADimensionHasNoColumnStress()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        kova::clearLastUntrappedError();
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        QVERIFY(typeRoof(w));
        QVERIFY(chooseItem(w.Combo8, QStringLiteral("Windzone 1 Binnenland")));
        QVERIFY(chooseItem(w.Combo7, QStringLiteral("749817")));
        QVERIFY(chooseItem(w.Combo2, QStringLiteral("10 mm")));
        QVERIFY(chooseItem(w.Combo7, QStringLiteral("749817")));
        QVERIFY(chooseItem(w.ComboStuetze, QStringLiteral("Alurohr 100/100/4")));
        QVERIFY(w.Gauge4->property("computed").toBool());
        QVERIFY(w.Werte.Stuetzenspannung2 > 0);
        QVERIFY(printsAColumnStress(printSummary(f, QStringLiteral("before.pdf"))));

        typeInto(f.find<kova::TextBox>(field), text);
        f.dialogs->clearCalls();
        QVERIFY(chooseItem(w.ComboStuetze, QStringLiteral("Alurohr 100/100/4")));

        QVERIFY(f.dialogs->messages().isEmpty());
        QCOMPARE(w.Werte.Stuetzenspannung1, 0.0f);
        QCOMPARE(w.Werte.Stuetzenspannung2, 0.0f);
        QCOMPARE(w.Gauge4->property("computed").toBool(), false);
        QCOMPARE(w.Gauge4->property("value").toDouble(), 0.0);
        QVERIFY(!w.Gauge4->property("color").value<QColor>().isValid());
        const QList<printpdf::Word> words = printSummary(f, QStringLiteral("after.pdf"));
        QVERIFY(!words.isEmpty());
        // The column row is there, without its stress.
        QVERIFY(std::any_of(words.begin(), words.end(), [](const printpdf::Word &x) { return x.text == QLatin1String("Alurohr"); }));
        QVERIFY(!printsAColumnStress(words));
        QCOMPARE(kova::lastUntrappedError(), QString());
    }
};

QTEST_MAIN(TestColumnScenario)
#include "tst_column_scenario.moc"
