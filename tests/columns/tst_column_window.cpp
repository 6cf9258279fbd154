// The column checks in the real window: the column choice with `Label57`,
// `Gauge4` and its boxes, the column-head rule and options, the support
// spacing (cap, Enter, only-lower rule), the side supports, the foot-bracket
// value, and columns picked on awkward projects.
#include <QtTest>
#include <cmath>

#include "common/events.h"
#include "configurator/columns/foot_bracket.h"
#include "geometry_loads/gutter_scenario.h"
#include "support/configurator_fixture.h"

using namespace scenario;

namespace {

const QColor green(0, 255, 0);
const QColor yellow(255, 255, 0);
const QColor red(255, 0, 0);

const QString meldung27 = QString::fromUtf8("Läßt sich nicht mit gewählter Stütze verwirklichen!");
const QString onlyLower = QString::fromUtf8("Die Stützweite darf nur verringert werden");
const QString overstressed = QString::fromUtf8(
    "Achtung! Spannungsüberschreitung. Bitte verringern Sie die Stützweite oder wählen Sie ein stärkeres Profil!");
const QString staticCheckOnly =
    QString::fromUtf8("Achtung! Diese Kombination steht nur zur statischen Prüfung zur Verfügung!");

// Puts a rafter text into the rafter list as chosen, without running the
// rafter choice: the column-head rule reads only the text.
void setRafter(Aufmass_Kova_1 &w, const QString &rafter)
{
    w.Combo7->onClick = {};
    w.Combo7->fill({rafter});
    w.Combo7->select(rafter);
}

// The rafter whose choice left the loads of a project: a text of no height
// group, so that the column heads stay as each case sets them.
const QString loadsRafter = QStringLiteral("749999");

// A project typed as the user does (5000 x 3000, H2 3000, H1 2500, 4
// fields, so a field width of 1270), a spacing of 2000, and the loads a
// rafter choice leaves: rafter weight 0.05 kN/m, 10 mm glass, snow
// 0.75 kN/m², wind 0.2 kN/m²; that rafter stays chosen.
Aufmass_Kova_1 &startProject(ConfiguratorFixture &f, bool inHouse = false)
{
    f.folder.touch({QStringLiteral("DEU.txt")});
    if (inHouse)
        f.folder.touch({QStringLiteral("EIGEN.txt")});
    Aufmass_Kova_1 &w = f.start(true);
    typeInto(w.Breite, QStringLiteral("5000"));
    typeInto(w.Tiefe, QStringLiteral("3000"));
    typeInto(w.H2, QStringLiteral("3000"));
    typeInto(w.H1, QStringLiteral("2500"));
    typeInto(w.Anzahlfelder, QStringLiteral("4"));
    w.Stuetzweite->setText(QStringLiteral("2000"));
    w.Werte.GewichtTraeger = 0.05f;
    w.Werte.Glasstaerke = 10;
    w.Werte.SchneelastMittel = 0.75f;
    w.Werte.Winddruck = 0.2f;
    setRafter(w, loadsRafter);
    return w;
}

QString boxes(const ScriptedDialogs &d)
{
    QStringList out;
    for (const DialogCall &c : d.messages())
        out << QStringLiteral("%1|%2|%3").arg(c.text, c.shownTitle()).arg(int(c.icon));
    return out.join(QStringLiteral(" / "));
}

QString box(const QString &text, const QString &title, kova::Icon icon)
{
    return QStringLiteral("%1|%2|%3").arg(text, title).arg(int(icon));
}

bool visible(QWidget *w) { return !w->isHidden(); }

void pressEnter(kova::TextBox *box)
{
    focusByUser(box);
    QTest::keyClick(box, Qt::Key_Return);
}

} // namespace

class TestColumnWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { pinGermanLocale(); }
    void init() { kova::clearLastUntrappedError(); }

    // Picking a column runs its check and shows it: caption, gauge scale,
    // value and colour, the limit mark of its material, and a box when the
    // column does not hold.
    void columnChoiceShowsItsCheck_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<float>("snow");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("value");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<int>("mark");
        QTest::addColumn<float>("width");
        QTest::addColumn<QString>("boxes");

        QTest::newRow("Alurohr 100/100/4") << "Alurohr 100/100/4" << 0.75f << "Alu-Stütze 100/100/4" << 20.0
                                           << double(1.75714886f) << green << 7815 << 100.0f << "";
        QTest::newRow("Stahlrohr 60/60/4") << "Stahlrohr 60/60/4" << 0.75f << "Stütze 60/60/4" << 20.0
                                           << double(5.03935528f) << green << 8800 << 60.0f << "";
        QTest::newRow("Alurohr 60/60/4 under 3 kN/m² of snow")
            << "Alurohr 60/60/4" << 3.0f << "Alu-Stütze 60/60/4" << 20.0 << double(15.7738018f) << red << 7815
            << 60.0f << box(meldung27, QString(), kova::Icon::Critical);
        QTest::newRow("Stahlrohr 60/60/4 S355 under 3 kN/m² of snow")
            << "Stahlrohr 60/60/4 S355" << 3.0f << "Stütze 60/60/4 S355" << 30.0 << double(12.5571566f) << green
            << 8800 << 60.0f << "";
        QTest::newRow("Stahlrohr 60/60/3 für Alust.") << QString::fromUtf8("Stahlrohr 60/60/3 für Alust.") << 0.75f
                                                      << "Stütze 60/60/4" << 20.0 << double(5.03935528f) << green
                                                      << 8800 << 70.0f << "";
    }
    void columnChoiceShowsItsCheck()
    {
        QFETCH(QString, column);
        QFETCH(float, snow);
        ConfiguratorFixture f;
        Aufmass_Kova_1 &w = startProject(f);
        QCOMPARE(w.Feldbreite->text(), QStringLiteral("1270"));
        w.Werte.SchneelastMittel = snow;
        f.dialogs->clearCalls();

        QVERIFY(chooseItem(w.ComboStuetze, column));

        QTEST(w.Label57->text(), "caption");
        QTEST(w.Gauge4->property("maximum").toDouble(), "maximum");
        QTEST(w.Gauge4->property("value").toDouble(), "value");
        QTEST(w.Gauge4->property("color").value<QColor>(), "colour");
        QTEST(w.limitMarkTwips(), "mark");
        QTEST(w.Werte.Stuetzenbreite, "width");
        QTEST(boxes(*f.dialogs), "boxes");
        QVERIFY(w.Werte.Stuetzenspannung2 > 0);
        QCOMPARE(kova::lastUntrappedError(), QString());
    }

    // With no column type in the box, the result of the column checked
    // before belongs to no column: the dispatch leaves its stresses 0, the
    // gauge and the caption empty and no limit mark; the next column is
    // checked again.
    void noColumnShowsNoResult()
    {
        ConfiguratorFixture f;
        Aufmass_Kova_1 &w = startProject(f);
        QVERIFY(chooseItem(w.ComboStuetze, QStringLiteral("Alurohr 60/60/4")));
        QVERIFY(w.Gauge4->property("computed").toBool());
        QVERIFY(w.Werte.Stuetzenspannung2 > 0);
        w.ComboStuetze->setListIndex(-1);
        f.dialogs->clearCalls();

        w.mitseitstutzen->setValue(1); // runs the dispatch

        QVERIFY(f.dialogs->messages().isEmpty());
        QCOMPARE(w.Gauge4->property("computed").toBool(), false);
        QCOMPARE(w.Gauge4->value(), 0.0);
        QCOMPARE(w.Label57->text(), QString());
        QVERIFY(!w.Line5->isVisibleTo(&w));
        QCOMPARE(w.Werte.Stuetzenspannung1, 0.0f);
        QCOMPARE(w.Werte.Stuetzenspannung2, 0.0f);
        QCOMPARE(w.Werte.Stuetzenmoment, 0.0f);
        QCOMPARE(w.Werte.Stuetzenbreite, 60.0f);

        QVERIFY(chooseItem(w.ComboStuetze, QStringLiteral("Alurohr 80/80/4")));
        QVERIFY(w.Gauge4->property("computed").toBool());
        QCOMPARE(w.Label57->text(), QString::fromUtf8("Alu-Stütze 80/80/4"));
        QVERIFY(w.Line5->isVisibleTo(&w));
        QVERIFY(w.Werte.Stuetzenspannung2 > 0);
    }

    // The columns offered for the static check only show their check first,
    // then the warning.
    void staticCheckOnlyColumnsWarnAfterTheirCheck()
    {
        ConfiguratorFixture f;
        Aufmass_Kova_1 &w = startProject(f, true);
        w.Werte.SchneelastMittel = 40; // too much even for the reinforced tube
        f.dialogs->clearCalls();
        QVERIFY(chooseItem(w.ComboStuetze, QStringLiteral("Alurohr 100/100/4 mV5")));
        QCOMPARE(boxes(*f.dialogs), box(meldung27, QString(), kova::Icon::Critical) + QStringLiteral(" / ")
                                        + box(staticCheckOnly, QStringLiteral("Tervalind Version"),
                                              kova::Icon::Warning));
        QCOMPARE(w.Label57->text(), QStringLiteral("Alu-Stütze 100/100/4 mV5"));

        f.dialogs->clearCalls();
        w.Werte.SchneelastMittel = 0.75f;
        QVERIFY(chooseItem(w.ComboStuetze, QStringLiteral("Alurohr 100/100/4 mV3")));
        QCOMPARE(boxes(*f.dialogs),
                 box(staticCheckOnly, QStringLiteral("Tervalind Version"), kova::Icon::Warning));
    }

    // The column heads by rafter group and column: hidden, fixed to
    // "777505", or free with "777525" preset; no rafter chosen leaves them.
    void columnHeadRule_data()
    {
        QTest::addColumn<QString>("rafter");
        QTest::addColumn<QString>("column");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("head777505");
        QTest::addColumn<bool>("head777525");
        QTest::addColumn<bool>("enabled");

        const QString plain = QString::fromUtf8("isolierte Stütze");
        const QString mV3 = QString::fromUtf8("isolierte Stütze mV3");
        QTest::newRow("no rafter yet") << "" << mV3 << false << false << false << true;
        QTest::newRow("group A, insulated") << "777861" << plain << true << true << false << false;
        QTest::newRow("group B, plain insulated") << "749816" << plain << false << false << false << true;
        QTest::newRow("group B, insulated mV3") << "749816" << mV3 << true << true << false << false;
        QTest::newRow("group C, insulated") << "749818" << plain << true << true << false << false;
        QTest::newRow("group C, aluminium tube") << "749818" << "Alurohr 60/60/4" << false << false << false << true;
        QTest::newRow("group D, any column") << "780817" << "Stahlrohr 60/60/4" << true << false << true << true;
        QTest::newRow("group E, insulated mV4") << "777830 m.V. 100 x 50 x 3" << QString::fromUtf8("isolierte Stütze mV4")
                                                << true << true << false << false;
        QTest::newRow("rafter of no group") << "749999" << mV3 << false << false << false << true;
    }
    void columnHeadRule()
    {
        QFETCH(QString, rafter);
        QFETCH(QString, column);
        ConfiguratorFixture f;
        Aufmass_Kova_1 &w = startProject(f);
        if (rafter.isEmpty())
            w.Combo7->clear();
        else
            setRafter(w, rafter);
        QVERIFY(chooseItem(w.ComboStuetze, column));
        QTEST(visible(w.Frame2), "shown");
        QTEST(visible(w.Option5), "shown");
        QTEST(visible(w.Option6), "shown");
        QTEST(w.Option5->value(), "head777505");
        QTEST(w.Option6->value(), "head777525");
        QTEST(w.Option5->isEnabled(), "enabled");
        QTEST(w.Option6->isEnabled(), "enabled");
    }

    // The beam seat and the column head are two choices: picking a head,
    // by the rule or by the user, keeps the beam seat.
    void columnHeadKeepsTheBeamSeat()
    {
        ConfiguratorFixture f;
        Aufmass_Kova_1 &w = startProject(f);
        w.Option2->setValue(true);
        setRafter(w, QStringLiteral("780817"));
        QVERIFY(chooseItem(w.ComboStuetze, QString::fromUtf8("isolierte Stütze mV4")));
        QVERIFY(w.Option6->value());
        QVERIFY(w.Option2->value());
        click(w.Option5);
        QVERIFY(w.Option5->value());
        QVERIFY(!w.Option6->value());
        QVERIFY(w.Option2->value());
        w.Option1->setValue(true);
        QVERIFY(w.Option1->value());
        QVERIFY(!w.Option2->value());
        QVERIFY(w.Option5->value());
    }

    // A new head reruns the reinforced insulated columns with its depth; the
    // plain one keeps its size until its next check.
    void columnHeadRerunsReinforcedInsulatedColumns_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<float>("depthAfterClick");
        QTest::newRow("mV3") << QString::fromUtf8("isolierte Stütze mV3") << 100.0f;
        QTest::newRow("mV4") << QString::fromUtf8("isolierte Stütze mV4") << 100.0f;
        QTest::newRow("plain") << QString::fromUtf8("isolierte Stütze") << 110.0f;
    }
    void columnHeadRerunsReinforcedInsulatedColumns()
    {
        QFETCH(QString, column);
        QFETCH(float, depthAfterClick);
        ConfiguratorFixture f;
        Aufmass_Kova_1 &w = startProject(f);
        w.Option6->setValue(true);
        setRafter(w, QStringLiteral("780817"));
        QVERIFY(chooseItem(w.ComboStuetze, column));
        QCOMPARE(w.Werte.Stuetzentiefe, 110.0f);
        QCOMPARE(w.Werte.Stuetzenbreite, 75.0f);
        click(w.Option5);
        QCOMPARE(w.Werte.Stuetzentiefe, depthAfterClick);
    }

    // The plain insulated column picked with "777525" selected on a rafter
    // of group A: the head is fixed to "777505", and the column is checked
    // with the head the window shows, 100 mm deep, not with the 110 mm of
    // the head before.
    void plainInsulatedColumnIsCheckedWithTheFixedHead()
    {
        ConfiguratorFixture f;
        Aufmass_Kova_1 &w = startProject(f);
        w.Option6->setValue(true);
        setRafter(w, QStringLiteral("777823"));
        QVERIFY(chooseItem(w.ComboStuetze, QString::fromUtf8("isolierte Stütze")));
        QVERIFY(w.Option5->value());
        QCOMPARE(w.Werte.Stuetzentiefe, 100.0f);
        QCOMPARE(w.Label57->text(), QString::fromUtf8("Isolierte-Alu-Stütze"));
    }

    // The spacing never exceeds the width: typing 5006 becomes 5000 at the
    // fourth digit; a written spacing is capped the same way.
    void spacingIsCappedAtTheWidth()
    {
        ConfiguratorFixture f;
        Aufmass_Kova_1 &w = startProject(f);
        typeInto(w.Stuetzweite, QStringLiteral("500"));
        QCOMPARE(w.Stuetzweite->text(), QStringLiteral("500"));
        QTest::keyClick(w.Stuetzweite, Qt::Key_6);
        QCOMPARE(w.Stuetzweite->text(), QStringLiteral("5000"));
        typeInto(w.Stuetzweite, QStringLiteral("5000"));
        QCOMPARE(w.Stuetzweite->text(), QStringLiteral("5000"));
        w.Stuetzweite->setText(QStringLiteral("7300"));
        QCOMPARE(w.Stuetzweite->text(), QStringLiteral("5000"));
        // A stored spacing beyond any number stays as it is, without an error.
        kova::clearLastUntrappedError();
        const QString beyond(400, u'9');
        w.Stuetzweite->setText(beyond);
        QCOMPARE(w.Stuetzweite->text(), beyond);
        QCOMPARE(kova::lastUntrappedError(), QString());
    }

    // Enter in the spacing shows the gutter stress q · s² / 8000 / W for it
    // and rechecks the column with it. q = 1.375 kN/m and W = 7.8125 cm³
    // give exactly 88 N/mm² at 2000 mm.
    void enterShowsTheGutterStress_data()
    {
        QTest::addColumn<QString>("spacing");
        QTest::addColumn<double>("value");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("warned");

        QTest::newRow("88 N/mm²: yellow, no box") << "2000" << 88.0 << yellow << false;
        QTest::newRow("above 88: red and the box") << "2001" << 1.375 * 2001 * 2001 / 8000 / 7.8125 << red << true;
        QTest::newRow("above 79.2: yellow") << "1900" << 1.375 * 1900 * 1900 / 8000 / 7.8125 << yellow << false;
        QTest::newRow("79.2 and below: green") << "1800" << 1.375 * 1800 * 1800 / 8000 / 7.8125 << green << false;
        QTest::newRow("beyond the scale: 149") << "3700" << 149.0 << red << true;
        QTest::newRow("empty: 0") << "" << 0.0 << green << false;
    }
    void enterShowsTheGutterStress()
    {
        QFETCH(QString, spacing);
        QFETCH(double, value);
        QFETCH(QColor, colour);
        QFETCH(bool, warned);
        ConfiguratorFixture f;
        Aufmass_Kova_1 &w = startProject(f);
        QVERIFY(chooseItem(w.ComboStuetze, QStringLiteral("Alurohr 100/100/4")));
        const float loadAt2000 = w.Werte.Stuetzenlast;
        w.Werte.LastRinne = 1.375f;
        w.Werte.WxRinne = 7.8125f;
        w.Stuetzweitewert = 4000;
        f.dialogs->clearCalls();

        typeInto(w.Stuetzweite, spacing);
        pressEnter(w.Stuetzweite);

        QCOMPARE(w.Stuetzweite->text(), spacing); // Enter types nothing
        QCOMPARE(w.Gauge2->maximum(), 150.0);
        QCOMPARE(float(w.Gauge2->value()), float(value));
        QCOMPARE(w.Gauge2->color(), colour);
        QCOMPARE(boxes(*f.dialogs),
                 warned ? box(overstressed, QStringLiteral("Rinnenprofil"), kova::Icon::Warning) : QString());
        // The column was checked again with the spacing in the box.
        if (spacing == QLatin1String("2000"))
            QCOMPARE(w.Werte.Stuetzenlast, loadAt2000);
        else
            QVERIFY(w.Werte.Stuetzenlast != loadAt2000);
        if (spacing.isEmpty())
            QCOMPARE(w.Werte.Stuetzenlast, 0.0f);
    }

    // The spacing may only be lowered below the one the rafter choice set.
    // A raised one is written back before the gauge shows the spacing kept.
    void spacingMayOnlyBeLowered()
    {
        ConfiguratorFixture f;
        Aufmass_Kova_1 &w = startProject(f);
        w.Werte.LastRinne = 1.375f;
        w.Werte.WxRinne = 7.8125f;
        w.Stuetzweitewert = 2000;
        f.dialogs->clearCalls();

        typeInto(w.Stuetzweite, QStringLiteral("2000"));
        pressEnter(w.Stuetzweite);
        QVERIFY(f.dialogs->messages().isEmpty());

        typeInto(w.Stuetzweite, QStringLiteral("2400"));
        pressEnter(w.Stuetzweite);
        // 2400 mm would overstress the gutter; 2000 mm is what stays.
        QCOMPARE(boxes(*f.dialogs), box(onlyLower, QStringLiteral("Rinnenprofil"), kova::Icon::Warning));
        QCOMPARE(w.Stuetzweite->text(), QStringLiteral("2000"));
        QCOMPARE(focusedName(w.window()), QString::fromUtf8("Stützweite"));
        QCOMPARE(w.Gauge2->value(), 88.0);
        QCOMPARE(w.Gauge2->color(), yellow);

        // A spacing set with a decimal is written back as the window shows it.
        w.Stuetzweitewert = 1999.5f;
        f.dialogs->clearCalls();
        typeInto(w.Stuetzweite, QStringLiteral("2000"));
        pressEnter(w.Stuetzweite);
        QCOMPARE(f.dialogs->messages().size(), 1);
        QCOMPARE(w.Stuetzweite->text(), QStringLiteral("1999,5"));
    }

    // Before a rafter is chosen the gutter has no section: Enter ends
    // quietly and changes nothing.
    void enterBeforeARafterChangesNothing()
    {
        ConfiguratorFixture f;
        Aufmass_Kova_1 &w = startProject(f);
        w.Combo7->clear();
        QVERIFY(chooseItem(w.ComboStuetze, QStringLiteral("Alurohr 100/100/4")));
        const double gauge2 = w.Gauge2->value();
        f.dialogs->clearCalls();

        typeInto(w.Stuetzweite, QStringLiteral("3000"));
        pressEnter(w.Stuetzweite);

        QCOMPARE(w.Stuetzweite->text(), QStringLiteral("3000"));
        QCOMPARE(w.Gauge2->value(), gauge2);
        QCOMPARE(w.Gauge2->property("computed").toBool(), false);
        QVERIFY(f.dialogs->messages().isEmpty());
        QCOMPARE(kova::lastUntrappedError(), QString());
    }

    // The rafter list emptied after a choice (as every change of a statics
    // input does): the gutter loads of that choice are still kept, but they
    // belong to no rafter on screen. Enter keeps the gutter gauge "not
    // computed", checks no column with those loads and leaves the spacing.
    void enterAfterTheRafterListWasEmptiedChangesNothing()
    {
        ConfiguratorFixture f;
        Aufmass_Kova_1 &w = startProject(f);
        QVERIFY(chooseItem(w.ComboStuetze, QStringLiteral("Alurohr 100/100/4")));
        QVERIFY(w.Werte.Stuetzenlast > 0);
        w.Werte.LastRinne = 1.375f;
        w.Werte.WxRinne = 7.8125f;
        w.Stuetzweitewert = 1000;
        w.emptyRafterList();
        f.dialogs->clearCalls();

        typeInto(w.Stuetzweite, QStringLiteral("3000"));
        pressEnter(w.Stuetzweite);

        QCOMPARE(w.Stuetzweite->text(), QStringLiteral("3000"));
        for (const kova::Gauge *gauge : {w.Gauge1, w.Gauge2, w.Gauge3, w.Gauge4})
            QVERIFY2(!gauge->property("computed").toBool(), qPrintable(gauge->objectName()));
        QCOMPARE(w.Werte.Stuetzenlast, 0.0f);
        QCOMPARE(w.Werte.Stuetzenspannung1, 0.0f);
        QCOMPARE(w.Werte.Stuetzenspannung2, 0.0f);
        QVERIFY(f.dialogs->messages().isEmpty());
        QCOMPARE(kova::lastUntrappedError(), QString());
    }

    // Without a chosen rafter no column is checked with loads: a column that
    // would fail (60/60/4 under 3 kN/m² of snow) shows no box, the gauge
    // stays "not computed", the caption names the column in the box.
    void columnWithoutARafterIsNotComputed_data()
    {
        QTest::addColumn<bool>("chosenBefore");
        QTest::newRow("no rafter yet") << false;
        QTest::newRow("rafter list emptied") << true;
    }
    void columnWithoutARafterIsNotComputed()
    {
        QFETCH(bool, chosenBefore);
        ConfiguratorFixture f;
        Aufmass_Kova_1 &w = startProject(f);
        w.Werte.SchneelastMittel = 3;
        if (chosenBefore) {
            QVERIFY(chooseItem(w.ComboStuetze, QStringLiteral("Alurohr 100/100/4")));
            QVERIFY(w.Gauge4->property("computed").toBool());
            w.emptyRafterList();
        } else {
            w.Combo7->clear();
        }
        f.dialogs->clearCalls();

        QVERIFY(chooseItem(w.ComboStuetze, QStringLiteral("Alurohr 60/60/4")));

        QVERIFY(f.dialogs->messages().isEmpty());
        QCOMPARE(w.Gauge4->property("computed").toBool(), false);
        QCOMPARE(w.Gauge4->property("value").toDouble(), 0.0);
        QVERIFY(!w.Gauge4->property("color").value<QColor>().isValid());
        QCOMPARE(w.Werte.Stuetzenspannung1, 0.0f);
        QCOMPARE(w.Werte.Stuetzenspannung2, 0.0f);
        QCOMPARE(w.Label57->text(), QString::fromUtf8("Alu-Stütze 60/60/4"));
        QCOMPARE(w.ComboStuetze->text(), QStringLiteral("Alurohr 60/60/4"));

        // Chosen again, the rafter's loads count: the column fails with its box.
        setRafter(w, loadsRafter);
        QVERIFY(chooseItem(w.ComboStuetze, QStringLiteral("Alurohr 60/60/4")));
        QCOMPARE(boxes(*f.dialogs), box(meldung27, QString(), kova::Icon::Critical));
        QCOMPARE(w.Gauge4->property("color").value<QColor>(), red);
    }

    // Side supports write half the depth and recheck the column with it.
    void sideSupports_data()
    {
        QTest::addColumn<QString>("depth");
        QTest::addColumn<int>("ticked");
        QTest::addColumn<QString>("distance");
        QTest::addColumn<float>("loadDepth");
        QTest::newRow("3000, ticked") << "3000" << 1 << "1500" << 1500.0f;
        QTest::newRow("3001, ticked") << "3001" << 1 << "1500,5" << 1500.0f;
        QTest::newRow("3000, unticked") << "3000" << 0 << "" << 3000.0f;
        // No depth gives no distance and a column check that cannot compute.
        QTest::newRow("no depth, ticked") << "" << 1 << "" << 0.0f;
    }
    void sideSupports()
    {
        QFETCH(QString, depth);
        QFETCH(int, ticked);
        ConfiguratorFixture f;
        Aufmass_Kova_1 &w = startProject(f);
        QVERIFY(chooseItem(w.ComboStuetze, QStringLiteral("Alurohr 80/80/4")));
        typeInto(w.Tiefe, depth);
        // The new depth emptied the rafter list; the rafter is chosen again.
        setRafter(w, loadsRafter);
        kova::clearLastUntrappedError();
        w.seitlichestuetzen->setText(QStringLiteral("stale"));
        w.mitseitstutzen->setValue(1 - ticked);
        w.mitseitstutzen->setValue(ticked);
        QTEST(w.seitlichestuetzen->text(), "distance");
        QTEST(w.Lasttiefe, "loadDepth");
        QCOMPARE(kova::lastUntrappedError(), QString());
    }

    // The foot-bracket value: snow plus glazing plus 0.14 kN/m², times the
    // foot-bracket factor, over 4. The factor is 0, so the value stays 0; an
    // empty snow load is a run-time error that leaves the value.
    void footBracketValue()
    {
        QCOMPARE(kova::columns::footBracketValue(0.75f, 12, 4), 1.19f);
        ConfiguratorFixture f;
        Aufmass_Kova_1 &w = startProject(f);
        w.Werte.Glasstaerke = 12;
        w.Fusskonsolenwert = 7;
        w.Schneelast->setText(QStringLiteral("0,75"));
        w.Stuetzenkorvel();
        QCOMPARE(w.Fusskonsolenwert, 0.0f);
        w.Fusskonsolenwert = 7;
        w.Schneelast->clear();
        QVERIFY_THROWS_EXCEPTION(kova::RuntimeError, w.Stuetzenkorvel());
        QCOMPARE(w.Fusskonsolenwert, 7.0f);
    }

    // Any column picked on any project never ends the program, nor does
    // Enter in the spacing afterwards.
    void anyColumnOnAnyProject_data()
    {
        QTest::addColumn<QString>("project");
        QTest::newRow("nothing typed") << "empty";
        QTest::newRow("zero field width") << "zero field width";
        QTest::newRow("huge heights") << "huge heights";
        QTest::newRow("side supports, no depth") << "side supports";
        QTest::newRow("Eltrun gutter") << "Eltrun";
        QTest::newRow("after a rafter choice") << "rafter";
    }
    void anyColumnOnAnyProject()
    {
        QFETCH(QString, project);
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt"), QStringLiteral("EIGEN.txt")});
        Aufmass_Kova_1 &w = project == QLatin1String("empty") ? f.start(true) : startProject(f, true);
        if (project == QLatin1String("zero field width"))
            w.Feldbreite->setText(QStringLiteral("0"));
        if (project == QLatin1String("huge heights")) {
            w.H1->setText(QStringLiteral("999999999999"));
            w.H2->setText(QStringLiteral("999999999999"));
        }
        if (project == QLatin1String("side supports")) {
            w.Tiefe->clear();
            w.mitseitstutzen->setValue(1);
        }
        if (project == QLatin1String("Eltrun")) {
            w.Combo1->onClick = {};
            w.Combo1->fill({QStringLiteral("Eltrun")});
            w.Combo1->select(QStringLiteral("Eltrun"));
        }
        if (project == QLatin1String("rafter")) {
            w.Werte.LastRinne = 2;
            w.Werte.WxRinne = 10;
            w.Stuetzweitewert = 2000;
            setRafter(w, QStringLiteral("780817"));
        }
        kova::clearLastUntrappedError();
        const QStringList columns = w.ComboStuetze->items();
        QCOMPARE(columns.size(), 19);
        for (const QString &column : columns) {
            const QString spacing = w.Stuetzweite->text();
            QVERIFY2(chooseItem(w.ComboStuetze, column), qPrintable(column));
            // The Eltrun gutter empties the spacing for the aluminium tubes;
            // every other column keeps it.
            if (project == QLatin1String("Eltrun"))
                QCOMPARE(w.Stuetzweite->text(), column.startsWith(QLatin1String("Alurohr")) ? QString() : spacing);
            typeInto(w.Stuetzweite, QStringLiteral("1500"));
            // A spacing typed is the user's until Enter: the guard leaves it.
            if (project == QLatin1String("Eltrun"))
                QCOMPARE(w.Stuetzweite->text(), QStringLiteral("1500"));
            pressEnter(w.Stuetzweite);
            QVERIFY2(kova::lastUntrappedError().isEmpty(), qPrintable(column + ": " + kova::lastUntrappedError()));
            QCOMPARE(f.programEnds, 0);
            // Every stress reads as a number.
            QVERIFY(std::isfinite(w.Werte.Stuetzenspannung1) && std::isfinite(w.Werte.Stuetzenspannung2));
        }
    }
};

QTEST_MAIN(TestColumnWindow)
#include "tst_column_window.moc"
