// The 3-D view through the menu of the main window: the model it shows, the
// turning by keys and mouse, the fit to the window, the error report for texts
// that make no model, and the main window left as it was.
#include <QtTest>
#include <cmath>

#include "configurator/documents/wireframe_view.h"
#include "support/configurator_fixture.h"

namespace {

// The dimensions of a small roof typed into the main window; the support
// spacing and the side-support distance as the rafter choice writes them.
void typeSmallRoof(Aufmass_Kova_1 &w, const QString &spacing = QStringLiteral("2500"))
{
    for (const auto &[box, text] : {std::pair{w.Breite, "5000"}, {w.Tiefe, "3000"}, {w.H2, "3000"}, {w.H1, "2200"}}) {
        box->setFocus();
        QTest::keyClicks(box, QString::fromLatin1(text));
    }
    w.Anzahlfelder->setText(QStringLiteral("2"));
    w.Stuetzweite->setText(spacing);
    w.seitlichestuetzen->setText(QString());
}

WireframeView *openView(const Aufmass_Kova_1 &w) { return qobject_cast<WireframeView *>(w.Ansicht3DFenster.data()); }

// The small roof typed, the 3-D item chosen: the view it opened.
WireframeView *showSmallRoof(ConfiguratorFixture &f)
{
    Aufmass_Kova_1 &w = f.start(true);
    typeSmallRoof(w);
    w.ansicht3d->setEnabled(true);
    f.choose(QStringLiteral("ansicht3d"));
    return openView(w);
}

double length(const QLineF &l) { return l.length(); }

// Every end point lies inside the window, and the drawing reaches out over
// more than half the room from the middle to the nearer window edge: fitted,
// not shrunk into a corner.
void verifyFitted(const WireframeView &view)
{
    const QRectF inside = QRectF(view.rect());
    const double room = std::min(inside.width(), inside.height()) / 2;
    double reach = 0;
    const QPointF middle = inside.center();
    for (const QLineF &l : view.modelLines() + view.axisLines()) {
        for (const QPointF &p : {l.p1(), l.p2()}) {
            QVERIFY2(inside.contains(p), qPrintable(QStringLiteral("%1,%2 outside").arg(p.x()).arg(p.y())));
            reach = std::max({reach, std::abs(p.x() - middle.x()), std::abs(p.y() - middle.y())});
        }
    }
    QVERIFY2(reach > room / 2, qPrintable(QStringLiteral("%1 of %2").arg(reach).arg(room)));
}

} // namespace

class TestWireframeView : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { pinGermanLocale(); }

    // The menu item builds the model and shows it beside the main window:
    // eleven outline segments, one rafter and two columns, and the axis cross.
    void menuShowsTheModel()
    {
        ConfiguratorFixture f;
        Aufmass_Kova_1 &w = f.start(true);
        QTest::keyClicks(w.Bauherr, QStringLiteral("Muster"));
        typeSmallRoof(w);
        w.ansicht3d->setEnabled(true); // as the rafter choice leaves it
        f.choose(QStringLiteral("ansicht3d"));

        WireframeView *view = openView(w);
        QVERIFY(view);
        QVERIFY(QTest::qWaitForWindowExposed(view));
        QVERIFY(view->isVisible());
        QVERIFY(w.isVisible());
        QCOMPARE(view->windowTitle(), w.ansicht3d->caption());
        QCOMPARE(view->modelLines().size(), 14);
        QCOMPARE(view->axisLines().size(), 3);
        QCOMPARE(kova::docs::kantenzahl(w.Werte.Raummodell.Drahtmodell), std::size_t(14));
        QCOMPARE(f.dialogs->messages().size(), 0);
        verifyFitted(*view);

        // Closing the view leaves the main window and the project as they were.
        view->close();
        QTRY_VERIFY(!w.Ansicht3DFenster);
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QVERIFY(w.isVisible());
        QCOMPARE(w.Breite->text(), QStringLiteral("5000"));
        QCOMPARE(w.Bauherr->text(), QStringLiteral("Muster"));
        QVERIFY(w.ansicht3d->isEnabled());
    }

    // Choosing the item again while the view is open shows the model anew
    // in the same window; a change of the roof closes it, and the next
    // choice shows the new roof.
    void secondBuildReplacesTheModel()
    {
        ConfiguratorFixture f;
        Aufmass_Kova_1 &w = f.start(true);
        typeSmallRoof(w);
        w.ansicht3d->setEnabled(true);
        f.choose(QStringLiteral("ansicht3d"));
        QPointer<WireframeView> first = openView(w);
        QVERIFY(first);
        const int linesBefore = first->modelLines().size();
        f.choose(QStringLiteral("ansicht3d"));
        QCOMPARE(openView(w), first.data());
        QCOMPARE(first->modelLines().size(), linesBefore);

        w.Anzahlfelder->setText(QStringLiteral("5"));
        w.Stuetzweite->setText(QStringLiteral("5000"));
        QVERIFY(!openView(w));
        QTRY_VERIFY(!first);
        f.choose(QStringLiteral("ansicht3d"));
        WireframeView *second = openView(w);
        QVERIFY(second);
        // Four intermediate rafters and one column in the middle of the width.
        QCOMPARE(second->modelLines().size(), 11 + 4 + 1);
    }

    // The arrow keys turn the view by one degree; the upright wall line keeps
    // its length when the view turns about the upright axis and changes when
    // it tilts; a whole turn comes back to the start.
    void arrowKeysTurnByOneDegree_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<double>("horizontal");
        QTest::addColumn<double>("vertical");
        QTest::addColumn<bool>("wallLineKeepsLength");
        QTest::newRow("right") << int(Qt::Key_Right) << 1.0 << 0.0 << true;
        QTest::newRow("left") << int(Qt::Key_Left) << -1.0 << 0.0 << true;
        QTest::newRow("down") << int(Qt::Key_Down) << 0.0 << 1.0 << false;
        QTest::newRow("up") << int(Qt::Key_Up) << 0.0 << -1.0 << false;
    }
    void arrowKeysTurnByOneDegree()
    {
        QFETCH(int, key);
        QFETCH(double, horizontal);
        QFETCH(double, vertical);
        QFETCH(bool, wallLineKeepsLength);
        ConfiguratorFixture f;
        WireframeView *view = showSmallRoof(f);
        QVERIFY(view);
        QVERIFY(QTest::qWaitForWindowActive(view));

        const ViewTurn start = view->turn();
        const QList<QLineF> before = view->modelLines();
        QTest::keyClick(view, Qt::Key(key));
        QCOMPARE(view->turn().horizontalDegrees, start.horizontalDegrees + horizontal);
        QCOMPARE(view->turn().verticalDegrees, start.verticalDegrees + vertical);
        const QList<QLineF> after = view->modelLines();
        QVERIFY(after != before);
        // Segment 1 is the wall line at the left edge, straight up.
        QCOMPARE(qFuzzyCompare(length(after[1]), length(before[1])), wallLineKeepsLength);
        verifyFitted(*view);

        for (int k = 1; k < 360; ++k)
            QTest::keyClick(view, Qt::Key(key));
        const QList<QLineF> round = view->modelLines();
        for (int i = 0; i < before.size(); ++i) {
            QVERIFY(std::abs(round[i].x1() - before[i].x1()) < 1e-6);
            QVERIFY(std::abs(round[i].y2() - before[i].y2()) < 1e-6);
        }
    }

    // Dragging with the left button turns the view; moving without a button does not.
    void mouseTurnsTheView()
    {
        ConfiguratorFixture f;
        WireframeView *view = showSmallRoof(f);
        QVERIFY(view);
        QVERIFY(QTest::qWaitForWindowExposed(view));
        const ViewTurn start = view->turn();
        const QPoint from(200, 200);

        QMouseEvent hover(QEvent::MouseMove, QPointF(240, 230), view->mapToGlobal(QPointF(240, 230)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view, &hover);
        QCOMPARE(view->turn().horizontalDegrees, start.horizontalDegrees);

        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, from);
        QMouseEvent drag(QEvent::MouseMove, QPointF(220, 190), view->mapToGlobal(QPointF(220, 190)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view, &drag);
        QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, QPoint(220, 190));
        QCOMPARE(view->turn().horizontalDegrees, start.horizontalDegrees + 10);
        QCOMPARE(view->turn().verticalDegrees, start.verticalDegrees - 5);
    }

    // The drawing is fitted anew when the window changes its size.
    void fitsAfterResize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("wide") << QSize(900, 300);
        QTest::newRow("tall") << QSize(300, 900);
        QTest::newRow("small") << QSize(240, 180);
    }
    void fitsAfterResize()
    {
        QFETCH(QSize, size);
        ConfiguratorFixture f;
        WireframeView *view = showSmallRoof(f);
        QVERIFY(view);
        view->resize(size);
        QCOMPARE(view->size(), size);
        verifyFitted(*view);
    }

    // Texts that make no model: the common error report, no view, and a view
    // still open from an earlier build is closed.
    void invalidTextsGiveTheErrorReport_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("support spacing empty") << "Stützweite" << "";
        QTest::newRow("support spacing 0") << "Stützweite" << "0";
        QTest::newRow("no field") << "Anzahlfelder" << "0";
        QTest::newRow("field count empty") << "Anzahlfelder" << "";
        QTest::newRow("side supports no number") << "seitlichestützen" << "halbe";
    }
    void invalidTextsGiveTheErrorReport()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        typeSmallRoof(w);
        w.ansicht3d->setEnabled(true);
        f.choose(QStringLiteral("ansicht3d"));
        QPointer<QWidget> earlier = w.Ansicht3DFenster;
        QVERIFY(earlier);
        const auto before = w.Werte.Raummodell.Drahtmodell;
        f.dialogs->clearCalls();

        f.find<kova::TextBox>(box)->setText(text);
        f.choose(QStringLiteral("ansicht3d"));
        QCOMPARE(f.dialogs->beeps(), 1);
        QCOMPARE(f.dialogs->messages().size(), 1);
        const DialogCall report = f.dialogs->messages().first();
        QCOMPARE(report.text, QStringLiteral("Überprüfen Sie Ihre Eingaben!"));
        QCOMPARE(report.shownTitle(), QStringLiteral("Fehlerbehandlung!"));
        QCOMPARE(report.icon, kova::Icon::Critical);
        QTRY_VERIFY(!earlier);
        QVERIFY(!w.Ansicht3DFenster);
        QVERIFY(w.Werte.Raummodell.Drahtmodell == before);
        QVERIFY(w.isVisible());
    }
};

QTEST_MAIN(TestWireframeView)
#include "tst_wireframe_view.moc"
