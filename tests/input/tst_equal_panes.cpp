// Equal-pane mode: switching it with the box "Feldteilung", and the check of
// the number of fields when the count box is left.
#include <QtTest>

#include "geometry_loads/gutter_scenario.h"
#include "support/configurator_fixture.h"

using namespace scenario;

namespace {

void typeDimensions(Aufmass_Kova_1 &w, const QString &emptyBox)
{
    const std::pair<kova::TextBox *, const char *> dimensions[] = {
        {w.Breite, "5000"}, {w.Tiefe, "3000"}, {w.H2, "2800"}, {w.H1, "2500"}};
    for (const auto &[box, value] : dimensions)
        box->setText(box->objectName() == emptyBox ? QString() : QString::fromLatin1(value));
}

} // namespace

class TestEqualPanes : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { pinGermanLocale(); }

    void switchMode_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("emptyBox"); // a dimension left empty, "" for none

        QTest::newRow("ticked") << 0 << "";
        QTest::newRow("unticked") << 1 << "";
        // Without width, depth or a height only the box itself changes.
        QTest::newRow("ticked without the width") << 0 << "Breite";
        QTest::newRow("unticked without the gutter height") << 1 << "H1";
        QTest::newRow("ticked without the depth") << 0 << "Tiefe";
        QTest::newRow("unticked without the wall height") << 1 << "H2";
    }

    void switchMode()
    {
        QFETCH(int, from);
        QFETCH(QString, emptyBox);

        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        typeDimensions(w, QString());
        w.Feldteilung->setValue(1 - from);
        w.Feldteilung->setValue(from); // the layout of the mode the user leaves
        typeDimensions(w, emptyBox);
        w.Anzahlfelder->setText(QStringLiteral("4"));
        w.Combo2->fill(shortGlazings());
        w.Combo2->setListIndex(1);
        w.Feldteilung1->show();
        w.Feldteilung2->show();
        w.Wandli->setValue(1);
        w.Wandre->setValue(1);
        const bool wallShownBefore = !w.Wandli->isHidden();
        const QColor colourBefore = w.Anzahlfelder->backColor();
        focusByUser(w.Combo1);
        f.dialogs->clearCalls();

        click(w.Feldteilung);

        QCOMPARE(w.Feldteilung->value(), 1 - from);
        QVERIFY(f.dialogs->calls.isEmpty());
        if (!emptyBox.isEmpty()) {
            QCOMPARE(w.Anzahlfelder->text(), QStringLiteral("4"));
            QCOMPARE(w.Combo2->text(), QStringLiteral("12 mm"));
            QCOMPARE(!w.Wandli->isHidden(), wallShownBefore);
            QCOMPARE(w.Anzahlfelder->backColor(), colourBefore);
            QCOMPARE(focusedName(&w), QStringLiteral("Feldteilung"));
            return;
        }
        // The count and the glazing list are emptied in either direction.
        QCOMPARE(w.Anzahlfelder->text(), QString());
        QCOMPARE(w.Combo2->listCount(), 0);
        if (from == 0) {
            QVERIFY(w.Feldbreite->isLocked());
            QVERIFY(!w.Anzahlfelder->isLocked());
            QCOMPARE(w.Anzahlfelder->backColor(), QColor(255, 255, 0));
            QCOMPARE(w.H1->nextInFocusChain(), static_cast<QWidget *>(w.Anzahlfelder));
            QVERIFY(!w.Wandli->isHidden());
            QVERIFY(!w.Wandre->isHidden());
            QVERIFY(!w.Label34->isHidden());
            QCOMPARE(focusedName(&w), QStringLiteral("Anzahlfelder"));
        } else {
            QVERIFY(!w.Feldbreite->isLocked());
            QVERIFY(w.Anzahlfelder->isLocked());
            QCOMPARE(w.Anzahlfelder->backColor(), QColor(255, 255, 255));
            QCOMPARE(w.H1->nextInFocusChain(), static_cast<QWidget *>(w.Feldbreite));
            QVERIFY(w.Wandli->isHidden());
            QVERIFY(w.Wandre->isHidden());
            QVERIFY(w.Label34->isHidden());
            QCOMPARE(w.Wandli->value(), 0);
            QCOMPARE(w.Wandre->value(), 0);
            QVERIFY(w.Feldteilung1->isHidden());
            QVERIFY(w.Feldteilung2->isHidden());
        }
    }

    void leavingTheCount_data()
    {
        QTest::addColumn<int>("equalPane");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("reaction"); // "", "rejected" or "error report"

        QTest::newRow("3 fields") << 1 << "5000" << "3" << "";
        QTest::newRow("2 fields") << 1 << "5000" << "2" << "rejected";
        QTest::newRow("0 fields") << 1 << "5000" << "0" << "rejected";
        QTest::newRow("00 fields") << 1 << "5000" << "00" << "rejected";
        QTest::newRow("2 fields, mode off") << 0 << "5000" << "2" << "";
        // A count that leaves no clear width between the rafters is as wrong.
        QTest::newRow("3 fields in 280 mm") << 1 << "280" << "3" << "";
        QTest::newRow("3 fields in 230 mm") << 1 << "230" << "3" << "rejected";
        QTest::newRow("3 fields, no width") << 1 << "" << "3" << "rejected";
        QTest::newRow("3 fields in 230 mm, mode off") << 0 << "230" << "3" << "";
        // An empty count gives the common error report in both modes.
        QTest::newRow("no count") << 1 << "5000" << "" << "error report";
        QTest::newRow("no count, mode off") << 0 << "5000" << "" << "error report";
    }

    void leavingTheCount()
    {
        QFETCH(int, equalPane);
        QFETCH(QString, width);
        QFETCH(QString, count);
        QFETCH(QString, reaction);

        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        const PictureFiles pictures(f.folder, {QStringLiteral("P763531.wmf")});
        Aufmass_Kova_1 &w = f.start(true);
        w.Feldteilung->setValue(equalPane); // the dimensions are still empty
        w.Breite->setText(width);
        typeInto(w.Anzahlfelder, count);
        w.Image1->setPicture(kova::loadPicture(f.folder.file(QStringLiteral("P763531.wmf"))));
        f.dialogs->clearCalls();

        focusByUser(w.Combo1);

        QCOMPARE(pictures.shownIn(w.Image1), QString());
        const QList<DialogCall> messages = f.dialogs->messages();
        if (reaction.isEmpty()) {
            QVERIFY(f.dialogs->calls.isEmpty());
            QCOMPARE(w.Anzahlfelder->text(), count);
            QCOMPARE(focusedName(&w), QStringLiteral("Combo1"));
        } else if (reaction == QStringLiteral("rejected")) {
            QCOMPARE(messages.size(), 1);
            QCOMPARE(messages.first().text, QStringLiteral("Fehlerbehandlung!"));
            QVERIFY(!messages.first().title.has_value());
            QCOMPARE(messages.first().icon, kova::Icon::Warning);
            QCOMPARE(f.dialogs->beeps(), 0);
            QCOMPARE(w.Anzahlfelder->text(), QString());
            QCOMPARE(focusedName(&w), QStringLiteral("Anzahlfelder"));
        } else {
            QCOMPARE(f.dialogs->beeps(), 1);
            QCOMPARE(messages.size(), 1);
            QCOMPARE(messages.first().text, QString::fromUtf8("Überprüfen Sie Ihre Eingaben!"));
            QCOMPARE(messages.first().title, std::optional<QString>(QStringLiteral("Fehlerbehandlung!")));
            QCOMPARE(messages.first().icon, kova::Icon::Critical);
            QCOMPARE(focusedName(&w), QStringLiteral("Combo1"));
        }
    }
};

QTEST_MAIN(TestEqualPanes)
#include "tst_equal_panes.moc"
