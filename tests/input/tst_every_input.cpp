// Every control of the main window that holds a value the user can change is
// an input: project 1 is worked out whole (rafter, wall anchor, side beam,
// deflection overview, 3-D view), then one control is changed as the user
// changes it. No rafter list and no result worked out for the values before
// is shown or printed afterwards; only the controls that feed no result keep
// them. The controls are found from the window, so a control added later is
// walked as well.
#include <QtTest>
#include <algorithm>

#include "common/value_control.h"
#include "configurator/documents/wireframe_view.h"
#include "configurator/input/input_controls.h"
#include "configurator/results/biegung.h"
#include "documents/project_one.h"

using namespace project_one;

namespace {

const QString anchorOk = QStringLiteral("Wandschienenbefestigung ok ");

// The roof of project 1 with the wind zone of the scenarios and its glazing,
// no rafter chosen yet.
bool typeRoofOfProjectOne(Aufmass_Kova_1 &w)
{
    return typeRoofAndLoads(w, QStringLiteral("Muster"), project1())
           && chooseItem(w.Combo8, QStringLiteral("Windzone 1 Binnenland"))
           && chooseItem(w.Combo2, QStringLiteral("12 mm"));
}

// Project 1 whole: its roof and its rafter, picked twice.
bool typeProjectOne(Aufmass_Kova_1 &w)
{
    return typeRoofOfProjectOne(w) && chooseGlazingAndRafter(w, project1().rafter);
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
        QVERIFY(typeProjectOne(w));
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
        QVERIFY(typeProjectOne(w));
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
        QVERIFY(typeProjectOne(w));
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
        QVERIFY(typeProjectOne(w));
        QCOMPARE(checkWallAnchor(f, "Option1"), anchorOk + QStringLiteral("1,52 kN"));
        typeInto(w.Maueranker, QStringLiteral("1,37"));
        QCOMPARE(w.Maueranker->text(), QStringLiteral("1,52"));
        QCOMPARE(summaryRow(printSummary(f, QStringLiteral("anker.pdf")), QStringLiteral("Belastung")),
                 QStringLiteral("Belastung in Beton | 1,52 kN"));
    }
};

QTEST_MAIN(TestEveryInput)
#include "tst_every_input.moc"
