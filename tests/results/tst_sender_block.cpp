// The letterhead: the items of "ABS.txt" as sequential comma-separated input,
// the sender lines at their places and weights, the logos of the in-house
// edition, and a body that prints regular whatever the file held.
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QtTest>

#include "common/print_page.h"
#include "common/wmf_builder.h"
#include "configurator/frame/module_values.h"
#include "configurator/results/sender_block.h"
#include "support/print_pdf.h"
#include "support/scripted_dialogs.h"
#include "support/test_data_folder.h"

namespace {

// pdfimages -list: one line per raster picture after the two heading lines.
int rasterPictures(const QString &pdf)
{
    const QStringList lines =
        printpdf::run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).split(u'\n', Qt::SkipEmptyParts);
    return std::max<int>(0, lines.size() - 2);
}

// The first page rendered at 100 dots per inch.
QImage rendered(const QString &pdf, const QString &folder)
{
    const QString base = folder + QStringLiteral("/page");
    printpdf::run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"),
                                              QStringLiteral("-singlefile"), pdf, base});
    return QImage(base + QStringLiteral(".png"));
}

QRgb pixelAtMm(const QImage &page, double x, double y)
{
    return page.pixel(int(x / 25.4 * 100), int(y / 25.4 * 100));
}

QByteArray bmpBytes()
{
    QImage image(20, 16, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

} // namespace

class TestSenderBlock : public QObject {
    Q_OBJECT

private:
    ScriptedDialogs *m_dialogs = nullptr;

    // Prints the letterhead and a body row "Rumpf" at (40, 65) that sets no bold.
    QString printLetterhead(const TestDataFolder &folder, Modulwerte &werte)
    {
        const QString pdf = folder.file(QStringLiteral("letterhead.pdf"));
        m_dialogs->scriptPrintToPdf(pdf);
        const auto outcome = kova::printDocument(QStringLiteral("Briefkopf"), [&](kova::PrintPage &page) {
            results::printLetterhead(page, folder.path(), werte);
            page.setFontName(QStringLiteral("Courier New"));
            page.setFontSize(12);
            page.printText(40, 65, QStringLiteral("Rumpf"));
        });
        return outcome == kova::PrintOutcome::Printed ? pdf : QString();
    }

private slots:
    void init() { m_dialogs = installScriptedDialogs(); }

    void items_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("lines, CRLF") << QByteArray("Firma\r\nWeg 1\r\n12345 Ort\r\n")
                                     << QStringList{"Firma", "Weg 1", "12345 Ort"};
        QTest::newRow("one line, commas") << QByteArray("Firma,Weg 1,12345 Ort\n")
                                          << QStringList{"Firma", "Weg 1", "12345 Ort"};
        QTest::newRow("leading blanks skipped") << QByteArray("Firma,   Weg 1,\t12345 Ort")
                                                << QStringList{"Firma", "Weg 1", "12345 Ort"};
        QTest::newRow("quotes keep commas") << QByteArray("\"Glas, Dach GmbH\",\"Weg 1\"\r\n")
                                            << QStringList{"Glas, Dach GmbH", "Weg 1"};
        QTest::newRow("text after a closing quote skipped") << QByteArray("\"Firma\" xx,Weg\n")
                                                            << QStringList{"Firma", "Weg"};
        QTest::newRow("Windows-1252") << QByteArray("Stra\xDF" "e 5, M\xFCnchen\n")
                                      << QStringList{QString::fromUtf8("Straße 5"), QString::fromUtf8("München")};
        QTest::newRow("empty line is an empty item") << QByteArray("Firma\n\nOrt\n")
                                                     << QStringList{"Firma", "", "Ort"};
        QTest::newRow("comma at the line end") << QByteArray("Firma,\nOrt") << QStringList{"Firma", "", "Ort"};
        QTest::newRow("single item") << QByteArray("Firma") << QStringList{"Firma"};
        QTest::newRow("empty file") << QByteArray() << QStringList{};
    }
    void items()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, items);
        QCOMPARE(results::senderItems(content), items);
    }

    // The first item at (15, 8) in 14 point bold, the next at y 14, then every
    // 4 mm; the body after it is regular.
    void senderLinesAtTheirPlaces()
    {
        TestDataFolder folder;
        folder.write(QStringLiteral("ABS.txt"), "Glasdach GmbH\r\nWeg 1,12345 Ort\r\n\"Tel. 0, Fax 1\"\r\n");
        Modulwerte werte;
        const QString pdf = printLetterhead(folder, werte);
        QVERIFY(!pdf.isEmpty());
        const auto words = printpdf::words(pdf);
        const struct {
            const char *first;
            double y;
        } rows[] = {{"Glasdach", 8}, {"Weg", 14}, {"12345", 18}, {"Tel.", 22}};
        for (const auto &row : rows)
            QVERIFY2(printpdf::wordAt(words, QString::fromUtf8(row.first), 15, row.y, 0.3), row.first);
        // The quoted comma stays inside its line.
        QVERIFY(std::any_of(words.begin(), words.end(),
                            [](const printpdf::Word &w) { return w.text == u"Fax" && std::abs(w.yMin - 22) <= 0.3; }));
        QCOMPARE(werte.Druckzeile, 26);
        const QStringList fonts = printpdf::fonts(pdf);
        QVERIFY2(fonts.contains(QStringLiteral("LiberationSerif-Bold")), qPrintable(fonts.join(u',')));
        QVERIFY2(fonts.contains(QStringLiteral("LiberationSerif")), qPrintable(fonts.join(u',')));
        QVERIFY2(fonts.contains(QStringLiteral("LiberationMono")), qPrintable(fonts.join(u',')));
        // 14 points for the first line, 10 for the others.
        const printpdf::Word *first = printpdf::wordAt(words, QStringLiteral("Glasdach"), 15, 8, 0.3);
        const printpdf::Word *second = printpdf::wordAt(words, QStringLiteral("Weg"), 15, 14, 0.3);
        QVERIFY(std::abs((first->yMax - first->yMin) / (second->yMax - second->yMin) - 1.4) < 0.05);
    }

    // One item leaves the printer bold after the sender block; the body still
    // prints regular.
    void singleItemLeavesTheBodyRegular()
    {
        TestDataFolder folder;
        folder.write(QStringLiteral("ABS.txt"), "Glasdach GmbH");
        Modulwerte werte;
        const QString pdf = printLetterhead(folder, werte);
        QVERIFY(printpdf::wordAt(printpdf::words(pdf), QStringLiteral("Rumpf"), 40, 65, 0.3));
        QCOMPARE(printpdf::fonts(pdf), (QStringList{QStringLiteral("LiberationSerif-Bold"), QStringLiteral("LiberationMono")}));
        QCOMPARE(werte.Druckzeile, 14);
    }

    void noSenderFile_data()
    {
        QTest::addColumn<bool>("present");
        QTest::newRow("absent") << false;
        QTest::newRow("empty") << true;
    }
    void noSenderFile()
    {
        QFETCH(bool, present);
        TestDataFolder folder;
        if (present)
            folder.write(QStringLiteral("ABS.txt"), "");
        Modulwerte werte;
        const QString pdf = printLetterhead(folder, werte);
        const auto words = printpdf::words(pdf);
        QCOMPARE(words.size(), 1);
        QCOMPARE(words[0].text, QStringLiteral("Rumpf"));
        QCOMPARE(werte.Druckzeile, 8);
    }

    // The logos print only in the in-house edition; a logo missing at a later
    // printout keeps the picture of the earlier one.
    void logosOfTheInHouseEdition()
    {
        TestDataFolder folder;
        folder.write(QStringLiteral("logo1090.bmp"), bmpBytes()); // letter case as on Windows
        Modulwerte werte;
        QCOMPARE(rasterPictures(printLetterhead(folder, werte)), 0);
        QVERIFY(werte.Bild4.isNull());
        folder.touch({QStringLiteral("EIGEN.txt")});
        QCOMPARE(rasterPictures(printLetterhead(folder, werte)), 1);
        QVERIFY(!werte.Bild4.isNull());
        QVERIFY(werte.Bild1.isNull());
        folder.remove(QStringLiteral("logo1090.bmp"));
        QCOMPARE(rasterPictures(printLetterhead(folder, werte)), 1);
    }

    // The sample sender block of the data folder fits beside the logos of the
    // in-house edition: every word of its lines prints, and none reaches the
    // first logo's box, which begins at x 80 mm.
    void sampleSenderClearOfTheLogos()
    {
        TestDataFolder folder;
        folder.touch({QStringLiteral("EIGEN.txt")});
        const QDir samples(qEnvironmentVariable("KOVA_SOURCE") + QStringLiteral("/data"));
        QVERIFY2(QFile::copy(samples.filePath(QStringLiteral("ABS.txt")), folder.file(QStringLiteral("ABS.txt"))),
                 qPrintable(samples.path()));
        const QDir dist(qEnvironmentVariable("KOVA_DIST"));
        for (const QString &logo : results::letterheadLogoFiles())
            QVERIFY2(QFile::copy(dist.filePath(logo), folder.file(logo)), qPrintable(logo));
        QFile file(folder.file(QStringLiteral("ABS.txt")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QStringList senderWords;
        for (const QString &item : results::senderItems(file.readAll()))
            senderWords += item.split(u' ', Qt::SkipEmptyParts);
        QVERIFY(!senderWords.isEmpty());

        Modulwerte werte;
        const QString pdf = printLetterhead(folder, werte);
        QVERIFY(!pdf.isEmpty());
        // The sender words are those left of the logos (a logo may hold words
        // of its own); a word that starts under a logo is missing there.
        QStringList printed;
        for (const printpdf::Word &word : printpdf::words(pdf)) {
            if (word.yMin >= werte.Druckzeile || word.xMin >= 80)
                continue; // the body below the letterhead, the logos' words
            printed << word.text;
            QVERIFY2(word.xMax < 80, qPrintable(QStringLiteral("\"%1\" reaches x %2 mm").arg(word.text).arg(word.xMax)));
        }
        QCOMPARE(printed, senderWords);
    }

    // A metafile logo is drawn stretched into its box of 40 x 16 mm at (145.5, 8).
    void metafileLogoInItsBox()
    {
        TestDataFolder folder;
        folder.touch({QStringLiteral("EIGEN.txt")});
        folder.write(QStringLiteral("image001.wmf"), wmftest::WmfBuilder()
                                                         .placeable(0, 0, 1000, 1000, 1440)
                                                         .pen(5, 0, 0)
                                                         .select(0)
                                                         .brush(0, qRgb(255, 0, 0))
                                                         .select(1)
                                                         .rectangle(0, 0, 1000, 1000)
                                                         .build());
        Modulwerte werte;
        const QImage page = rendered(printLetterhead(folder, werte), folder.path());
        QVERIFY(!page.isNull());
        const struct {
            double x, y;
            bool red;
        } probes[] = {{147, 9.5, true}, {184, 22.5, true}, {165, 16, true}, {143.5, 16, false},
                      {187.5, 16, false}, {165, 6, false}, {165, 26, false}};
        for (const auto &p : probes) {
            const QRgb c = pixelAtMm(page, p.x, p.y);
            const bool red = qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60;
            QVERIFY2(red == p.red, qPrintable(QStringLiteral("(%1, %2)").arg(p.x).arg(p.y)));
        }
    }

    // The sample data folder's logos print in the in-house edition: each box
    // of the band holds a drawing, and nothing is drawn between the boxes.
    void sampleLogosFillTheBand()
    {
        TestDataFolder folder;
        folder.touch({QStringLiteral("EIGEN.txt")});
        const QDir samples(qEnvironmentVariable("KOVA_DIST"));
        for (const QString &logo : results::letterheadLogoFiles())
            QVERIFY2(QFile::copy(samples.filePath(logo), folder.file(logo)), qPrintable(logo));
        Modulwerte werte;
        const QImage page = rendered(printLetterhead(folder, werte), folder.path());
        QVERIFY(!page.isNull());
        // The boxes of the band y 8 to 24 mm, and the gaps between them.
        const struct {
            double left, right;
            bool drawn;
        } spans[] = {{80, 95, true}, {95.3, 96.7, false}, {97, 116.9, true}, {117.2, 117.8, false},
                     {118, 137.9, true}, {138.2, 145.2, false}, {145.5, 185.5, true}};
        for (const auto &span : spans) {
            int ink = 0;
            for (double x = span.left; x <= span.right; x += 0.25) {
                for (double y = 8; y <= 24; y += 0.25)
                    ink += qGray(pixelAtMm(page, x, y)) < 200;
            }
            QVERIFY2((ink > 20) == span.drawn, qPrintable(QStringLiteral("%1 to %2 mm: %3").arg(span.left).arg(span.right).arg(ink)));
        }
    }
};

QTEST_MAIN(TestSenderBlock)
#include "tst_sender_block.moc"
