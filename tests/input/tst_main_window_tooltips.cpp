// The delayed tooltips of the main window, driven by the mouse.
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
        // Just below its label.
        const QPoint labelBottom = w.Label1->mapTo(&w, QPoint(0, w.Label1->height()));
        QVERIFY(w.TxtToolTip->mapTo(&w, QPoint(0, 0)).y() >= labelBottom.y());

        QTest::mouseMove(w.centralWidget(), QPoint(1, 1));
        QVERIFY(w.TxtToolTip->isHidden());
        QVERIFY(!w.Timer1->isEnabled());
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
