// The delayed tooltips of the main window, driven by the mouse.
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

#include "support/configurator_fixture.h"

class TestMainWindowTooltips : public QObject {
    Q_OBJECT

    // Qt sends no move for a pointer that stays where it is: each move over a
    // control starts one pixel beside the last.
    static void moveOver(QWidget *w)
    {
        static int step = 0;
        QTest::mouseMove(w, QPoint(3 + (++step % 2), 3));
    }

private slots:
    void initTestCase() { pinGermanLocale(); }

    void fixedTooltipAppearsAfterTheDelayAndGoesOverTheBareWindow()
    {
        ConfiguratorFixture f;
        Aufmass_Kova_1 &w = f.start(true);
        moveOver(w.Label1);
        QVERIFY(w.Timer1->isEnabled());
        QVERIFY(w.TxtToolTip->isHidden()); // not before the timer's tick
        QTRY_VERIFY_WITH_TIMEOUT(w.TxtToolTip->isVisible(), 3000);
        QCOMPARE(w.TxtToolTip->text(), QString::fromUtf8("Breite Außenkante Seitenträger"));
        // Next to its label.
        const QRect label(w.Label1->mapTo(&w, QPoint(0, 0)), w.Label1->size());
        QVERIFY(label.adjusted(-30, -30, 30, 30).intersects(w.TxtToolTip->geometry()));

        QTest::mouseMove(w.centralWidget(), QPoint(1, 1));
        QVERIFY(w.TxtToolTip->isHidden());
        QVERIFY(!w.Timer1->isEnabled());
    }

    // The box lies next to its control and never covers a field of another
    // row, in the layout where the gutter accessories are shown as well.
    void tooltipCoversNoFieldOfAnotherRow_data()
    {
        QTest::addColumn<QString>("control");
        for (const char *name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Feldteilung", "Label8", "Label9",
                                 "Label12", "Label13", "Label18", "Label21", "Label34", "Stahlunterkonstruktion",
                                 "Rinnenzusatz", "Rinnenzusatz1", "Rinnenzusatz2", "Command5"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void tooltipCoversNoFieldOfAnotherRow()
    {
        QFETCH(QString, control);
        ConfiguratorFixture f;
        Aufmass_Kova_1 &w = f.start(true);
        for (QWidget *shown : {static_cast<QWidget *>(w.Rinnenzusatz), static_cast<QWidget *>(w.Rinnenzusatz1),
                               static_cast<QWidget *>(w.Rinnenzusatz2)})
            shown->show();
        QApplication::processEvents();
        QWidget *c = w.findChild<QWidget *>(control);
        QVERIFY(c && c->isVisible());
        moveOver(c);
        QVERIFY(w.Timer1->isEnabled());
        const QRect box = w.TxtToolTip->geometry();
        const QRect own(c->mapTo(&w, QPoint(0, 0)), c->size());
        QVERIFY2(own.adjusted(-30, -30, 30, 30).intersects(box), "the box lies away from its control");
        const QList<QWidget *> fields = w.findChildren<QWidget *>();
        for (QWidget *field : fields) {
            const bool input = qobject_cast<QLineEdit *>(field) || qobject_cast<QComboBox *>(field)
                || qobject_cast<QAbstractButton *>(field);
            if (!input || field == w.TxtToolTip || field == c || !field->isVisible() || !w.isAncestorOf(field))
                continue;
            const QRect r(field->mapTo(&w, QPoint(0, 0)), field->size());
            const bool sameRow = r.top() < own.bottom() && own.top() < r.bottom();
            QVERIFY2(sameRow || !r.intersects(box), qPrintable(field->objectName() + QStringLiteral(" is covered")));
        }
    }

    void choiceTooltipsFollowTheChosenItem()
    {
        ConfiguratorFixture f;
        Aufmass_Kova_1 &w = f.start(true);
        // No rafter chosen: nothing happens.
        moveOver(w.Label20);
        QVERIFY(!w.Timer1->isEnabled());

        w.Combo7->fill({QStringLiteral("780817 m.V. 80 x 50 x 5"), QStringLiteral("760600")});
        w.Combo7->setListIndex(0);
        moveOver(w.Label20);
        QTRY_VERIFY_WITH_TIMEOUT(w.TxtToolTip->isVisible(), 3000);
        QCOMPARE(w.TxtToolTip->text(), QString::fromUtf8("Breite 120mm, Höhe 142mm"));

        // A rafter outside the table never shows the text of the earlier tooltip.
        w.Combo7->setListIndex(1);
        moveOver(w.Label7); // leave the label, then come back
        moveOver(w.Label20);
        QVERIFY(w.TxtToolTip->isHidden());
    }
};

QTEST_MAIN(TestMainWindowTooltips)
#include "tst_main_window_tooltips.moc"
