// What the dimension boxes, the folding wall and the wall connections start
// when they change: field width, glazing list, snow load and total depth.
#include <QtTest>

#include "common/events.h"
#include "common/numbers.h"
#include "support/configurator_fixture.h"

namespace {

void choose(kova::ListBox *list, const QString &item)
{
    const int index = list->findText(item);
    QVERIFY2(index >= 0, qPrintable(item));
    list->setListIndex(index);
}

kova::TextBox *box(const ConfiguratorFixture &f, const char *name)
{
    return f.find<kova::TextBox>(QString::fromUtf8(name));
}

// Replaces the whole text of a box as the user does: select all, type.
void retype(kova::TextBox *b, const QString &text)
{
    b->selectAll();
    if (text.isEmpty())
        QTest::keyClick(b, Qt::Key_Delete);
    else
        QTest::keyClicks(b, text);
}

void typeMeasurement(const ConfiguratorFixture &f)
{
    QTest::keyClicks(box(f, "Tiefe"), QStringLiteral("3000"));
    QTest::keyClicks(box(f, "H2"), QStringLiteral("2800"));
    QTest::keyClicks(box(f, "H1"), QStringLiteral("2500"));
}

} // namespace

class TestRecalculationTriggers : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { pinGermanLocale(); }
    void init() { kova::clearLastUntrappedError(); }

    // In equal-pane mode the count gives the field width between rafter
    // axes; a later change of the width gives the width divided by the count.
    void equalPaneFieldWidth_data()
    {
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("byWidth");
        QTest::addColumn<QString>("byCount");
        QTest::addColumn<float>("clearWidth");
        QTest::newRow("5000 / 4") << "5000" << "4" << "1250" << "1270" << 1180.0f;
        QTest::newRow("4000 / 3") << "4000" << "3" << "1333" << "1346,667" << float(3770.0 / 3);
    }
    void equalPaneFieldWidth()
    {
        QFETCH(QString, width);
        QFETCH(QString, count);
        QFETCH(QString, byWidth);
        QFETCH(QString, byCount);
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start();
        w.Feldteilung->setValue(1);
        QTest::keyClicks(box(f, "Anzahlfelder"), count);
        QTest::keyClicks(box(f, "Breite"), width);
        QCOMPARE(w.Feldbreite->text(), byWidth);

        retype(box(f, "Anzahlfelder"), QString());
        QCOMPARE(w.Feldbreite->text(), byWidth);
        QTest::keyClicks(box(f, "Anzahlfelder"), count);
        QCOMPARE(w.Feldbreite->text(), byCount);
        QTEST(w.Werte.lichteFeldbreite, "clearWidth");

        // The width's last digit again: the width-based value stands.
        QTest::keyClick(box(f, "Breite"), Qt::Key_Backspace);
        QTest::keyClicks(box(f, "Breite"), width.right(1));
        QCOMPARE(w.Feldbreite->text(), byWidth);
    }

    // A count that reads as 0 writes nothing, neither from the count nor from
    // the width; outside equal-pane mode neither rule writes.
    void countsThatWriteNothing()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start();
        w.Feldteilung->setValue(1);
        QTest::keyClicks(box(f, "Anzahlfelder"), QStringLiteral("4"));
        QTest::keyClicks(box(f, "Breite"), QStringLiteral("5000"));
        QCOMPARE(w.Feldbreite->text(), QStringLiteral("1250"));
        const float clearWidth = w.Werte.lichteFeldbreite;

        retype(box(f, "Anzahlfelder"), QStringLiteral("0"));
        QCOMPARE(w.Feldbreite->text(), QStringLiteral("1250"));
        QTest::keyClicks(box(f, "Anzahlfelder"), QStringLiteral("0"));
        QCOMPARE(w.Anzahlfelder->text(), QStringLiteral("00"));
        QTest::keyClick(box(f, "Breite"), Qt::Key_Backspace);
        QCOMPARE(w.Feldbreite->text(), QStringLiteral("1250"));
        QCOMPARE(w.Werte.lichteFeldbreite, clearWidth);

        w.Feldteilung->setValue(0);
        w.Anzahlfelder->setLocked(false);
        retype(box(f, "Anzahlfelder"), QStringLiteral("3"));
        QTest::keyClicks(box(f, "Breite"), QStringLiteral("0"));
        QCOMPARE(w.Feldbreite->text(), QStringLiteral("1250"));
        QCOMPARE(kova::lastUntrappedError(), QString());
    }

    // Text that is no number, as a stored record may bring it into the
    // count, writes nothing and ends no handler with an error.
    void countThatIsNoNumber()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start();
        w.Feldteilung->setValue(1);
        QTest::keyClicks(box(f, "Breite"), QStringLiteral("5000"));
        w.Anzahlfelder->setText(QStringLiteral("vier"));
        QCOMPARE(w.Feldbreite->text(), QString());
        w.Anzahlfelder->setText(QStringLiteral("4"));
        QCOMPARE(w.Feldbreite->text(), QStringLiteral("1270"));
        QVERIFY(f.dialogs->calls.isEmpty());
        QCOMPARE(kova::lastUntrappedError(), QString());
    }

    // A new field width rebuilds the glazing list once a pane height is
    // chosen; before, the glazing choice stays.
    void fieldWidthRebuildsTheGlazingList()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start();
        w.Feldteilung->setValue(1);
        QTest::keyClicks(box(f, "Breite"), QStringLiteral("5000"));
        typeMeasurement(f);
        choose(w.Combo1, QStringLiteral("749540"));
        QVERIFY(w.Combo2->listCount() > 0);
        const QString glazing = w.Combo2->items().first();
        choose(w.Combo2, glazing);

        QTest::keyClicks(box(f, "Anzahlfelder"), QStringLiteral("4"));
        QCOMPARE(w.Feldbreite->text(), QStringLiteral("1270"));
        QCOMPARE(w.Combo2->text(), glazing);

        choose(w.Combo6, w.Combo6->items().first());
        choose(w.Combo2, glazing);
        QTest::keyClick(box(f, "Breite"), Qt::Key_Backspace);
        QCOMPARE(w.Feldbreite->text(), QStringLiteral("125"));
        QCOMPARE(w.Combo2->text(), QString());
        QVERIFY(w.Combo2->listCount() > 0);
    }

    // Emptying the total depth starts nothing: the total rafter length of the
    // last total depth stays.
    void emptiedTotalDepthStartsNothing()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start();
        w.Krag->setValue(1);
        typeMeasurement(f);
        QTest::keyClicks(box(f, "Tiefegesamt"), QStringLiteral("3600"));
        choose(w.Combo1, QStringLiteral("749545"));
        const QString total = box(f, "Trägerlängegesamt")->text();
        QVERIFY(!total.isEmpty());
        const double length = kova::toNumber(total);
        QVERIFY(length > 3500 && length < 3700);

        retype(box(f, "Tiefegesamt"), QString());
        QCOMPARE(w.Tiefegesamt->text(), QString());
        QCOMPARE(box(f, "Trägerlängegesamt")->text(), total);
        // A new total depth gives a new total length.
        QTest::keyClicks(box(f, "Tiefegesamt"), QStringLiteral("3800"));
        QVERIFY(kova::toNumber(box(f, "Trägerlängegesamt")->text()) > length + 150);
    }

    // The folding wall: ticking asks for its glass; unticking and leaving the
    // glass box recompute the snow load and rebuild the glazing list.
    void foldingWall()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start();
        typeMeasurement(f);
        choose(w.Combo1, QStringLiteral("749540"));
        choose(w.Combo3, QStringLiteral("Schneelastzone 1"));
        choose(w.Combo5, QStringLiteral("0 - 400 m"));
        choose(w.Combo2, w.Combo2->items().first());

        auto *check6 = f.find<kova::CheckBox>(QStringLiteral("Check6"));
        check6->click();
        QVERIFY(!w.Faltanlage->isHidden());
        QVERIFY(!w.Label47->isHidden());
        QCOMPARE(w.Faltanlage->text(), QString());
        QVERIFY(w.Faltanlage->hasFocus());
        QVERIFY(!w.Combo2->text().isEmpty()); // ticking computes nothing

        // Leaving the glass box: load first, then the glazing list.
        QTest::keyClicks(w.Faltanlage, QStringLiteral("8"));
        w.Schneelast->setText(QStringLiteral("9,99"));
        w.Breite->setFocus();
        QCOMPARE(w.Schneelast->text(), QStringLiteral("0,52"));
        QCOMPARE(w.Combo2->text(), QString());

        choose(w.Combo2, w.Combo2->items().first());
        w.Schneelast->setText(QStringLiteral("9,99"));
        check6->click();
        QCOMPARE(w.Faltanlage->text(), QStringLiteral("0"));
        QVERIFY(w.Faltanlage->isHidden());
        QVERIFY(w.Label47->isHidden());
        QCOMPARE(w.Schneelast->text(), QStringLiteral("0,52"));
        QCOMPARE(w.Combo2->text(), QString());
    }

    // The rafter statics need all ten inputs; a text of blanks counts as filled.
    void completeInputs_data()
    {
        QTest::addColumn<QString>("empty");
        QTest::addColumn<bool>("complete");
        QTest::newRow("all ten") << "" << true;
        for (const char *name :
             {"Breite", "Tiefe", "H2", "H1", "Feldbreite", "Combo1", "Combo2", "Combo3", "Combo5", "Combo6"})
            QTest::newRow(name) << QString::fromLatin1(name) << false;
    }
    void completeInputs()
    {
        QFETCH(QString, empty);
        ConfiguratorFixture f;
        Aufmass_Kova_1 &w = f.start(); // no country: the lists stay as filled here
        for (kova::TextBox *b : {w.Breite, w.Tiefe, w.H2, w.H1, w.Feldbreite}) {
            if (b->objectName() != empty)
                b->setText(QStringLiteral(" "));
        }
        for (kova::ListBox *list : {w.Combo1, w.Combo6, w.Combo2, w.Combo3, w.Combo5}) {
            if (list->objectName() != empty) {
                list->fill({QStringLiteral(" ")});
                list->setListIndex(0);
            }
        }
        QTEST(w.Eingabenkomplett(), "complete");
    }
};

QTEST_MAIN(TestRecalculationTriggers)
#include "tst_recalculation_triggers.moc"
