// The main window and the windows it opens on real desktops: at 1280 x 800
// with panels, at 1366 x 768 with 125 % scaling, at 1280 x 800 with 150 %
// scaling and at 1920 x 1080. Each window lies in the screen's free area,
// frame included, no control overlaps another and no text is cut: the empty
// form, the form with the rows that appear later (gutter options, the
// stored-record panel), and every result window, the about box and the 3-D
// view opened beside it.
//
// The offscreen platform is given four screens side by side (a configuration
// file passed as platform argument); the scaled ones have the logical size
// that their pixels give at 125 % and 150 % and report that pixel ratio.
// The offscreen screens have no panels; the desktop's free area is stood in
// for, smaller than the screen by its panels.
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include "common/window_centring.h"
#include "configurator/frame/infoabout.h"
#include "configurator/results/biegung.h"
#include "configurator/results/grafik.h"
#include "configurator/results/wa_pruefung.h"
#include "support/configurator_fixture.h"
#include "support/desktop_screens.h"
#include "support/layout_faults.h"
#include "support/typed_roof.h"

using namespace scenario;
using namespace desktop;

namespace {

void press(QPushButton *button) { QTest::mouseClick(button, Qt::LeftButton); }

QString describe(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

void saveShot(QWidget &window, const QString &name)
{
    const QString folder = qEnvironmentVariable("KOVA_DESKTOP_SHOTS");
    if (folder.isEmpty())
        return;
    QString file = QString::fromLatin1(QTest::currentDataTag()) + u' ' + name;
    file.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
    window.grab().save(QDir(folder).filePath(file + QStringLiteral(".png")));
}

// The frame of the window lies in the free area; nothing in it overlaps or is cut.
QStringList windowFaults(QWidget &window, const QRect &free)
{
    QStringList faults;
    if (!window.isVisible())
        return {window.objectName() + QStringLiteral(" is not shown")};
    const QRect frame = kova::frameRectOf(&window);
    if (!window.isFullScreen() && kova::frameMarginsOf(&window).top() <= 0)
        faults << window.objectName() + QStringLiteral(" has no frame on this platform");
    if (!free.contains(frame))
        faults << QStringLiteral("%1 at %2 outside the free area %3").arg(window.objectName(), describe(frame), describe(free));
    if (auto *main = qobject_cast<QMainWindow *>(&window))
        faults += layoutFaults(*main);
    else
        faults += layoutFaults(&window);
    return faults;
}

// "Datensatz > Laden" opens the stored-record panel; then the roof of the
// statics scenarios on the gutter with the beam-seat options and the longest
// name is typed beside it, its rafter and column chosen. (Browsing refills the
// gutter list, which empties the rafter list: the panel comes first.)
bool fillTheForm(ConfiguratorFixture &f, Aufmass_Kova_1 &w)
{
    typeInto(w.Bauherr, QStringLiteral("Mustermann Bau"));
    typeInto(w.Strasse, QStringLiteral("Kommission 7"));
    typeInto(w.Ort, QStringLiteral("A-2026-117"));
    f.choose(QStringLiteral("laden"));
    TypedRoof roof;
    roof.gutter = QStringLiteral("777839 m.V. 100 x 30");
    if (!typeRoof(w, roof))
        return false;
    if (!w.Rinnemit->isVisible() || !w.Option1->isVisible())
        return false;
    chooseItem(w.Combo8, QStringLiteral("Windzone 4 Inseln Nordsee"));
    const QString rafter = w.Combo7->itemText(0);
    chooseItem(w.Combo7, rafter);
    chooseItem(w.Combo2, roof.glazing);
    chooseItem(w.Combo7, w.Combo7->itemText(0));
    chooseItem(w.ComboStuetze, QStringLiteral("Stahlrohr 70/70/5 f\u00FCr 80erAlust."));
    QApplication::processEvents();
    QApplication::processEvents();
    return w.Data1->isVisible() && w.Rinne->isVisible() && !w.Combo7->text().isEmpty();
}

} // namespace

class TestMainWindowOnTheDesktop : public QObject {
    Q_OBJECT

    QScreen *target = nullptr;
    QRect free;

    // Opens the configurator on the screen of the row, with its panels.
    Aufmass_Kova_1 &open(ConfiguratorFixture &f)
    {
        QFETCH(QString, screen);
        QFETCH(QMargins, panels);
        target = screenNamed(screen);
        if (!target)
            qFatal("no screen %s", qPrintable(screen));
        free = target->availableGeometry().marginsRemoved(panels);
        const QScreen *withPanels = target;
        const QRect area = free;
        kova::setFreeAreaSource([withPanels, area](const QScreen *s) {
            return s == withPanels ? area : s->availableGeometry();
        });
        // The window opens on the screen the user works on.
        QCursor::setPos(target->geometry().center());
        f.folder.touch({QStringLiteral("DEU.txt"), QStringLiteral("EIGEN.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        QApplication::processEvents();
        QApplication::processEvents();
        return w;
    }

    void rows()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QMargins>("panels"); // taken from the screen's edges
        QTest::newRow("1280x800 with a panel below") << "1280x800" << QMargins(0, 0, 0, 40);
        QTest::newRow("1280x800 with panels above and left") << "1280x800" << QMargins(48, 28, 0, 0);
        QTest::newRow("1366x768 at 125 % with a panel below") << "1366x768 at 125 %" << QMargins(0, 0, 0, 32);
        QTest::newRow("1280x800 at 150 % with a panel below") << "1280x800 at 150 %" << QMargins(0, 0, 0, 27);
        QTest::newRow("1920x1080 without a panel") << "1920x1080" << QMargins();
        QTest::newRow("1920x1080 with a panel below") << "1920x1080" << QMargins(0, 0, 0, 48);
    }

    // The window is as large as its form asks where the free area allows, and
    // scrolls only in a direction where it does not.
    void checkSizeAndScrolling(Aufmass_Kova_1 &w)
    {
        const QSize natural = w.formWidget->sizeHint() + QSize(0, w.menuBar()->height());
        const QSize room = free.size().shrunkBy(kova::frameMarginsOf(&w));
        auto *scroll = qobject_cast<QScrollArea *>(w.centralWidget());
        QVERIFY(scroll);
        QWidget *form = formOf(w);
        const bool wideEnough = natural.width() <= room.width();
        const bool highEnough = natural.height() <= room.height();
        if (wideEnough)
            QVERIFY2(w.width() >= natural.width(), qPrintable(QStringLiteral("width %1 < %2").arg(w.width()).arg(natural.width())));
        else
            QCOMPARE(w.width(), room.width());
        if (highEnough)
            QVERIFY2(w.height() >= natural.height(), qPrintable(QStringLiteral("height %1 < %2").arg(w.height()).arg(natural.height())));
        else
            QCOMPARE(w.height(), room.height());
        if (wideEnough && highEnough) {
            QVERIFY(!scroll->horizontalScrollBar()->isVisible());
            QVERIFY(!scroll->verticalScrollBar()->isVisible());
        }
        // A scroll bar in one direction does not make the form scroll in the
        // other where the free area has room for the bar.
        const int bar = scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll);
        if (natural.width() + bar <= room.width())
            QVERIFY2(!scroll->horizontalScrollBar()->isVisible(), "the form scrolls sideways");
        if (natural.height() + bar <= room.height())
            QVERIFY2(!scroll->verticalScrollBar()->isVisible(), "the form scrolls up and down");
        // The form keeps its minimum size and scrolls where the window is smaller.
        QVERIFY(form->width() >= form->minimumSizeHint().width());
        QVERIFY(form->height() >= form->minimumSizeHint().height());
        if (form->width() > scroll->viewport()->width())
            QVERIFY(scroll->horizontalScrollBar()->isVisible());
        if (form->height() > scroll->viewport()->height())
            QVERIFY(scroll->verticalScrollBar()->isVisible());
    }

private slots:
    void initTestCase()
    {
        pinGermanLocale();
        for (const TestScreen &s : testScreens)
            QVERIFY2(screenNamed(QString::fromLatin1(s.name)), s.name);
    }

    void cleanup() { kova::setFreeAreaSource({}); }

    void emptyWindowFitsTheFreeArea_data() { rows(); }
    void emptyWindowFitsTheFreeArea()
    {
        ConfiguratorFixture f;
        Aufmass_Kova_1 &w = open(f);
        QCOMPARE(w.screen(), target);

        const QStringList faults = windowFaults(w, free);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        // Centred in the free area as far as the window leaves room.
        const QRect frame = kova::frameRectOf(&w);
        QVERIFY(qAbs((frame.left() - free.left()) - (free.right() - frame.right())) <= 1);
        QVERIFY(qAbs((frame.top() - free.top()) - (free.bottom() - frame.bottom())) <= 1);
        checkSizeAndScrolling(w);

        // The menus can be reached: "Datei" lies inside the window.
        QAction *datei = w.Datei->menuAction();
        const QRect dateiRect = w.menuBar()->actionGeometry(datei);
        QVERIFY(!dateiRect.isEmpty());
        QVERIFY(w.rect().contains(QRect(w.menuBar()->mapTo(&w, dateiRect.topLeft()), dateiRect.size())));
        // The remarks at the foot can be scrolled to.
        auto *scroll = qobject_cast<QScrollArea *>(w.centralWidget());
        scroll->ensureWidgetVisible(w.Bemerkung);
        QApplication::processEvents();
        const QRect remarks(w.Bemerkung->mapTo(scroll->viewport(), QPoint(0, 0)), w.Bemerkung->size());
        QVERIFY(scroll->viewport()->rect().intersects(remarks));
        saveShot(w, QStringLiteral("empty"));
    }

    // The gutter options and the stored-record panel appear after the window
    // was first shown: it grows for them and stays in the free area.
    void filledWindowGrowsWithItsRows_data() { rows(); }
    void filledWindowGrowsWithItsRows()
    {
        ConfiguratorFixture f;
        Aufmass_Kova_1 &w = open(f);
        const QSize before = w.size();
        QVERIFY(fillTheForm(f, w));
        QVERIFY2(w.naturalWindowSize(&w).height() > before.height() || w.naturalWindowSize(&w).width() > before.width(),
                 "the rows that appeared ask for no room");
        const QStringList faults = windowFaults(w, free);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        checkSizeAndScrolling(w);
        saveShot(w, QStringLiteral("filled"));
    }

    // Every window the main window opens, beside the filled form.
    void openedWindowsFitTheFreeArea_data() { rows(); }
    void openedWindowsFitTheFreeArea()
    {
        ConfiguratorFixture f;
        Aufmass_Kova_1 &w = open(f);
        QVERIFY(fillTheForm(f, w));
        const auto check = [this](QWidget *window, const QString &name) {
            QVERIFY2(window, qPrintable(name + QStringLiteral(" did not open")));
            QApplication::processEvents();
            QApplication::processEvents();
            QCOMPARE(window->screen(), target);
            const QStringList faults = windowFaults(*window, free);
            QVERIFY2(faults.isEmpty(), qPrintable(name + QStringLiteral(":\n") + faults.join(QLatin1Char('\n'))));
            saveShot(*window, name);
        };

        f.choose(QStringLiteral("BiegungT"));
        check(w.biegungWindow, QStringLiteral("Biegung"));
        press(w.Command2);
        check(w.grafikWindow, QStringLiteral("Grafik"));
        press(w.Command1);
        check(w.waPruefungWindow, QStringLiteral("WA_Pr\u00FCfung"));
        f.choose(QStringLiteral("ansicht3d"));
        check(w.Ansicht3DFenster, QStringLiteral("3-D view"));
        f.choose(QStringLiteral("about"));
        check(w.aboutWindow(), QStringLiteral("Infoabout"));

        // All of them at once, and the main window still as it was.
        for (QWidget *window : std::initializer_list<QWidget *>{w.biegungWindow, w.grafikWindow, w.waPruefungWindow,
                                                                 w.Ansicht3DFenster, &w}) {
            const QStringList faults = windowFaults(*window, free);
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        }
    }
};

int main(int argc, char *argv[])
{
    const QString configuration = useTestScreens(QStringLiteral("kova"));
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestMainWindowOnTheDesktop test;
    const int result = QTest::qExec(&test, argc, argv);
    QFile::remove(configuration);
    return result;
}

#include "tst_main_window_on_the_desktop.moc"
