// The boxes that take any character and that a computation reads as a
// number: the snow load, and the pitch, the rafter lengths and the field
// division, which the program writes and the user may type over, take a
// typed value when it is committed (Enter or leaving the box) only as a
// number of their range that every reader takes alike; any other text gets
// the common error report, and the value in force comes back with the
// focus. The boxes are found from the window: a box added later that takes
// any character is one of these, or a text no computation reads as a number.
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

    // Project 1 with its rafter: the pitch 9,10, the snow load 0,68, the
    // rafter length 4668,74368164223 and the field division 891,2; its gutter
    // has no total rafter length, so with the cantilever that box is empty
    // and nothing is in force there. A committed text that is no
    // number of the box's range, or that a reader of the box takes as
    // another value (the wall anchor and the glass joints read up to a
    // comma, so "1.107" is 1,107 there and 1107 to the statics), or that
    // single precision cannot hold, gets the common error report, and the
    // value in force comes back with the focus. A decimal comma is taken.
    void typedOverNumberReadAlikeInItsRange_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("inForce");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("byEnter");
        QTest::addColumn<bool>("refused");
        const QString pitch = QStringLiteral("Neigungswinkel");
        const QString snow = QStringLiteral("Schneelast");
        const QString rafter = QString::fromUtf8("trägerlänge");
        const QString total = QString::fromUtf8("Trägerlängegesamt");
        const QString division = QStringLiteral("Feldteilung1");
        const struct {
            const char *tag;
            QString box, inForce, typed;
            bool byEnter, refused;
        } rows[] = {
            {"pitch negative", pitch, "9,10", "-5", true, true},
            {"rafter length no number", rafter, "4668,74368164223", "12x", false, true},
            {"division thousands separator", division, "891,2", "1.107", true, true},
            {"rafter length thousands separator", rafter, "4668,74368164223", "10.001", true, true},
            {"total length separator and comma", total, "", "4.668,7", false, true},
            {"snow load thousands separator", snow, "0,68", "1.000", true, true},
            {"rafter length exponent after a comma", rafter, "4668,74368164223", "1,5e3", true, true},
            {"pitch 90", pitch, "9,10", "90", true, true},
            {"pitch 95", pitch, "9,10", "95", false, true},
            {"pitch 180", pitch, "9,10", "180", true, true},
            {"snow load beyond single precision", snow, "0,68", "1e39", true, true},
            {"division beyond single precision", division, "891,2", "1e300", true, true},
            {"pitch with a comma", pitch, "9,10", "9,5", true, false},
            {"pitch without snow", pitch, "9,10", "60", false, false},
            {"division whole", division, "891,2", "1107", true, false},
            {"division with a comma", division, "891,2", "950,5", false, false},
            {"total length with a comma", total, "", "4668,7", true, false},
        };
        for (const auto &row : rows)
            QTest::newRow(row.tag) << row.box << row.inForce << row.typed << row.byEnter << row.refused;
    }
    void typedOverNumberReadAlikeInItsRange()
    {
        QFETCH(QString, box);
        QFETCH(QString, inForce);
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
        QCOMPARE(target->text(), inForce);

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
