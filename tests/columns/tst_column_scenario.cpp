// Roofs measured, loaded and given their rafter in the real window: the
// column check after a lowered support spacing shows on `Gauge4`; the gutter
// choice checks only the column it leaves; a column too slender shows its
// verdict also before a rafter is chosen; a roof without depth, width or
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

bool printsWord(const QList<printpdf::Word> &words, const QString &text)
{
    return std::any_of(words.begin(), words.end(), [&](const printpdf::Word &w) { return w.text == text; });
}

// Types what a change left empty and picks the lists again as the typed
// roof has them, then picks the rafter, twice when its first choice
// rebuilds the glazing list.
bool completeAndPickRafter(Aufmass_Kova_1 &w, const QString &rafter)
{
    if (w.Tiefe->text().isEmpty())
        typeInto(w.Tiefe, QStringLiteral("3000"));
    const TypedRoof roof;
    if (!chooseEmptyLists(w, roof) || !chooseItem(w.Combo7, rafter))
        return false;
    if (w.Combo7->text().isEmpty())
        return chooseItem(w.Combo2, roof.glazing) && chooseItem(w.Combo7, rafter);
    return true;
}

// The typed roof in wind zone 1 with rafter 749817 and, when named, a column
// type chosen: every check has run.
bool checkedRoof(Aufmass_Kova_1 &w, const QString &column = QString())
{
    if (!typeRoof(w) || !chooseItem(w.Combo8, QStringLiteral("Windzone 1 Binnenland"))
        || !completeAndPickRafter(w, QStringLiteral("749817")))
        return false;
    return column.isEmpty() || chooseItem(w.ComboStuetze, column);
}

// The column results as "not computed": stresses and load 0, `Gauge4` empty
// and uncoloured.
void verifyColumnNotComputed(const Aufmass_Kova_1 &w)
{
    QCOMPARE(w.Werte.Stuetzenspannung1, 0.0f);
    QCOMPARE(w.Werte.Stuetzenspannung2, 0.0f);
    QCOMPARE(w.Werte.Stuetzenlast, 0.0f);
    QCOMPARE(w.Gauge4->property("computed").toBool(), false);
    QCOMPARE(w.Gauge4->property("value").toDouble(), 0.0);
    QVERIFY(!w.Gauge4->property("color").value<QColor>().isValid());
}

// A column too slender to check while no rafter gives it a load: `Gauge4`
// shows the full red bar (19.9 of 20), stresses and load stay 0.
void verifyTooSlenderWithoutLoads(const Aufmass_Kova_1 &w)
{
    QCOMPARE(w.Gauge4->property("computed").toBool(), true);
    QCOMPARE(w.Gauge4->maximum(), 20.0);
    QCOMPARE(w.Gauge4->value(), double(19.9f));
    QCOMPARE(w.Gauge4->color(), QColor(255, 0, 0));
    QCOMPARE(w.Werte.Stuetzenspannung1, 0.0f);
    QCOMPARE(w.Werte.Stuetzenspannung2, 0.0f);
    QCOMPARE(w.Werte.Stuetzenlast, 0.0f);
}

// Every message box shown, as "text|title".
QStringList shownBoxes(const ScriptedDialogs &d)
{
    QStringList out;
    for (const DialogCall &c : d.messages())
        out << c.text + u'|' + c.shownTitle();
    return out;
}

// The checked roof with "Alurohr 100/100/4": the column has its stress, and
// the summary prints it beside the gutter and rafter stresses.
bool columnCheckedAndPrinted(ConfiguratorFixture &f, Aufmass_Kova_1 &w)
{
    if (!checkedRoof(w, QStringLiteral("Alurohr 100/100/4")))
        return false;
    const QList<printpdf::Word> words = printSummary(f, QStringLiteral("before.pdf"));
    return w.Gauge4->property("computed").toBool() && w.Werte.Stuetzenspannung2 > 0 && printsAColumnStress(words)
           && printsWord(words, QStringLiteral("N/mm2"));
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
    // No rafter is chosen yet, so the gutter choice judges only the
    // slenderness of the column it leaves: no box for the 60/60/4 written on
    // the way (too slender from H1 3818 on), one box when the 100/100/4 is
    // too slender as well, with the full red bar; no stress. The rafter
    // choice then checks that column with its loads, once.
    void gutterChoiceChecksTheColumnItLeaves_data()
    {
        QTest::addColumn<QString>("h1");
        QTest::addColumn<QString>("h2");
        QTest::addColumn<int>("lambda");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("H1 3818: the 100/100/4 holds") << "3818" << "4500" << 146 << QStringList();
        QTest::newRow("H1 7000: the 100/100/4 is too slender")
            << "7000" << "7500" << 267 << QStringList{meldung27 + "|Schlankheitsgrad"};
    }
    void gutterChoiceChecksTheColumnItLeaves()
    {
        QFETCH(QString, h1);
        QFETCH(QString, h2);
        QFETCH(QStringList, boxes);
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        typeInto(w.Breite, QStringLiteral("5000"));
        typeInto(w.Tiefe, QStringLiteral("3000"));
        typeInto(w.H2, h2);
        typeInto(w.H1, h1);
        typeInto(w.Anzahlfelder, QStringLiteral("4"));
        QVERIFY(!w.Feldbreite->text().isEmpty());
        f.dialogs->clearCalls();

        QVERIFY(chooseItem(w.Combo1, QStringLiteral("749545")));

        QCOMPARE(shownBoxes(*f.dialogs), boxes);
        QCOMPARE(w.ComboStuetze->text(), QStringLiteral("Alurohr 100/100/4"));
        QCOMPARE(w.Label57->text(), QString::fromUtf8("Alu-Stütze 100/100/4"));
        QCOMPARE(w.Werte.Stuetzenbreite, 100.0f);
        QTEST(w.Werte.Lambda, "lambda");
        if (boxes.isEmpty())
            verifyColumnNotComputed(w);
        else
            verifyTooSlenderWithoutLoads(w);

        const TypedRoof roof;
        QVERIFY(chooseItem(w.Combo6, roof.paneHeight));
        QVERIFY(chooseItem(w.Combo3, roof.snowZone));
        QVERIFY(chooseItem(w.Combo5, roof.altitude));
        QVERIFY(chooseItem(w.Combo2, roof.glazing));
        QVERIFY(!w.Combo7->items().isEmpty());
        const QString rafter = w.Combo7->items().constLast();
        QVERIFY(chooseItem(w.Combo7, rafter));
        QVERIFY(chooseItem(w.Combo2, roof.glazing));
        f.dialogs->clearCalls();
        QVERIFY(chooseItem(w.Combo7, rafter));

        QStringList rafterBoxes;
        for (const DialogCall &c : f.dialogs->messages()) {
            if (c.text == meldung27)
                rafterBoxes << c.text + u'|' + c.shownTitle();
        }
        QCOMPARE(rafterBoxes, boxes);
        QCOMPARE(w.Label57->text(), QString::fromUtf8("Alu-Stütze 100/100/4"));
        QTEST(w.Werte.Lambda, "lambda");
        QCOMPARE(w.Gauge4->property("computed").toBool(), true);
        QCOMPARE(kova::lastUntrappedError(), QString());
    }

    // A complete project with its rafter, column and wind; then a change of
    // an input of the rafter statics empties the rafter list. The column was
    // checked with that rafter's loads: its results go with it (stresses 0,
    // `Gauge4` not computed, no stress on the printed summary, nor the gutter
    // and rafter stresses of that rafter), while the column type and its
    // caption stay. Chosen again, the rafter checks the column again.
    void columnResultsGoWithTheRafter_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("depth emptied") << QString::fromUtf8("Tiefe") << "";
        QTest::newRow("width changed") << QString::fromUtf8("Breite") << "5200";
    }
    void columnResultsGoWithTheRafter()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        kova::clearLastUntrappedError();
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        QVERIFY(columnCheckedAndPrinted(f, w));
        const QString spacing = w.Stuetzweite->text();

        typeInto(f.find<kova::TextBox>(field), text);

        QCOMPARE(w.Combo7->text(), QString());
        verifyColumnNotComputed(w);
        QCOMPARE(w.ComboStuetze->text(), QStringLiteral("Alurohr 100/100/4"));
        QCOMPARE(w.Label57->text(), QString::fromUtf8("Alu-Stütze 100/100/4"));
        QCOMPARE(w.Stuetzweite->text(), spacing);
        const QList<printpdf::Word> words = printSummary(f, QStringLiteral("after.pdf"));
        QVERIFY(printsWord(words, QStringLiteral("Alurohr")));
        QVERIFY(!printsAColumnStress(words));
        // Nor the gutter and rafter stresses of the rafter no longer chosen.
        QVERIFY(!printsWord(words, QStringLiteral("N/mm2")));

        QVERIFY(completeAndPickRafter(w, QStringLiteral("749817")));
        QVERIFY(w.Gauge4->property("computed").toBool());
        QVERIFY(w.Werte.Stuetzenspannung2 > 0);
        QVERIFY(printsAColumnStress(printSummary(f, QStringLiteral("again.pdf"))));
        QCOMPARE(kova::lastUntrappedError(), QString());
    }

    // Width 5000, depth 3000, H2 4500, H1 3818, 4 fields, no rafter chosen:
    // before any gutter, or after a new depth emptied the rafter list.
    // "Alurohr 60/60/4" (λ 251) is too slender for any load: its box and the
    // full red bar show, although no load is known; "Alurohr 100/100/4"
    // (λ 146) then shows no box and the gauge not computed. Enter in the
    // support spacing judges the column as its choice does. No stress at any
    // time.
    void columnTypeWithoutARafterShowsItsSlenderness_data()
    {
        QTest::addColumn<bool>("rafterChosenBefore");
        QTest::newRow("no gutter, no rafter yet") << false;
        QTest::newRow("after the rafter list was emptied") << true;
    }
    void columnTypeWithoutARafterShowsItsSlenderness()
    {
        QFETCH(bool, rafterChosenBefore);
        kova::clearLastUntrappedError();
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        typeInto(w.Breite, QStringLiteral("5000"));
        typeInto(w.Tiefe, QStringLiteral("3000"));
        typeInto(w.H2, QStringLiteral("4500"));
        typeInto(w.H1, QStringLiteral("3818"));
        typeInto(w.Anzahlfelder, QStringLiteral("4"));
        if (rafterChosenBefore) {
            QVERIFY(chooseItem(w.Combo1, TypedRoof().gutter));
            QVERIFY(chooseItem(w.Combo8, QStringLiteral("Windzone 1 Binnenland")));
            QVERIFY(completeAndPickRafter(w, QStringLiteral("749817")));
            QVERIFY(w.Gauge4->property("computed").toBool());
            QVERIFY(w.Werte.Stuetzenspannung2 > 0);
            typeInto(w.Tiefe, QStringLiteral("3200"));
            QCOMPARE(w.Combo7->text(), QString());
        } else {
            QCOMPARE(w.Combo1->text(), QString());
        }
        QCOMPARE(w.Combo7->text(), QString());
        f.dialogs->clearCalls();

        QVERIFY(chooseItem(w.ComboStuetze, QStringLiteral("Alurohr 60/60/4")));

        const QList<DialogCall> shown = f.dialogs->messages();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].text, meldung27);
        QCOMPARE(shown[0].shownTitle(), QStringLiteral("Schlankheitsgrad"));
        QCOMPARE(shown[0].icon, kova::Icon::Critical);
        verifyTooSlenderWithoutLoads(w);
        QCOMPARE(w.Label57->text(), QString::fromUtf8("Alu-Stütze 60/60/4"));
        QCOMPARE(w.Werte.Lambda, 251);
        f.dialogs->clearCalls();

        // Enter in the support spacing checks the column again: the same
        // verdict, still without a stress.
        pressEnter(w.Stuetzweite);

        QCOMPARE(f.dialogs->messages().size(), 1);
        QCOMPARE(f.dialogs->messages().at(0).text, meldung27);
        verifyTooSlenderWithoutLoads(w);
        f.dialogs->clearCalls();

        QVERIFY(chooseItem(w.ComboStuetze, QStringLiteral("Alurohr 100/100/4")));

        QVERIFY(f.dialogs->messages().isEmpty());
        verifyColumnNotComputed(w);
        QCOMPARE(w.Label57->text(), QString::fromUtf8("Alu-Stütze 100/100/4"));
        QCOMPARE(w.Werte.Lambda, 146);
        QCOMPARE(kova::lastUntrappedError(), QString());
    }

    // Nothing is checked at start-up, nor after a new project: the column
    // gauge shows "not computed", not a green 0.
    void columnGaugeNotComputedAtStartAndAfterANewProject()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        verifyColumnNotComputed(w);

        QVERIFY(typeRoof(w));
        QVERIFY(completeAndPickRafter(w, QStringLiteral("749817")));
        QVERIFY(w.Gauge4->property("computed").toBool());
        w.Bauherr->setText(QStringLiteral("Meier"));
        f.choose(QStringLiteral("neu1"));
        verifyColumnNotComputed(w);
    }

    // Enter in the support spacing while no rafter is chosen (a new depth
    // emptied the list) shows no gutter stress from the loads of the rafter
    // chosen before: the rafter and gutter gauges stay "not computed", no
    // box, and the column (λ 95 here) no stress.
    void enterWithoutARafterLeavesTheGaugesNotComputed()
    {
        kova::clearLastUntrappedError();
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        QVERIFY(checkedRoof(w));
        for (const kova::Gauge *gauge : {w.Gauge1, w.Gauge2, w.Gauge3, w.Gauge4})
            QVERIFY2(gauge->property("computed").toBool(), qPrintable(gauge->objectName()));
        typeInto(w.Tiefe, QStringLiteral("3200"));
        QCOMPARE(w.Combo7->text(), QString());
        f.dialogs->clearCalls();

        typeInto(w.Stuetzweite, QStringLiteral("2000"));
        pressEnter(w.Stuetzweite);

        QCOMPARE(w.Stuetzweite->text(), QStringLiteral("2000"));
        for (const kova::Gauge *gauge : {w.Gauge1, w.Gauge2, w.Gauge3}) {
            QVERIFY2(!gauge->property("computed").toBool(), qPrintable(gauge->objectName()));
            QVERIFY2(!gauge->property("color").value<QColor>().isValid(), qPrintable(gauge->objectName()));
        }
        verifyColumnNotComputed(w);
        QVERIFY(f.dialogs->messages().isEmpty());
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
        QVERIFY(columnCheckedAndPrinted(f, w));

        typeInto(f.find<kova::TextBox>(field), text);
        f.dialogs->clearCalls();
        QVERIFY(chooseItem(w.ComboStuetze, QStringLiteral("Alurohr 100/100/4")));

        QVERIFY(f.dialogs->messages().isEmpty());
        verifyColumnNotComputed(w);
        const QList<printpdf::Word> words = printSummary(f, QStringLiteral("after.pdf"));
        QVERIFY(!words.isEmpty());
        // The column row is there, without its stress.
        QVERIFY(printsWord(words, QStringLiteral("Alurohr")));
        QVERIFY(!printsAColumnStress(words));
        QCOMPARE(kova::lastUntrappedError(), QString());
    }
};

QTEST_MAIN(TestColumnScenario)
#include "tst_column_scenario.moc"
