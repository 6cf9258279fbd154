// The document menus in the real window: a whole project typed and chosen as
// the user does, printed through every document item and shown in the 3-D
// view; the items without effect; the reduced edition; the 3-D item's state.
#include <QDir>
#include <QtTest>

#include "common/numbers.h"
#include "configurator/documents/wireframe_view.h"
#include "document_project.h"
#include "support/typed_roof.h"

using namespace scenario;

namespace {

constexpr double tolerance = 0.3;

// Every file of the sample data folder (the built dist/) but its marker
// files, copied into a test data folder: the pictures of the gutters, the
// rafters and the profile sheet.
void copySampleData(const TestDataFolder &folder)
{
    const QDir samples(qEnvironmentVariable("KOVA_DIST"));
    for (const QString &name : samples.entryList(QDir::Files)) {
        if (!name.endsWith(QStringLiteral(".txt")) && !name.endsWith(QStringLiteral(".INI")))
            QFile::copy(samples.filePath(name), folder.file(name));
    }
}

// The state a menu item could change: every text box, list, check box and
// option button of the window, and the visible window.
QStringList snapshot(const Aufmass_Kova_1 &w)
{
    QStringList out;
    for (const auto *box : w.findChildren<kova::TextBox *>())
        out << box->objectName() + u'=' + box->text();
    for (const auto *list : w.findChildren<kova::ListBox *>())
        out << list->objectName() + u'=' + list->text() + u'/' + QString::number(list->count());
    for (const auto *check : w.findChildren<kova::CheckBox *>())
        out << check->objectName() + u'=' + QString::number(check->value());
    for (const auto *option : w.findChildren<kova::OptionButton *>())
        out << option->objectName() + u'=' + QString::number(option->value());
    out << QStringLiteral("visible=%1").arg(w.isVisible());
    return out;
}

} // namespace

class TestDocumentMenus : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { pinGermanLocale(); }

    // A complete project of the in-house edition: the summary and the profile
    // sheet, the loading control sheet and both label sheets print to PDF
    // with their texts at their places, and the 3-D view shows the roof's
    // frame and turns with the arrow keys.
    void completeProjectThroughTheMenus()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt"), QStringLiteral("EIGEN.txt")});
        f.folder.write(QStringLiteral("ABS.txt"), "Glasdach GmbH\r\nWeg 1\r\n");
        copySampleData(f.folder);
        Aufmass_Kova_1 &w = f.start(true);
        QVERIFY(!w.ansicht3d->isEnabled());
        typeInto(w.Bauherr, QStringLiteral("Muster"));
        typeInto(w.Strasse, QStringLiteral("Terrasse"));
        typeInto(w.Ort, QStringLiteral("4711"));
        QVERIFY(typeRoof(w));
        // The first rafter choice rebuilds the glazing list; glazing and rafter again.
        QVERIFY(chooseItem(w.Combo7, QStringLiteral("749817")));
        if (w.Combo7->text().isEmpty()) {
            QVERIFY(chooseItem(w.Combo2, QStringLiteral("10 mm")));
            QVERIFY(chooseItem(w.Combo7, QStringLiteral("749817")));
        }
        QCOMPARE(w.Combo7->text(), QStringLiteral("749817"));
        QVERIFY(w.ansicht3d->isEnabled());
        QVERIFY(chooseItem(w.ComboStuetze, QStringLiteral("Alurohr 100/100/4")));
        const QString spacing = w.Stuetzweite->text();
        QVERIFY(!spacing.isEmpty());
        f.dialogs->clearCalls();

        // Summary and profile sheet; the side-beam question answered No.
        const QString summary = f.folder.file(QStringLiteral("auftrag.pdf"));
        f.dialogs->scriptPrintToPdf(summary);
        f.choose(QStringLiteral("zuPos"));
        auto words = printpdf::words(summary);
        QVERIFY(printpdf::wordAt(words, QStringLiteral("Glasdach"), 15, 8, tolerance));
        QCOMPARE(printpdf::lineAt(words, QStringLiteral("Zusammenfassung"), 40, 45),
                 QStringLiteral("Zusammenfassung Kova 1"));
        QCOMPARE(printpdf::lineAt(words, QStringLiteral("Kunde"), 40, 65), QStringLiteral("Kunde"));
        QCOMPARE(printpdf::lineAt(words, QStringLiteral("Muster"), 120, 65), QStringLiteral("Muster"));
        QCOMPARE(printpdf::lineAt(words, QStringLiteral("5000"), 120, 83), QStringLiteral("5000 mm"));
        QVERIFY(std::any_of(words.begin(), words.end(), [&](const printpdf::Word &x) {
            return x.text == u"749817" && std::abs(x.xMin - 120) < tolerance;
        }));
        QVERIFY(std::any_of(words.begin(), words.end(), [&](const printpdf::Word &x) {
            return x.text == spacing && std::abs(x.xMin - 120) < tolerance;
        }));
        QVERIFY(!w.Werte.Seitentraegerartikel.isEmpty());
        // The column check ran; the summary prints the larger column stress
        // beside the column, bold from the aluminium limit of 10 kN/cm2 on.
        const float stress = std::max(w.Werte.Stuetzenspannung1, w.Werte.Stuetzenspannung2);
        QVERIFY(stress > 0);
        const auto column = std::find_if(words.begin(), words.end(), [](const printpdf::Word &x) {
            return x.text == u"Alurohr" && std::abs(x.xMin - 40) < tolerance;
        });
        QVERIFY(column != words.end());
        const QString stressText = QStringLiteral("Spannung ") + kova::formatFixed(stress) + QStringLiteral(" kN/cm2");
        QCOMPARE(printpdf::lineAt(words, QStringLiteral("Spannung"), 120, column->yMin), stressText);
        QCOMPARE(printpdf::boldTexts(summary).contains(stressText), stress >= 10);
        const auto sheet = printpdf::words(f.folder.file(QStringLiteral("Profil\u00FCbersicht 4711.pdf")));
        QVERIFY(printpdf::wordAt(sheet, QStringLiteral("Wandanschluß"), 30, 50, tolerance));
        QCOMPARE(printpdf::lineAt(sheet, QStringLiteral("Träger"), 20, 265), QStringLiteral("Träger 749 817"));
        QCOMPARE(printpdf::lineAt(sheet, QStringLiteral("seitl."), 115, 130), QStringLiteral("seitl. Dachprofil"));
        QVERIFY(printpdf::wordAt(sheet, QStringLiteral("Seitenträger"), 110, 265, tolerance));
        QCOMPARE(printpdf::lineAt(sheet, QStringLiteral("alle"), 75, 275), QStringLiteral("alle Abbildungen kein Maßstab"));

        // Loading control and both label sheets.
        const QString loading = f.folder.file(QStringLiteral("laden.pdf"));
        f.dialogs->scriptPrintToPdf(loading);
        f.choose(QStringLiteral("Ladecontrol"));
        words = printpdf::words(loading);
        QCOMPARE(printpdf::lineAt(words, QStringLiteral("Kunde:"), 40, 40), QStringLiteral("Kunde: Muster"));
        QCOMPARE(printpdf::lineAt(words, QStringLiteral("Sonstiges"), 55, 240), QStringLiteral("Sonstiges"));
        for (const auto &[item, first] : {std::pair{"Aufmaß_Etikettdrucken1", 1}, std::pair{"Aufmaß_Etikettdrucken2", 17}}) {
            const QString labels = f.folder.file(QStringLiteral("etiketten%1.pdf").arg(first));
            f.dialogs->scriptPrintToPdf(labels);
            f.choose(QString::fromUtf8(item));
            words = printpdf::words(labels);
            QCOMPARE(printpdf::lineAt(words, QStringLiteral("Firma"), 110, 263), QStringLiteral("Firma Muster"));
            QVERIFY(printpdf::wordAt(words, QString::number(first + 15), 180 + 25.4 / 72 * 12 * 0.6, 263, tolerance));
        }
        QCOMPARE(f.dialogs->messages().size(), 1); // the side-beam question alone, nothing failed
        QVERIFY(f.dialogs->messages()[0].text.startsWith(QStringLiteral("Seitenträger = ")));

        // The 3-D view: 11 outline segments, 3 intermediate rafters, the columns
        // of the support spacing, turned by the arrow keys.
        f.choose(QStringLiteral("ansicht3d"));
        auto *view = qobject_cast<WireframeView *>(w.Ansicht3DFenster.data());
        QVERIFY(view);
        QVERIFY(QTest::qWaitForWindowActive(view));
        QVERIFY(w.isVisible());
        const int columns = 5000 / qRound(kova::toNumber(spacing));
        QCOMPARE(view->modelLines().size(), 11 + 3 + columns + (w.seitlichestuetzen->text().isEmpty() ? 0 : 2));
        const double start = view->turn().horizontalDegrees;
        QTest::keyClick(view, Qt::Key_Right);
        QTest::keyClick(view, Qt::Key_Right);
        QCOMPARE(view->turn().horizontalDegrees, start + 2);
        view->close();
        QTRY_VERIFY(!w.Ansicht3DFenster);
        QVERIFY(w.isVisible());
        QCOMPARE(w.Combo7->text(), QStringLiteral("749817"));
    }

    // Items without effect change nothing and print nothing.
    void itemsWithoutEffect_data()
    {
        QTest::addColumn<QString>("item");
        for (const char *i : {"Bestellformular", "matladen", "bestellscheinladen", "Beschichterformular",
                              "fertigungladen", "laufkartenformular", "Uwert", "elementdrucken", "IxDreieckselement",
                              "Ix_Rinne"})
            QTest::newRow(i) << QString::fromUtf8(i);
    }
    void itemsWithoutEffect()
    {
        QFETCH(QString, item);
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt"), QStringLiteral("EIGEN.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        fillCompleteProject(w);
        const QStringList before = snapshot(w);
        f.dialogs->clearCalls();
        f.action(item)->setEnabled(true);
        f.action(item)->trigger();
        QCOMPARE(snapshot(w), before);
        QCOMPARE(f.dialogs->calls.size(), 0);
        QVERIFY(!w.Ansicht3DFenster);
    }

    // The reduced edition shows the two summary items and hides the other
    // document items, the form menu with the 3-D item and the in-house menu.
    void reducedEdition()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt"), QStringLiteral("EIGEN.txt"), QStringLiteral("ZELK.dla")});
        Aufmass_Kova_1 &w = f.start(true);
        QVERIFY(w.zdrucken->isVisible());
        QVERIFY(w.zuPos->isVisible());
        for (kova::MenuItem *hidden : {w.Bestellformular, w.matladen, w.bestellscheinladen, w.Beschichterformular,
                                       w.fertigungladen})
            QVERIFY2(!hidden->isVisible(), qPrintable(hidden->objectName()));
        QVERIFY(!w.formular->isMenuVisible());
        QVERIFY(!w.tervalind->isMenuVisible());
    }

    // A new project with a customer name disables the 3-D item again.
    void newProjectDisablesTheView()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        fillCompleteProject(w);
        w.ansicht3d->setEnabled(true);
        f.choose(QStringLiteral("neu1"));
        QVERIFY(!w.ansicht3d->isEnabled());
    }
};

QTEST_MAIN(TestDocumentMenus)
#include "tst_document_menus.moc"
