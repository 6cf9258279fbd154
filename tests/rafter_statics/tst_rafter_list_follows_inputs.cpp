// The rafter list always belongs to the roof on screen: after a rafter is
// chosen, every change of a value that the rafter statics or the rafter
// choice read either builds the list anew for the inputs shown or empties it,
// and while no rafter is chosen its gauges and caption show nothing.
#include <QtTest>
#include <functional>
#include <map>

#include "common/events.h"
#include "common/numbers.h"
#include "configurator/rafter_statics/rafter_list.h"
#include "support/configurator_fixture.h"
#include "support/typed_roof.h"

using namespace scenario;

namespace {

const QString chosenRafter = QStringLiteral("749817");

QColor colorOf(const kova::Gauge *gauge) { return gauge->property("color").value<QColor>(); }

bool filled(const kova::TextBox *box) { return !box->text().isEmpty(); }
bool filled(const kova::ListBox *list) { return !list->text().isEmpty(); }

// The rafters that the statics admit for the inputs the window shows, read
// from its boxes, lists, check boxes and series marks; none while an input
// the statics need is missing.
QStringList raftersForTheRoofOnScreen(const Aufmass_Kova_1 &w)
{
    const bool complete = filled(w.Breite) && filled(w.Tiefe) && filled(w.H2) && filled(w.H1) &&
                          filled(w.Feldbreite) && filled(w.Combo1) && filled(w.Combo2) && filled(w.Combo3) &&
                          filled(w.Combo5) && filled(w.Combo6) && filled(w.Schneelast) &&
                          !(w.Feldteilung->value() == 1 && !filled(w.Anzahlfelder));
    if (!complete)
        return {};
    kova::rafter::RafterStaticsInput in;
    in.breite = w.Breite->text();
    in.tiefe = w.Tiefe->text();
    in.tiefegesamt = w.Tiefegesamt->text();
    in.feldbreite = w.Feldbreite->text();
    in.anzahlfelder = w.Anzahlfelder->text();
    in.schneelast = w.Schneelast->text();
    in.gutter = w.Combo1->text();
    in.glazing = w.Combo2->text();
    in.paneHeight = w.Combo6->text();
    in.freieTraegerlaenge = w.Werte.freieTraegerlaenge;
    in.gewichtTraeger = w.Werte.GewichtTraeger;
    in.glasstaerke = w.Werte.Glasstaerke;
    in.equalPanes = w.Feldteilung->value() == 1;
    in.steelSubstructure = w.Stahlunterkonstruktion->value() == 1;
    in.cantilever = w.Krag->value() == 1;
    in.series = {w.Dorva->checkedMark(), w.Arvoplus->checkedMark(), w.Arvo->checkedMark(), w.Brenu->checkedMark(),
                 w.Cilma->checkedMark(), w.Eltrun->checkedMark(),   w.fenlo->checkedMark()};
    in.extraProfiles = w.marker(QStringLiteral("EIGEN.txt")) || w.marker(QStringLiteral("VOZIRA.txt"));
    const kova::rafter::RafterStaticsResult run = kova::rafter::runRafterStatics(in);
    return run.valid ? run.rafters : QStringList();
}

// No rafter chosen: the three rafter gauges are empty and uncoloured, the
// dimension caption is hidden, and no column result of a rafter's loads
// stays: the column stresses are 0 and the column gauge is empty too.
void verifyNothingShownForARafter(const Aufmass_Kova_1 &w)
{
    QCOMPARE(w.Combo7->text(), QString());
    for (const kova::Gauge *gauge : {w.Gauge1, w.Gauge2, w.Gauge3, w.Gauge4}) {
        QVERIFY2(!gauge->property("computed").toBool(), qPrintable(gauge->objectName()));
        QCOMPARE(gauge->property("value").toDouble(), 0.0);
        QVERIFY2(!colorOf(gauge).isValid(), qPrintable(gauge->objectName()));
    }
    QVERIFY(!w.Label60->isVisibleTo(&w));
    QCOMPARE(w.Werte.Stuetzenspannung1, 0.0f);
    QCOMPARE(w.Werte.Stuetzenspannung2, 0.0f);
}

// Picks a rafter as the user does; when the list no longer holds it (the
// first choice rebuilds the glazing list), the glazing is picked again first.
bool pickRafter(Aufmass_Kova_1 &w, const QString &rafter)
{
    if (w.Combo7->findText(rafter) < 0 && !chooseItem(w.Combo2, QStringLiteral("10 mm")))
        return false;
    return chooseItem(w.Combo7, rafter);
}

// The inputs that a change emptied are typed and chosen again, as the user
// does: the measurement of the typed roof, the total depth of the cantilever,
// the field width or the number of fields, then the lists.
void completeAgain(Aufmass_Kova_1 &w)
{
    const std::pair<kova::TextBox *, const char *> measurement[] = {
        {w.Breite, "5000"}, {w.Tiefe, "3000"}, {w.H2, "3000"}, {w.H1, "2500"}};
    for (auto [box, text] : measurement) {
        if (!filled(box))
            typeInto(box, QString::fromLatin1(text));
    }
    if (w.Krag->value() == 1 && !filled(w.Tiefegesamt))
        typeInto(w.Tiefegesamt, QStringLiteral("3600"));
    if (w.Feldteilung->value() == 1 && !filled(w.Anzahlfelder))
        typeInto(w.Anzahlfelder, QStringLiteral("4"));
    if (w.Feldteilung->value() == 0 && (!filled(w.Feldbreite) || w.Combo2->listCount() == 0))
        typeInto(w.Feldbreite, QStringLiteral("1250"));
    if (!filled(w.Combo1)) {
        const QStringList gutters = w.Combo1->items();
        QVERIFY(!gutters.isEmpty());
        QVERIFY(chooseItem(w.Combo1, gutters.contains(QStringLiteral("749545")) ? QStringLiteral("749545")
                                                                                   : gutters.first()));
    }
    const std::pair<kova::ListBox *, const char *> lists[] = {{w.Combo6, "2001 - 2500 mm"},
                                                              {w.Combo3, "Schneelastzone 2"},
                                                              {w.Combo5, "0 - 285 m"},
                                                              {w.Combo2, "10 mm"}};
    for (auto [list, item] : lists) {
        if (filled(list))
            continue;
        // A list that no longer offers the usual item: its first one.
        const QString wanted = QString::fromLatin1(item);
        QVERIFY2(list->listCount() > 0, qPrintable(list->objectName()));
        QVERIFY(chooseItem(list, list->items().contains(wanted) ? wanted : list->items().first()));
    }
}

// Picks the first rafter offered, twice when the first choice of the run
// empties the list.
void pickFirstOffered(Aufmass_Kova_1 &w)
{
    completeAgain(w);
    const QStringList offered = w.Combo7->items();
    QVERIFY(!offered.isEmpty());
    QVERIFY(pickRafter(w, offered.first()));
    if (w.Combo7->text().isEmpty()) {
        completeAgain(w);
        QVERIFY(chooseItem(w.Combo7, w.Combo7->items().value(0)));
    }
    QVERIFY(!w.Combo7->text().isEmpty());
}

using Change = std::function<void(ConfiguratorFixture &, Aufmass_Kova_1 &)>;

// Each way a value that the statics or the choice read can change, by the
// user's own actions on the window.
const std::map<QString, Change> &changes()
{
    static const std::map<QString, Change> table = {
        {"steel substructure ticked", [](ConfiguratorFixture &, Aufmass_Kova_1 &w) { click(w.Stahlunterkonstruktion); }},
        {"steel substructure ticked and unticked",
         [](ConfiguratorFixture &, Aufmass_Kova_1 &w) {
             click(w.Stahlunterkonstruktion);
             click(w.Stahlunterkonstruktion);
         }},
        {"pane height", [](ConfiguratorFixture &,
                           Aufmass_Kova_1 &w) { QVERIFY(chooseItem(w.Combo6, QStringLiteral("> 3000 mm"))); }},
        {"drift on the gable side",
         [](ConfiguratorFixture &f, Aufmass_Kova_1 &w) {
             f.dialogs->script(std::optional<QString>(QStringLiteral("1000")));
             click(w.Option3);
         }},
        {"drift on the eaves side",
         [](ConfiguratorFixture &f, Aufmass_Kova_1 &w) {
             f.dialogs->script(std::optional<QString>(QStringLiteral("1000")));
             click(w.Option4);
         }},
        {"drift with a balcony",
         [](ConfiguratorFixture &f, Aufmass_Kova_1 &w) {
             f.dialogs->script(std::optional<QString>(QStringLiteral("3250")));
             f.dialogs->script(std::optional<QString>(QStringLiteral("1500")));
             click(w.Option7);
         }},
        {"drift options cleared",
         [](ConfiguratorFixture &f, Aufmass_Kova_1 &w) {
             f.dialogs->script(std::optional<QString>(QStringLiteral("1000")));
             click(w.Option3);
             pickFirstOffered(w);
             auto *frame = f.find<kova::Frame>(QStringLiteral("Frame1"));
             QTest::mouseClick(frame, Qt::LeftButton, {}, QPoint(frame->width() - 3, frame->height() - 3));
             QVERIFY(!w.Option3->value());
         }},
        {"cantilever ticked", [](ConfiguratorFixture &, Aufmass_Kova_1 &w) { click(w.Krag); }},
        {"cantilever total depth changed",
         [](ConfiguratorFixture &, Aufmass_Kova_1 &w) {
             click(w.Krag);
             typeInto(w.Tiefegesamt, QStringLiteral("3600"));
             pickFirstOffered(w);
             typeInto(w.Tiefegesamt, QStringLiteral("3700"));
         }},
        {"cantilever total depth deleted",
         [](ConfiguratorFixture &, Aufmass_Kova_1 &w) {
             click(w.Krag);
             typeInto(w.Tiefegesamt, QStringLiteral("3600"));
             pickFirstOffered(w);
             typeInto(w.Tiefegesamt, QString());
         }},
        {"series Dorva", [](ConfiguratorFixture &f, Aufmass_Kova_1 &) { f.choose(QStringLiteral("Dorva")); }},
        {"series fenlo", [](ConfiguratorFixture &f, Aufmass_Kova_1 &) { f.choose(QStringLiteral("fenlo")); }},
        {"series Eltrun", [](ConfiguratorFixture &f, Aufmass_Kova_1 &) { f.choose(QStringLiteral("Eltrun")); }},
        {"snow zone 2 NDTL",
         [](ConfiguratorFixture &, Aufmass_Kova_1 &w) {
             QVERIFY(chooseItem(w.Combo3, QStringLiteral("Schneelastzone 2 NDTL")));
         }},
        {"snow zone 2a",
         [](ConfiguratorFixture &, Aufmass_Kova_1 &w) {
             QVERIFY(chooseItem(w.Combo3, QStringLiteral("Schneelastzone 2a")));
         }},
        {"without snow load",
         [](ConfiguratorFixture &f, Aufmass_Kova_1 &w) {
             QTest::mouseClick(f.find<QWidget>(QStringLiteral("Label19")), Qt::LeftButton);
             QCOMPARE(w.Combo3->items(), QStringList{QStringLiteral("ohne")});
         }},
        {"site altitude cancelled",
         [](ConfiguratorFixture &f, Aufmass_Kova_1 &w) {
             f.dialogs->script(std::optional<QString>());
             QVERIFY(chooseItem(w.Combo5, QString::fromUtf8("über 285 m")));
         }},
        {"site altitude invalid, then cancelled",
         [](ConfiguratorFixture &f, Aufmass_Kova_1 &w) {
             f.dialogs->script(std::optional<QString>(QStringLiteral("hoch")));
             f.dialogs->script(std::optional<QString>());
             QVERIFY(chooseItem(w.Combo5, QString::fromUtf8("über 285 m")));
         }},
        {"site altitude given",
         [](ConfiguratorFixture &f, Aufmass_Kova_1 &w) {
             f.dialogs->script(std::optional<QString>(QStringLiteral("400")));
             QVERIFY(chooseItem(w.Combo5, QString::fromUtf8("über 285 m")));
         }},
        {"wind zone",
         [](ConfiguratorFixture &, Aufmass_Kova_1 &w) {
             QVERIFY(w.Combo8->listCount() > 1);
             QVERIFY(chooseItem(w.Combo8, w.Combo8->items().at(1)));
         }},
        {"glass elements", [](ConfiguratorFixture &, Aufmass_Kova_1 &w) { click(w.Elementecheck); }},
        {"equal panes off", [](ConfiguratorFixture &, Aufmass_Kova_1 &w) { click(w.Feldteilung); }},
        {"number of fields changed",
         [](ConfiguratorFixture &, Aufmass_Kova_1 &w) { typeInto(w.Anzahlfelder, QStringLiteral("5")); }},
        {"number of fields deleted",
         [](ConfiguratorFixture &, Aufmass_Kova_1 &w) { typeInto(w.Anzahlfelder, QString()); }},
        {"wall connection on the left", [](ConfiguratorFixture &, Aufmass_Kova_1 &w) { click(w.Wandli); }},
        {"folding wall ticked", [](ConfiguratorFixture &, Aufmass_Kova_1 &w) { click(w.Check6); }},
        {"folding wall glass typed",
         [](ConfiguratorFixture &, Aufmass_Kova_1 &w) {
             click(w.Check6);
             typeInto(w.Faltanlage, QStringLiteral("8"));
             focusByUser(w.Bemerkung);
         }},
        {"beam seat",
         [](ConfiguratorFixture &, Aufmass_Kova_1 &w) {
             // 777839 offers the beam seats, 763531 chosen.
             QVERIFY(chooseItem(w.Combo1, QStringLiteral("777839")));
             pickFirstOffered(w);
             QVERIFY(w.Option1->value());
             click(w.Option2);
             QVERIFY(w.Option2->value());
         }},
        {"depth", [](ConfiguratorFixture &, Aufmass_Kova_1 &w) { typeInto(w.Tiefe, QStringLiteral("3200")); }},
        {"width", [](ConfiguratorFixture &, Aufmass_Kova_1 &w) { typeInto(w.Breite, QStringLiteral("5200")); }},
        // The inputs that must all be filled, each emptied alone.
        {"width deleted", [](ConfiguratorFixture &, Aufmass_Kova_1 &w) { typeInto(w.Breite, QString()); }},
        {"depth deleted", [](ConfiguratorFixture &, Aufmass_Kova_1 &w) { typeInto(w.Tiefe, QString()); }},
        {"H2 deleted", [](ConfiguratorFixture &, Aufmass_Kova_1 &w) { typeInto(w.H2, QString()); }},
        {"H1 deleted", [](ConfiguratorFixture &, Aufmass_Kova_1 &w) { typeInto(w.H1, QString()); }},
        {"field width deleted",
         [](ConfiguratorFixture &, Aufmass_Kova_1 &w) {
             // Typed by the user only with equal panes off.
             click(w.Feldteilung);
             pickFirstOffered(w);
             typeInto(w.Feldbreite, QString());
         }},
        {"stored records browsed",
         [](ConfiguratorFixture &f, Aufmass_Kova_1 &w) {
             // Browsing refills the gutter and column lists: nothing chosen.
             typeInto(w.Bauherr, QStringLiteral("Meier"));
             f.choose(QStringLiteral("laden"));
             QVERIFY(w.Data1->isVisible());
         }},
        {"pane height by a new project",
         [](ConfiguratorFixture &f, Aufmass_Kova_1 &w) {
             w.Bauherr->setText(QStringLiteral("Meier"));
             f.choose(QStringLiteral("neu1"));
             QCOMPARE(w.Combo6->text(), QString());
         }},
    };
    return table;
}

} // namespace

class TestRafterListFollowsInputs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { pinGermanLocale(); }
    void init() { kova::clearLastUntrappedError(); }

    // Start-up: no rafter chosen, nothing to show on the rafter gauges.
    void nothingShownBeforeAChoice()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        verifyNothingShownForARafter(w);
        QVERIFY(typeRoof(w));
        QVERIFY(w.Combo7->listCount() > 0);
        verifyNothingShownForARafter(w);
    }

    // After a rafter is chosen, each change leaves either the list of the
    // statics for the inputs on screen, or none; no rafter stays chosen and
    // its results go. With the missing inputs chosen again, the list is again
    // exactly that of the statics.
    void changeAfterARafterChoice_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("listed");
        QTest::addColumn<QString>("emptied");
        // The changes after which the statics run anew.
        const QStringList rerun = {"steel substructure ticked", "steel substructure ticked and unticked",
                                   "cantilever total depth changed", "site altitude given", "wind zone",
                                   "glass elements", "wall connection on the left", "folding wall ticked"};
        // The input that each other change leaves empty.
        const std::map<QString, QString> emptied = {
            {"width deleted", "Breite"},
            {"depth deleted", "Tiefe"},
            {"H2 deleted", "H2"},
            {"H1 deleted", "H1"},
            {"field width deleted", "Feldbreite"},
            {"cantilever ticked", "Combo1"},
            {"series Dorva", "Combo1"},
            {"series fenlo", "Combo1"},
            {"series Eltrun", "Combo1"},
            {"stored records browsed", "Combo1"},
            {"pane height", "Combo2"},
            {"drift on the gable side", "Combo2"},
            {"drift on the eaves side", "Combo2"},
            {"drift with a balcony", "Combo2"},
            {"drift options cleared", "Combo2"},
            {"equal panes off", "Combo2"},
            {"number of fields changed", "Combo2"},
            {"folding wall glass typed", "Combo2"},
            {"beam seat", "Combo2"},
            {"width", "Combo2"},
            {"without snow load", "Combo3"},
            {"depth", "Combo3"},
            {"snow zone 2 NDTL", "Combo5"},
            {"snow zone 2a", "Combo5"},
            {"site altitude cancelled", "Combo5"},
            {"site altitude invalid, then cancelled", "Combo5"},
            {"pane height by a new project", "Combo6"},
            {"number of fields deleted", "Anzahlfelder"},
            {"cantilever total depth deleted", "Tiefegesamt"},
        };
        for (const auto &[name, change] : changes()) {
            QVERIFY2(rerun.contains(name) != emptied.contains(name), qPrintable(name));
            QTest::newRow(qPrintable(name)) << name << rerun.contains(name)
                                            << (emptied.contains(name) ? emptied.at(name) : QString());
        }
    }
    void changeAfterARafterChoice()
    {
        QFETCH(QString, change);
        QFETCH(bool, listed);
        QFETCH(QString, emptied);
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        QVERIFY(typeRoof(w));
        // The first choice rebuilds the glazing list: picked twice.
        QVERIFY(pickRafter(w, chosenRafter));
        QVERIFY(pickRafter(w, chosenRafter));
        QCOMPARE(w.Combo7->text(), chosenRafter);
        QVERIFY(w.Gauge3->property("computed").toBool());
        QVERIFY(w.Label60->isVisibleTo(&w));
        // The rafter choice checked the column the gutter preset.
        QCOMPARE(w.ComboStuetze->text(), QStringLiteral("Alurohr 100/100/4"));
        QVERIFY(w.Gauge4->property("computed").toBool());
        QVERIFY(w.Werte.Stuetzenspannung2 > 0);

        changes().at(change)(f, w);
        if (QTest::currentTestFailed())
            return;
        if (!emptied.isEmpty()) {
            const QWidget *input = f.find<QWidget>(emptied);
            QVERIFY(input);
            QCOMPARE(input->property("currentText").isValid() ? input->property("currentText").toString()
                                                                : input->property("text").toString(),
                     QString());
        }
        QCOMPARE(w.Combo7->items(), raftersForTheRoofOnScreen(w));
        QCOMPARE(w.Combo7->listCount() > 0, listed);
        verifyNothingShownForARafter(w);

        completeAgain(w);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(w.Combo7->items(), raftersForTheRoofOnScreen(w));
        QVERIFY(w.Combo7->listCount() > 0);
        verifyNothingShownForARafter(w);
        QCOMPARE(kova::lastUntrappedError(), QString());
    }

    // A new user: depth 3500 on 749545 with the steel substructure, 10 mm
    // glass, rafter 749817. Without the steel substructure the rafter needs
    // 194,65 cm4, more than 749817 offers: it is no longer listed, as in a
    // window where the same roof is typed afresh.
    void steelSubstructureUntickedAfterAChoice()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        QVERIFY(typeRoof(w));
        click(w.Stahlunterkonstruktion);
        typeInto(w.Tiefe, QStringLiteral("3500"));
        completeAgain(w);
        QVERIFY(pickRafter(w, chosenRafter));
        QVERIFY(pickRafter(w, chosenRafter));
        QCOMPARE(w.Combo7->text(), chosenRafter);
        QCOMPARE(w.Gauge3->property("maximum").toDouble(), 146.0);
        QVERIFY(w.Gauge3->property("value").toDouble() < 30);

        f.dialogs->clearCalls();
        click(w.Stahlunterkonstruktion);
        QCOMPARE(w.Stahlunterkonstruktion->value(), 0);
        QCOMPARE(kova::formatFixed(w.Werte.IerfMax), QStringLiteral("194,65"));
        QVERIFY(!w.Combo7->items().contains(chosenRafter));
        QVERIFY(w.Combo7->listCount() > 0);
        verifyNothingShownForARafter(w);
        QVERIFY(f.dialogs->calls.isEmpty());

        // The same roof typed into a fresh window, with the field width that
        // the rafter choice wrote and the self weight of the rafter chosen
        // last carried over: the same list.
        ConfiguratorFixture fresh;
        fresh.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &v = fresh.start(true);
        v.Werte.GewichtTraeger = w.Werte.GewichtTraeger;
        QVERIFY(typeRoof(v));
        typeInto(v.Tiefe, QStringLiteral("3500"));
        v.Feldbreite->setText(w.Feldbreite->text());
        completeAgain(v);
        QCOMPARE(v.Werte.IerfMax, w.Werte.IerfMax);
        QCOMPARE(w.Combo7->items(), v.Combo7->items());
    }
};

QTEST_MAIN(TestRafterListFollowsInputs)
#include "tst_rafter_list_follows_inputs.moc"
