// The deflection window and its printed report: every row at its place on the
// page (read back from the PDF to 0.3 mm), the fonts and weights, the
// side-beam block only when the window shows it, the German title, cancel,
// a file that cannot be written, and the window's "Beenden" and close box.
#include <QtTest>

#include "common/numbers.h"
#include "configurator/results/biegung.h"
#include "support/configurator_fixture.h"
#include "support/print_pdf.h"

namespace {

constexpr double tolerance = 0.3; // mm

struct Row {
    const char *first; // first word of the text
    double x;
    double y;
};
using Rows = QList<Row>;

// The rows of the report after the letterhead, with and without the side beam.
Rows bodyRows(bool sideBeam)
{
    Rows rows = {
        {"Kunde", 40, 65},      {"Muster", 150, 65},   {"Kommission", 40, 71}, {"Weg", 150, 71},
        {"Angebot", 40, 77},    {"4711", 150, 77},     {"Träger", 40, 87},     {"Last", 40, 93},
        {"74,9", 150, 93},      {"Last", 40, 99},      {"326,0", 150, 99},     {"vorh.", 40, 105},
        {"2,6", 150, 105},      {"vorh.", 40, 111},    {"11,2", 150, 111},     {"mindest", 40, 117},
        {"15,0", 150, 117},
    };
    const double gutter = sideBeam ? 149 : 127;
    if (sideBeam)
        rows << Row{"Seitenträger", 40, 127} << Row{"vorh.", 40, 133} << Row{"1,5", 150, 133}
             << Row{"vorh.", 40, 139} << Row{"6,3", 150, 139};
    rows << Row{"Rinne", 40, gutter} << Row{"vorh.", 40, gutter + 6} << Row{"7,5", 150, gutter + 6}
         << Row{"vorh.", 40, gutter + 12} << Row{"27,7", 150, gutter + 12} << Row{"maximal", 40, gutter + 18}
         << Row{"26,7", 150, gutter + 18} << Row{"Es", 30, gutter + 33} << Row{"Alle", 30, gutter + 39};
    return rows;
}

void click(QWidget *w)
{
    QVERIFY(w);
    QTest::mouseClick(w, Qt::LeftButton);
}

} // namespace

class TestDeflectionReport : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ConfiguratorFixture> f;
    Biegung *b = nullptr;

    void start(const QStringList &markers, const QByteArray &sender)
    {
        f = std::make_unique<ConfiguratorFixture>();
        f->folder.touch(markers);
        if (!sender.isNull())
            f->folder.write(QStringLiteral("ABS.txt"), sender);
        Aufmass_Kova_1 &w = f->start(true);
        w.Bauherr->setText(QStringLiteral("Muster GmbH"));
        w.Strasse->setText(QStringLiteral("Weg 3"));
        w.Ort->setText(QStringLiteral("4711"));
        b = new Biegung(w);
        w.biegungWindow = b;
        const std::pair<kova::Label *, const char *> captions[] = {
            {b->Label16, "74,9 kg"}, {b->Label17, "326,0 kg"}, {b->Label5, "2,6 mm"},  {b->Label6, "11,2 mm"},
            {b->Label7, "15,0 mm"},  {b->Label22, "1,5 mm"},   {b->Label21, "6,3 mm"}, {b->Label12, "7,5 mm"},
            {b->Label13, "27,7 mm"}, {b->Label14, "26,7 mm"},
        };
        for (const auto &[label, caption] : captions)
            label->setCaption(QString::fromUtf8(caption));
        b->show();
        f->dialogs->clearCalls();
    }

    QString print()
    {
        const QString pdf = f->folder.file(QStringLiteral("Biegung.pdf"));
        f->dialogs->scriptPrintToPdf(pdf);
        click(b->Command2);
        return pdf;
    }

    void verifyRows(const QList<printpdf::Word> &words, const Rows &rows)
    {
        for (const Row &r : rows)
            QVERIFY2(printpdf::wordAt(words, QString::fromUtf8(r.first), r.x, r.y, tolerance),
                     qPrintable(QStringLiteral("%1 at (%2, %3)").arg(QString::fromUtf8(r.first)).arg(r.x).arg(r.y)));
    }

private slots:
    void initTestCase() { pinGermanLocale(); }
    void cleanup()
    {
        delete b;
        b = nullptr;
        f.reset();
    }

    void windowLayout()
    {
        start({QStringLiteral("DEU.txt")}, QByteArray());
        QCOMPARE(b->windowTitle(), QStringLiteral("Biegung                      Tervalind GmbH"));
        QCOMPARE(b->Command2->text(), QStringLiteral("Drucken"));
        QCOMPARE(b->Command1->text(), QStringLiteral("Beenden"));
        // The stored arrangement: captions top to bottom on the left, each
        // value to the right of its caption in the same row, the buttons
        // side by side below the last row, "Drucken" first.
        const auto rectOf = [this](const char *name) {
            auto *w = b->findChild<QWidget *>(QString::fromLatin1(name));
            return w ? QRect(w->mapTo(b, QPoint(0, 0)), w->size()) : QRect();
        };
        const std::pair<const char *, const char *> rows[] = {
            {"Label4", nullptr},     {"Label15", "Label16"}, {"Label18", "Label17"}, {"Label1", "Label5"},
            {"Label2", "Label6"},    {"Label3", "Label7"},   {"Line2", nullptr},     {"Label19", nullptr},
            {"Label23", "Label22"},  {"Label20", "Label21"}, {"Line1", nullptr},     {"Label8", nullptr},
            {"Label9", "Label12"},   {"Label10", "Label13"}, {"Label11", "Label14"},
        };
        int above = -1;
        for (const auto &[caption, value] : rows) {
            const QRect c = rectOf(caption);
            QVERIFY2(!c.isNull() && c.top() > above, caption);
            above = c.bottom();
            if (value) {
                const QRect v = rectOf(value);
                QVERIFY2(v.left() > c.right() && v.top() < c.bottom() && c.top() < v.bottom(), value);
            }
        }
        const QRect print = rectOf("Command2");
        const QRect close = rectOf("Command1");
        QVERIFY(print.top() > above && close.top() > above);
        QVERIFY(print.right() < close.left());
        QVERIFY(b->rect().contains(print) && b->rect().contains(close));
    }

    // Sender block, title, date, customer lines and rows at their places.
    void reportRows_data()
    {
        QTest::addColumn<bool>("sideBeam");
        QTest::newRow("with the side beam") << true;
        QTest::newRow("without the side beam") << false;
    }
    void reportRows()
    {
        QFETCH(bool, sideBeam);
        start({QStringLiteral("DEU.txt")}, "Glasdach GmbH\r\nWeg 1\r\n12345 Ort\r\n");
        if (!sideBeam) {
            b->Label22->setCaption(QString());
            b->Label21->setCaption(QString());
        }
        const QString pdf = print();
        QVERIFY(f->dialogs->messages().isEmpty());
        const auto words = printpdf::words(pdf);
        verifyRows(words, {{"Glasdach", 15, 8}, {"Weg", 15, 14}, {"12345", 15, 18}, {"Biege", 60, 45}});
        verifyRows(words, bodyRows(sideBeam));
        const QString date = kova::formatShortDate(QDate::currentDate());
        QVERIFY(printpdf::wordAt(words, date, 150, 60, tolerance));
        QCOMPARE(std::count_if(words.begin(), words.end(), [](const printpdf::Word &w) { return w.text == u"Seitenträger"; }),
                 sideBeam ? 1 : 0);
        // The sender's first line alone is bold; the body is regular Courier.
        QCOMPARE(printpdf::fonts(pdf), (QStringList{QStringLiteral("LiberationSerif-Bold"),
                                                   QStringLiteral("LiberationSerif"), QStringLiteral("LiberationMono")}));
        // The title in 24 points, the rows in 12.
        const auto *title = printpdf::wordAt(words, QStringLiteral("Biege"), 60, 45, tolerance);
        const auto *row = printpdf::wordAt(words, QStringLiteral("mindest"), 40, 117, tolerance);
        QVERIFY(std::abs((title->yMax - title->yMin) / (row->yMax - row->yMin) - 2.0) < 0.05);
    }

    // A sender file of one item leaves the printer bold; the report body is
    // still regular. Without "DEU.txt" there is no title line.
    void singleSenderItemNoTitle()
    {
        start({}, "Glasdach GmbH");
        const auto words = printpdf::words(print());
        verifyRows(words, {{"Glasdach", 15, 8}});
        verifyRows(words, bodyRows(true));
        QVERIFY(std::none_of(words.begin(), words.end(), [](const printpdf::Word &w) { return w.text == u"Biege"; }));
        QCOMPARE(printpdf::fonts(f->folder.file(QStringLiteral("Biegung.pdf"))),
                 (QStringList{QStringLiteral("LiberationSerif-Bold"), QStringLiteral("LiberationMono")}));
    }

    void cancelPrintsNothing()
    {
        start({QStringLiteral("DEU.txt")}, "Glasdach GmbH");
        f->window->Werte.Druckzeile = 42;
        f->dialogs->script(false);
        click(b->Command2);
        QCOMPARE(f->dialogs->calls.size(), 1);
        QCOMPARE(f->dialogs->calls[0].kind, DialogCall::PrintSetup);
        QCOMPARE(f->window->Werte.Druckzeile, 42);
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // A file that cannot be written is reported, never passed as printed.
    void unwritableFileIsReported()
    {
        start({QStringLiteral("DEU.txt")}, "Glasdach GmbH");
        f->dialogs->scriptPrintToPdf(f->folder.file(QStringLiteral("kein Ordner/Biegung.pdf")));
        click(b->Command2);
        QCOMPARE(f->dialogs->beeps(), 1);
        QCOMPARE(f->dialogs->messages().size(), 1);
        QCOMPARE(f->dialogs->messages()[0].text, QString::fromUtf8("Überprüfen Sie Ihre Eingaben!"));
        QCOMPARE(f->dialogs->messages()[0].shownTitle(), QStringLiteral("Fehlerbehandlung!"));
        QCOMPARE(f->dialogs->messages()[0].icon, kova::Icon::Critical);
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // "Beenden" hides the window with its values; the close box unloads it.
    void beendenHidesCloseBoxUnloads()
    {
        start({QStringLiteral("DEU.txt")}, QByteArray());
        click(b->Command1);
        QVERIFY(!b->isVisible());
        QCOMPARE(b->Label5->caption(), QStringLiteral("2,6 mm"));
        QPointer<Biegung> watched = b;
        b->show();
        b->close();
        QTRY_VERIFY(!watched);
        b = nullptr;
        QVERIFY(!f->window->biegungWindow);
    }
};

QTEST_MAIN(TestDeflectionReport)
#include "tst_deflection_report.moc"
