// The boxes that take any character and that a computation reads as a
// number: the pitch, the rafter lengths and the field division, which the
// program writes and the user may type over, take a typed value only as a
// finite number of 0 or more when it is committed (Enter or leaving the box);
// any other text gets the common error report, and the value in force comes
// back with the focus. The boxes are found from the window: a box added later
// that takes any character is one of these, or a text no computation reads
// as a number.
#include <QtTest>

#include "common/value_control.h"
#include "configurator/input/input_controls.h"
#include "documents/project_one.h"

using namespace project_one;

namespace {

// The typed-number boxes with the rule of the snow load or of the spacing.
const QStringList numberBoxes{QStringLiteral("Schneelast"), QString::fromUtf8("Stützweite"),
                              QStringLiteral("Neigungswinkel"), QString::fromUtf8("trägerlänge"),
                              QString::fromUtf8("Trägerlängegesamt"), QStringLiteral("Feldteilung1")};
// Texts that are compared with the tables or printed, never read as a
// number: the copies of the record shown and the wall-rail article.
const QStringList texts{QString::fromUtf8("Scheibenhöhe"), QStringLiteral("Verglaso"), QStringLiteral("Verglasm"),
                        QString::fromUtf8("Träger"), QStringLiteral("Wandschiene")};

bool takesAnyCharacter(kova::TextBox *box)
{
    if (box->isLocked())
        return false;
    for (const char c : {'-', 'x'}) {
        int keyAscii = c;
        if (box->onKeyPress)
            box->onKeyPress(keyAscii);
        if (keyAscii != c)
            return false;
    }
    return true;
}

} // namespace

class TestTypedNumbers : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { pinGermanLocale(); }

    void everyBoxTakingAnyCharacterIsKnown()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        QStringList found;
        for (kova::ValueControl *control : valueControls(&w).inputs) {
            auto *box = dynamic_cast<kova::TextBox *>(control);
            if (box && takesAnyCharacter(box))
                found << box->objectName();
        }
        found.sort();
        QStringList known = numberBoxes + texts;
        known.sort();
        QCOMPARE(found, known);
    }

    void typedOverNumberOfZeroOrMore_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("byEnter");
        QTest::addColumn<bool>("refused");
        for (const char *box : {"Neigungswinkel", "trägerlänge", "Trägerlängegesamt", "Feldteilung1"}) {
            const QString name = QString::fromUtf8(box);
            QTest::newRow(qPrintable(name + QStringLiteral(", negative, Enter"))) << name << "-5" << true << true;
            QTest::newRow(qPrintable(name + QStringLiteral(", no number, leaving"))) << name << "12x" << false << true;
            QTest::newRow(qPrintable(name + QStringLiteral(", a number, leaving"))) << name << "12,5" << false << false;
        }
    }
    void typedOverNumberOfZeroOrMore()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(bool, byEnter);
        QFETCH(bool, refused);
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        QVERIFY(typeProjectOneInWindZone1(w));
        // The popup of the last list chosen hands the activation back first.
        QCoreApplication::processEvents();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // The total rafter length shows with the cantilever alone, from the
        // total depth.
        if (box == QString::fromUtf8("Trägerlängegesamt")) {
            click(w.Krag);
            typeInto(w.Tiefegesamt, QStringLiteral("5000"));
        }
        auto *target = f.find<kova::TextBox>(box);
        QVERIFY(target && target->isVisible());
        const QString inForce = target->text();

        typeInto(target, typed);
        f.dialogs->clearCalls();
        if (byEnter)
            QTest::keyClick(target, Qt::Key_Return);
        else
            focusByUser(w.Bauherr);

        if (refused) {
            QCOMPARE(errorReportsShown(f), commonErrorReport());
            QCOMPARE(target->text(), inForce);
            QCOMPARE(focusedName(&w), box);
        } else {
            QCOMPARE(errorReportsShown(f), QStringList());
            QCOMPARE(target->text(), typed);
        }
        // The value in force is committed once: Enter again reports nothing.
        focusByUser(target);
        f.dialogs->clearCalls();
        QTest::keyClick(target, Qt::Key_Return);
        QCOMPARE(errorReportsShown(f), QStringList());
    }

    // A box typed over and brought back to the value in force commits no new
    // value: an empty pitch, as before the roof is typed, stays without a word.
    void valueInForceTypedAgainStays()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        QCOMPARE(w.Neigungswinkel->text(), QString());
        typeInto(w.Neigungswinkel, QStringLiteral("5"));
        QTest::keyClick(w.Neigungswinkel, Qt::Key_Backspace);
        f.dialogs->clearCalls();
        focusByUser(w.Bauherr);
        QCOMPARE(focusedName(&w), QStringLiteral("Bauherr"));
        QCOMPARE(errorReportsShown(f), QStringList());
    }
};

QTEST_MAIN(TestTypedNumbers)
#include "tst_typed_numbers.moc"
