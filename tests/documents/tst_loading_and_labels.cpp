// The loading control sheet and the two label sheets of the in-house menu,
// printed to PDF and read back: texts, positions, lines, weights.
#include <QtTest>

#include "common/print_page.h"
#include "configurator/documents/label_sheets.h"
#include "configurator/documents/loading_control.h"
#include "document_project.h"

namespace {

constexpr double tolerance = 0.3;

struct InHouse {
    ConfiguratorFixture f;
    Aufmass_Kova_1 *w = nullptr;
    explicit InHouse(const QByteArray &sender = QByteArray())
    {
        f.folder.touch({QStringLiteral("DEU.txt"), QStringLiteral("EIGEN.txt")});
        if (!sender.isNull())
            f.folder.write(QStringLiteral("ABS.txt"), sender);
        w = &f.start(true);
    }
    QString print(const QString &item, const QString &name)
    {
        const QString pdf = f.folder.file(name);
        f.dialogs->scriptPrintToPdf(pdf);
        f.choose(item);
        return pdf;
    }
};

// The blank lines of a page, counted in its page data (the PDF text tools do
// not read lines back).
int linesAt(const kova::docs::PageItems &items, double from, double to, double y)
{
    return int(std::count_if(items.begin(), items.end(), [&](const kova::docs::PageItem &i) {
        return i.kind == kova::docs::PageItem::Kind::Line && i.x == from && i.x2 == to && i.y == y && i.y2 == y;
    }));
}

} // namespace

class TestLoadingAndLabels : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { pinGermanLocale(); }

    // The loading control sheet below the letterhead, the customer texts
    // directly behind their labels, regular although the sender file has one item.
    void loadingControlSheet()
    {
        InHouse h("Glasdach GmbH");
        h.w->Bauherr->setText(QStringLiteral("Muster"));
        h.w->Strasse->setText(QStringLiteral("Terrasse"));
        h.w->Ort->setText(QStringLiteral("4711"));
        const QString pdf = h.print(QStringLiteral("Ladecontrol"), QStringLiteral("laden.pdf"));
        const auto words = printpdf::words(pdf);
        QVERIFY(printpdf::wordAt(words, QStringLiteral("Glasdach"), 15, 8, tolerance));
        QCOMPARE(printpdf::lineAt(words, QStringLiteral("Kunde:"), 40, 40), QStringLiteral("Kunde: Muster"));
        QCOMPARE(printpdf::lineAt(words, QStringLiteral("AB"), 40, 50), QStringLiteral("AB Nr.: 4711"));
        QCOMPARE(printpdf::lineAt(words, QStringLiteral("Kom."), 40, 60), QStringLiteral("Kom. Terrasse"));
        const struct {
            const char *text;
            double x, y;
        } items[] = {
            {"Entladestelle Nr.:", 120, 50}, {"Kontrolliert:", 125, 70}, {"Farbe der Verpackung:", 40, 80},
            {"Bund", 55, 90},          {"Karton", 55, 100},      {"lg. Stahl", 55, 110},
            {"Konsolen", 55, 120},     {"Dachlüfter", 55, 130},  {"Stegplatten", 55, 140},
            {"Rinnenverbinder", 55, 150}, {"Stahlverbinder", 55, 160}, {"ISO - Scheiben", 55, 170},
            {"VSG - Scheiben", 55, 180}, {"Alu - Verbundplatten", 55, 190}, {"Elemente", 55, 200},
            {"HT - Vordach", 55, 210}, {"Seitenteil", 55, 220},  {"Paket", 55, 230},
            {"Sonstiges", 55, 240},    {"Geladen:", 40, 260},    {"KW", 90, 260},
            {"Name:", 120, 260},       {"Auslieferung:", 40, 270}, {"KW", 90, 270},
        };
        for (const auto &i : items) {
            const QString text = QString::fromUtf8(i.text);
            QCOMPARE(printpdf::lineAt(words, text.section(u' ', 0, 0), i.x, i.y), text);
        }
        // 14 pt, and 12 pt for "Kontrolliert:" alone.
        const printpdf::Word *bund = printpdf::wordAt(words, QStringLiteral("Bund"), 55, 90, tolerance);
        const printpdf::Word *checked = printpdf::wordAt(words, QStringLiteral("Kontrolliert:"), 125, 70, tolerance);
        QVERIFY(std::abs((bund->yMax - bund->yMin) / (checked->yMax - checked->yMin) - 14.0 / 12) < 0.03);
        QCOMPARE(printpdf::fonts(pdf), (QStringList{QStringLiteral("LiberationSerif-Bold"), QStringLiteral("LiberationSans")}));
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // Empty customer boxes print the labels alone; the blank lines of the form.
    void loadingControlBody()
    {
        const kova::docs::PageItems items = kova::docs::Ladekontrolle(QString(), QString(), QString(), false);
        QCOMPARE(items.front().text, QStringLiteral("Kunde: "));
        QCOMPARE(linesAt(items, 160, 180, 56), 1);
        QCOMPARE(linesAt(items, 150, 180, 76), 1);
        QCOMPARE(linesAt(items, 90, 140, 86), 1);
        for (int i = 0; i < 16; ++i)
            QCOMPARE(linesAt(items, 40, 55, 96 + 10 * i), 1);
        QCOMPARE(linesAt(items, 80, 120, 246), 1);
        QCOMPARE(linesAt(items, 60, 90, 266), 1);
        QCOMPARE(linesAt(items, 135, 160, 266), 1);
        QCOMPARE(linesAt(items, 70, 90, 276), 1);
        const int all = int(std::count_if(items.begin(), items.end(),
                                          [](const auto &i) { return i.kind == kova::docs::PageItem::Kind::Line; }));
        QCOMPARE(all, 3 + 16 + 1 + 3);
    }

    // Sixteen labels in two columns, numbered 1 to 16 or 17 to 32, every
    // label with the same three lines in 12 pt bold.
    void labelSheets_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("first");
        QTest::newRow("sheet 1") << "Aufmaß_Etikettdrucken1" << 1;
        QTest::newRow("sheet 2") << "Aufmaß_Etikettdrucken2" << 17;
    }
    void labelSheets()
    {
        QFETCH(QString, item);
        QFETCH(int, first);
        InHouse h;
        h.w->Bauherr->setText(QStringLiteral("Muster"));
        h.w->Strasse->setText(QStringLiteral("Terrasse"));
        h.w->Ort->setText(QString());
        const QString pdf = h.print(item, QStringLiteral("etiketten.pdf"));
        const auto words = printpdf::words(pdf);
        const double digit = 25.4 / 72 * 12 * 0.6; // the blank before a number, Courier New 12
        for (int k = 0; k < 8; ++k) {
            const double t = 4 + 37 * k;
            for (double x : {10.0, 110.0}) {
                QCOMPARE(printpdf::lineAt(words, QStringLiteral("Firma"), x, t), QStringLiteral("Firma Muster"));
                QCOMPARE(printpdf::lineAt(words, QStringLiteral("Kom."), x, t + 6), QStringLiteral("Kom. Terrasse"));
                QCOMPARE(printpdf::lineAt(words, QStringLiteral("AB-Nr."), x, t + 12), QStringLiteral("AB-Nr."));
            }
            QVERIFY(printpdf::wordAt(words, QString::number(first + 2 * k), 80 + digit, t, tolerance));
            QVERIFY(printpdf::wordAt(words, QString::number(first + 2 * k + 1), 180 + digit, t, tolerance));
        }
        QCOMPARE(words.size(), 8 * 2 * (2 + 2 + 1) + 16);
        QCOMPARE(printpdf::fonts(pdf), QStringList{QStringLiteral("LiberationMono-Bold")});
        QCOMPARE(h.w->Werte.Druckzeile, 10);
        QCOMPARE(h.w->Werte.Etikettenzeile, 294);
    }

    // A cancelled dialog prints nothing and changes nothing.
    void cancelledDialogs_data()
    {
        QTest::addColumn<QString>("item");
        QTest::newRow("loading control") << "Ladecontrol";
        QTest::newRow("labels 1") << "Aufmaß_Etikettdrucken1";
        QTest::newRow("labels 2") << "Aufmaß_Etikettdrucken2";
    }
    void cancelledDialogs()
    {
        QFETCH(QString, item);
        InHouse h("Glasdach GmbH");
        h.w->Werte.Druckzeile = 3;
        h.f.dialogs->script(false);
        h.f.choose(item);
        QCOMPARE(h.w->Werte.Druckzeile, 3);
        QCOMPARE(h.f.dialogs->messages().size(), 0);
        QVERIFY(!kova::printerChosen());
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // A document that cannot be written gives the common error report.
    void unwritableFile()
    {
        InHouse h;
        h.f.dialogs->scriptPrintToPdf(h.f.folder.file(QStringLiteral("kein/ordner/etiketten.pdf")));
        h.f.choose(QStringLiteral("Aufmaß_Etikettdrucken1"));
        QCOMPARE(h.f.dialogs->beeps(), 1);
        QCOMPARE(h.f.dialogs->messages().size(), 1);
        QCOMPARE(h.f.dialogs->messages()[0].text, QStringLiteral("Überprüfen Sie Ihre Eingaben!"));
        QVERIFY(!QGuiApplication::overrideCursor());
    }
};

QTEST_MAIN(TestLoadingAndLabels)
#include "tst_loading_and_labels.moc"
