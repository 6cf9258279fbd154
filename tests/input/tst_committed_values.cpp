// A value typed into a box whose computation runs on Enter or on leaving the
// box counts once it is committed: until then the results that the commit
// computes again show nothing, on screen and in print; the commit computes
// them once. A print command commits a value waiting for Enter first, and
// prints nothing when it is refused. Boxes that the program alone writes and
// no computation reads forget nothing. All on project 1 with wind zone 1
// inland.
#include <QtTest>

#include "configurator/documents/wireframe_view.h"
#include "configurator/results/biegung.h"
#include "configurator/results/grafik.h"
#include "documents/project_one.h"

using namespace project_one;

namespace {

const QString steelOnly = QStringLiteral("L\u00E4\u00DFt sich nur mit Stahlunterkonstruktion verwirklichen!");
// The refusal of a raised spacing and the elements box of "Fußkonsole etc.", as "title: text".
const QString spacingRefused = QString::fromUtf8("Rinnenprofil: Die Stützweite darf nur verringert werden");
const QString noElements = QString::fromUtf8("Windlast: Es dürfen keine Elemente unter die Konstruktion gesetzt werden!");

int timesShown(ConfiguratorFixture &f, const QString &text)
{
    const QList<DialogCall> messages = f.dialogs->messages();
    return int(std::count_if(messages.begin(), messages.end(), [&](const DialogCall &m) { return m.text == text; }));
}

// The required moment of inertia that a click on `Label20` shows.
QString inertiaShown(Aufmass_Kova_1 &w)
{
    QTest::mouseClick(w.Label20, Qt::LeftButton);
    return w.Bemerkung->text();
}

// The roof on the gutter "Eltrun" with the column "Stahlrohr 60/60/4".
bool typeEltrunRoofWithItsColumn(Aufmass_Kova_1 &w)
{
    return typeEltrunRoof(w) && chooseItem(w.ComboStuetze, QStringLiteral("Stahlrohr 60/60/4"));
}

} // namespace

class TestCommittedValues : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { pinGermanLocale(); }

    // Project 1 has the spacing 4079,101 with the gutter at 85 and the
    // column at 4,457. A spacing of 3671 typed and not entered shows neither
    // the gutter stress nor the column; Enter gives 68,7 and 4,188, shown
    // and printed. A typed 4500, which Enter refuses, gives back the 4079
    // the rafter choice set and its stresses.
    void typedSpacingCountsOnEnter()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        QVERIFY(typeProjectOneInWindZone1(w));
        Grafik *gauges = openGaugeWindow(w);
        QVERIFY(gauges && gauges->isVisible());
        QCOMPARE(w.Stuetzweite->text(), QStringLiteral("4079,101"));
        QCOMPARE(shownGauge(w.Gauge2), QStringLiteral("85,000"));
        QCOMPARE(shownGauge(w.Gauge4), QStringLiteral("4,457"));

        typeInto(w.Stuetzweite, QStringLiteral("3671"));
        for (const kova::Gauge *gauge : {w.Gauge2, w.Gauge4, gauges->Gauge2, gauges->Gauge4})
            QCOMPARE(shownGauge(gauge), QStringLiteral("-"));
        QCOMPARE(gauges->Label8->caption(), QString());
        QCOMPARE(gauges->Label5->caption(), QString());

        QTest::keyClick(w.Stuetzweite, Qt::Key_Return);
        QCOMPARE(shownGauge(w.Gauge2), QStringLiteral("68,721"));
        QCOMPARE(shownGauge(w.Gauge4), QStringLiteral("4,188"));
        QCOMPARE(shownGauge(gauges->Gauge4), QStringLiteral("4,188"));
        const auto entered = printSummary(f, QStringLiteral("eingegeben.pdf"));
        QCOMPARE(summaryRow(entered, QStringLiteral("Spannung")), QStringLiteral("Spannung Rinne | 68 N/mm2"));
        QCOMPARE(summaryRow(entered, QStringLiteral("Alurohr")),
                 QStringLiteral("Alurohr 100/100/4 | Spannung 4,19 kN/cm2"));

        // A column chosen while a spacing waits for Enter is checked on Enter.
        typeInto(w.Stuetzweite, QStringLiteral("3500"));
        QVERIFY(chooseItem(w.ComboStuetze, QStringLiteral("Stahlrohr 60/60/4")));
        QCOMPARE(shownGauge(w.Gauge4), QStringLiteral("-"));

        QVERIFY(chooseItem(w.ComboStuetze, QStringLiteral("Alurohr 100/100/4")));
        typeInto(w.Stuetzweite, QStringLiteral("4500"));
        f.dialogs->clearCalls();
        QTest::keyClick(w.Stuetzweite, Qt::Key_Return);
        QCOMPARE(timesShown(f, QString::fromUtf8("Die Stützweite darf nur verringert werden")), 1);
        // The spacing kept is read as the program reads numbers, up to the comma.
        QCOMPARE(w.Stuetzweite->text(), QStringLiteral("4079"));
        QCOMPARE(shownGauge(w.Gauge2), QStringLiteral("84,845"));
        QCOMPARE(shownGauge(w.Gauge4), QStringLiteral("4,457"));
    }

    // Every print command of the menu first commits a value that waits in
    // its box (the focus still there), as Enter does. A value refused, by
    // the common error report or because the spacing may only be lowered,
    // prints nothing: no print dialog, the value in force back with the
    // focus. A value taken prints with its results: the snow load 0,5, and
    // the spacing 3671 with the gutter at 68 and the column at 4,19.
    void printCommandsCommitAWaitingValue_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("inForce");
        QTest::addColumn<QStringList>("refusal");
        QTest::addColumn<QStringList>("printedRows");
        const QString snow = QStringLiteral("Schneelast");
        const QString spacing = QString::fromUtf8("Stützweite");
        const QStringList reported = commonErrorReport();
        for (const char *command :
             {"zdrucken", "zuPos", "Ladecontrol", "Aufma\u00DF_Etikettdrucken1", "Aufma\u00DF_Etikettdrucken2"}) {
            const QString name = QString::fromUtf8(command);
            QTest::newRow(qPrintable(name + QStringLiteral(", snow load -5"))) << name << snow << "-5" << "0,68"
                                                                               << reported << QStringList();
        }
        QTest::newRow("zdrucken, spacing raised")
            << "zdrucken" << spacing << "4500" << "4079" << QStringList{spacingRefused} << QStringList();
        QTest::newRow("zdrucken, snow load 0,5")
            << "zdrucken" << snow << "0,5" << "0,5" << QStringList()
            << QStringList{QStringLiteral("Schneelast Dach | 0,5 kN / m^2"), QString::fromUtf8("gewählter Träger | ")};
        QTest::newRow("zuPos, spacing lowered")
            << "zuPos" << spacing << "3671" << "3671" << QStringList()
            << QStringList{QString::fromUtf8("Stützweite | 3671 mm"), QStringLiteral("Spannung Rinne | 68 N/mm2"),
                           QStringLiteral("Alurohr 100/100/4 | Spannung 4,19 kN/cm2")};
    }
    void printCommandsCommitAWaitingValue()
    {
        QFETCH(QString, command);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, inForce);
        QFETCH(QStringList, refusal);
        QFETCH(QStringList, printedRows);
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt"), QStringLiteral("EIGEN.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        QVERIFY(typeProjectOneInWindZone1(w));
        auto *target = f.find<kova::TextBox>(box);
        QVERIFY(target);

        typeInto(target, typed);
        QVERIFY(target->isPending());
        f.dialogs->clearCalls();
        const QString pdf = f.folder.file(QStringLiteral("gedruckt.pdf"));
        f.dialogs->scriptPrintToPdf(pdf);
        f.choose(command);
        QCOMPARE(target->text(), inForce);
        QVERIFY(!target->isPending());
        QCOMPARE(focusedName(&w), box);
        const auto printSetups = std::count_if(f.dialogs->calls.begin(), f.dialogs->calls.end(),
                                               [](const DialogCall &c) { return c.kind == DialogCall::PrintSetup; });
        if (!refusal.isEmpty()) {
            QCOMPARE(box == u"Schneelast" ? errorReportsShown(f) : boxesShown(f), refusal);
            QCOMPARE(printSetups, 0);
            QVERIFY(!QFileInfo::exists(pdf));
            return;
        }
        QCOMPARE(printSetups, 1);
        const QList<printpdf::Word> words = printpdf::words(pdf);
        for (const QString &row : printedRows)
            QCOMPARE(summaryRow(words, row.section(u' ', 0, 0)), row);
    }

    // "Fußkonsole etc." of the reduced edition with a spacing typed and not
    // entered commits it as Enter does, then checks on the committed values:
    // 3671 is taken (gutter 68,7, column 4,188); 4500 is refused back to
    // 4079, with the focus in the box, and the column of 4079 stands.
    void followUpChecksCommitATypedSpacing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("gutter");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<bool>("focusBack");
        const QString footPlate = QString::fromUtf8("Fußkonsole: Fußplattendicke mindestens 13 mm");
        QTest::newRow("lowered") << "3671" << "3671" << "68,721" << "4,188" << QStringList{footPlate, noElements}
                                 << false;
        QTest::newRow("raised") << "4500" << "4079" << "84,845" << "4,457"
                                << QStringList{spacingRefused, footPlate, noElements} << true;
    }
    void followUpChecksCommitATypedSpacing()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QString, gutter);
        QFETCH(QString, column);
        QFETCH(QStringList, boxes);
        QFETCH(bool, focusBack);
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt"), QStringLiteral("ZELK.dla")});
        Aufmass_Kova_1 &w = f.start(true);
        QVERIFY(typeProjectOneInWindZone1(w));

        typeInto(w.Stuetzweite, typed);
        QCOMPARE(shownGauge(w.Gauge4), QStringLiteral("-"));
        f.dialogs->clearCalls();
        // The click takes the focus to the button, as on a desktop.
        w.Command5->setFocus();
        QVERIFY(w.Stuetzweite->isPending());
        QTest::mouseClick(w.Command5, Qt::LeftButton);
        QCOMPARE(boxesShown(f), boxes);
        QCOMPARE(w.Stuetzweite->text(), kept);
        QCOMPARE(focusedName(&w), focusBack ? QString::fromUtf8("Stützweite") : QStringLiteral("Command5"));
        QCOMPARE(shownGauge(w.Gauge2), gutter);
        QCOMPARE(shownGauge(w.Gauge4), column);
        const auto printed = printSummary(f, QStringLiteral("weiter.pdf"));
        QCOMPARE(summaryRow(printed, QString::fromUtf8("Stützweite")),
                 QString::fromUtf8("Stützweite | ") + kept + QStringLiteral(" mm"));
    }

    // The gutter "Eltrun" chosen first in a session has no section modulus:
    // the rafter choice leaves the spacing empty, and the Stahlrohr 60/60/4
    // carries 3,482. A spacing typed and then committed, by Enter or by
    // "Fußkonsole etc.", is kept from rising and checks the column, as on
    // any other gutter; only the gutter gauge stays empty.
    void spacingCommittedOnAGutterWithoutSectionValues_data()
    {
        QTest::addColumn<bool>("reducedEdition");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<bool>("focusBack");
        QTest::newRow("Enter with 0") << false << "0" << QStringList() << false;
        QTest::newRow("Enter with 3000") << false << "3000" << QStringList{spacingRefused} << true;
        QTest::newRow("Fußkonsole etc. with 3000")
            << true << "3000"
            << QStringList{spacingRefused, QString::fromUtf8("Fußkonsole: Fußplattendicke mindestens 11 mm"),
                           noElements}
            << true;
    }
    void spacingCommittedOnAGutterWithoutSectionValues()
    {
        QFETCH(bool, reducedEdition);
        QFETCH(QString, typed);
        QFETCH(QStringList, boxes);
        QFETCH(bool, focusBack);
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        if (reducedEdition)
            f.folder.touch({QStringLiteral("ZELK.dla")});
        Aufmass_Kova_1 &w = f.start(true);
        QVERIFY(typeEltrunRoofWithItsColumn(w));
        QCOMPARE(w.Stuetzweite->text(), QString());
        QCOMPARE(shownGauge(w.Gauge4), QStringLiteral("3,482"));
        Grafik *gauges = openGaugeWindow(w);
        QVERIFY(gauges && gauges->isVisible());

        typeInto(w.Stuetzweite, typed);
        QCOMPARE(shownGauge(w.Gauge4), QStringLiteral("-"));
        f.dialogs->clearCalls();
        if (reducedEdition) {
            w.Command5->setFocus();
            QTest::mouseClick(w.Command5, Qt::LeftButton);
        } else {
            QTest::keyClick(w.Stuetzweite, Qt::Key_Return);
        }
        QCOMPARE(boxesShown(f), boxes);
        QCOMPARE(w.Stuetzweite->text(), focusBack ? QStringLiteral("0") : typed);
        if (focusBack)
            QCOMPARE(focusedName(&w), QString::fromUtf8("Stützweite"));
        QCOMPARE(shownGauge(w.Gauge2), QStringLiteral("-"));
        QCOMPARE(shownGauge(w.Gauge4), QStringLiteral("3,482"));
        QCOMPARE(shownGauge(gauges->Gauge4), QStringLiteral("3,482"));
        QCOMPARE(summaryRow(printSummary(f, QStringLiteral("eltrun.pdf")), QStringLiteral("Stahlrohr")),
                 QStringLiteral("Stahlrohr 60/60/4 | Spannung 3,48 kN/cm2"));
    }

    // The Alurohr 80/80/4 has no check on the gutter "Eltrun". Chosen after
    // the Stahlrohr 60/60/4, it shows and prints no stress, neither its own
    // nor the Stahlrohr's 3,482, and gives its outer size of 80 mm. A spacing
    // typed and entered leaves it so; the guard empties the box.
    void columnWithoutCheckOnTheGutterShowsNoStress()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        QVERIFY(typeEltrunRoofWithItsColumn(w));
        Grafik *gauges = openGaugeWindow(w);
        QVERIFY(gauges && gauges->isVisible());
        QCOMPARE(shownGauge(gauges->Gauge4), QStringLiteral("3,482"));

        QVERIFY(chooseItem(w.ComboStuetze, QStringLiteral("Alurohr 80/80/4")));
        QCOMPARE(shownGauge(w.Gauge4), QStringLiteral("-"));
        QCOMPARE(shownGauge(gauges->Gauge4), QStringLiteral("-"));
        QCOMPARE(w.Werte.Stuetzenbreite, 80.0f);
        QCOMPARE(summaryRow(printSummary(f, QStringLiteral("alurohr.pdf")), QStringLiteral("Alurohr")),
                 QStringLiteral("Alurohr 80/80/4 | "));

        typeInto(w.Stuetzweite, QStringLiteral("1500"));
        QTest::keyClick(w.Stuetzweite, Qt::Key_Return);
        QCOMPARE(w.Stuetzweite->text(), QString());
        QCOMPARE(shownGauge(w.Gauge4), QStringLiteral("-"));
        QCOMPARE(shownGauge(gauges->Gauge4), QStringLiteral("-"));
    }

    // With the width 2500 the spacing is capped at 2500. A 3000 typed is
    // written back as 2500 while it is typed and waits for Enter; the next
    // rafter choice writes the same 2500, which ends the waiting: both gauges,
    // here and in the gauge window, and the summary show the gutter and the
    // column of 2500 again.
    void rafterChoiceWritingTheTypedSpacingEndsItsWait()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        Roof narrow = project1();
        narrow.breite = QStringLiteral("2500");
        QVERIFY(typeRoofAndLoads(w, QStringLiteral("Muster"), narrow));
        QVERIFY(chooseItem(w.Combo8, QStringLiteral("Windzone 1 Binnenland")));
        QVERIFY(chooseGlazingAndRafter(w, narrow.rafter));
        Grafik *gauges = openGaugeWindow(w);
        QVERIFY(gauges && gauges->isVisible());
        QCOMPARE(w.Stuetzweite->text(), QStringLiteral("2500"));
        const QStringList before{shownGauge(w.Gauge2), shownGauge(w.Gauge4), shownGauge(gauges->Gauge2), shownGauge(gauges->Gauge4)};
        QVERIFY2(!before.contains(QStringLiteral("-")), qPrintable(before.join(u' ')));
        const QString stressBefore = summaryRow(printSummary(f, QStringLiteral("vorher.pdf")), QStringLiteral("Spannung"));

        typeInto(w.Stuetzweite, QStringLiteral("3000"));
        QCOMPARE(w.Stuetzweite->text(), QStringLiteral("2500"));
        QCOMPARE(shownGauge(w.Gauge2), QStringLiteral("-"));
        QTest::keyClick(w.Stuetzweite, Qt::Key_Tab);
        QVERIFY(chooseGlazingAndRafter(w, narrow.rafter));
        QCOMPARE(w.Stuetzweite->text(), QStringLiteral("2500"));
        QCOMPARE((QStringList{shownGauge(w.Gauge2), shownGauge(w.Gauge4), shownGauge(gauges->Gauge2), shownGauge(gauges->Gauge4)}),
                 before);
        QCOMPARE(summaryRow(printSummary(f, QStringLiteral("nachher.pdf")), QStringLiteral("Spannung")), stressBefore);
    }

    // A column chosen while a spacing waits for Enter gives its outer size
    // and side-support distance at once; its loads and stresses wait. The
    // Stahlrohr 60/60/4 after the Alurohr 100/100/4: the deflection overview
    // takes its 60 mm (4,0 mm, not the 4,1 mm of the Alurohr).
    void columnChosenWhileASpacingWaitsGivesItsSize()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        QVERIFY(typeProjectOneInWindZone1(w));
        typeInto(w.Stuetzweite, QStringLiteral("3671"));
        QVERIFY(chooseItem(w.ComboStuetze, QStringLiteral("Stahlrohr 60/60/4")));
        QCOMPARE(shownGauge(w.Gauge4), QStringLiteral("-"));
        f.choose(QStringLiteral("BiegungT"));
        QApplication::setActiveWindow(&w);
        QVERIFY(w.biegungWindow && w.biegungWindow->isVisible());
        QCOMPARE(w.biegungWindow->Label12->caption(), QStringLiteral("4,0 mm"));
    }

    // The Stahlrohr 60/60/4 S355 on a steel substructure, chosen while a
    // spacing waits: the side supports at half the depth, drawn by the 3-D
    // view; Enter then checks the column and keeps them.
    void columnChosenWhileASpacingWaitsGivesItsSideSupports()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        QVERIFY(typeRoofOfProjectOneInWindZone1(w));
        click(w.Stahlunterkonstruktion);
        QVERIFY(chooseGlazingAndRafter(w, project1().rafter));
        QCOMPARE(w.seitlichestuetzen->text(), QString());
        typeInto(w.Stuetzweite, QStringLiteral("4000"));
        QVERIFY(chooseItem(w.ComboStuetze, QStringLiteral("Stahlrohr 60/60/4 S355")));
        QCOMPARE(w.seitlichestuetzen->text(), QStringLiteral("2250"));
        QCOMPARE(shownGauge(w.Gauge4), QStringLiteral("-"));
        QCOMPARE(f.dialogs->messages().size(), 0);
        f.choose(QStringLiteral("ansicht3d"));
        QApplication::setActiveWindow(&w);
        QVERIFY(w.Ansicht3DFenster && w.Ansicht3DFenster->isVisible());
        QCOMPARE(w.m_ansicht3DEingabe.seitlichestuetzen, QStringLiteral("2250"));
        QTest::keyClick(w.Stuetzweite, Qt::Key_Return);
        QCOMPARE(w.seitlichestuetzen->text(), QStringLiteral("2250"));
        QVERIFY(w.Gauge4->isComputed());
    }

    // With the folding wall at 10 mm the gutter carries 95 N/mm². Typing 40
    // with the focus left in the box shows and prints nothing of the 10 mm
    // rafter choice: no rafter gauge, no gauge window, no stress, no rafter
    // on the profile sheet. Leaving the box and picking glazing and rafter
    // again gives 112.
    void typedFoldingWallGlassCountsOnLeaving()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        QVERIFY(typeRoofOfProjectOneInWindZone1(w));
        click(w.Check6);
        typeInto(w.Faltanlage, QStringLiteral("10"));
        QTest::keyClick(w.Faltanlage, Qt::Key_Return);
        QVERIFY(chooseGlazingAndRafter(w, project1().rafter));
        QVERIFY(chooseGlazingAndRafter(w, project1().rafter));
        Grafik *gauges = openGaugeWindow(w);
        QVERIFY(gauges && gauges->isVisible());
        const auto ten = printSummary(f, QStringLiteral("zehn.pdf"));
        QCOMPARE(summaryRow(ten, QStringLiteral("Spannung")),
                 QString::fromUtf8("Spannung Rinne | 95 N/mm2 Spannung überschritten!"));

        typeInto(w.Faltanlage, QStringLiteral("40"));
        QCOMPARE(focusedName(&w), QStringLiteral("Faltanlage"));
        for (const kova::Gauge *gauge : {w.Gauge1, w.Gauge2, w.Gauge3, gauges->Gauge1, gauges->Gauge2, gauges->Gauge3,
                                         gauges->Gauge4})
            QVERIFY2(!gauge->isComputed(), qPrintable(gauge->objectName()));
        const auto [forty, sheet] = printSummaryAndSheet(f, QStringLiteral("vierzig.pdf"));
        QCOMPARE(summaryRow(forty, QStringLiteral("Spannung")), QStringLiteral("Spannung Rinne | "));
        QCOMPARE(summaryRow(forty, QString::fromUtf8("gewählter")), QString::fromUtf8("gewählter Träger | "));
        QCOMPARE(printpdf::lineAt(sheet, QString::fromUtf8("Träger"), 20, 265), QString());

        QTest::keyClick(w.Faltanlage, Qt::Key_Return);
        QVERIFY(chooseGlazingAndRafter(w, project1().rafter));
        QCOMPARE(summaryRow(printSummary(f, QStringLiteral("vierzig2.pdf")), QStringLiteral("Spannung")),
                 QString::fromUtf8("Spannung Rinne | 112 N/mm2 Spannung überschritten!"));
    }

    // A snow load of 9,5 needs a steel substructure: typed on project 1
    // without its rafter, the box shows once, when the load is committed,
    // and not while it is typed. Each keystroke empties the rafter list.
    void typedSnowLoadShowsItsBoxOnce_data()
    {
        QTest::addColumn<bool>("byEnter");
        QTest::newRow("Enter") << true;
        QTest::newRow("leaving the box") << false;
    }
    void typedSnowLoadShowsItsBoxOnce()
    {
        QFETCH(bool, byEnter);
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        QVERIFY(typeRoofOfProjectOneInWindZone1(w));
        QVERIFY(chooseItem(w.Combo2, QStringLiteral("12 mm")));
        QVERIFY(w.Combo7->listCount() > 0);

        f.dialogs->clearCalls();
        focusByUser(w.Schneelast);
        w.Schneelast->selectAll();
        QTest::keyClick(w.Schneelast, Qt::Key_9);
        QCOMPARE(w.Combo7->listCount(), 0);
        QTest::keyClicks(w.Schneelast, QStringLiteral(",5"));
        QCOMPARE(f.dialogs->messages().size(), 0);
        QCOMPARE(w.Combo7->listCount(), 0);

        if (byEnter)
            QTest::keyClick(w.Schneelast, Qt::Key_Return);
        else
            focusByUser(w.Breite);
        QCOMPARE(timesShown(f, steelOnly), 1);
        QCOMPARE(f.dialogs->messages().size(), 1);
        // Committed once: Enter and leaving after it show nothing more.
        QTest::keyClick(w.Schneelast, Qt::Key_Return);
        focusByUser(w.Tiefe);
        QCOMPARE(f.dialogs->messages().size(), 1);
    }

    // A snow load so large that the required inertia passes single
    // precision needs a steel substructure like any load too large for the
    // rafters: its box once, no rafter, and no required inertia (0). With a
    // cantilever of 2500 mm the inertia that the cantilever asks passes it
    // first (1e35, which without the cantilever needs 3,25e37 cm4); that
    // roof needs a steel substructure already for 0,68.
    void snowLoadBeyondTheStaticsSaysSo_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("cantilever");
        QTest::newRow("1e37") << "1e37" << false;
        QTest::newRow("3e38") << "3e38" << false;
        QTest::newRow("1e35 with a cantilever") << "1e35" << true;
    }
    void snowLoadBeyondTheStaticsSaysSo()
    {
        QFETCH(QString, typed);
        QFETCH(bool, cantilever);
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        // The cantilever box offers the gutters anew: it comes first.
        if (cantilever) {
            click(w.Krag);
            typeInto(w.Tiefegesamt, QStringLiteral("7000"));
        }
        QVERIFY(typeRoofOfProjectOneInWindZone1(w));
        QVERIFY(chooseItem(w.Combo2, QStringLiteral("12 mm")));
        QCOMPARE(w.Combo7->listCount() > 0, !cantilever);

        typeInto(w.Schneelast, typed);
        f.dialogs->clearCalls();
        QTest::keyClick(w.Schneelast, Qt::Key_Return);
        QCOMPARE(boxesShown(f), QStringList{QStringLiteral("Kova1: ") + steelOnly});
        QCOMPARE(w.Schneelast->text(), typed);
        QCOMPARE(w.Combo7->listCount(), 0);
        QCOMPARE(inertiaShown(w), QStringLiteral("0"));
    }

    // Project 1 without its rafter has the snow load 0,68, 14 rafters and
    // the required inertia 315,3409. A snow load committed that the statics
    // cannot read as a finite number of 0 or more gets the common error
    // report once; 0,68 comes back with the focus in its box, and the
    // rafters are those of 0,68 again. 0 is a load like any other.
    void committedSnowLoadIsANumberOfZeroOrMore_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("byEnter");
        QTest::addColumn<bool>("refused");
        QTest::newRow("negative, Enter") << "-0,68" << true << true;
        QTest::newRow("negative, leaving") << "-5" << false << true;
        QTest::newRow("trailing letter, leaving") << "0,5x" << false << true;
        QTest::newRow("no number, Enter") << "abc" << true << true;
        QTest::newRow("beyond any number, Enter") << "1e400" << true << true;
        QTest::newRow("empty, leaving") << "" << false << true;
        QTest::newRow("0, Enter") << "0" << true << false;
        QTest::newRow("0, leaving") << "0" << false << false;
    }
    void committedSnowLoadIsANumberOfZeroOrMore()
    {
        QFETCH(QString, typed);
        QFETCH(bool, byEnter);
        QFETCH(bool, refused);
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        QVERIFY(typeRoofOfProjectOneInWindZone1(w));
        QVERIFY(chooseItem(w.Combo2, QStringLiteral("12 mm")));
        QCOMPARE(w.Schneelast->text(), QStringLiteral("0,68"));
        const QStringList rafters = w.Combo7->items();
        QCOMPARE(rafters.size(), 14);
        QCOMPARE(inertiaShown(w), QStringLiteral("315,3409"));

        typeInto(w.Schneelast, typed);
        f.dialogs->clearCalls();
        if (byEnter)
            QTest::keyClick(w.Schneelast, Qt::Key_Return);
        else
            QTest::keyClick(w.Schneelast, Qt::Key_Tab);
        if (refused) {
            QCOMPARE(errorReportsShown(f), commonErrorReport());
            QCOMPARE(w.Schneelast->text(), QStringLiteral("0,68"));
            QCOMPARE(focusedName(&w), QStringLiteral("Schneelast"));
            QCOMPARE(w.Combo7->items(), rafters);
            QCOMPARE(inertiaShown(w), QStringLiteral("315,3409"));
        } else {
            QCOMPARE(errorReportsShown(f), QStringList());
            QCOMPARE(w.Schneelast->text(), typed);
            // The rafters carry glass and their own weight alone: the
            // inertia grows with the load in a straight line, so 0 lies
            // halfway between 0,68 (315,3409) and -0,68 (-127,1733).
            QVERIFY(w.Combo7->listCount() > rafters.size());
            QCOMPARE(inertiaShown(w), QStringLiteral("94,08379"));
        }
        // The value in force is committed once: Enter again reports nothing.
        f.dialogs->clearCalls();
        QTest::keyClick(w.Schneelast, Qt::Key_Return);
        QCOMPARE(errorReportsShown(f), QStringList());
    }

    // Project 1 with its rafter has the spacing 4079,101. The spacing box
    // never holds a value below 0: as soon as it would, it holds 0, typed or
    // pasted. Enter then checks the column with 0 (1,963 as for a typed 0),
    // and the summary prints no negative spacing. A text of no number
    // still reads as 0.
    void typedSpacingIsNeverBelowZero_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("kept");
        QTest::newRow("negative") << "-500" << false << "000";
        QTest::newRow("negative pasted") << "-500" << true << "0";
        QTest::newRow("minus zero") << "-0" << false << "0";
        QTest::newRow("0") << "0" << false << "0";
        QTest::newRow("no number") << "abc" << false << "abc";
    }
    void typedSpacingIsNeverBelowZero()
    {
        QFETCH(QString, typed);
        QFETCH(bool, pasted);
        QFETCH(QString, kept);
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        QVERIFY(typeProjectOneInWindZone1(w));
        QCOMPARE(w.Stuetzweite->text(), QStringLiteral("4079,101"));

        if (pasted) {
            focusByUser(w.Stuetzweite);
            w.Stuetzweite->selectAll();
            QGuiApplication::clipboard()->setText(typed);
            QTest::keyClick(w.Stuetzweite, Qt::Key_V, Qt::ControlModifier);
        } else {
            typeInto(w.Stuetzweite, typed);
        }
        QCOMPARE(w.Stuetzweite->text(), kept);
        f.dialogs->clearCalls();
        QTest::keyClick(w.Stuetzweite, Qt::Key_Return);
        QCOMPARE(boxesShown(f), QStringList());
        QCOMPARE(w.Stuetzweite->text(), kept);
        QCOMPARE(shownGauge(w.Gauge4), QStringLiteral("1,963"));
        QCOMPARE(summaryRow(printSummary(f, QStringLiteral("null.pdf")), QString::fromUtf8("Stützweite")),
                 QString::fromUtf8("Stützweite | ") + kept + QStringLiteral(" mm"));
    }

    // Project 1 on a steel substructure with the column "Stahlrohr 60/60/4
    // S355" chosen before the glazing: the anchor (0,76), the deflection
    // overview (428,0 kg) and the 3-D view stand. Enter in the spacing with
    // its value unchanged writes the side-support distance, and a double
    // click on the anchor caption empties it; neither forgets any of them.
    void onlyInputsForget()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        QVERIFY(typeRoofOfProjectOneInWindZone1(w));
        click(w.Stahlunterkonstruktion);
        QVERIFY(chooseItem(w.ComboStuetze, QStringLiteral("Stahlrohr 60/60/4 S355")));
        QVERIFY(chooseGlazingAndRafter(w, project1().rafter));
        QCOMPARE(checkWallAnchor(f, "Option1"), QStringLiteral("Wandschienenbefestigung ok 0,76 kN"));
        f.choose(QStringLiteral("BiegungT"));
        QApplication::setActiveWindow(&w);
        Biegung *overview = w.biegungWindow;
        QVERIFY(overview && overview->isVisible());
        QCOMPARE(overview->Label17->caption(), QStringLiteral("428,0 kg"));
        f.choose(QStringLiteral("ansicht3d"));
        QApplication::setActiveWindow(&w);
        QVERIFY(w.Ansicht3DFenster && w.Ansicht3DFenster->isVisible());
        const QString sideSupports = w.seitlichestuetzen->text();

        focusByUser(w.Stuetzweite);
        QTest::keyClick(w.Stuetzweite, Qt::Key_Return);
        QCOMPARE(w.seitlichestuetzen->text(), QStringLiteral("2250"));
        QVERIFY(sideSupports != w.seitlichestuetzen->text());
        QCOMPARE(w.Maueranker->text(), QStringLiteral("0,76"));
        QCOMPARE(overview->Label17->caption(), QStringLiteral("428,0 kg"));
        // The view stays open and draws the side supports now written.
        QVERIFY(w.Ansicht3DFenster && w.Ansicht3DFenster->isVisible());
        QCOMPARE(w.m_ansicht3DEingabe.seitlichestuetzen, QStringLiteral("2250"));
        QCOMPARE(summaryRow(printSummary(f, QStringLiteral("enter.pdf")), QStringLiteral("Belastung")),
                 QStringLiteral("Belastung in Beton | 0,76 kN"));

        QTest::mouseDClick(w.Label18, Qt::LeftButton);
        QCOMPARE(w.seitlichestuetzen->text(), QString());
        QCOMPARE(w.Maueranker->text(), QStringLiteral("0,76"));
        QCOMPARE(overview->Label17->caption(), QStringLiteral("428,0 kg"));
        QVERIFY(w.Ansicht3DFenster && w.Ansicht3DFenster->isVisible());
        QCOMPARE(summaryRow(printSummary(f, QStringLiteral("label18.pdf")), QStringLiteral("Belastung")),
                 QStringLiteral("Belastung in Beton | 0,76 kN"));
    }
};

QTEST_MAIN(TestCommittedValues)
#include "tst_committed_values.moc"
