// The profile overview sheet: its rules as data (captions, pictures, boxes,
// dimensions), and the combined command "Zusammenfassung+Profilübersicht"
// through the menu: the insulated-gutter question, the sheet after a
// cancelled summary, a missing picture, and the sample pictures.
#include <QDir>
#include <QtTest>

#include "configurator/documents/profile_sheet.h"
#include "document_project.h"

using namespace kova::docs;

namespace {

constexpr double tolerance = 0.3;

ProfilblattEingabe sheetInput(const QString &rail, const QString &gutter, const QString &rafter, const QString &side,
                              bool krag = false, bool box538 = false, bool box539 = false)
{
    return {rail, gutter, krag, box538, box539, rafter, side};
}

// The pictures of the sheet, each as "file (x, y) w x h".
QStringList pictures(const PageItems &items)
{
    QStringList out;
    for (const PageItem &i : items) {
        if (i.kind == PageItem::Kind::Picture)
            out << QStringLiteral("%1 (%2, %3) %4 x %5").arg(i.text).arg(i.x).arg(i.y).arg(i.x2).arg(i.y2);
    }
    return out;
}

// The texts of the sheet, each as "text@x,y/size".
QStringList texts(const PageItems &items)
{
    QStringList out;
    for (const PageItem &i : items) {
        if (i.kind == PageItem::Kind::Text && !i.text.isEmpty())
            out << QStringLiteral("%1@%2,%3/%4").arg(i.text).arg(i.x).arg(i.y).arg(i.points);
    }
    return out;
}

int lines(const PageItems &items)
{
    return int(std::count_if(items.begin(), items.end(), [](const PageItem &i) { return i.kind == PageItem::Kind::Line; }));
}

} // namespace

Q_DECLARE_METATYPE(kova::Answer)

class TestProfileSheet : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { pinGermanLocale(); }

    void wallConnection_data()
    {
        QTest::addColumn<QString>("rail");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("picture");
        QTest::addColumn<QStringList>("dimension");
        QTest::addColumn<int>("lineCount"); // underline included
        QTest::newRow("749036") << "749036" << "Wandanschluß mit 749036"
                                << QStringList{"cilmafoW.bmp (45, 60) 23.3 x 52"} << QStringList{" 180@77,82/12"} << 4;
        QTest::newRow("749037") << "749037" << "Wandanschluß mit 749037"
                                << QStringList{"835oW.bmp (45, 60) 30 x 52"} << QStringList{" 180@77,82/12"} << 4;
        QTest::newRow("749805") << "749805" << "Profil 749 805" << QStringList{"749805oW.bmp (45, 60) 25 x 50"}
                                << QStringList{"152@67,85/12"} << 1;
        QTest::newRow("777864") << "777864" << "Profilkombination 777 864" << QStringList{} << QStringList{} << 1;
        QTest::newRow("777832") << "777832" << "Profilkombination 777 832" << QStringList{} << QStringList{} << 1;
        QTest::newRow("777805") << "777805" << "Profilkombination 777 805" << QStringList{} << QStringList{} << 1;
        QTest::newRow("747831") << "747831" << "Profilkombination 780 832" << QStringList{} << QStringList{} << 1;
        QTest::newRow("747837") << "747837" << "Profilkombination 780 832" << QStringList{} << QStringList{} << 1;
        QTest::newRow("749103: no rule, empty caption") << "749103" << "" << QStringList{} << QStringList{} << 1;
    }
    void wallConnection()
    {
        QFETCH(QString, rail);
        QFETCH(QString, caption);
        QFETCH(QStringList, picture);
        QFETCH(QStringList, dimension);
        QFETCH(int, lineCount);
        const Profilblatt p = PositionsplanProfile(sheetInput(rail, QString(), QString(), QString()));
        QCOMPARE(p.texte.Wandanschlusstext, caption);
        QCOMPARE(pictures(p.items), picture);
        const QStringList t = texts(p.items);
        for (const QString &d : dimension)
            QVERIFY2(t.contains(d), qPrintable(t.join(u'|')));
        // The wall heading, its underline, and the caption in 10 pt at (28, 120).
        QVERIFY(t.contains(QStringLiteral("Wandanschluß@30,50/12")));
        if (!caption.isEmpty())
            QVERIFY(t.contains(caption + QStringLiteral("@28,120/10")));
        // Only the wall connection draws lines here, besides the other two underlines.
        QCOMPARE(lines(p.items), lineCount + 2);
        QCOMPARE(bool(p.Wandanschlussmass), rail == u"749036" || rail == u"749037");
    }

    void eaves_data()
    {
        QTest::addColumn<QString>("gutter");
        QTest::addColumn<bool>("krag");
        QTest::addColumn<bool>("box538");
        QTest::addColumn<bool>("box539");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("picture");
        QTest::addColumn<QStringList>("numbers");
        QTest::newRow("749545") << "749545" << false << false << false << "Auflageprofil 749 545"
                                << QStringList{"545oW.bmp (120, 60) 30 x 53"}
                                << QStringList{"100@128,113/12", "196@150,85/12"};
        QTest::newRow("8 mm uses the 5 mm pictures")
            << "749545 m.V. 8mm" << false << false << false << "Auflageprofil 749 545 mit 160x80x8"
            << QStringList{"545mV5oW.bmp (120, 60) 30 x 53"} << QStringList{"100@128,113/12"};
        QTest::newRow("cantilever: plain block only")
            << "749545" << true << true << false << "Auflageprofil 749 545" << QStringList{"545oW.bmp (120, 60) 30 x 53"}
            << QStringList{"100@128,113/12"};
        QTest::newRow("with 749538") << "749545 m.V. 3mm" << false << true << false
                                     << "Profil 749545 mit 160x80x3 + 749538"
                                     << QStringList{"545538mV3oW.bmp (100, 60) 63 x 54"}
                                     << QStringList{"225@126,115/10", "196@164,85/10"};
        QTest::newRow("with 749539") << "749545 m.V. 10mm" << false << false << true
                                     << "Profil 749545 mit 160x80x10 + 749539"
                                     << QStringList{"545539mV10oW.bmp (100, 60) 65 x 54"}
                                     << QStringList{"232@128,115/10", "196@166,85/10"};
        QTest::newRow("both boxes: 539 over 538")
            << "749545 m.V. IPE" << false << true << true << "Profil 749545 mit 160 IPE + 749539"
            << QStringList{"545538mVIPEoW.bmp (100, 60) 63 x 54", "545539mVIPEoW.bmp (100, 60) 65 x 54"}
            << QStringList{"225@126,115/10", "232@128,115/10"};
        QTest::newRow("gutter outside the family") << "749100" << false << false << false << "" << QStringList{}
                                                   << QStringList{};
    }
    void eaves()
    {
        QFETCH(QString, gutter);
        QFETCH(bool, krag);
        QFETCH(bool, box538);
        QFETCH(bool, box539);
        QFETCH(QString, caption);
        QFETCH(QStringList, picture);
        QFETCH(QStringList, numbers);
        const Profilblatt p = PositionsplanProfile(sheetInput(QString(), gutter, QString(), QString(), krag, box538, box539));
        QCOMPARE(p.texte.Auflageprofiltext, caption);
        QCOMPARE(pictures(p.items), picture);
        const QStringList t = texts(p.items);
        for (const QString &n : numbers)
            QVERIFY2(t.contains(n), qPrintable(t.join(u'|')));
        QVERIFY(t.contains(QStringLiteral("Traufprofil@115,50/12")));
    }

    void roofAndSideRoof_data()
    {
        QTest::addColumn<QString>("rafter");
        QTest::addColumn<QString>("side");
        QTest::addColumn<QString>("rafterCaption");
        QTest::addColumn<QString>("sideCaption");
        QTest::addColumn<QStringList>("picture");
        QTest::addColumn<bool>("sideHeading");
        QTest::newRow("749861 and its side beam") << "749861 m.V. 80 x 40 x 5" << "749861 + 80x40x5"
                                                  << "Träger 749861 mit 80x40x5" << "Seitenträger 749 861 mit Verst. 80x40x5"
                                                  << QStringList{"749861mV3.bmp (10, 150) 74 x 100",
                                                                 "749861mV3.bmp (115, 150) 73 x 101"}
                                                  << true;
        QTest::newRow("749816 with 100x20") << "749816 m.V. 100 x 20" << "749852" << "Träger 749816 mit 100x20"
                                            << "Seitenträger 749 852"
                                            << QStringList{"816v20.bmp (10, 145) 100 x 96", "749852.bmp (115, 150) 73 x 101"}
                                            << true;
        QTest::newRow("749817 with 100x50x6") << "749817 m.V. 100 x 50 x 6" << "749852 + 100x40x5"
                                              << "Träger 749817 mit 100x50x6" << "Seitenträger 749 852 mit Verst. 100x40x5"
                                              << QStringList{"7498175.bmp (10, 147) 96 x 94",
                                                             "749852MV.bmp (115, 150) 73 x 101"}
                                              << true;
        QTest::newRow("749818 with 100x50x10: drawn twice")
            << "749818 m.V. 100 x 50 x 10" << "" << "Träger 749818 mit 100x50x10" << ""
            << QStringList{"74981810.bmp (10, 150) 85 x 100", "74981810.bmp (20, 150) 41 x 80"} << true;
        QTest::newRow("no rafter: side picture without heading")
            << "" << "749852" << "" << "Seitenträger 749 852" << QStringList{"749852.bmp (115, 150) 73 x 101"} << false;
        QTest::newRow("side beam of another family") << "749815" << "777853 + 80x40x3" << "Träger 749 815" << ""
                                                     << QStringList{"749815.bmp (10, 150) 85 x 100"} << true;
        QTest::newRow("placeholder side beam") << "749815 m.V. 100 x 20 x 3" << "XXX" << "Träger 749815 mit 100x20x3"
                                               << "" << QStringList{"815v3.bmp (10, 150) 85 x 100"} << true;
    }
    void roofAndSideRoof()
    {
        QFETCH(QString, rafter);
        QFETCH(QString, side);
        QFETCH(QString, rafterCaption);
        QFETCH(QString, sideCaption);
        QFETCH(QStringList, picture);
        QFETCH(bool, sideHeading);
        const Profilblatt p = PositionsplanProfile(sheetInput(QString(), QString(), rafter, side));
        QCOMPARE(p.texte.Traegertext, rafterCaption);
        QCOMPARE(p.texte.Seitentraegertext, sideCaption);
        QCOMPARE(pictures(p.items), picture);
        const QStringList t = texts(p.items);
        QCOMPARE(t.contains(QStringLiteral("seitl. Dachprofil@115,130/12")), sideHeading);
        if (!rafterCaption.isEmpty())
            QVERIFY(t.contains(rafterCaption + QStringLiteral("@20,265/10")));
        if (sideHeading && !sideCaption.isEmpty())
            QVERIFY(t.contains(sideCaption + QStringLiteral("@110,265/10")));
        QVERIFY(t.contains(QStringLiteral("alle Abbildungen kein Maßstab@75,275/10")));
    }

    void dimensionMarks()
    {
        const Profilblatt p = PositionsplanProfile(sheetInput(QString(), QString(), QStringLiteral("749818 m.V. 100 x 50 x 10"),
                                                              QStringLiteral("749852 + 100x40x3")));
        const QStringList t = texts(p.items);
        for (const char *mark : {"26@38,143/10", "85@60,172/10", "84@60,211/10", "2.75@175.5,260/10", "105@110,185/10"})
            QVERIFY2(t.contains(QString::fromUtf8(mark)), mark);
        // Three underlines, seven lines of the rafter's marks, six of the side beam's.
        QCOMPARE(lines(p.items), 4 + 7 + 6);
    }

    void insulatedGutters_data()
    {
        QTest::addColumn<QString>("gutter");
        QTest::addColumn<bool>("asks");
        for (const char *g : {"777865", "777865 m.V. 3mm", "777865 m.V.", "777839", "777839 m.V. 3mm",
                              "777839 m.V. 4mm", "777839 m.V. 100 x 30", "777845", "777845 m.V. 3mm",
                              "777845 m.V. 4mm", "777845 m.V. 100 x 30", "777840", "777840 m.V. 3mm",
                              "777840 m.V. 4mm", "777840 m.V. 5mm", "777840 m.V. 6mm", "777804", "777804 m.V. 3mm",
                              "777804 m.V. 20mm"})
            QTest::newRow(g) << QString::fromUtf8(g) << true;
        QTest::newRow("749545") << "749545" << false;
        QTest::newRow("empty") << "" << false;
    }
    void insulatedGutters()
    {
        QFETCH(QString, gutter);
        QFETCH(bool, asks);
        QCOMPARE(gedaemmteRinne(gutter), asks);
    }

    // The combined command on a complete project with the sample pictures:
    // the summary, then the sheet in a new file of its own beside it, named
    // after the sheet and the order, every section drawn.
    void summaryAndSheetWithTheSamplePictures()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        copySamplePictures(f.folder);
        Aufmass_Kova_1 &w = f.start(true);
        chooseGutter(w, QStringLiteral("749545 m.V. 8mm"));
        w.Rinnenzusatz1->setValue(0); // the gutter choice ticks "mit 749539"
        writeProjectTexts(w);
        const QString pdf = f.folder.file(QStringLiteral("auftrag.pdf"));
        f.dialogs->scriptPrintToPdf(pdf);
        f.choose(QStringLiteral("zuPos"));
        QCOMPARE(f.dialogs->messages().size(), 0);
        QVERIFY(printpdf::wordAt(printpdf::words(pdf), QStringLiteral("Zusammenfassung"), 40, 45, tolerance));

        const QString sheet = f.folder.file(QStringLiteral("Profil\u00FCbersicht A-4711.pdf"));
        const auto words = printpdf::words(sheet);
        QVERIFY(printpdf::wordAt(words, QStringLiteral("Wandanschluß"), 30, 50, tolerance));
        QVERIFY(printpdf::wordAt(words, QStringLiteral("180"), 77 + 25.4 / 72 * 12 * 0.6, 82, tolerance));
        QCOMPARE(printpdf::lineAt(words, QStringLiteral("Wandanschluß"), 28, 120), QStringLiteral("Wandanschluß mit 749037"));
        QVERIFY(printpdf::wordAt(words, QStringLiteral("Traufprofil"), 115, 50, tolerance));
        QCOMPARE(printpdf::lineAt(words, QStringLiteral("Auflageprofil"), 110, 120),
                 QStringLiteral("Auflageprofil 749 545 mit 160x80x8"));
        QVERIFY(printpdf::wordAt(words, QStringLiteral("Dachprofil"), 30, 130, tolerance));
        QCOMPARE(printpdf::lineAt(words, QStringLiteral("Träger"), 20, 265), QStringLiteral("Träger 749 817"));
        // The summary chose the side beam that the sheet shows.
        QCOMPARE(w.Werte.Seitentraegerartikel, QStringLiteral("749852"));
        QCOMPARE(printpdf::lineAt(words, QStringLiteral("seitl."), 115, 130), QStringLiteral("seitl. Dachprofil"));
        QCOMPARE(printpdf::lineAt(words, QStringLiteral("Seitenträger"), 110, 265), QStringLiteral("Seitenträger 749 852"));
        QVERIFY(printpdf::wordAt(words, QStringLiteral("2.75"), 175.5, 260, tolerance));
        QCOMPARE(printpdf::lineAt(words, QStringLiteral("alle"), 75, 275), QStringLiteral("alle Abbildungen kein Maßstab"));
        // Wall rail, gutter, rafter and side beam in their boxes.
        const QList<QRectF> boxes = printpdf::pictureBoxes(sheet);
        const QRectF expected[] = {{45, 60, 30, 52}, {120, 60, 30, 53}, {10, 147, 96, 94}, {115, 150, 73, 101}};
        QCOMPARE(boxes.size(), 4);
        for (int i = 0; i < 4; ++i) {
            const QRectF &b = boxes[i];
            const QRectF &e = expected[i];
            for (const auto &[got, want] : {std::pair{b.x(), e.x()}, std::pair{b.y(), e.y()},
                                            std::pair{b.width(), e.width()}, std::pair{b.height(), e.height()}})
                QVERIFY2(std::abs(got - want) <= tolerance, qPrintable(QStringLiteral("picture %1: %2 for %3").arg(i).arg(got).arg(want)));
        }
        QCOMPARE(w.Werte.Wandanschlussmass, 180.0f);
    }

    // An insulated gutter: No prints nothing at all; Yes the summary and the sheet.
    void insulationQuestion_data()
    {
        QTest::addColumn<kova::Answer>("answer");
        QTest::newRow("no") << kova::Answer::No;
        QTest::newRow("yes") << kova::Answer::Yes;
    }
    void insulationQuestion()
    {
        QFETCH(kova::Answer, answer);
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        copySamplePictures(f.folder);
        Aufmass_Kova_1 &w = f.start(true);
        fillCompleteProject(w, QStringLiteral("777840 m.V. 4mm"));
        const QString pdf = f.folder.file(QStringLiteral("auftrag.pdf"));
        f.dialogs->script(answer);
        f.dialogs->scriptPrintToPdf(pdf);
        f.dialogs->clearCalls();
        f.choose(QStringLiteral("zuPos"));
        const QList<DialogCall> calls = f.dialogs->calls;
        QVERIFY(!calls.isEmpty());
        QCOMPARE(calls[0].kind, DialogCall::Message);
        QCOMPARE(calls[0].text, QStringLiteral("Wurden die Dämmkerne bestimmt?"));
        QCOMPARE(calls[0].buttons, kova::Buttons::YesNo);
        QCOMPARE(calls[0].icon, kova::Icon::Warning);
        QCOMPARE(calls[0].shownTitle(), QString());
        const bool yes = answer == kova::Answer::Yes;
        QCOMPARE(calls.size(), yes ? 2 : 1); // the print-setup dialog after Yes
        QCOMPARE(QFile::exists(pdf), yes);
        QCOMPARE(QFile::exists(f.folder.file(QStringLiteral("Profil\u00FCbersicht A-4711.pdf"))), yes);
    }

    // The summary's dialog cancelled: the sheet goes to the printer chosen
    // earlier in this run; with none chosen yet nothing is printed.
    void sheetAfterACancelledSummary()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        copySamplePictures(f.folder);
        Aufmass_Kova_1 &w = f.start(true);
        fillCompleteProject(w);

        f.dialogs->script(false);
        f.choose(QStringLiteral("zuPos"));
        QCOMPARE(QDir(f.folder.path()).entryList({QStringLiteral("*.pdf")}), QStringList());

        const QString labels = f.folder.file(QStringLiteral("etiketten.pdf"));
        f.dialogs->scriptPrintToPdf(labels);
        f.folder.touch({QStringLiteral("EIGEN.txt")});
        w.tervalind->setMenuVisible(true);
        f.choose(QStringLiteral("Aufmaß_Etikettdrucken1"));
        QVERIFY(QFile::exists(labels));

        f.dialogs->script(false);
        f.choose(QStringLiteral("zuPos"));
        const auto words = printpdf::words(f.folder.file(QStringLiteral("Profil\u00FCbersicht A-4711.pdf")));
        QVERIFY(printpdf::wordAt(words, QStringLiteral("Dachprofil"), 30, 130, tolerance));
        QVERIFY(printpdf::wordAt(printpdf::words(labels), QStringLiteral("Firma"), 10, 4, tolerance));
    }

    // A picture missing from the data folder: the sheet is discarded, never
    // left to merge into the next printout, with the beep and the error report.
    void missingPictureDiscardsTheSheet()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        fillCompleteProject(w);
        const QString pdf = f.folder.file(QStringLiteral("auftrag.pdf"));
        f.dialogs->scriptPrintToPdf(pdf);
        f.dialogs->clearCalls();
        f.choose(QStringLiteral("zuPos"));
        QVERIFY(QFile::exists(pdf));
        QVERIFY(!QFile::exists(f.folder.file(QStringLiteral("Profil\u00FCbersicht A-4711.pdf"))));
        QCOMPARE(f.dialogs->beeps(), 1);
        QCOMPARE(f.dialogs->messages().size(), 1);
        QCOMPARE(f.dialogs->messages()[0].text, QStringLiteral("Überprüfen Sie Ihre Eingaben!"));
        QCOMPARE(f.dialogs->messages()[0].shownTitle(), QStringLiteral("Fehlerbehandlung!"));
        QCOMPARE(f.dialogs->messages()[0].icon, kova::Icon::Critical);
        QVERIFY(!QGuiApplication::overrideCursor());
        // The summary went to its own file unharmed.
        QVERIFY(printpdf::wordAt(printpdf::words(pdf), QStringLiteral("Zusammenfassung"), 40, 45, tolerance));
    }
};

QTEST_MAIN(TestProfileSheet)
#include "tst_profile_sheet.moc"
