// The main window on real desktops: at 1280 x 800 with a panel, at 125 % and
// 150 % scaling of such a screen, and at 1920 x 1080 the whole window lies in
// the screen's free area, frame included, and no control overlaps another.
//
// The offscreen platform is given four screens side by side (a configuration
// file passed as platform argument); the scaled ones have the logical size
// that 1280 x 800 pixels give at 125 % and 150 % and report that pixel ratio.
// The offscreen screens have no panels; a panel is a free area smaller than
// the screen, given to the placement as the desktop would give it.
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
#include "support/configurator_fixture.h"
#include "support/layout_faults.h"

namespace {

struct TestScreen {
    const char *name;
    int width;
    int height;
    double dpr;
};

constexpr TestScreen testScreens[] = {
    {"1280x800", 1280, 800, 1.0},
    {"1280x800 at 125 %", 1024, 640, 1.25},
    {"1280x800 at 150 %", 853, 533, 1.5},
    {"1920x1080", 1920, 1080, 1.0},
};

// Writes the screens side by side into an offscreen configuration file.
QString writeScreenConfiguration()
{
    const QString path = QDir::temp().filePath(QStringLiteral("kova_screens_%1.json").arg(QCoreApplication::applicationPid()));
    QString screens;
    int x = 0;
    for (const TestScreen &s : testScreens) {
        if (!screens.isEmpty())
            screens += u',';
        screens += QStringLiteral(R"({"name": "%1", "x": %2, "y": 0, "width": %3, "height": %4, "logicalDpi": 96, )"
                                  R"("logicalBaseDpi": 96, "dpr": %5})")
                       .arg(QString::fromLatin1(s.name))
                       .arg(x)
                       .arg(s.width)
                       .arg(s.height)
                       .arg(s.dpr);
        x += s.width;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write(QStringLiteral(R"({"screens": [%1]})").arg(screens).toUtf8());
    return path;
}

QScreen *screenNamed(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->name() == name)
            return screen;
    }
    return nullptr;
}

QRect frameRectOf(const QWidget &window)
{
    return window.geometry().marginsAdded(kova::frameMarginsOf(&window));
}

void saveShot(QWidget &window, const QString &row)
{
    const QString folder = qEnvironmentVariable("KOVA_DESKTOP_SHOTS");
    if (folder.isEmpty())
        return;
    QString name = row;
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
    window.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

} // namespace

class TestMainWindowOnTheDesktop : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        pinGermanLocale();
        for (const TestScreen &s : testScreens)
            QVERIFY2(screenNamed(QString::fromLatin1(s.name)), s.name);
    }

    void windowFitsTheFreeArea_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QMargins>("panels"); // taken from the screen's edges
        QTest::newRow("1280x800 with a panel below") << "1280x800" << QMargins(0, 0, 0, 40);
        QTest::newRow("1280x800 with panels above and left") << "1280x800" << QMargins(48, 28, 0, 0);
        QTest::newRow("125 % with a panel below") << "1280x800 at 125 %" << QMargins(0, 0, 0, 32);
        QTest::newRow("150 % with a panel below") << "1280x800 at 150 %" << QMargins(0, 0, 0, 27);
        QTest::newRow("1920x1080 without a panel") << "1920x1080" << QMargins();
        QTest::newRow("1920x1080 with a panel below") << "1920x1080" << QMargins(0, 0, 0, 48);
    }

    void windowFitsTheFreeArea()
    {
        QFETCH(QString, screen);
        QFETCH(QMargins, panels);
        QScreen *target = screenNamed(screen);
        QVERIFY(target);
        // The window opens on the screen the user works on.
        QCursor::setPos(target->geometry().center());

        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        QApplication::processEvents();
        QCOMPARE(w.screen(), target);
        const QRect free = target->availableGeometry().marginsRemoved(panels);
        if (!panels.isNull())
            kova::fitAndCentreOnScreenArea(&w, w.naturalWindowSize(&w), free);
        QApplication::processEvents();

        const QRect frame = frameRectOf(w);
        QVERIFY2(free.contains(frame), qPrintable(QStringLiteral("window %1,%2 %3x%4 outside the free area %5,%6 %7x%8")
                                                      .arg(frame.x())
                                                      .arg(frame.y())
                                                      .arg(frame.width())
                                                      .arg(frame.height())
                                                      .arg(free.x())
                                                      .arg(free.y())
                                                      .arg(free.width())
                                                      .arg(free.height())));
        // Centred in the free area as far as the window leaves room.
        QVERIFY(qAbs((frame.left() - free.left()) - (free.right() - frame.right())) <= 1);
        QVERIFY(qAbs((frame.top() - free.top()) - (free.bottom() - frame.bottom())) <= 1);
        // Never larger than the layout needs; exactly that where it fits.
        const QSize natural = w.naturalWindowSize(&w);
        QVERIFY2(w.width() <= natural.width() && w.height() <= natural.height(),
                 qPrintable(QStringLiteral("%1x%2 > %3x%4").arg(w.width()).arg(w.height()).arg(natural.width()).arg(natural.height())));
        const bool fits = natural.grownBy(kova::frameMarginsOf(&w)).width() <= free.width()
            && natural.grownBy(kova::frameMarginsOf(&w)).height() <= free.height();
        if (fits)
            QCOMPARE(w.size(), natural);

        // The menus can be reached: "Datei" lies inside the window.
        QAction *datei = w.Datei->menuAction();
        const QRect dateiRect = w.menuBar()->actionGeometry(datei);
        QVERIFY(!dateiRect.isEmpty());
        QVERIFY(w.rect().contains(QRect(w.menuBar()->mapTo(&w, dateiRect.topLeft()), dateiRect.size())));

        // The form keeps its minimum size and scrolls where the window is smaller.
        QWidget *form = formOf(w);
        QVERIFY(form->width() >= form->minimumSizeHint().width());
        QVERIFY(form->height() >= form->minimumSizeHint().height());
        auto *scroll = qobject_cast<QScrollArea *>(w.centralWidget());
        QVERIFY(scroll);
        if (form->width() > scroll->viewport()->width())
            QVERIFY(scroll->horizontalScrollBar()->isVisible());
        if (form->height() > scroll->viewport()->height())
            QVERIFY(scroll->verticalScrollBar()->isVisible());
        // The remarks at the foot can be scrolled to.
        scroll->ensureWidgetVisible(w.Bemerkung);
        QApplication::processEvents();
        const QRect remarks(w.Bemerkung->mapTo(scroll->viewport(), QPoint(0, 0)), w.Bemerkung->size());
        QVERIFY(scroll->viewport()->rect().intersects(remarks));

        const QStringList faults = layoutFaults(w);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        saveShot(w, QString::fromLatin1(QTest::currentDataTag()));
    }
};

int main(int argc, char *argv[])
{
    const QString configuration = writeScreenConfiguration();
    qputenv("QT_QPA_PLATFORM", QStringLiteral("offscreen:configfile=%1").arg(configuration).toLocal8Bit());
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestMainWindowOnTheDesktop test;
    const int result = QTest::qExec(&test, argc, argv);
    QFile::remove(configuration);
    return result;
}

#include "tst_main_window_on_the_desktop.moc"
