// The results worked out only when asked for (wall anchor, side beam,
// deflection overview) belong to the roof on screen: typed and chosen in the
// real window, checked and printed, then the roof changed or another record
// shown. The summary and the profile overview sheet print no anchor and no
// side beam of the roof before until they are asked for again.
#include <QtTest>

#include "configurator/documents/wireframe_view.h"
#include "configurator/results/biegung.h"
#include "documents/project_one.h"
#include "support/record_rows.h"

using namespace project_one;

namespace {

// The width of the roof that the 3-D model was last built for, in metres:
// the largest distance along the wall.
double modelWidth(const Aufmass_Kova_1 &w)
{
    double width = 0;
    for (const kova::docs::Modellkante &edge : w.Werte.Raummodell.Drahtmodell)
        width = std::max({width, edge.f[8], edge.f[11]});
    return width;
}

bool viewOpen(const Aufmass_Kova_1 &w) { return w.Ansicht3DFenster && w.Ansicht3DFenster->isVisible(); }

} // namespace

class TestResultsOnDemand : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { pinGermanLocale(); }

    // Project 1 checked and printed, then another depth typed: neither the
    // summary nor the profile overview sheet prints the anchor, the rafter or
    // the side beam of the 4500 roof.
    void noAnchorOrSideBeamOfTheRoofBefore()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        copySamplePictures(f.folder);
        Aufmass_Kova_1 &w = f.start(true);
        QVERIFY(typeProject(w, QStringLiteral("Muster"), project1()));
        const QString anchor = checkWallAnchor(f, "Option1");
        QVERIFY2(anchor.startsWith(QStringLiteral("Wandschienenbefestigung ok ")), qPrintable(anchor));
        const QString load = w.Maueranker->text();
        QVERIFY(!load.isEmpty());
        QVERIFY(anchor.endsWith(load + QStringLiteral(" kN")));

        const auto [before, sheetBefore] = printSummaryAndSheet(f, QStringLiteral("vorher.pdf"));
        const QString sideBeam = summaryRow(before, QString::fromUtf8("Seitenträger"));
        QVERIFY2(sideBeam.startsWith(QString::fromUtf8("Seitenträger | 749852")), qPrintable(sideBeam));
        QCOMPARE(summaryRow(before, QStringLiteral("Belastung")),
                 QStringLiteral("Belastung in Beton | ") + load + QStringLiteral(" kN"));
        QCOMPARE(printpdf::lineAt(sheetBefore, QString::fromUtf8("Träger"), 20, 265),
                 QString::fromUtf8("Träger 749818 mit 100x50x3"));
        QVERIFY(printpdf::wordAt(sheetBefore, QStringLiteral("seitl."), 115, 130, tolerance));
        QVERIFY(printpdf::wordAt(sheetBefore, QString::fromUtf8("Seitenträger"), 110, 265, tolerance));

        typeInto(w.Tiefe, QStringLiteral("3500"));
        QCOMPARE(w.Combo7->text(), QString());
        const auto [after, sheetAfter] = printSummaryAndSheet(f, QStringLiteral("nachher.pdf"));
        QCOMPARE(summaryRow(after, QStringLiteral("Tiefe")), QStringLiteral("Tiefe | 3500 mm"));
        QCOMPARE(summaryRow(after, QStringLiteral("Belastung")), QString());
        QCOMPARE(summaryRow(after, QString::fromUtf8("Seitenträger")), QString::fromUtf8("Seitenträger | "));
        QCOMPARE(summaryRow(after, QString::fromUtf8("gewählter")), QString::fromUtf8("gewählter Träger | "));
        // The sheet still shows wall connection and eaves, but no rafter and
        // no side beam.
        QVERIFY(printpdf::wordAt(sheetAfter, QStringLiteral("Dachprofil"), 30, 130, tolerance));
        QCOMPARE(printpdf::lineAt(sheetAfter, QString::fromUtf8("Träger"), 20, 265), QString());
        QVERIFY(!printpdf::wordAt(sheetAfter, QStringLiteral("seitl."), 115, 130, tolerance));
        QVERIFY(!printpdf::wordAt(sheetAfter, QString::fromUtf8("Seitenträger"), 110, 265, tolerance));
        // The record box keeps the rafter chosen last.
        QCOMPARE(w.Traeger->text(), project1().rafter);
    }

    // Project 1 stored, "Neu", project 2 checked and printed, then "Laden"
    // and the first record: project 1's summary prints neither the anchor
    // nor the side beam of project 2.
    void noAnchorOrSideBeamOfAnotherRecord()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        QVERIFY(typeProject(w, QStringLiteral("Muster"), project1()));
        QVERIFY(checkWallAnchor(f, "Option1").startsWith(QStringLiteral("Wandschienenbefestigung ok ")));
        f.choose(QStringLiteral("speichern"));
        f.choose(QStringLiteral("neu1"));
        QCOMPARE(w.Bauherr->text(), QString());

        QVERIFY(typeProject(w, QStringLiteral("Zweiter"), project2()));
        const QString anchor = checkWallAnchor(f, "Option2");
        QVERIFY2(anchor.endsWith(w.Maueranker->text() + QStringLiteral(" kN")), qPrintable(anchor));
        const auto second = printSummary(f, QStringLiteral("zweiter.pdf"));
        QCOMPARE(summaryRow(second, QStringLiteral("Belastung")),
                 QStringLiteral("Belastung in Hochlochziegel | ") + w.Maueranker->text() + QStringLiteral(" kN"));
        const QString sideBeam = summaryRow(second, QString::fromUtf8("Seitenträger"));
        QVERIFY2(sideBeam.startsWith(QString::fromUtf8("Seitenträger | 749852")), qPrintable(sideBeam));

        f.choose(QStringLiteral("laden"));
        QTest::mouseClick(w.Data1->firstButton(), Qt::LeftButton);
        QCOMPARE(w.Bauherr->text(), QStringLiteral("Muster"));
        QCOMPARE(w.Tiefe->text(), project1().tiefe);
        const auto first = printSummary(f, QStringLiteral("erster.pdf"));
        QCOMPARE(summaryRow(first, QStringLiteral("Tiefe")), QStringLiteral("Tiefe | 4500 mm"));
        QCOMPARE(summaryRow(first, QStringLiteral("Belastung")), QString());
        QCOMPARE(summaryRow(first, QString::fromUtf8("Seitenträger")), QString::fromUtf8("Seitenträger | "));
    }

    // Every input of the wall anchor and of the side beam, changed as the
    // user does after both were worked out: neither stays for the new roof.
    void anInputChangeForgetsAnchorAndSideBeam_data()
    {
        QTest::addColumn<QString>("change");
        for (const char *change : {"Breite", "Tiefe", "H2", "H1", "Anzahlfelder", "Feldteilung",
                                   "Stahlunterkonstruktion", "Krag", "Elementecheck", "Wandli", "gutter",
                                   "pane height", "snow zone", "altitude", "wind zone", "snow drift", "glazing",
                                   "another rafter"})
            QTest::newRow(change) << QString::fromUtf8(change);
    }
    void anInputChangeForgetsAnchorAndSideBeam()
    {
        QFETCH(QString, change);
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        QVERIFY(typeProject(w, QStringLiteral("Muster"), project1()));
        QVERIFY(checkWallAnchor(f, "Option1").startsWith(QStringLiteral("Wandschienenbefestigung ok ")));
        f.choose(QStringLiteral("BiegungT"));
        QVERIFY(w.biegungWindow && !w.biegungWindow->Label22->caption().isEmpty());
        delete w.biegungWindow;
        QApplication::setActiveWindow(&w);
        QVERIFY(!w.Werte.Seitentraegerartikel.isEmpty());
        QVERIFY(!w.Maueranker->text().isEmpty());

        const auto another = [](const kova::ListBox *list) {
            for (const QString &item : list->items()) {
                if (item != list->text())
                    return item;
            }
            return QString();
        };
        if (change == u"Breite")
            typeInto(w.Breite, QStringLiteral("4600"));
        else if (change == u"Tiefe")
            typeInto(w.Tiefe, QStringLiteral("4400"));
        else if (change == u"H2")
            typeInto(w.H2, QStringLiteral("3400"));
        else if (change == u"H1")
            typeInto(w.H1, QStringLiteral("2500"));
        else if (change == u"Anzahlfelder")
            typeInto(w.Anzahlfelder, QStringLiteral("6"));
        else if (change == u"Feldteilung")
            click(w.Feldteilung);
        else if (change == u"Stahlunterkonstruktion")
            click(w.Stahlunterkonstruktion);
        else if (change == u"Krag")
            click(w.Krag);
        else if (change == u"Elementecheck")
            click(w.Elementecheck);
        else if (change == u"Wandli")
            click(w.Wandli);
        else if (change == u"gutter")
            QVERIFY(chooseItem(w.Combo1, QStringLiteral("749545 m.V. 3mm")));
        else if (change == u"pane height")
            QVERIFY(chooseItem(w.Combo6, QStringLiteral("2501 - 3000 mm")));
        else if (change == u"snow zone")
            QVERIFY(chooseItem(w.Combo3, QStringLiteral("Schneelastzone 3")));
        else if (change == u"altitude")
            QVERIFY(chooseItem(w.Combo5, another(w.Combo5)));
        else if (change == u"wind zone")
            QVERIFY(chooseItem(w.Combo8, another(w.Combo8)));
        else if (change == u"snow drift") {
            f.dialogs->script(std::optional<QString>(QStringLiteral("5000")));
            click(w.Option3);
        } else if (change == u"glazing")
            QVERIFY(chooseItem(w.Combo2, QStringLiteral("10 mm")));
        else if (change == u"another rafter")
            QVERIFY(chooseItem(w.Combo7, another(w.Combo7)));

        QCOMPARE(w.Maueranker->text(), QString());
        QCOMPARE(w.Werte.Wandmaterial, QString());
        QCOMPARE(w.Werte.Seitentraegerartikel, QString());
    }

    // The 3-D view of project 1 is open beside the main window. A new width
    // closes it, and picking the rafter again does not bring back the roof
    // before: opened again, it draws the roof of 4050. A gutter for which no
    // view can be built closes it as well.
    void theViewOfTheRoofBeforeCloses()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        QVERIFY(typeProject(w, QStringLiteral("Muster"), project1()));
        f.choose(QStringLiteral("ansicht3d"));
        QVERIFY(viewOpen(w));
        QCOMPARE(modelWidth(w), 4.5);
        QApplication::setActiveWindow(&w);

        typeInto(w.Breite, QStringLiteral("4050"));
        QVERIFY(!viewOpen(w));
        QVERIFY(chooseGlazingAndRafter(w, project1().rafter));
        QVERIFY(!viewOpen(w));
        f.choose(QStringLiteral("ansicht3d"));
        QVERIFY(viewOpen(w));
        QCOMPARE(float(modelWidth(w)), 4.05f);
        QApplication::setActiveWindow(&w);

        f.dialogs->clearCalls();
        QVERIFY(chooseItem(w.Combo1, QStringLiteral("749545 m.V. 3mm")));
        QVERIFY(!viewOpen(w));
        f.choose(QStringLiteral("ansicht3d"));
        QVERIFY(!viewOpen(w));
        QCOMPARE(f.dialogs->messages().size(), 1);
        QCOMPARE(f.dialogs->messages()[0].text, w.meldung(5));
    }

    // Another record shown with the same roof (no input changes, nothing is
    // recomputed): what was worked out for the record left is gone, also
    // from an open deflection overview.
    void anotherRecordOfTheSameRoof_data()
    {
        QTest::addColumn<bool>("deleting");
        QTest::newRow("next record") << false;
        QTest::newRow("the shown one deleted") << true;
    }
    void anotherRecordOfTheSameRoof()
    {
        QFETCH(bool, deleting);
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        const auto project = [](const char *customer) {
            return QVariantMap{{QStringLiteral("Bauherr"), QString::fromUtf8(customer)},
                               {QStringLiteral("Breite"), QStringLiteral("4500")},
                               {QStringLiteral("Tiefe"), QStringLiteral("4500")},
                               {QStringLiteral("H2"), QStringLiteral("3500")},
                               {QStringLiteral("H1"), QStringLiteral("2600")},
                               {QStringLiteral("Anzahlfelder"), QStringLiteral("5")},
                               {QStringLiteral("Scheibent"), 1}};
        };
        addRows(f.folder.file(QStringLiteral("1Kunden.db")), QStringLiteral("Kunden"),
                {project("Alpha"), project("Beta")});
        Aufmass_Kova_1 &w = f.start(true);
        typeInto(w.Bauherr, QStringLiteral("Delta"));
        f.choose(QStringLiteral("laden"));
        QTest::mouseClick(w.Data1->firstButton(), Qt::LeftButton);
        if (deleting)
            QTest::mouseClick(w.Data1->nextButton(), Qt::LeftButton);
        QCOMPARE(w.Bauherr->text(), deleting ? QStringLiteral("Beta") : QStringLiteral("Alpha"));
        // The shown record's anchor, side beam and deflection overview as
        // their checks leave them.
        w.Maueranker->setText(QStringLiteral("1,52"));
        w.Werte.Wandmaterial = QStringLiteral("Beton");
        w.Werte.Seitentraegerartikel = QStringLiteral("749852 + 100x40x3");
        w.biegungWindow = new Biegung(w);
        w.biegungWindow->Label22->setCaption(QStringLiteral("4,2 mm"));
        w.biegungWindow->show();

        if (deleting)
            f.choose(QStringLiteral("l\u00F6schen"));
        else
            QTest::mouseClick(w.Data1->nextButton(), Qt::LeftButton);
        QCOMPARE(w.Bauherr->text(), deleting ? QStringLiteral("Alpha") : QStringLiteral("Beta"));
        QCOMPARE(w.Maueranker->text(), QString());
        QCOMPARE(w.Werte.Wandmaterial, QString());
        QCOMPARE(w.Werte.Seitentraegerartikel, QString());
        QCOMPARE(w.biegungWindow->Label22->caption(), QString());
        delete w.biegungWindow;
    }

    // A stored record whose roof reads exactly as the one on screen, where a
    // rafter is chosen: moved to, it gets its rafter list anew, with no
    // rafter chosen, and no anchor of the record left.
    void recordOfTheSameInputsGetsItsOwnRafterChoice()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        QVERIFY(typeProject(w, QStringLiteral("Alpha"), project1()));
        QCOMPARE(checkWallAnchor(f, "Option1"), QStringLiteral("Wandschienenbefestigung ok 1,52 kN"));
        // The same roof stored as another project.
        QVariantMap same;
        const Projektdatensatz shown = w.datensaetze().shownValues();
        for (const ProjectField &field : projectFields())
            same.insert(field.name.toString(), shown.value(field.name));
        same.insert(QStringLiteral("Bauherr"), QStringLiteral("Beta"));
        addRows(f.folder.file(QStringLiteral("1Kunden.db")), QStringLiteral("Kunden"), {same});
        f.choose(QStringLiteral("laden"));
        QVERIFY(chooseItem(w.Combo1, QStringLiteral("749545")) && chooseItem(w.Combo6, QStringLiteral("2001 - 2500 mm"))
                && chooseItem(w.Combo3, QStringLiteral("Schneelastzone 2"))
                && chooseItem(w.Combo5, QStringLiteral("0 - 285 m")));
        QVERIFY(chooseGlazingAndRafter(w, project1().rafter));
        QCOMPARE(checkWallAnchor(f, "Option1"), QStringLiteral("Wandschienenbefestigung ok 1,52 kN"));

        QTest::mouseClick(w.Data1->firstButton(), Qt::LeftButton);

        QCOMPARE(w.Bauherr->text(), QStringLiteral("Beta"));
        QCOMPARE(w.Combo7->text(), QString());
        QVERIFY(w.Combo7->items().contains(project1().rafter));
        QCOMPARE(w.Maueranker->text(), QString());
    }
};

QTEST_MAIN(TestResultsOnDemand)
#include "tst_results_on_demand.moc"
