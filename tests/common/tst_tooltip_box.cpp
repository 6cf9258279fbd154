// The delayed tooltip box on a window of labels inside a plain container:
// real mouse moves through the window system, the box shown by the timer's
// tick, hidden over the bare window, placed relative to its control.
#include <QtTest>

#include <memory>

#include "common/static_controls.h"
#include "common/text_box.h"
#include "common/tooltip_box.h"

namespace {

const QColor lightYellow(255, 255, 192);

// A window 400 x 300: a plain container (which does not track the mouse) at
// (20, 20) holds the labels A and B, a text box without tooltip and a hidden
// label; a label near the lower right corner lies on the window itself.
struct TestWindow {
    explicit TestWindow(int delayMs)
    {
        window.setObjectName(QStringLiteral("TestWindow"));
        window.setFixedSize(400, 300);
        container = new QWidget(&window);
        container->setGeometry(20, 20, 360, 200);
        labelA = new kova::Label(QStringLiteral("LabelA"), QStringLiteral("A"), container);
        labelA->setGeometry(10, 10, 100, 20);
        labelB = new kova::Label(QStringLiteral("LabelB"), QStringLiteral("B"), container);
        labelB->setGeometry(10, 60, 100, 20);
        textBox = new kova::TextBox(QStringLiteral("Text1"), container);
        textBox->setGeometry(150, 10, 100, 22);
        hidden = new kova::Label(QStringLiteral("LabelHidden"), QStringLiteral("H"), container);
        hidden->setGeometry(10, 110, 100, 20);
        hidden->hide();
        corner = new kova::Label(QStringLiteral("LabelCorner"), QStringLiteral("C"), &window);
        corner->setGeometry(330, 260, 60, 30);

        tooltip = new kova::TooltipBox(&window, {delayMs, lightYellow, QRect(200, 150, 81, 19)});
        labelA->onMouseMove = [this](auto...) { tooltip->request(labelA, QPoint(0, 22), 90, QStringLiteral("Text A")); };
        labelB->onMouseMove = [this](auto...) { tooltip->request(labelB, QPoint(5, -20), 60, QStringLiteral("B")); };
        hidden->onMouseMove = [this](auto...) { tooltip->request(hidden, QPoint(0, 0), 50, QStringLiteral("H")); };
        corner->onMouseMove = [this](auto...) {
            tooltip->request(corner, QPoint(30, 30), 120, QStringLiteral("Ecke unten rechts"));
        };
    }

    kova::TextBox *box() const { return tooltip->box(); }

    // A real mouse move to `pos` of `widget`, through the window system.
    void moveTo(QWidget *widget, QPoint pos) const
    {
        QTest::mouseMove(window.windowHandle(), widget->mapTo(&window, pos));
    }

    QWidget window;
    QWidget *container = nullptr;
    kova::Label *labelA = nullptr;
    kova::Label *labelB = nullptr;
    kova::TextBox *textBox = nullptr;
    kova::Label *hidden = nullptr;
    kova::Label *corner = nullptr;
    kova::TooltipBox *tooltip = nullptr;
};

std::unique_ptr<TestWindow> shownWindow(int delayMs)
{
    auto w = std::make_unique<TestWindow>(delayMs);
    w->window.show();
    if (!QTest::qWaitForWindowExposed(&w->window))
        return nullptr;
    // The window system drops a move to where the pointer already is; start
    // every case from the bare window's corner.
    w->moveTo(&w->window, QPoint(1, 1));
    return w;
}

} // namespace

class TstTooltipBox : public QObject {
    Q_OBJECT
private slots:
    void boxAndTimerAsCreated();
    void showRequestWaitsForTheTick();
    void showRequestWhileWaitingDoesNotRestartTheTimer();
    void shownBoxFollowsThePointerFromControlToControlAtOnce();
    void movesAfterTheBoxIsShown_data();
    void movesAfterTheBoxIsShown();
    void showRequestAfterHidingWaitsForTheTickAgain();
    void placeIsRelativeToTheControl_data();
    void placeIsRelativeToTheControl();
    void boxStaysInsideTheWindow();
    void boxIsWideEnoughForItsText();
    void minimisedWindowDropsTheTooltip();
};

void TstTooltipBox::boxAndTimerAsCreated()
{
    TestWindow w(1000);
    auto *box = w.window.findChild<kova::TextBox *>(QStringLiteral("TxtToolTip"));
    auto *timer = w.window.findChild<kova::Timer *>(QStringLiteral("Timer1"));
    QVERIFY(box);
    QVERIFY(timer);
    QVERIFY(box->isHidden());
    QCOMPARE(box->text(), QString());
    QCOMPARE(box->geometry(), QRect(200, 150, 81, 19));
    QCOMPARE(box->backColor(), lightYellow);
    QVERIFY(box->isLocked());
    QVERIFY(!timer->isEnabled());
    QCOMPARE(timer->interval(), 1000);
}

void TstTooltipBox::showRequestWaitsForTheTick()
{
    auto w = shownWindow(300);
    QVERIFY(w);
    w->moveTo(w->labelA, QPoint(20, 10));
    // Placed and filled at once, shown only by the tick.
    QCOMPARE(w->box()->text(), QStringLiteral("Text A"));
    QCOMPARE(w->box()->pos(), QPoint(20 + 10, 20 + 10 + 22));
    QVERIFY(w->box()->isHidden());
    QVERIFY(w->tooltip->timer()->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(w->box()->isVisible(), 3000);
    QVERIFY2(w->tooltip->timer()->isEnabled(), "the tick leaves the timer running");
}

void TstTooltipBox::showRequestWhileWaitingDoesNotRestartTheTimer()
{
    auto w = shownWindow(1000);
    QVERIFY(w);
    w->moveTo(w->labelA, QPoint(20, 10));
    QTest::qWait(700);
    QVERIFY(w->box()->isHidden());
    w->moveTo(w->labelA, QPoint(40, 12));
    // The first request's tick is due in about 300 ms; a restarted timer would
    // need 1000 ms.
    QTRY_VERIFY_WITH_TIMEOUT(w->box()->isVisible(), 650);
}

void TstTooltipBox::shownBoxFollowsThePointerFromControlToControlAtOnce()
{
    auto w = shownWindow(50);
    QVERIFY(w);
    w->moveTo(w->labelA, QPoint(20, 10));
    QTRY_VERIFY(w->box()->isVisible());
    w->moveTo(w->labelB, QPoint(20, 10));
    QVERIFY(w->box()->isVisible());
    QCOMPARE(w->box()->text(), QStringLiteral("B"));
    QCOMPARE(w->box()->geometry(), QRect(20 + 10 + 5, 20 + 60 - 20, 60, 19));
}

void TstTooltipBox::movesAfterTheBoxIsShown_data()
{
    QTest::addColumn<QString>("target"); // objectName, or "" for the window itself
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<bool>("staysVisible");
    QTest::newRow("text box without tooltip") << "Text1" << QPoint(30, 10) << true;
    QTest::newRow("the box itself") << "TxtToolTip" << QPoint(5, 5) << true;
    QTest::newRow("bare window") << "" << QPoint(5, 290) << false;
    QTest::newRow("plain container of the labels") << "" << QPoint(300, 150) << false;
    QTest::newRow("where a hidden label lies") << "" << QPoint(60, 20 + 110 + 10) << false;
}

void TstTooltipBox::movesAfterTheBoxIsShown()
{
    QFETCH(QString, target);
    QFETCH(QPoint, pos);
    QFETCH(bool, staysVisible);
    auto w = shownWindow(50);
    QVERIFY(w);
    w->moveTo(w->labelA, QPoint(20, 10));
    QTRY_VERIFY(w->box()->isVisible());
    const QRect place = w->box()->geometry();

    QWidget *widget = target.isEmpty() ? &w->window : w->window.findChild<QWidget *>(target);
    QVERIFY(widget);
    w->moveTo(widget, pos);
    QCOMPARE(w->box()->isVisible(), staysVisible);
    QCOMPARE(w->tooltip->timer()->isEnabled(), staysVisible);
    // Hiding keeps text, place and width.
    QCOMPARE(w->box()->text(), QStringLiteral("Text A"));
    QCOMPARE(w->box()->geometry(), place);
    if (!staysVisible) {
        QTest::qWait(150);
        QVERIFY2(w->box()->isHidden(), "no tick shows the box again");
    }
}

void TstTooltipBox::showRequestAfterHidingWaitsForTheTickAgain()
{
    auto w = shownWindow(200);
    QVERIFY(w);
    w->moveTo(w->labelA, QPoint(20, 10));
    QTRY_VERIFY(w->box()->isVisible());
    w->moveTo(&w->window, QPoint(5, 290));
    QVERIFY(w->box()->isHidden());
    w->moveTo(w->labelB, QPoint(20, 10));
    QVERIFY(w->box()->isHidden());
    QCOMPARE(w->box()->text(), QStringLiteral("B"));
    QTRY_VERIFY(w->box()->isVisible());
}

void TstTooltipBox::placeIsRelativeToTheControl_data()
{
    QTest::addColumn<QPoint>("containerPos");
    QTest::newRow("as built") << QPoint(20, 20);
    QTest::newRow("container moved right and down") << QPoint(140, 90);
    QTest::newRow("container at the window's corner") << QPoint(0, 0);
}

void TstTooltipBox::placeIsRelativeToTheControl()
{
    QFETCH(QPoint, containerPos);
    auto w = shownWindow(50);
    QVERIFY(w);
    w->container->move(containerPos);
    w->moveTo(w->labelA, QPoint(20, 10));
    QCOMPARE(w->box()->pos(), containerPos + w->labelA->pos() + QPoint(0, 22));
}

void TstTooltipBox::boxStaysInsideTheWindow()
{
    auto w = shownWindow(50);
    QVERIFY(w);
    w->moveTo(w->corner, QPoint(20, 10));
    const QRect box = w->box()->geometry();
    QVERIFY2(w->window.rect().contains(box), qPrintable(QStringLiteral("box at %1,%2 %3x%4")
                                                            .arg(box.x())
                                                            .arg(box.y())
                                                            .arg(box.width())
                                                            .arg(box.height())));
    QCOMPARE(box.height(), 19);
    QVERIFY(box.width() >= 120);
}

void TstTooltipBox::boxIsWideEnoughForItsText()
{
    auto w = shownWindow(50);
    QVERIFY(w);
    // "B" fits into the requested 60 pixels; the width stays as requested.
    w->moveTo(w->labelB, QPoint(20, 10));
    QCOMPARE(w->box()->width(), 60);
    // A text wider than the requested width widens the box.
    const QString text = QStringLiteral("Maueranker zur Wandschienenbefestigung");
    w->labelB->onMouseMove = [&](auto...) { w->tooltip->request(w->labelB, QPoint(0, 22), 40, text); };
    w->moveTo(w->labelB, QPoint(30, 12));
    QCOMPARE(w->box()->text(), text);
    QVERIFY(w->box()->width() > w->box()->fontMetrics().horizontalAdvance(text));
}

void TstTooltipBox::minimisedWindowDropsTheTooltip()
{
    auto w = shownWindow(50);
    QVERIFY(w);
    w->moveTo(w->labelA, QPoint(20, 10));
    QTRY_VERIFY(w->box()->isVisible());
    w->window.showMinimized();
    QTRY_VERIFY(!w->tooltip->timer()->isEnabled());
    QVERIFY(w->box()->isHidden());
}

QTEST_MAIN(TstTooltipBox)
#include "tst_tooltip_box.moc"
