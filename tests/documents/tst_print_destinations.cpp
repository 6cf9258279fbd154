// Where the printouts go. On a printer that cannot print near the paper's
// edges every text of every printout starts inside its printable area, and
// the page stands as it does in a file, moved by the margins. Printed into
// files, each printout proposes a new file of its own, named after the
// document and the order, in the folder last printed into; no file is
// proposed twice and none is overwritten.
#include <QDir>
#include <QtTest>

#include "configurator/results/biegung.h"
#include "document_project.h"

namespace {

constexpr double tolerance = 0.3; // mm
constexpr double margin = 5;      // mm the printer cannot print at every edge
const QString order = QStringLiteral("A-2026-117");

// The bitmaps of the sample data folder (the built dist/), for the profile
// overview sheet.
void copySampleBitmaps(const TestDataFolder &folder)
{
    const QDir samples(qEnvironmentVariable("KOVA_DIST"));
    for (const QString &name : samples.entryList({QStringLiteral("*.bmp")}, QDir::Files))
        QFile::copy(samples.filePath(name), folder.file(name));
}

// The in-house edition with a sender block and a complete project whose gutter
// is "Eltrun" with all three accessories: the summary prints the second and
// third of them at the left edge of the printable area. Walls on both sides,
// so that the summary chooses no side beam and asks nothing.
Aufmass_Kova_1 &startProject(ConfiguratorFixture &f)
{
    f.folder.touch({QStringLiteral("DEU.txt"), QStringLiteral("EIGEN.txt")});
    f.folder.write(QStringLiteral("ABS.txt"), "Glasdach GmbH\r\nWeg 1\r\n");
    copySampleBitmaps(f.folder);
    Aufmass_Kova_1 &w = f.start(true);
    // The options before the texts: ticking one recalculates.
    chooseGutter(w, QString::fromUtf8("Eltrun"));
    w.Rinnenzusatz->setValue(1);
    w.Rinnenzusatz1->setValue(1);
    w.Rinnenzusatz2->setValue(1);
    w.Wandli->setValue(1);
    w.Wandre->setValue(1);
    writeProjectTexts(w);
    w.Ort->setText(order);
    return w;
}

// Prints the deflection report from its window's button "Drucken".
void printDeflectionReport(Aufmass_Kova_1 &w)
{
    auto *report = new Biegung(w);
    w.biegungWindow = report;
    report->Label16->setCaption(QStringLiteral("74,9 kg"));
    report->show();
    QTest::mouseClick(report->Command2, Qt::LeftButton);
    delete report;
}

// Prints by the menu item `item`, or the deflection report for "Biegung".
void print(ConfiguratorFixture &f, Aufmass_Kova_1 &w, const QString &item)
{
    if (item == QStringLiteral("Biegung"))
        printDeflectionReport(w);
    else
        f.choose(item);
}

QString fileName(const QString &path) { return QFileInfo(path).fileName(); }

} // namespace

class TestPrintDestinations : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { pinGermanLocale(); }

    // Each printout on a printer whose page layout keeps 5 mm from every
    // edge: no text starts outside the printable area, and the text that
    // stands at the area's corner in a file stands at the margins on paper.
    void everyTextInsideThePrintableArea_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("word"); // a word and where it stands in a file
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        const double line = 12 * 1.133 * 25.4 / 72; // Courier New 12
        // Row 21 is the 16th row of the project: its second accessory at the left edge.
        QTest::newRow("summary") << "zdrucken" << "749539" << 0.0 << 65 + 15 * 6 + line;
        QTest::newRow("summary and profile sheet") << "zuPos" << "Wandanschluß" << 30.0 << 50.0;
        QTest::newRow("loading control sheet") << "Ladecontrol" << "Glasdach" << 15.0 << 8.0;
        QTest::newRow("label sheet 1") << "Aufmaß_Etikettdrucken1" << "Firma" << 10.0 << 4.0;
        QTest::newRow("label sheet 2") << "Aufmaß_Etikettdrucken2" << "Firma" << 10.0 << 4.0;
        QTest::newRow("deflection report") << "Biegung" << "Glasdach" << 15.0 << 8.0;
    }
    void everyTextInsideThePrintableArea()
    {
        QFETCH(QString, item);
        QFETCH(QString, word);
        QFETCH(double, x);
        QFETCH(double, y);
        ConfiguratorFixture f;
        Aufmass_Kova_1 &w = startProject(f);
        const QString pdf = f.folder.file(QStringLiteral("printer.pdf"));
        f.dialogs->script(PrintOnPrinter{pdf, margin});
        print(f, w, item);
        QCOMPARE(f.dialogs->messages().size(), 0);

        // The profile sheet follows the summary onto the same printer, so the
        // file holds the sheet.
        const auto words = printpdf::words(pdf);
        QVERIFY(words.size() > 10);
        QVERIFY2(printpdf::wordAt(words, word, x + margin, y + margin, tolerance), qPrintable(word));
        for (const printpdf::Word &text : words) {
            QVERIFY2(text.xMin >= margin - 0.1 && text.yMin >= margin - 0.1,
                     qPrintable(QStringLiteral("%1 at (%2, %3)").arg(text.text).arg(text.xMin).arg(text.yMin)));
        }
    }

    // Printed into files one after the other, every printout proposes a new
    // file of its own in the folder the user chose last; accepted, the
    // proposal is written and no earlier file is touched.
    void eachPrintoutProposesItsOwnNewFile()
    {
        ConfiguratorFixture f;
        Aufmass_Kova_1 &w = startProject(f);
        // The user picks a folder and a name of his own for the first printout.
        QVERIFY(QDir(f.folder.path()).mkdir(QStringLiteral("Auftrag")));
        const QDir folder(f.folder.file(QStringLiteral("Auftrag")));
        const QString own = folder.filePath(QStringLiteral("Bericht.pdf"));
        f.dialogs->scriptPrintToPdf(own);
        printDeflectionReport(w);
        QVERIFY(QFile::exists(own));
        const QDateTime ownWritten = QFileInfo(own).lastModified();

        struct Step {
            QString item;
            QString name;
            QString file;
        };
        const Step steps[] = {
            {QStringLiteral("zdrucken"), QStringLiteral("Zusammenfassung A-2026-117"),
             QStringLiteral("Zusammenfassung A-2026-117.pdf")},
            {QStringLiteral("Biegung"), QStringLiteral("Biege-Berechnung A-2026-117"),
             QStringLiteral("Biege-Berechnung A-2026-117.pdf")},
            {QStringLiteral("zdrucken"), QStringLiteral("Zusammenfassung A-2026-117"),
             QStringLiteral("Zusammenfassung A-2026-117 (2).pdf")},
            {QStringLiteral("Ladecontrol"), QStringLiteral("Ladekontrolle A-2026-117"),
             QStringLiteral("Ladekontrolle A-2026-117.pdf")},
            {QStringLiteral("Aufmaß_Etikettdrucken1"), QStringLiteral("Etiketten 1. Blatt A-2026-117"),
             QStringLiteral("Etiketten 1. Blatt A-2026-117.pdf")},
            {QStringLiteral("Aufmaß_Etikettdrucken2"), QStringLiteral("Etiketten 2. Blatt A-2026-117"),
             QStringLiteral("Etiketten 2. Blatt A-2026-117.pdf")},
        };
        for (const Step &step : steps) {
            f.dialogs->clearCalls();
            f.dialogs->script(true); // "Drucken" on what the dialog proposes
            print(f, w, step.item);
            QCOMPARE(f.dialogs->calls.size(), 1);
            const DialogCall &setup = f.dialogs->calls[0];
            QCOMPARE(setup.kind, DialogCall::PrintSetup);
            QCOMPARE(setup.text, step.name);
            QCOMPARE(setup.defaultText, folder.filePath(step.file));
            QVERIFY2(QFile::exists(setup.defaultText), qPrintable(step.file));
        }
        // The combined command: the summary's proposal, then the sheet's own file beside it.
        f.dialogs->clearCalls();
        f.dialogs->script(true);
        f.choose(QStringLiteral("zuPos"));
        QCOMPARE(fileName(f.dialogs->calls.value(0).defaultText), QStringLiteral("Zusammenfassung A-2026-117 (3).pdf"));
        const auto sheet = printpdf::words(folder.filePath(QString::fromUtf8("Profilübersicht A-2026-117.pdf")));
        QVERIFY(printpdf::wordAt(sheet, QString::fromUtf8("Wandanschluß"), 30, 50, tolerance));
        QVERIFY(printpdf::wordAt(printpdf::words(folder.filePath(QStringLiteral("Zusammenfassung A-2026-117 (3).pdf"))),
                                 QStringLiteral("Zusammenfassung"), 40, 45, tolerance));

        QCOMPARE(folder.entryList(QDir::Files).size(), 1 + int(std::size(steps)) + 2);
        QCOMPARE(QFileInfo(own).lastModified(), ownWritten);
        // The earlier printouts kept their pages.
        QVERIFY(printpdf::wordAt(printpdf::words(folder.filePath(QStringLiteral("Ladekontrolle A-2026-117.pdf"))),
                                 QStringLiteral("Glasdach"), 15, 8, tolerance));
    }

    // Characters a file name cannot hold become "-"; without an order the
    // printout is named after the document alone.
    void orderInTheFileName_data()
    {
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("file");
        QTest::newRow("slashes") << "A/2026/117" << "Ladekontrolle A-2026-117.pdf";
        QTest::newRow("blanks around") << "  4711  " << "Ladekontrolle 4711.pdf";
        QTest::newRow("no order") << "" << "Ladekontrolle.pdf";
    }
    void orderInTheFileName()
    {
        QFETCH(QString, order);
        QFETCH(QString, file);
        ConfiguratorFixture f;
        Aufmass_Kova_1 &w = startProject(f);
        f.dialogs->scriptPrintToPdf(f.folder.file(QStringLiteral("erste.pdf")));
        f.choose(QStringLiteral("Ladecontrol"));
        w.Ort->setText(order);
        f.dialogs->clearCalls();
        f.dialogs->script(true);
        f.choose(QStringLiteral("Ladecontrol"));
        QCOMPARE(f.dialogs->calls.value(0).defaultText, f.folder.file(file));
        QVERIFY(QFile::exists(f.folder.file(file)));
    }
};

QTEST_MAIN(TestPrintDestinations)
#include "tst_print_destinations.moc"
