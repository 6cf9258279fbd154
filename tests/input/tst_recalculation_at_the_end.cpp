// Handlers that write several inputs one after another recalculate once, for
// the roof they end with: the cantilever click that unticks the steel
// substructure and refills the gutter list, and the rafter choice whose
// column-head rule selects another head. No box reports a state on the way.
#include <QtTest>

#include "common/events.h"
#include "geometry_loads/gutter_scenario.h"
#include "support/configurator_fixture.h"
#include "support/typed_roof.h"

using namespace scenario;

namespace {

const QString tooSlender = QString::fromUtf8("Läßt sich nicht mit gewählter Stütze verwirklichen!");

QStringList shownTexts(const ScriptedDialogs &dialogs)
{
    QStringList texts;
    for (const DialogCall &c : dialogs.messages())
        texts << c.text;
    return texts;
}

// The typed roof with H2 7600 and H1 7100, where the insulated columns are
// too slender with either head (λ 251); the lists that the heights emptied
// are chosen again.
bool typeTallRoof(Aufmass_Kova_1 &w)
{
    if (!typeRoof(w))
        return false;
    typeInto(w.H2, QStringLiteral("7600"));
    typeInto(w.H1, QStringLiteral("7100"));
    return chooseEmptyLists(w);
}

} // namespace

class TestRecalculationAtTheEnd : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { pinGermanLocale(); }
    void init() { kova::clearLastUntrappedError(); }

    // Width 5000, depth 6500, H2 4000, H1 2500, 4 fields, a total depth typed
    // while the cantilever was ticked and kept when it was unticked; gutter
    // 749545, panes up to 1500 mm, 10 mm glass, snow zone 2 up to 285 m, and
    // the steel substructure that this depth needs. Ticking the cantilever
    // unticks the steel box (without it the roof needs steel; with the total
    // depth 13500 the cantilever is longer than the depth) and refills the
    // gutter list: the click ends with no gutter and no rafter list, and no
    // box speaks of the roof on the way.
    void cantileverClickOverTheSteelSubstructure_data()
    {
        QTest::addColumn<QString>("totalDepth");
        QTest::newRow("total depth 7000") << "7000";
        QTest::newRow("total depth 13500") << "13500";
    }
    void cantileverClickOverTheSteelSubstructure()
    {
        QFETCH(QString, totalDepth);
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        typeInto(w.Breite, QStringLiteral("5000"));
        typeInto(w.Tiefe, QStringLiteral("6500"));
        typeInto(w.H2, QStringLiteral("4000"));
        typeInto(w.H1, QStringLiteral("2500"));
        typeInto(w.Anzahlfelder, QStringLiteral("4"));
        click(w.Krag);
        typeInto(w.Tiefegesamt, totalDepth);
        click(w.Krag);
        QCOMPARE(w.Krag->value(), 0);
        const TypedRoof roof{QStringLiteral("749545"), QStringLiteral("1000 - 1500 mm"),
                             QStringLiteral("Schneelastzone 2"), QStringLiteral("0 - 285 m"), QStringLiteral("10 mm")};
        QVERIFY(chooseItem(w.Combo1, roof.gutter));
        QVERIFY(chooseItem(w.Combo6, roof.paneHeight));
        QVERIFY(chooseItem(w.Combo3, roof.snowZone));
        QVERIFY(chooseItem(w.Combo5, roof.altitude));
        QVERIFY(chooseItem(w.Combo2, roof.glazing));
        click(w.Stahlunterkonstruktion);
        QCOMPARE(w.Stahlunterkonstruktion->value(), 1);
        QVERIFY(!w.Combo7->items().isEmpty());
        f.dialogs->clearCalls();

        click(w.Krag);

        QCOMPARE(w.Krag->value(), 1);
        QCOMPARE(w.Stahlunterkonstruktion->value(), 0);
        QCOMPARE(shownTexts(*f.dialogs), QStringList());
        QCOMPARE(w.Combo1->text(), QString());
        QVERIFY(!w.Combo1->items().isEmpty());
        QCOMPARE(w.Combo7->text(), QString());
        QCOMPARE(w.Combo7->items(), QStringList());
        QCOMPARE(kova::lastUntrappedError(), QString());
    }

    // The deep roof of depth 6500 needs the steel substructure: the statics
    // say so ("Läßt sich nur mit Stahlunterkonstruktion verwirklichen!").
    // Snow zone 2a offers its altitude classes anew, so the choice ends with
    // no class and no rafter list: no box speaks of the new zone with the
    // class of the old one.
    void snowZoneChoiceRefillsTheAltitudeClasses()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        const TypedRoof roof{QStringLiteral("749545"), QStringLiteral("1000 - 1500 mm"),
                             QStringLiteral("Schneelastzone 2"), QStringLiteral("0 - 285 m"), QStringLiteral("10 mm")};
        QVERIFY(typeRoof(w, roof));
        typeInto(w.H2, QStringLiteral("4000"));
        f.dialogs->clearCalls();
        typeInto(w.Tiefe, QStringLiteral("6500"));
        QVERIFY(chooseEmptyLists(w, roof));
        QCOMPARE(shownTexts(*f.dialogs), QStringList{w.meldung(26)});
        f.dialogs->clearCalls();

        QVERIFY(chooseItem(w.Combo3, QStringLiteral("Schneelastzone 2a")));

        QCOMPARE(shownTexts(*f.dialogs), QStringList());
        QCOMPARE(w.Combo5->text(), QString());
        QCOMPARE(w.Combo7->items(), QStringList());
        QCOMPARE(kova::lastUntrappedError(), QString());
    }

    // A roof of H1 7100 with "isolierte Stütze mV3", too slender there with
    // either head (λ 251), and the head "777525" selected. Rafter 749817
    // fixes the head "777505", whose selection would recheck the column with
    // the loads of the rafter chosen before: the rafter choice checks the
    // column once, with its own loads, and its box shows once.
    void rafterChoiceThatSelectsAHeadChecksOnce()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        QVERIFY(typeTallRoof(w));
        const TypedRoof roof;
        QVERIFY(chooseItem(w.ComboStuetze, QString::fromUtf8("isolierte Stütze mV3")));
        QVERIFY(chooseItem(w.Combo7, QStringLiteral("749817")));
        QVERIFY(chooseItem(w.Combo2, roof.glazing));
        w.Option6->setValue(true);
        f.dialogs->clearCalls();

        QVERIFY(chooseItem(w.Combo7, QStringLiteral("749817")));

        QCOMPARE(w.Combo7->text(), QStringLiteral("749817"));
        QVERIFY(w.Option5->value());
        QCOMPARE(shownTexts(*f.dialogs), QStringList{tooSlender});
        QCOMPARE(w.Werte.Lambda, 251);
        QCOMPARE(kova::lastUntrappedError(), QString());
    }

    // The same roof with rafter 749817 picked twice and the head "777525"
    // selected, first "Stahlrohr 70/70/5", then "isolierte Stütze mV3": the
    // head rule fixes "777505", and the column is checked once, with it.
    void columnChoiceThatSelectsAHeadChecksOnce()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        QVERIFY(typeTallRoof(w));
        const TypedRoof roof;
        QVERIFY(chooseItem(w.Combo7, QStringLiteral("749817")));
        QVERIFY(chooseItem(w.Combo2, roof.glazing));
        QVERIFY(chooseItem(w.Combo7, QStringLiteral("749817")));
        w.Option6->setValue(true);
        QVERIFY(chooseItem(w.ComboStuetze, QStringLiteral("Stahlrohr 70/70/5")));
        QVERIFY(w.Option6->value());
        f.dialogs->clearCalls();

        QVERIFY(chooseItem(w.ComboStuetze, QString::fromUtf8("isolierte Stütze mV3")));

        QVERIFY(w.Option5->value());
        QCOMPARE(shownTexts(*f.dialogs), QStringList{tooSlender});
        QCOMPARE(w.Werte.Lambda, 251);
        QCOMPARE(w.Werte.Stuetzentiefe, 100.0f); // the depth of the head "777505"
        QCOMPARE(kova::lastUntrappedError(), QString());
    }

    // The statics that a handler's writes waited for fail (a step they raise
    // ends by an error: here the box of the anchor result they empty): the
    // column check waiting with them shows no result, and no check waits on
    // for the next handler.
    void failingStaticsLeaveNoCheckWaiting()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        QVERIFY(typeTallRoof(w));
        // Too slender at this height: each check of it shows its box.
        QVERIFY(chooseItem(w.ComboStuetze, QString::fromUtf8("isolierte Stütze mV3")));
        QCOMPARE(shownTexts(*f.dialogs).count(tooSlender), 1);
        w.Maueranker->setText(QStringLiteral("1,52"));
        w.Maueranker->onChange = [] { throw kova::RuntimeError(QStringLiteral("anchor box")); };
        f.dialogs->clearCalls();

        // As a handler runs it: the error of a step raised by a write passes
        // to the handler.
        bool failed = false;
        kova::dispatch([&] {
            try {
                w.recalculateOnceAfter([&w] {
                    w.rafterStaticsInputChanged();
                    w.Stuetzenpruefung();
                });
            } catch (const kova::RuntimeError &) {
                failed = true;
            }
        });
        QVERIFY(failed);
        QCOMPARE(shownTexts(*f.dialogs), QStringList());
        QVERIFY(!w.Gauge4->isComputed());

        w.Maueranker->onChange = {};
        kova::dispatch([&w] { w.recalculateOnceAfter([] {}); });
        QCOMPARE(shownTexts(*f.dialogs), QStringList());
    }

    // Width 5000, depth 6500, H2 4000, H1 2500, 4 fields, gutter 749545,
    // panes 2001 - 2500 mm, snow zone 2 up to 285 m: this roof needs the
    // steel substructure. The glazing "10 mm", whose record names its
    // cavity, asks for the statics twice; its choice runs them once, and the
    // box shows once, as for "12 mm", which asks once.
    void glazingChoiceRunsTheStaticsOnce_data()
    {
        QTest::addColumn<QString>("glazing");
        for (const char *glazing : {"10 mm", "12 mm"})
            QTest::newRow(glazing) << QString::fromUtf8(glazing);
    }
    void glazingChoiceRunsTheStaticsOnce()
    {
        QFETCH(QString, glazing);
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        const TypedRoof roof{QStringLiteral("749545"), QStringLiteral("2001 - 2500 mm"),
                             QStringLiteral("Schneelastzone 2"), QStringLiteral("0 - 285 m"), glazing};
        typeInto(w.Breite, QStringLiteral("5000"));
        typeInto(w.Tiefe, QStringLiteral("6500"));
        typeInto(w.H2, QStringLiteral("4000"));
        typeInto(w.H1, QStringLiteral("2500"));
        typeInto(w.Anzahlfelder, QStringLiteral("4"));
        QVERIFY(chooseItem(w.Combo1, roof.gutter));
        QVERIFY(chooseItem(w.Combo6, roof.paneHeight));
        QVERIFY(chooseItem(w.Combo3, roof.snowZone));
        QVERIFY(chooseItem(w.Combo5, roof.altitude));
        f.dialogs->clearCalls();

        QVERIFY(chooseItem(w.Combo2, glazing));

        QCOMPARE(shownTexts(*f.dialogs), QStringList{w.meldung(26)});
        QCOMPARE(kova::lastUntrappedError(), QString());
    }
};

QTEST_MAIN(TestRecalculationAtTheEnd)
#include "tst_recalculation_at_the_end.moc"
