// The summary printed through the menu "Zusammenfassung drucken" to PDF and
// read back: letterhead, title, date, every row at its place, bold where a
// limit is reached, the rows that come and go, and a cancelled dialog.
#include <QDate>
#include <QtTest>

#include "common/numbers.h"
#include "configurator/documents/summary.h"
#include "document_project.h"

namespace {

constexpr double tolerance = 0.3; // mm

struct Row {
    const char *heading; // the heading cell at x 40, whole line
    const char *value;   // the value cell at x 120, whole line
};

// Checks the rows from y 65 on, one every 6 mm.
void verifyRows(const QList<printpdf::Word> &words, const std::vector<Row> &rows)
{
    double y = 65;
    for (const Row &row : rows) {
        const QString heading = QString::fromUtf8(row.heading);
        const QString value = QString::fromUtf8(row.value);
        QCOMPARE(printpdf::lineAt(words, heading.section(u' ', 0, 0), 40, y), heading);
        if (!value.isEmpty())
            QCOMPARE(printpdf::lineAt(words, value.section(u' ', 0, 0), 120, y), value);
        y += 6;
    }
}

} // namespace

class TestSummaryPrint : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { pinGermanLocale(); }

    // The whole page of a complete project in the German edition.
    void completeProject()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        f.folder.write(QStringLiteral("ABS.txt"), "Glasdach GmbH\r\nWeg 1\r\n");
        Aufmass_Kova_1 &w = f.start(true);
        fillCompleteProject(w);
        const QString pdf = f.folder.file(QStringLiteral("summary.pdf"));
        f.dialogs->scriptPrintToPdf(pdf);
        f.choose(QStringLiteral("zdrucken"));
        QCOMPARE(f.dialogs->messages().size(), 0);

        const auto words = printpdf::words(pdf);
        QVERIFY(!words.isEmpty());
        QVERIFY(printpdf::wordAt(words, QStringLiteral("Glasdach"), 15, 8, tolerance));
        QVERIFY(printpdf::wordAt(words, QStringLiteral("Weg"), 15, 14, tolerance));
        QCOMPARE(printpdf::lineAt(words, QStringLiteral("Zusammenfassung"), 40, 45),
                 QStringLiteral("Zusammenfassung Kova 1"));
        QVERIFY(printpdf::wordAt(words, kova::formatShortDate(QDate::currentDate()), 120, 60, tolerance));
        verifyRows(words, {
                              {"Kunde", "Muster"},
                              {"Kommission", "Terrasse Nord"},
                              {"Angebot / Auftrag", "A-4711"},
                              {"Breite", "5000 mm"},
                              {"Tiefe", "3000 mm"},
                              {"Höhe Wandanschluß", "3000 mm"},
                              {"Höhe Rinne", "2200 mm"},
                              {"Feldbreite", "1000/ 942 mm"},
                              {"Scheibenhöhe", "2501 - 3000 mm"},
                              {"Verglasung", "16 mm"},
                              {"Verglasung mit SZR", "16 mm"},
                              {"Schneelastzone", "Schneelastzone 2"},
                              {"Geländehöhe über NN", "bis 285 m"},
                              {"Schneelast Dach", "0,85 kN / m^2"},
                              {"Wandschiene", "749037"},
                              {"gewählte Rinne", "749545"},
                              {"Spannung Rinne", "52 N/mm2"},
                              {"Rinnenkasten", "749539"}, // the gutter choice ticks "mit 749539"
                              {"gewählter Träger", "749817"},
                              {"Spannung Träger", "84 N/mm2"},
                              {"Länge Träger", "3117 mm"},
                              {"Seitenträger", "749852"},
                              {"Anzahl Felder", "5"},
                              {"Neigungswinkel", "15,07 °"},
                              {"Stützweite", "2500 mm"},
                              {"Alurohr 100/100/4", "Spannung 4,50 kN/cm2"},
                          });
        // The note below the last row, 6 mm further down, bold and at x 20.
        QCOMPARE(printpdf::lineAt(words, QStringLiteral("Es"), 20, 65 + 26 * 6 + 6),
                 QStringLiteral("Es dürfen keine Elemente unter die Dachkonstruktion gesetzt werden!"));
        const QStringList bold = printpdf::boldTexts(pdf);
        QVERIFY2(bold.contains(QStringLiteral("Es dürfen keine Elemente unter die Dachkonstruktion gesetzt werden!")),
                 qPrintable(bold.join(u'|')));
        QVERIFY2(!bold.contains(QStringLiteral("Spannung 4,50 kN/cm2")), qPrintable(bold.join(u'|')));
        // The side beam the summary chose stays for the profile overview sheet.
        QCOMPARE(w.Werte.Seitentraegerartikel, QStringLiteral("749852"));
        QCOMPARE(w.Werte.Druckzeile, 65 + 26 * 6 + 6);
    }

    // Nothing but text on the page: no line or frame runs through a text,
    // also with a long sender name, the widest values, the note and the
    // Eltrun accessories at the left page edge. Every dark pixel of the
    // printed page lies in the box of a word.
    void nothingDrawnAcrossTheTexts()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        f.folder.write(QStringLiteral("ABS.txt"),
                       "Glas- und Metallbau Mustermann GmbH & Co. KG\r\nIndustriestra\xDF" "e 117\r\n"
                       "12345 Musterstadt\r\nTelefon 01234 567890\r\n");
        Aufmass_Kova_1 &w = f.start(true);
        // The accessories before the texts: ticking one recalculates.
        chooseGutter(w, QString::fromUtf16(kova::docs::eltrun));
        w.Rinnenzusatz->setValue(1);
        w.Rinnenzusatz1->setValue(1);
        w.Rinnenzusatz2->setValue(1);
        writeProjectTexts(w, QStringLiteral("749817 m.V. 100 x 50 x 3"));
        w.Bauherr->setText(QStringLiteral("Mustermann-Schulze Bauen"));
        w.Strasse->setText(QStringLiteral("Terrasse Nord Wintergarten"));
        w.Ort->setText(QStringLiteral("A-2026-117 Nachtrag Nord"));
        w.Maueranker->setText(QStringLiteral("0,45"));
        w.Werte.Wandmaterial = QStringLiteral("Porenbeton PP2 (heutiger Stand)");
        const QString pdf = f.folder.file(QStringLiteral("summary.pdf"));
        f.dialogs->scriptPrintToPdf(pdf);
        f.choose(QStringLiteral("zdrucken"));

        const auto words = printpdf::words(pdf);
        QVERIFY(printpdf::wordAt(words, QStringLiteral("Glas-"), 15, 8, tolerance));
        QVERIFY(printpdf::wordAt(words, QStringLiteral("800162"), 0, 65 + 15 * 6 + 2 * 12 * 1.133 * 25.4 / 72, tolerance));
        QCOMPARE(printpdf::lineAt(words, QStringLiteral("749817"), 120, 65 + 16 * 6), QStringLiteral("749817 m.V. 100 x 50 x 3"));
        QVERIFY(printpdf::wordAt(words, QStringLiteral("Es"), 20, 65 + 24 * 6 + 6, tolerance));
        constexpr int dpi = 150;
        constexpr double mmPerPixel = 25.4 / dpi;
        const QImage page = printpdf::render(pdf, dpi);
        QVERIFY(!page.isNull());
        constexpr double clearance = 0.5; // mm around a word's box for the glyphs' ink
        int dark = 0;
        QStringList strays;
        for (int py = 0; py < page.height(); ++py) {
            const uchar *row = page.constScanLine(py);
            for (int px = 0; px < page.width(); ++px) {
                if (row[px] > 128)
                    continue;
                ++dark;
                const double x = (px + 0.5) * mmPerPixel, y = (py + 0.5) * mmPerPixel;
                const bool inWord = std::any_of(words.begin(), words.end(), [&](const printpdf::Word &word) {
                    return x >= word.xMin - clearance && x <= word.xMax + clearance && y >= word.yMin - clearance
                           && y <= word.yMax + clearance;
                });
                if (!inWord && strays.size() < 5)
                    strays << QStringLiteral("(%1, %2) mm").arg(x, 0, 'f', 1).arg(y, 0, 'f', 1);
            }
        }
        QVERIFY(dark > 1000); // the texts are there
        QVERIFY2(strays.isEmpty(), qPrintable(strays.join(QStringLiteral(", "))));
    }

    // Stresses beyond their limits: bold, and the bending stresses warn.
    void stressesBeyondTheLimitsPrintBold()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        fillCompleteProject(w);
        w.Elementecheck->setValue(1); // no note, so only the stress cells can be bold
        // The glass elements rerun the statics, which leave no rafter chosen.
        chooseQuietly(*w.Combo7, {QStringLiteral("749817")});
        w.Werte.WxTraeger = 14;       // 120 N/mm2
        w.Werte.WxRinne = 17;         // 91 N/mm2
        w.Gauge2->setValue(91);
        w.Werte.Stuetzenergebnis = kova::columns::ColumnOutcome::Checked;
        w.Werte.Stuetzenspannung2 = 10; // at the limit of aluminium
        const QString pdf = f.folder.file(QStringLiteral("summary.pdf"));
        f.dialogs->scriptPrintToPdf(pdf);
        f.choose(QStringLiteral("zdrucken"));
        const QStringList bold = printpdf::boldTexts(pdf);
        QCOMPARE(bold, (QStringList{QStringLiteral("91 N/mm2 Spannung überschritten!"),
                                    QStringLiteral("120 N/mm2 Spannung überschritten!"),
                                    QStringLiteral("Spannung 10,00 kN/cm2")}));
    }

    // Cancelling the dialog prints nothing and chooses no side beam.
    void cancelPrintsNothing()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        fillCompleteProject(w);
        w.Werte.Seitentraegerartikel = QStringLiteral("vorher");
        w.Werte.Druckzeile = 3;
        f.dialogs->script(false);
        f.choose(QStringLiteral("zdrucken"));
        QCOMPARE(w.Werte.Seitentraegerartikel, QStringLiteral("vorher"));
        QCOMPARE(w.Werte.Druckzeile, 3);
        QCOMPARE(f.dialogs->messages().size(), 0);
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // The in-house edition asks for the side beam while the page is built,
    // and prints the footer.
    void inHouseEditionAsksAndSigns()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt"), QStringLiteral("EIGEN.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        fillCompleteProject(w);
        w.Werte.IerfTraeger = 262.2f; // v 131.1: band 1
        const QString pdf = f.folder.file(QStringLiteral("summary.pdf"));
        f.dialogs->scriptPrintToPdf(pdf);
        f.dialogs->script(kova::Answer::Yes);
        f.choose(QStringLiteral("zdrucken"));
        QCOMPARE(f.dialogs->messages().size(), 1);
        QCOMPARE(f.dialogs->messages()[0].text,
                 QStringLiteral("Seitenträger = 749852 + 100x40x3\nSeitenträger mit Stahl 100x40x5?"));
        QCOMPARE(f.dialogs->messages()[0].shownTitle(), QString());
        QCOMPARE(w.Werte.Seitentraegerartikel, QStringLiteral("749852 + 100x40x5"));
        const auto words = printpdf::words(pdf);
        QCOMPARE(printpdf::lineAt(words, QStringLiteral("749852"), 120, 65 + 21 * 6),
                 QStringLiteral("749852 + 100x40x5"));
        const double footer = 65 + 26 * 6 + 6 + 12;
        QCOMPARE(printpdf::lineAt(words, QStringLiteral("Diese"), 20, footer),
                 QStringLiteral("Diese Zusammenfassung wurde generiert durch unser Programm"));
        QCOMPARE(printpdf::lineAt(words, QStringLiteral("Plenavo,"), 20, footer + 6),
                 QStringLiteral("Plenavo, die Fertigungssoftware"));
        QVERIFY(printpdf::boldTexts(pdf).contains(QStringLiteral("Plenavo, die Fertigungssoftware")));
    }

    // Cantilever, snow drift at a balcony, steel substructure, glass
    // elements, wall anchor and walls on both sides: the rows that come and
    // go and where they stand.
    void rowsThatComeAndGo()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        // The cantilever comes before the gutter (it refills the gutter list),
        // the accessory after it (the gutter choice sets the accessories), the
        // texts last.
        w.Krag->setValue(1);
        chooseGutter(w, QStringLiteral("749545"));
        w.Rinnenzusatz->setValue(1);
        w.Stahlunterkonstruktion->setValue(1);
        w.Elementecheck->setValue(1);
        f.dialogs->script(std::optional<QString>(QStringLiteral("3250"))); // height difference
        f.dialogs->script(std::optional<QString>(QStringLiteral("1500"))); // balcony depth
        w.Option7->setValue(true);
        QVERIFY(w.Option7->value());
        w.Tiefegesamt->setText(QStringLiteral("3600"));
        w.Wandli->setValue(1);
        w.Wandre->setValue(1);
        writeProjectTexts(w);
        w.Traegerlaengegesamt->setText(QStringLiteral("3716"));
        w.Windzone->setText(QStringLiteral("Windzone 2 Binnenland"));
        w.Maueranker->setText(QStringLiteral("1,25"));
        w.Werte.Wandmaterial = QStringLiteral("Beton");
        w.Werte.Verwehungsbeiwert = 1.6f;
        w.Werte.Verwehungslaenge = 4.25f;
        w.Werte.Balkontiefe = 1500;
        // No result of a column check: row 35 names the column alone.
        w.Werte.Stuetzenergebnis = kova::columns::ColumnOutcome::CannotCompute;
        w.Werte.Seitentraegerartikel = QStringLiteral("749852");
        const QString pdf = f.folder.file(QStringLiteral("summary.pdf"));
        f.dialogs->scriptPrintToPdf(pdf);
        f.choose(QStringLiteral("zdrucken"));
        const auto words = printpdf::words(pdf);

        verifyRows(words, {
                              {"Kunde", "Muster"},
                              {"Kommission", "Terrasse Nord"},
                              {"Angebot / Auftrag", "A-4711"},
                              {"Breite", "5000 mm"},
                              {"Tiefe IKT", "3000 mm"}, // the caption with the cantilever
                              {"Tiefe gesamt", "3600 mm"},
                              {"Höhe Wandanschluß", "3000 mm"},
                              {"H1 UK Tragprofil", "2200 mm"}, // the caption with the cantilever
                              {"Feldbreite", "1000/ 942 mm"},
                              {"Scheibenhöhe", "2501 - 3000 mm"},
                              {"Verglasung", "16 mm"},
                              {"Verglasung mit SZR", "16 mm"},
                              {"Schneelastzone", "Schneelastzone 2"},
                              {"mit Schneeanhäufung", "µ2 = 1,60 an Balkon 1,50 m"},
                              {"Länge Verwehungskeil", "ls = 4,25 m"},
                              {"Geländehöhe über NN", "bis 285 m"},
                              {"Schneelast Dach", "0,85 kN / m^2"},
                              {"Windzone", "Windzone 2 Binnenland"},
                              {"Wandschiene", "749037"},
                              {"gewählte Rinne", "749545"},
                              {"Spannung Rinne", "52 N/mm2"},
                              {"Abschluß Rinne", "749538"},
                              {"gewählter Träger", "749817"},
                              {"Spannung Träger", "21 N/mm2"}, // a quarter with the steel substructure
                              {"Länge Träger", "3716 mm"},
                              {"Anzahl Felder", "5"},
                              {"Neigungswinkel", "15,07 °"},
                              {"Belastung in Beton", "1,25 kN"},
                              {"Stützweite", "2500 mm"},
                              {"Alurohr 100/100/4", ""},
                              {"Stahlunterkonstruktion", "gewünscht"},
                          });
        // The second accessory of row 25 stands at the left page edge, one line lower.
        const double line = 12 * 1.133 * 25.4 / 72; // Courier New 12
        QVERIFY(printpdf::wordAt(words, QStringLiteral("749539"), 0, 65 + 21 * 6 + line, tolerance));
        // No column check ran: no value beside the column; the steel row does
        // not move the print cursor on.
        QVERIFY(!printpdf::wordAt(words, QStringLiteral("Spannung"), 120, 65 + 29 * 6, tolerance));
        QCOMPARE(w.Werte.Druckzeile, 65 + 30 * 6);
        for (const char *absent : {"Seitenträger", "Rinnenkasten", "Es"}) {
            QVERIFY2(std::none_of(words.begin(), words.end(),
                                  [&](const printpdf::Word &x) { return x.text == QString::fromUtf8(absent); }),
                     absent);
        }
        QCOMPARE(w.Werte.Seitentraegerartikel, QStringLiteral("749852")); // no side beam chosen
    }

    // With both language files the fixed headings print in German and, at the
    // left page edge one line lower, in Polish; with neither they stay empty.
    void fixedHeadingsByLanguage_data()
    {
        QTest::addColumn<QStringList>("markers");
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("polish");
        QTest::newRow("both") << QStringList{"DEU.txt", "POL.txt"} << "gewählter" << "wybr.nosnik";
        QTest::newRow("Polish") << QStringList{"POL.txt"} << "" << "wybr.nosnik";
        QTest::newRow("Dutch") << QStringList{"NL.txt"} << "" << "";
    }
    void fixedHeadingsByLanguage()
    {
        QFETCH(QStringList, markers);
        QFETCH(QString, german);
        QFETCH(QString, polish);
        ConfiguratorFixture f;
        f.folder.touch(markers);
        Aufmass_Kova_1 &w = f.start(true);
        fillCompleteProject(w);
        const QString pdf = f.folder.file(QStringLiteral("summary.pdf"));
        f.dialogs->scriptPrintToPdf(pdf);
        f.choose(QStringLiteral("zdrucken"));
        const auto words = printpdf::words(pdf);
        const double line = 12 * 1.133 * 25.4 / 72; // Courier New 12
        // Row 26 (the rafter) is the 19th row printed here.
        const double y = 65 + 18 * 6;
        QVERIFY(printpdf::wordAt(words, QStringLiteral("749817"), 120, y, tolerance));
        if (german.isEmpty() && polish.isEmpty()) {
            QVERIFY(!printpdf::wordAt(words, QStringLiteral("wybr.nosnik"), 0, y + line, 1));
            QVERIFY(!printpdf::wordAt(words, QStringLiteral("gewählter"), 40, y, 1));
            QVERIFY(!printpdf::wordAt(words, QStringLiteral("Zusammenfassung"), 40, 45, 1));
        } else if (german.isEmpty()) {
            QVERIFY(printpdf::wordAt(words, polish, 40, y, tolerance));
            QCOMPARE(printpdf::lineAt(words, QStringLiteral("podsumowanie"), 40, 45),
                     QStringLiteral("podsumowanie Kova 1"));
        } else {
            QVERIFY(printpdf::wordAt(words, german, 40, y, tolerance));
            QVERIFY(printpdf::wordAt(words, polish, 0, y + line, tolerance));
        }
    }
};

QTEST_MAIN(TestSummaryPrint)
#include "tst_summary_print.moc"
