// The key rules of the main window's input boxes: digits only in the
// dimension boxes (typed or pasted) and Enter along the input order.
#include <QClipboard>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QtTest>

#include "support/configurator_fixture.h"

namespace {

kova::TextBox *box(const ConfiguratorFixture &f, const QString &name) { return f.find<kova::TextBox>(name); }

// Types text character by character, letters outside ASCII too.
void typeText(QWidget *target, const QString &text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
        QApplication::sendEvent(target, &release);
    }
}

QString focusedName(Aufmass_Kova_1 &w)
{
    kova::Control *c = kova::FocusTracker::focused(&w);
    return c ? c->widget()->objectName() : QString();
}

} // namespace

class TestKeyRules : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { pinGermanLocale(); }

    // The dimension boxes take digits and Backspace; the customer boxes take
    // every character.
    void typedCharacters_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("width") << "Breite" << "12a3" << "123";
        QTest::newRow("depth: sign, blank, comma, point") << "Tiefe" << "-3 0,0.0" << "3000";
        QTest::newRow("total depth") << "Tiefegesamt" << "3.600" << "3600";
        QTest::newRow("wall height") << "H2" << "2x8y" << "28";
        QTest::newRow("gutter height") << "H1" << "+25" << "25";
        QTest::newRow("count") << "Anzahlfelder" << "4f" << "4";
        QTest::newRow("folding-wall glass") << "Faltanlage" << "8,5" << "85";
        QTest::newRow("field width") << "Feldbreite" << "12,5" << "125";
        QTest::newRow("customer") << "Bauherr" << QString::fromUtf8("Müller-Lüd, 3.5 a") << QString::fromUtf8("Müller-Lüd, 3.5 a");
        QTest::newRow("street") << QString::fromUtf8("Straße") << "Am Hang 4b" << "Am Hang 4b";
        QTest::newRow("town") << "Ort" << QString::fromUtf8("12345 Köln-Süd") << QString::fromUtf8("12345 Köln-Süd");
    }
    void typedCharacters()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        f.start();
        ::box(f, box)->selectAll(); // the glass box starts with "0"
        typeText(::box(f, box), typed);
        QTEST(::box(f, box)->text(), "shown");
        QTest::keyClick(::box(f, box), Qt::Key_Backspace);
        QFETCH(QString, shown);
        QCOMPARE(::box(f, box)->text(), shown.chopped(1));
    }

    // Text pasted through the context menu is filtered as if it were typed.
    // Ctrl+V reaches the key filter as the control character 22: the
    // dimension boxes discard it, the customer boxes let it paste.
    void pastedText_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("byKeys");
        QTest::addColumn<QString>("byMenu");
        QTest::newRow("depth with unit and decimals") << "Tiefe" << "3.250,5 mm" << "" << "32505";
        QTest::newRow("height, first line only") << "H1" << "25a00\n9999" << "" << "2500";
        QTest::newRow("customer unfiltered") << "Bauherr" << QString::fromUtf8("Söhne & Co.")
                                             << QString::fromUtf8("Söhne & Co.") << QString::fromUtf8("Söhne & Co.");
    }
    void pastedText()
    {
        QFETCH(QString, box);
        QFETCH(QString, clipboard);
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        f.start();
        QGuiApplication::clipboard()->setText(clipboard);
        QTest::keyClick(::box(f, box), Qt::Key_V, Qt::ControlModifier);
        QTEST(::box(f, box)->text(), "byKeys");
        ::box(f, box)->selectAll();
        QTest::keyClick(::box(f, box), Qt::Key_Delete);
        ::box(f, box)->paste();
        QTEST(::box(f, box)->text(), "byMenu");
    }

    // Enter moves along the input order; the cantilever adds the total depth
    // after the depth, the flat roof goes from the depth to the gutter height
    // and keeps Enter in the wall height. Enter itself types nothing.
    void enterNavigation_data()
    {
        QTest::addColumn<bool>("cantilever");
        QTest::addColumn<bool>("flatRoof");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        const QString strasse = QString::fromUtf8("Straße");
        QTest::newRow("customer to street") << false << false << "Bauherr" << strasse;
        QTest::newRow("street to town") << false << false << strasse << "Ort";
        QTest::newRow("town to width") << false << false << "Ort" << "Breite";
        QTest::newRow("width to depth") << false << false << "Breite" << "Tiefe";
        QTest::newRow("depth to wall height") << false << false << "Tiefe" << "H2";
        QTest::newRow("wall height to gutter height") << false << false << "H2" << "H1";
        QTest::newRow("gutter height to count") << false << false << "H1" << "Anzahlfelder";
        QTest::newRow("count to gutter") << false << false << "Anzahlfelder" << "Combo1";
        QTest::newRow("cantilever: depth to total depth") << true << false << "Tiefe" << "Tiefegesamt";
        QTest::newRow("cantilever: total depth to wall height") << true << false << "Tiefegesamt" << "H2";
        QTest::newRow("flat roof: depth to gutter height") << false << true << "Tiefe" << "H1";
        QTest::newRow("flat roof: wall height stays") << false << true << "H2" << "H2";
        QTest::newRow("both: the cantilever first") << true << true << "Tiefe" << "Tiefegesamt";
        QTest::newRow("both: wall height stays") << true << true << "H2" << "H2";
        QTest::newRow("field width stays") << false << false << "Feldbreite" << "Feldbreite";
    }
    void enterNavigation()
    {
        QFETCH(bool, cantilever);
        QFETCH(bool, flatRoof);
        QFETCH(QString, from);
        QFETCH(QString, to);
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start();
        if (cantilever)
            w.Krag->setValue(1);
        w.Flachdach->setCheckedMark(flatRoof);
        // A filled project, so that leaving a box raises none of its checks.
        for (const auto &[name, text] : {std::pair{"Breite", "5000"}, {"Tiefe", "3000"}, {"Tiefegesamt", "3600"},
                                          {"H2", "2800"}, {"H1", "2500"}, {"Anzahlfelder", "4"}})
            QTest::keyClicks(box(f, QString::fromLatin1(name)), QString::fromLatin1(text));
        QCOMPARE(w.Feldteilung->value(), 0);
        f.dialogs->clearCalls();

        kova::TextBox *start = box(f, from);
        start->setFocus();
        const QString before = start->text();
        QTest::keyClick(start, Qt::Key_Return);
        QCOMPARE(focusedName(w), to);
        QCOMPARE(start->text(), before);
        QVERIFY(f.dialogs->calls.isEmpty());
    }

    // The glass box of the folding wall leads to the glazing list.
    void enterFromTheFoldingWall()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start();
        w.Check6->setValue(1);
        QVERIFY(w.Faltanlage->hasFocus());
        QTest::keyClicks(w.Faltanlage, QStringLiteral("8"));
        QTest::keyClick(w.Faltanlage, Qt::Key_Return);
        QCOMPARE(focusedName(w), QStringLiteral("Combo2"));
        QCOMPARE(w.Faltanlage->text(), QStringLiteral("8"));
    }

    // A target that cannot take the focus leaves it where it is.
    void hiddenTargetKeepsTheFocus()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start();
        w.Anzahlfelder->hide();
        w.H1->setFocus();
        QTest::keyClick(w.H1, Qt::Key_Return);
        QCOMPARE(focusedName(w), QStringLiteral("H1"));
    }
};

QTEST_MAIN(TestKeyRules)
#include "tst_key_rules.moc"
