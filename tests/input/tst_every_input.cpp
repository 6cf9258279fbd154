// Every control of the main window that holds a value the user can change is
// an input: project 1 is worked out whole (rafter, wall anchor, side beam,
// deflection overview, 3-D view), then one control is changed as the user
// changes it. No rafter list and no result worked out for the values before
// is shown or printed afterwards; only the controls that feed no result keep
// them. A value typed into a text box and not yet committed (no Enter, the
// focus still in the box) shows and prints only results of the values on
// screen, or none. The controls are found from the window, so a control
// added later is walked as well.
#include <QtTest>
#include <algorithm>

#include "common/numbers.h"
#include "common/value_control.h"
#include "configurator/documents/summary_checks.h"
#include "configurator/documents/wireframe_view.h"
#include "configurator/input/input_controls.h"
#include "configurator/rafter_statics/support_spacing.h"
#include "configurator/results/biegung.h"
#include "configurator/results/grafik.h"
#include "configurator/results/utilisation.h"
#include "documents/project_one.h"

using namespace project_one;

namespace {

const QString anchorOk = QStringLiteral("Wandschienenbefestigung ok ");

// The roof of project 1 with the wind zone of the scenarios and its glazing,
// no rafter chosen yet.
bool typeRoofOfProjectOne(Aufmass_Kova_1 &w)
{
    return typeRoofOfProjectOneInWindZone1(w) && chooseItem(w.Combo2, QStringLiteral("12 mm"));
}

// The deflection overview, opened through "Info > Biegung" and left open;
// the main window is the active one again.
Biegung *openDeflectionOverview(ConfiguratorFixture &f)
{
    f.choose(QStringLiteral("BiegungT"));
    QApplication::setActiveWindow(f.window.get());
    return f.window->biegungWindow;
}

QStringList deflectionCaptions(const Biegung &b)
{
    QStringList captions;
    for (const kova::Label *label : {b.Label16, b.Label17, b.Label5, b.Label6, b.Label7, b.Label22, b.Label21,
                                     b.Label12, b.Label13, b.Label14})
        captions << label->caption();
    return captions;
}

bool noCaption(const QStringList &captions)
{
    return std::all_of(captions.begin(), captions.end(), [](const QString &c) { return c.isEmpty(); });
}

QString valueOf(QWidget *control)
{
    if (auto *box = qobject_cast<kova::TextBox *>(control))
        return box->text();
    if (auto *list = qobject_cast<kova::ListBox *>(control))
        return list->text();
    if (auto *check = qobject_cast<kova::CheckBox *>(control))
        return QString::number(check->value());
    if (auto *option = qobject_cast<kova::OptionButton *>(control))
        return QString::number(option->value());
    return QStringLiteral("a value control of an unknown kind");
}

// Another text for a box: a number doubled (1 for 0), any other text with a
// character more.
QString anotherText(const QString &text)
{
    bool number = false;
    const double v = QLocale().toDouble(text, &number);
    if (!number)
        return text + QLatin1Char('1');
    return v == 0 ? QStringLiteral("1") : QLocale().toString(v * 2, 'g', 7);
}

// Changes the control as the user does: types another text, chooses another
// item, clicks. A control the user cannot reach now (hidden or disabled) is
// written as the program writes it, from a record or a handler.
void change(QWidget *control)
{
    const bool reachable = control->isVisible() && control->isEnabled();
    if (auto *box = qobject_cast<kova::TextBox *>(control)) {
        const QString text = anotherText(box->text());
        if (reachable)
            typeInto(box, text);
        else
            box->setText(text);
    } else if (auto *list = qobject_cast<kova::ListBox *>(control)) {
        const QStringList items = list->items();
        const auto other = std::find_if(items.begin(), items.end(), [&](const QString &i) { return i != list->text(); });
        if (other == items.end()) {
            list->fill({QStringLiteral("?")});
            list->setListIndex(0);
        } else if (reachable) {
            chooseItem(list, *other);
        } else {
            list->select(*other);
        }
    } else if (auto *check = qobject_cast<kova::CheckBox *>(control)) {
        if (reachable)
            click(check);
        else
            check->setValue(1 - check->value());
    } else if (auto *option = qobject_cast<kova::OptionButton *>(control)) {
        // A selected option button changes when another of its group is
        // chosen; the program unselects it.
        if (reachable && !option->value())
            click(option);
        else
            option->setValue(!option->value());
    }
}

// The controls whose value no computation reads: the customer lines, the
// dates and remarks, the anchor's result, the tooltip, and the boxes that
// the program writes for show, print or record only.
const QSet<QString> &feedingNoResult()
{
    static const QSet<QString> names{
        QStringLiteral("Datum"), QStringLiteral("Bauherr"), QStringLiteral("Stra\u00DFe"), QStringLiteral("Ort"),
        QStringLiteral("Bemerkung"), QStringLiteral("Datum1"), QStringLiteral("Maueranker"),
        QStringLiteral("TxtToolTip"), QStringLiteral("seitlichest\u00FCtzen"), QStringLiteral("Befestigungspunkt"),
        QStringLiteral("tr\u00E4gerl\u00E4ngeau\u00DFen"), QStringLiteral("Feldteilung2"), QStringLiteral("Check2"),
        QStringLiteral("Check3"), QStringLiteral("Combo4"), QStringLiteral("Wandrinne"), QStringLiteral("Rinne"),
        QStringLiteral("Schneelastzone"), QStringLiteral("Geb\u00E4udeh\u00F6he"), QStringLiteral("Windzone")};
    return names;
}

// The text boxes of the main window, found from it as the walk finds its
// value controls.
QList<kova::TextBox *> textBoxesOf(Aufmass_Kova_1 &w)
{
    QList<kova::TextBox *> boxes;
    for (kova::TextBox *box : w.findChildren<kova::TextBox *>()) {
        if (box->window() == &w)
            boxes << box;
    }
    return boxes;
}

// A box the user can type into now.
bool typable(const kova::TextBox *box) { return box->isVisible() && box->isEnabled() && !box->isLocked(); }

// Project 1 with the folding wall of 10 mm glass: ticked, typed, left, and
// glazing and rafter picked again for the loads it gives.
bool typeProjectOneWithFoldingWall(Aufmass_Kova_1 &w)
{
    if (!typeProjectOneInWindZone1(w))
        return false;
    click(w.Check6);
    typeInto(w.Faltanlage, QStringLiteral("10"));
    QTest::keyClick(w.Faltanlage, Qt::Key_Return);
    return chooseGlazingAndRafter(w, project1().rafter) && chooseGlazingAndRafter(w, project1().rafter);
}

// The text typed into a box: a number ten times, or twice where that does
// not fit the typing limit, whole where only that fits (1 for 0); any other
// text with a character more. Ten times the snow load of project 1 (6,8)
// needs a steel substructure at each keystroke.
QString typedText(const kova::TextBox &box)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    bool number = false;
    const double v = locale.toDouble(box.text(), &number);
    if (!number)
        return box.text() + QLatin1Char('1');
    if (v == 0)
        return QStringLiteral("1");
    const auto fits = [&](const QString &text) { return box.typingLimit() == 0 || text.size() <= box.typingLimit(); };
    for (const double factor : {10, 2}) {
        for (const QString &text : {locale.toString(v * factor, 'g', 7), locale.toString(qRound64(v * factor))}) {
            if (fits(text))
                return text;
        }
    }
    return locale.toString(v * 2, 'g', 7); // the box keeps what fits
}

// One result as the window shows or prints it: a gauge (computed or "not
// computed", and its value), a caption, or a printed value ("" where none).
struct Result {
    QString what;
    bool computed = false;
    double value = 0;
    QString text;
};

Result notComputed(const QString &what) { return {what, false, 0, QString()}; }

Result gaugeResult(const QString &what, const kova::Gauge *gauge)
{
    return {what, gauge->isComputed(), gauge->isComputed() ? gauge->value() : 0, QString()};
}

Result gaugeResult(const QString &what, const results::GaugeState &state)
{
    return {what, state.computed, state.computed ? state.value : 0, QString()};
}

Result textResult(const QString &what, const QString &text) { return {what, !text.isEmpty(), 0, text}; }

// The value printed in the summary row headed exactly `heading` ("" when
// the row or its value is not printed).
QString printedValue(const QList<printpdf::Word> &words, const QString &heading)
{
    const QString first = heading.section(u' ', 0, 0);
    for (const printpdf::Word &h : words) {
        if (h.text == first && std::abs(h.xMin - 40) <= tolerance
            && printpdf::lineAt(words, first, 40, h.yMin) == heading)
            return summaryValueAt(words, h.yMin);
    }
    return QString();
}

const QString gutterRow = QStringLiteral("Spannung Rinne");
const QString rafterRow = QStringLiteral("Spannung Tr\u00E4ger");

// Everything the windows show and the summary prints of the rafter, gutter
// and column results, in one order: the main window's four gauges and the
// column caption, the gauge window's gauges and percentages, the summary's
// three stress rows (the column's headed by its type).
QList<Result> shownResults(const Aufmass_Kova_1 &w, const Grafik &g, const QList<printpdf::Word> &summary)
{
    return {gaugeResult(QStringLiteral("Gauge1"), w.Gauge1),
            gaugeResult(QStringLiteral("Gauge2"), w.Gauge2),
            gaugeResult(QStringLiteral("Gauge3"), w.Gauge3),
            gaugeResult(QStringLiteral("Gauge4"), w.Gauge4),
            textResult(QStringLiteral("Label57"), w.Label57->caption()),
            gaugeResult(QStringLiteral("Grafik.Gauge1"), g.Gauge1),
            gaugeResult(QStringLiteral("Grafik.Gauge2"), g.Gauge2),
            gaugeResult(QStringLiteral("Grafik.Gauge3"), g.Gauge3),
            gaugeResult(QStringLiteral("Grafik.Gauge4"), g.Gauge4),
            textResult(QStringLiteral("Grafik.Label5"), g.Label5->caption()),
            textResult(QStringLiteral("Grafik.Label6"), g.Label6->caption()),
            textResult(QStringLiteral("Grafik.Label7"), g.Label7->caption()),
            textResult(QStringLiteral("Grafik.Label8"), g.Label8->caption()),
            textResult(gutterRow, printedValue(summary, gutterRow)),
            textResult(rafterRow, printedValue(summary, rafterRow)),
            textResult(w.ComboStuetze->text(), printedValue(summary, w.ComboStuetze->text()))};
}

// What the computations give for the values on screen, in the order of
// shownResults, worked out afresh and never read from what was shown. The
// typed value stands as the program's write (never pending). With a rafter
// shown, the rafter statics run for the values on screen and that rafter is
// chosen again from the list they give (no rafter result when it is not on
// it); the choice writes the spacing, so the typed value is written back
// over it. The column is checked for what then stands; the gutter stress is
// formed from the spacing on screen as Enter shows it (149 above 149), the
// gauge window's values and the summary's cells from the values of these
// runs. Without a rafter shown, no rafter, gutter or gauge-window result.
// A result left over from a value before differs from these. It leaves the
// window changed: call it last.
QList<Result> referenceResults(Aufmass_Kova_1 &w, kova::TextBox *typedBox)
{
    const QString typed = typedBox->text();
    // The program's write of the same text ends a pending value.
    typedBox->setText(typed);
    const QString rafter = w.Combo7->text();
    if (!rafter.isEmpty()) {
        w.rafterStaticsInputChanged();
        w.Combo7->select(rafter);
        typedBox->setText(typed);
    }
    const bool chosen = !rafter.isEmpty() && w.Combo7->text() == rafter;
    w.Stuetzenpruefung();

    const Modulwerte &v = w.Werte;
    const QString spacing = w.Stuetzweite->text();
    Result gutter = notComputed(QStringLiteral("Gauge2"));
    QString gutterCell, rafterCell;
    results::Utilisation u;
    for (results::GaugeState *state : {&u.rafterStress, &u.gutterStress, &u.rafterInertia, &u.columnStress})
        state->computed = false;
    if (chosen) {
        std::optional<double> s;
        try {
            s = kova::val(spacing);
        } catch (const kova::RuntimeError &) {
        }
        const auto stress = s ? kova::rafter::gutterStressGauge(v.LastRinne, *s, v.WxRinne) : std::nullopt;
        if (stress)
            gutter = {gutter.what, true, std::min(stress->stress, 149.0), QString()};
        if (const auto cell = kova::docs::Rinnenspannung(v.LastRinne, spacing, v.WxRinne))
            gutterCell = cell->text;
        if (const auto cell = kova::docs::Traegerspannung(v.freieTraegerlaenge, v.qTraeger, v.WxTraeger,
                                                          w.Stahlunterkonstruktion->value() == 1))
            rafterCell = cell->text;
        u = w.utilisationOfTheChoice();
    }
    const QString column = w.ComboStuetze->text();
    return {chosen ? gaugeResult(QStringLiteral("Gauge1"), w.Gauge1) : notComputed(QStringLiteral("Gauge1")),
            gutter,
            chosen ? gaugeResult(QStringLiteral("Gauge3"), w.Gauge3) : notComputed(QStringLiteral("Gauge3")),
            gaugeResult(QStringLiteral("Gauge4"), w.Gauge4),
            textResult(QStringLiteral("Label57"), w.Label57->caption()),
            gaugeResult(QStringLiteral("Grafik.Gauge1"), u.rafterStress),
            gaugeResult(QStringLiteral("Grafik.Gauge2"), u.gutterStress),
            gaugeResult(QStringLiteral("Grafik.Gauge3"), u.rafterInertia),
            gaugeResult(QStringLiteral("Grafik.Gauge4"), u.columnStress),
            textResult(QStringLiteral("Grafik.Label5"), u.Label5),
            textResult(QStringLiteral("Grafik.Label6"), u.Label6),
            textResult(QStringLiteral("Grafik.Label7"), u.Label7),
            textResult(QStringLiteral("Grafik.Label8"), u.Label8),
            textResult(gutterRow, gutterCell),
            textResult(rafterRow, rafterCell),
            textResult(column, kova::docs::Stuetzenspannung(column, v.Stuetzenergebnis, v.Stuetzenspannung1,
                                                                   v.Stuetzenspannung2)
                                        .text)};
}

const Result &resultOf(const QList<Result> &results, const QString &what)
{
    return *std::find_if(results.begin(), results.end(), [&](const Result &r) { return r.what == what; });
}

QString describe(const Result &r)
{
    if (!r.computed)
        return QStringLiteral("not computed");
    return r.text.isEmpty() ? QString::number(r.value, 'f', 3) : r.text;
}

} // namespace

class TestEveryInput : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { pinGermanLocale(); }

    void everyInputForgetsTheResultsOfTheValuesBefore_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("feedsAResult");
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start();
        // The window's table of controls that feed no result names these,
        // and only these.
        QSet<QString> tabled;
        for (const NoInput &n : controlsThatFeedNoResult())
            tabled << n.control.toString();
        QCOMPARE(tabled, feedingNoResult());
        for (QWidget *widget : w.findChildren<QWidget *>()) {
            if (!dynamic_cast<kova::ValueControl *>(widget) || widget->window() != &w)
                continue;
            const QString name = widget->objectName();
            QTest::newRow(qPrintable(name)) << name << !feedingNoResult().contains(name);
        }
        for (const QString &name : feedingNoResult())
            QVERIFY2(w.findChild<QWidget *>(name), qPrintable(name));
    }
    void everyInputForgetsTheResultsOfTheValuesBefore()
    {
        QFETCH(QString, name);
        QFETCH(bool, feedsAResult);
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        QVERIFY(typeProjectOneInWindZone1(w));
        QVERIFY(checkWallAnchor(f, "Option1").startsWith(anchorOk));
        const QString anchor = w.Maueranker->text();
        Biegung *overview = openDeflectionOverview(f);
        QVERIFY(overview && overview->isVisible());
        const QStringList deflection = deflectionCaptions(*overview);
        QVERIFY(!noCaption(deflection));
        const QString sideBeam = w.Werte.Seitentraegerartikel;
        QVERIFY(!sideBeam.isEmpty());
        f.choose(QStringLiteral("ansicht3d"));
        QVERIFY(w.Ansicht3DFenster && w.Ansicht3DFenster->isVisible());
        QApplication::setActiveWindow(&w);

        QWidget *control = w.findChild<QWidget *>(name);
        QVERIFY(control);
        const QString before = valueOf(control);
        // A question that comes with the change (a snow-drift height, its
        // balcony depth) is answered, so that the change stands.
        f.dialogs->script(std::optional<QString>(QStringLiteral("5000")));
        f.dialogs->script(std::optional<QString>(QStringLiteral("1500")));
        change(control);
        f.dialogs->dropUnanswered();
        if (name == u"Maueranker")
            QCOMPARE(valueOf(control), before); // the check's result takes no typing
        else
            QVERIFY2(valueOf(control) != before, qPrintable(before));

        const bool viewOpen = w.Ansicht3DFenster && w.Ansicht3DFenster->isVisible();
        const QString anchorRow = summaryRow(printSummary(f, QStringLiteral("nachher.pdf")), QStringLiteral("Belastung"));
        if (feedsAResult) {
            QCOMPARE(w.Maueranker->text(), QString());
            QCOMPARE(w.Werte.Ankerlast, 0.0f);
            QCOMPARE(w.Werte.Wandmaterial, QString());
            QVERIFY(noCaption(deflectionCaptions(*overview)));
            QVERIFY(!viewOpen);
            QCOMPARE(anchorRow, QString());
        } else {
            QCOMPARE(w.Maueranker->text(), anchor);
            QCOMPARE(w.Werte.Wandmaterial, QStringLiteral("Beton"));
            QCOMPARE(deflectionCaptions(*overview), deflection);
            QVERIFY(viewOpen);
            QCOMPARE(anchorRow, QStringLiteral("Belastung in Beton | ") + anchor + QStringLiteral(" kN"));
        }

        // The rafter list is the one the statics give for the values on
        // screen (a run of them forgets the results, so it comes last).
        const QStringList rafters = w.Combo7->items();
        w.rafterStaticsInputChanged();
        QCOMPARE(w.Combo7->items(), rafters);
    }

    // Every text box of the window, on project 1 worked out whole with the
    // gauge window open (a box that the folding wall shows, on project 1
    // with a folding wall of 10 mm): a value typed into it and left there,
    // pending where the box waits for Enter or for the focus to leave, shows
    // no message box twice while it is typed. Every result that the two
    // windows show and the summary prints is "not computed" or the one that
    // the computations give for the values on screen; the gutter stress
    // prints where its gauge shows it.
    void everyTypedValueShowsOnlyResultsOfTheValuesOnScreen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<bool>("foldingWall");
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        QVERIFY(typeProjectOneInWindZone1(w));
        QSet<QString> onProjectOne;
        for (const kova::TextBox *box : textBoxesOf(w)) {
            if (typable(box))
                onProjectOne << box->objectName();
        }
        click(w.Check6);
        for (const kova::TextBox *box : textBoxesOf(w)) {
            const QString name = box->objectName();
            const bool withFoldingWall = !onProjectOne.contains(name) && typable(box);
            QTest::newRow(qPrintable(name)) << name << (onProjectOne.contains(name) || withFoldingWall)
                                            << withFoldingWall;
        }
    }
    void everyTypedValueShowsOnlyResultsOfTheValuesOnScreen()
    {
        QFETCH(QString, name);
        QFETCH(bool, reachable);
        QFETCH(bool, foldingWall);
        // A box the user cannot reach holds what the program writes, which
        // is never pending; the walk above writes it.
        if (!reachable)
            QSKIP("hidden, disabled or locked on project 1: the user cannot type into it");
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        QVERIFY(foldingWall ? typeProjectOneWithFoldingWall(w) : typeProjectOneInWindZone1(w));
        QTest::mouseClick(w.Command2, Qt::LeftButton);
        QApplication::setActiveWindow(&w);
        const Grafik *gauges = w.grafikWindow;
        QVERIFY(gauges && gauges->isVisible());
        auto *box = w.findChild<kova::TextBox *>(name);
        QVERIFY(box && typable(box));

        const QString before = box->text();
        f.dialogs->clearCalls();
        typeInto(box, typedText(*box));
        QVERIFY2(box->text() != before, qPrintable(before));
        QStringList texts;
        for (const DialogCall &message : f.dialogs->messages())
            texts << message.text;
        for (const QString &text : texts)
            QVERIFY2(texts.count(text) == 1,
                     qPrintable(QStringLiteral("%1 times: %2").arg(texts.count(text)).arg(text)));

        // Printing through the menu first commits a value that waits, as
        // Enter in its box does: the focus stays in the box, except in the
        // boxes that take their value on leaving, whose Enter moves on (the
        // folding-wall glass to the glazing list, the gutter height to the
        // count, the count to the gutter list). A value that the box refuses
        // there (a spacing raised, a pitch of 90 or more) is replaced by the
        // value in force, and nothing is printed.
        const QHash<QString, QString> enterMovesOn{{QStringLiteral("Faltanlage"), QStringLiteral("Combo2")},
                                                   {QStringLiteral("H1"), QStringLiteral("Anzahlfelder")},
                                                   {QStringLiteral("Anzahlfelder"), QStringLiteral("Combo1")}};
        const QString typedValue = box->text();
        const QList<printpdf::Word> printed = printSummary(f, QStringLiteral("getippt.pdf"));
        const QList<Result> shown = shownResults(w, *gauges, printed);
        QCOMPARE(focusedName(&w), enterMovesOn.value(name, name));
        QVERIFY(!box->isPending());
        QCOMPARE(printed.isEmpty(), box->text() != typedValue);
        const Result &printedGutter = resultOf(shown, gutterRow);
        QVERIFY2(printed.isEmpty() || printedGutter.computed == resultOf(shown, QStringLiteral("Gauge2")).computed,
                 qPrintable(QStringLiteral("printed \"%1\" beside the gauge Gauge2 showing %2")
                                .arg(printedGutter.text, describe(resultOf(shown, QStringLiteral("Gauge2"))))));
        const QString typed = box->text();
        const QList<Result> reference = referenceResults(w, box);
        QCOMPARE(reference.size(), shown.size());
        for (qsizetype i = 0; i < shown.size(); ++i) {
            const Result &s = shown.at(i);
            const Result &r = reference.at(i);
            if (!s.computed)
                continue;
            // The rafter choice shows the gutter stress rounded to a whole number.
            const double within = s.what == u"Gauge2" ? 0.5 + 1e-9 : 1e-4;
            QVERIFY2(r.computed && s.text == r.text && std::abs(s.value - r.value) <= within,
                     qPrintable(QStringLiteral("%1 shows %2 with %3 typed; the values on screen give %4")
                                    .arg(s.what, describe(s), typed, describe(r))));
        }
    }

    // Project 1 offers 14 rafters for its snow load of 0,68 kN/m². A snow
    // load of 2,50 typed into the box is an input of the statics: the list
    // offers the profiles that carry it, as the next glazing choice does.
    void typedSnowLoadRerunsTheStatics()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        QVERIFY(typeRoofOfProjectOne(w));
        QCOMPARE(w.Schneelast->text(), QStringLiteral("0,68"));
        QCOMPARE(w.Combo7->listCount(), 14);
        QVERIFY(w.Combo7->items().contains(QStringLiteral("749816 m.V. 100 x 20 x 3")));

        typeInto(w.Schneelast, QStringLiteral("2,50"));
        QTest::keyClick(w.Schneelast, Qt::Key_Return);

        const QStringList carrying = w.Combo7->items();
        QCOMPARE(carrying.size(), 4);
        for (const QString &rafter : carrying)
            QVERIFY2(rafter.endsWith(QStringLiteral(" x 8")) || rafter.endsWith(QStringLiteral(" x 10")),
                     qPrintable(rafter));
        QCOMPARE(w.Combo7->text(), QString());
        QVERIFY(chooseItem(w.Combo2, QStringLiteral("12 mm")));
        QCOMPARE(w.Combo7->items(), carrying);
    }

    // The anchor checked in concrete gives 1,52 kN. A field width of 600
    // typed for the field division: the box and the summary no longer show
    // 1,52, and the check worked out again gives 1,18.
    void typedFieldWidthForgetsTheAnchor()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        QVERIFY(typeProjectOneInWindZone1(w));
        QCOMPARE(checkWallAnchor(f, "Option1"), anchorOk + QStringLiteral("1,52 kN"));

        typeInto(w.Feldteilung1, QStringLiteral("600"));
        QTest::keyClick(w.Feldteilung1, Qt::Key_Return);

        QCOMPARE(w.Maueranker->text(), QString());
        QCOMPARE(summaryRow(printSummary(f, QStringLiteral("feld.pdf")), QStringLiteral("Belastung")), QString());
        QCOMPARE(checkWallAnchor(f, "Option1"), anchorOk + QStringLiteral("1,18 kN"));
        QCOMPARE(w.Maueranker->text(), QStringLiteral("1,18"));
    }

    // An open deflection overview shows 428,0 kg with snow for 0,68 kN/m²;
    // a snow load of 0,61 typed empties it, and its report prints nothing of
    // the load before. Asked for again, it gives 399,8 kg.
    void typedSnowLoadEmptiesTheDeflectionOverview()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        QVERIFY(typeProjectOneInWindZone1(w));
        Biegung *overview = openDeflectionOverview(f);
        QVERIFY(overview);
        QCOMPARE(overview->Label17->caption(), QStringLiteral("428,0 kg"));

        typeInto(w.Schneelast, QStringLiteral("0,61"));
        QTest::keyClick(w.Schneelast, Qt::Key_Return);

        QVERIFY(noCaption(deflectionCaptions(*overview)));
        const QString report = f.folder.file(QStringLiteral("biegung.pdf"));
        f.dialogs->scriptPrintToPdf(report);
        QTest::mouseClick(overview->findChild<QWidget *>(QStringLiteral("Command2")), Qt::LeftButton);
        const QList<printpdf::Word> words = printpdf::words(report);
        QVERIFY(!words.isEmpty());
        QVERIFY(std::none_of(words.begin(), words.end(), [](const printpdf::Word &word) {
            return word.text == QStringLiteral("428,0") || word.text == QStringLiteral("kg");
        }));

        // The snow load typed stands for the overview asked for again; the
        // rafter is picked again for the list the statics gave.
        QVERIFY(chooseItem(w.Combo7, project1().rafter));
        overview = openDeflectionOverview(f);
        QCOMPARE(overview->Label17->caption(), QStringLiteral("399,8 kg"));
    }

    // The anchor's result box takes no typing: the summary prints what the
    // check gave.
    void anchorResultBoxIsReadOnly()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        QVERIFY(typeProjectOneInWindZone1(w));
        QCOMPARE(checkWallAnchor(f, "Option1"), anchorOk + QStringLiteral("1,52 kN"));
        typeInto(w.Maueranker, QStringLiteral("1,37"));
        QCOMPARE(w.Maueranker->text(), QStringLiteral("1,52"));
        QCOMPARE(summaryRow(printSummary(f, QStringLiteral("anker.pdf")), QStringLiteral("Belastung")),
                 QStringLiteral("Belastung in Beton | 1,52 kN"));
    }
};

QTEST_MAIN(TestEveryInput)
#include "tst_every_input.moc"
