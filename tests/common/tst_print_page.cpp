// The print engine: text placed by the top-left corner of its character cell
// in millimetres, the sticky font state and the fonts that print, lines and
// pictures in their boxes, and the outcomes of a printout (printed, cancelled,
// failed) with the wait cursor restored on every path.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

#include "common/dialogs.h"
#include "common/events.h"
#include "common/picture.h"
#include "common/print_page.h"
#include "common/printer.h"
#include "support/print_pdf.h"

namespace {

// The print-setup dialog answers with a PDF file, or with a printer that
// cannot print within `margin` mm of the paper's edges (its pages written to
// the PDF file), or is cancelled. It records what it was shown for.
class PrintSetupAnswer : public kova::DialogService {
public:
    QString pdfPath; // empty: cancelled
    bool printer = false;
    double margin = 0;
    int shown = 0;
    QList<kova::PrintSetupRequest> requests;
    kova::Answer messageBox(const kova::MessageBoxRequest &) override { return kova::Answer::Ok; }
    std::optional<QString> inputBox(const kova::InputBoxRequest &) override { return std::nullopt; }
    void beep() override {}
    QString openFile(const QString &, const QString &) override { return {}; }
    kova::PrintDestination printSetup(const kova::PrintSetupRequest &request) override
    {
        ++shown;
        requests << request;
        if (pdfPath.isEmpty())
            return kova::PrintDestination::Cancelled;
        QPrinter &device = kova::sharedPrinter();
        device.setOutputFormat(QPrinter::PdfFormat);
        device.setOutputFileName(pdfPath);
        device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(margin, margin, margin, margin), QPageLayout::Millimeter));
        return printer ? kova::PrintDestination::Printer : kova::PrintDestination::File;
    }
};

constexpr double positionTolerance = 0.3; // mm

} // namespace

class TestPrintPage : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    PrintSetupAnswer *m_dialogs = nullptr;

    QString pdf(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void init()
    {
        auto service = std::make_unique<PrintSetupAnswer>();
        m_dialogs = service.get();
        kova::installDialogService(std::move(service));
    }

    void fontNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("family");
        QTest::newRow("Times New Roman") << "Times New Roman" << "Liberation Serif";
        QTest::newRow("Courier New") << "Courier New" << "Liberation Mono";
        QTest::newRow("Arial") << "Arial" << "Liberation Sans";
        QTest::newRow("letter case of a Windows name") << "courier new" << "Liberation Mono";
        QTest::newRow("other names pass on") << "DejaVu Sans" << "DejaVu Sans";
    }
    void fontNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, family);
        QCOMPARE(kova::printFontFamily(name), family);
    }

    // Each text stands with the top-left corner of its cell at its position,
    // in the font, size and weight it was printed in.
    void textPositionsAndFonts_data()
    {
        QTest::addColumn<QString>("font");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<QString>("pdfFont");
        QTest::newRow("serif 14 bold") << "Times New Roman" << 14.0 << true << 15.0 << 8.0 << "LiberationSerif-Bold";
        QTest::newRow("serif 10") << "Times New Roman" << 10.0 << false << 15.0 << 14.0 << "LiberationSerif";
        QTest::newRow("mono 24") << "Courier New" << 24.0 << false << 60.0 << 45.0 << "LiberationMono";
        QTest::newRow("mono 12 fraction") << "Courier New" << 12.0 << false << 145.5 << 93.5 << "LiberationMono";
        QTest::newRow("sans 10 bold") << "Arial" << 10.0 << true << 30.0 << 182.0 << "LiberationSans-Bold";
        QTest::newRow("sans 8 low on the page") << "Arial" << 8.0 << false << 100.0 << 280.0 << "LiberationSans";
    }
    void textPositionsAndFonts()
    {
        QFETCH(QString, font);
        QFETCH(double, points);
        QFETCH(bool, bold);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(QString, pdfFont);
        m_dialogs->pdfPath = pdf(QStringLiteral("text.pdf"));
        const auto outcome = kova::printDocument(QStringLiteral("Probe"), [&](kova::PrintPage &page) {
            page.setFontName(font);
            page.setFontSize(points);
            page.setBold(bold);
            page.printText(x, y, QStringLiteral("Wand"));
        });
        QCOMPARE(outcome, kova::PrintOutcome::Printed);
        const auto words = printpdf::words(m_dialogs->pdfPath);
        QCOMPARE(words.size(), 1);
        QCOMPARE(words[0].text, QStringLiteral("Wand"));
        QVERIFY2(std::abs(words[0].xMin - x) <= positionTolerance, qPrintable(QString::number(words[0].xMin)));
        QVERIFY2(std::abs(words[0].yMin - y) <= positionTolerance, qPrintable(QString::number(words[0].yMin)));
        // The cell is as tall as the font: about the size in points, in mm.
        const double cellMm = words[0].yMax - words[0].yMin;
        QVERIFY2(std::abs(cellMm - points * 25.4 / 72) <= 0.25 * points * 25.4 / 72, qPrintable(QString::number(cellMm)));
        QCOMPARE(printpdf::fonts(m_dialogs->pdfPath), QStringList{pdfFont});
    }

    // A new name keeps size and bold, a new size keeps name and bold; a page
    // starts regular.
    void fontStateIsSticky()
    {
        m_dialogs->pdfPath = pdf(QStringLiteral("sticky.pdf"));
        QFont started;
        const auto outcome = kova::printDocument(QStringLiteral("Probe"), [&](kova::PrintPage &page) {
            QVERIFY(!page.isBold());
            page.setFontName(QStringLiteral("Times New Roman"));
            page.setFontSize(20);
            page.setBold(true);
            page.printText(10, 10, QStringLiteral("Eins"));
            page.setFontName(QStringLiteral("Courier New")); // still 20 and bold
            page.printText(10, 30, QStringLiteral("Zwei"));
            page.setFontSize(8); // still Courier New and bold
            page.printText(10, 50, QStringLiteral("Drei"));
            page.setBold(false); // still Courier New, 8
            page.printText(10, 70, QStringLiteral("Vier"));
            QCOMPARE(page.fontName(), QStringLiteral("Courier New"));
            QCOMPARE(page.fontSize(), 8.0);
        });
        QCOMPARE(outcome, kova::PrintOutcome::Printed);
        const auto words = printpdf::words(m_dialogs->pdfPath);
        QCOMPARE(words.size(), 4);
        const double mm20 = 20 * 25.4 / 72, mm8 = 8 * 25.4 / 72;
        const double heights[] = {mm20, mm20, mm8, mm8};
        for (int i = 0; i < 4; ++i) {
            const double h = words[i].yMax - words[i].yMin;
            QVERIFY2(std::abs(h - heights[i]) <= 0.25 * heights[i], qPrintable(words[i].text));
        }
        // Monospaced: "Zwei" at 20 points is as wide as four cells of 0.6 em.
        QVERIFY(std::abs((words[1].xMax - words[1].xMin) - 4 * 0.6 * mm20) <= 0.5);
        const QStringList fonts = printpdf::fonts(m_dialogs->pdfPath);
        QVERIFY2(fonts.contains(QStringLiteral("LiberationSerif-Bold")), qPrintable(fonts.join(u',')));
        QVERIFY2(fonts.contains(QStringLiteral("LiberationMono-Bold")), qPrintable(fonts.join(u',')));
        QVERIFY2(fonts.contains(QStringLiteral("LiberationMono")), qPrintable(fonts.join(u',')));
        QCOMPARE(fonts.size(), 3);
    }

    // Lines and pictures land in their millimetre boxes (drawn on an image of
    // 10 pixels per millimetre, so the pixels can be probed).
    void linesAndPicturesInTheirBoxes()
    {
        QImage sheet(600, 400, QImage::Format_RGB32);
        sheet.fill(Qt::white);
        QImage red(7, 3, QImage::Format_RGB32); // a picture of another shape than its box
        red.fill(Qt::red);
        {
            QPainter painter(&sheet);
            kova::PrintPage page(painter, 10.0);
            page.drawPicture(kova::Picture::fromImage(red), 10, 5, 19.9, 16);
            page.drawLine(5, 30, 55, 30);
            page.drawPicture(kova::Picture(), 40, 5, 10, 10); // nothing
        }
        QCOMPARE(sheet.pixel(101, 51), qRgb(255, 0, 0));
        QCOMPARE(sheet.pixel(297, 208), qRgb(255, 0, 0));
        QCOMPARE(sheet.pixel(97, 48), qRgb(255, 255, 255));
        QCOMPARE(sheet.pixel(302, 213), qRgb(255, 255, 255));
        QCOMPARE(sheet.pixel(300, 300), qRgb(0, 0, 0));
        QCOMPARE(sheet.pixel(300, 296), qRgb(255, 255, 255));
        QCOMPARE(sheet.pixel(450, 100), qRgb(255, 255, 255));
    }

    // On a printer positions count from the corner of its printable area, as
    // its page layout leaves it inside the margins; in a file the printable
    // area is the whole page and nothing moves. The printer carries the
    // printout's name.
    void originAtThePrintableArea_data()
    {
        QTest::addColumn<bool>("printer");
        QTest::addColumn<double>("margin");
        QTest::addColumn<double>("shift");
        QTest::newRow("file") << false << 5.0 << 0.0;
        QTest::newRow("printer with 5 mm margins") << true << 5.0 << 5.0;
        QTest::newRow("printer with 3.5 mm margins") << true << 3.5 << 3.5;
        QTest::newRow("printer without margins") << true << 0.0 << 0.0;
    }
    void originAtThePrintableArea()
    {
        QFETCH(bool, printer);
        QFETCH(double, margin);
        QFETCH(double, shift);
        m_dialogs->pdfPath = pdf(QStringLiteral("area.pdf"));
        m_dialogs->printer = printer;
        m_dialogs->margin = margin;
        QString jobName;
        const auto outcome = kova::printDocument(QStringLiteral("Ladekontrolle 4711"), [&](kova::PrintPage &page) {
            jobName = kova::sharedPrinter().docName();
            page.setFontName(QStringLiteral("Courier New"));
            page.printText(0, 0, QStringLiteral("Ecke"));
            page.printText(120, 4, QStringLiteral("Etikett"));
        });
        QCOMPARE(outcome, kova::PrintOutcome::Printed);
        QCOMPARE(jobName, QStringLiteral("Ladekontrolle 4711"));
        const auto words = printpdf::words(m_dialogs->pdfPath);
        QVERIFY(printpdf::wordAt(words, QStringLiteral("Ecke"), shift, shift, positionTolerance));
        QVERIFY(printpdf::wordAt(words, QStringLiteral("Etikett"), 120 + shift, 4 + shift, positionTolerance));
    }

    // The name of a printout, and a file for it that does not exist yet.
    void documentNames_data()
    {
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("name");
        QTest::newRow("order") << "A-2026-117" << "Zusammenfassung A-2026-117";
        QTest::newRow("blanks in and around the order") << "  A  2026 " << "Zusammenfassung A 2026";
        QTest::newRow("no order") << "" << "Zusammenfassung";
        QTest::newRow("blanks only") << "   " << "Zusammenfassung";
    }
    void documentNames()
    {
        QFETCH(QString, order);
        QFETCH(QString, name);
        QCOMPARE(kova::documentName(QStringLiteral("Zusammenfassung"), order), name);
    }

    void newPrintFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("file");
        QTest::newRow("new") << "Zusammenfassung A-2026-117" << QStringList() << "Zusammenfassung A-2026-117.pdf";
        QTest::newRow("taken") << "Zusammenfassung A-2026-117" << QStringList{"Zusammenfassung A-2026-117.pdf"}
                               << "Zusammenfassung A-2026-117 (2).pdf";
        QTest::newRow("taken twice") << "Ladekontrolle"
                                     << QStringList{"Ladekontrolle.pdf", "Ladekontrolle (2).pdf"}
                                     << "Ladekontrolle (3).pdf";
        QTest::newRow("another document's file is no obstacle")
            << "Ladekontrolle 4711" << QStringList{"Zusammenfassung 4711.pdf"} << "Ladekontrolle 4711.pdf";
        QTest::newRow("characters no file name holds") << "Zusammenfassung A/2026\\117:*?\"<>|"
                                                       << QStringList() << "Zusammenfassung A-2026-117-------.pdf";
    }
    void newPrintFiles()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, existing);
        QFETCH(QString, file);
        QTemporaryDir folder;
        for (const QString &taken : existing) {
            QFile f(folder.filePath(taken));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QCOMPARE(kova::newPrintFile(folder.path(), name), folder.filePath(file));
    }

    // The dialog proposes a new file in the folder printed into last, and
    // the start folder again when that folder was removed.
    void proposalsFollowTheFolderLastUsed()
    {
        kova::forgetPrinterChoice();
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("Auftrag")));
        const QDir chosen(m_dir.filePath(QStringLiteral("Auftrag")));
        m_dialogs->pdfPath = chosen.filePath(QStringLiteral("eigener Name.pdf"));
        const auto print = [] { return kova::printDocument(QStringLiteral("Ladekontrolle 4711"), [](kova::PrintPage &) {}); };
        QCOMPARE(print(), kova::PrintOutcome::Printed);
        QVERIFY(QFileInfo(m_dialogs->requests.last().proposedFile).path() != chosen.path());
        m_dialogs->pdfPath.clear(); // cancelled from here on
        QCOMPARE(print(), kova::PrintOutcome::Cancelled);
        QCOMPARE(m_dialogs->requests.last().documentName, QStringLiteral("Ladekontrolle 4711"));
        QCOMPARE(m_dialogs->requests.last().proposedFile, chosen.filePath(QStringLiteral("Ladekontrolle 4711.pdf")));
        QVERIFY(QDir(chosen).removeRecursively());
        QCOMPARE(print(), kova::PrintOutcome::Cancelled);
        const QString again = QFileInfo(m_dialogs->requests.last().proposedFile).path();
        QVERIFY2(again != chosen.path() && QFileInfo(again).isDir(), qPrintable(again));
    }

    // Cancel prints nothing; a document that cannot be begun, or whose page
    // fails, is reported as failed and leaves no file; the wait cursor shows
    // while the page is built and is gone afterwards on every path.
    void outcomes_data()
    {
        QTest::addColumn<QString>("file"); // relative to the temporary folder; "" cancels
        QTest::addColumn<bool>("pageFails");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<bool>("built");
        QTest::newRow("printed") << "ok.pdf" << false << int(kova::PrintOutcome::Printed) << true;
        QTest::newRow("cancelled") << "" << false << int(kova::PrintOutcome::Cancelled) << false;
        QTest::newRow("folder missing") << "missing/x.pdf" << false << int(kova::PrintOutcome::Failed) << false;
        QTest::newRow("page fails") << "fails.pdf" << true << int(kova::PrintOutcome::Failed) << true;
    }
    void outcomes()
    {
        QFETCH(QString, file);
        QFETCH(bool, pageFails);
        QFETCH(int, outcome);
        QFETCH(bool, built);
        m_dialogs->pdfPath = file.isEmpty() ? QString() : pdf(file);
        kova::forgetPrinterChoice();
        bool wasBuilt = false;
        Qt::CursorShape cursorWhileBuilding = Qt::ArrowCursor;
        const auto result = kova::printDocument(QStringLiteral("Probe"), [&](kova::PrintPage &page) {
            wasBuilt = true;
            cursorWhileBuilding = QGuiApplication::overrideCursor() ? QGuiApplication::overrideCursor()->shape()
                                                                    : Qt::ArrowCursor;
            page.printText(10, 10, QStringLiteral("Seite"));
            if (pageFails)
                throw kova::RuntimeError(QStringLiteral("Division durch Null"));
        });
        QCOMPARE(int(result), outcome);
        QCOMPARE(m_dialogs->shown, 1);
        QCOMPARE(wasBuilt, built);
        // A confirmed dialog chooses the printer for the run, whatever follows.
        QCOMPARE(kova::printerChosen(), !file.isEmpty());
        if (built)
            QCOMPARE(cursorWhileBuilding, Qt::WaitCursor);
        QVERIFY(!QGuiApplication::overrideCursor());
        const bool fileLeft = !file.isEmpty() && QFile::exists(pdf(file));
        QCOMPARE(fileLeft, result == kova::PrintOutcome::Printed);
        if (fileLeft)
            QCOMPARE(printpdf::words(pdf(file)).value(0).text, QStringLiteral("Seite"));
    }
};

QTEST_MAIN(TestPrintPage)
#include "tst_print_page.moc"
