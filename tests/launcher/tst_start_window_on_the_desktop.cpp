// The start window on real desktops: at 1280 x 800 with a panel, at 1366 x 768
// with 125 % scaling, at 1280 x 800 with 150 % scaling and at 1920 x 1080 its
// frame lies in the screen's free area once it is shown. Where the free area
// is smaller than the stored window, the window takes what there is and its
// page scrolls, so that the configurator's button can still be reached.
//
// The offscreen platform is given the screens side by side in a configuration
// file; the scaled ones have the logical size that their pixels give at 125 %
// and 150 % and report that pixel ratio. The desktop's free area, smaller
// than the screen by its panels, is stood in for.
#include <QCursor>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include "common/window_centring.h"
#include "launcher_fixture.h"
#include "support/desktop_screens.h"

using namespace desktop;

namespace {

QString describe(const QRect &r) { return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

} // namespace

class TstStartWindowOnTheDesktop : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { filterPlatformNotes(); }
    void cleanup()
    {
        kova::setFreeAreaSource({});
        kova::installDialogService(nullptr);
    }

    void frameInsideTheFreeArea_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QMargins>("panels");
        QTest::newRow("1280x800 with a panel below") << "1280x800" << QMargins(0, 0, 0, 40);
        QTest::newRow("1366x768 at 125 % with a panel below") << "1366x768 at 125 %" << QMargins(0, 0, 0, 32);
        QTest::newRow("1280x800 at 150 % with a panel below") << "1280x800 at 150 %" << QMargins(0, 0, 0, 27);
        QTest::newRow("1280x800 at 150 % with a panel above") << "1280x800 at 150 %" << QMargins(0, 27, 0, 0);
        QTest::newRow("1280x800 at 150 % with panels above and below")
            << "1280x800 at 150 %" << QMargins(0, 27, 0, 27);
        QTest::newRow("1920x1080 with a panel below") << "1920x1080" << QMargins(0, 0, 0, 48);
    }
    void frameInsideTheFreeArea()
    {
        QFETCH(QString, screen);
        QFETCH(QMargins, panels);
        QScreen *target = screenNamed(screen);
        QVERIFY(target);
        const QRect free = target->availableGeometry().marginsRemoved(panels);
        kova::setFreeAreaSource([target, free](const QScreen *s) { return s == target ? free : s->availableGeometry(); });
        QCursor::setPos(target->geometry().center());

        LauncherFolder folder;
        auto w = openLauncher(folder, twipsPerPixelOf(target));
        QVERIFY(w);
        QApplication::processEvents();
        QApplication::processEvents();
        QCOMPARE(w->screen(), target);
        const QRect frame = kova::frameRectOf(w.get());
        QVERIFY(kova::frameMarginsOf(w.get()).top() > 0);
        QVERIFY2(free.contains(frame), qPrintable(describe(frame) + QStringLiteral(" outside ") + describe(free)));

        auto *page = child<QWidget>(*w, "startPage");
        auto *scroll = child<QScrollArea>(*w, "startPageScrollArea");
        QVERIFY(page && scroll);
        const QSize room = free.size().shrunkBy(kova::frameMarginsOf(w.get()));
        if (page->height() <= room.height() && page->width() <= room.width()) {
            // Room enough: the stored window, whole, without scroll bars.
            QCOMPARE(w->size(), page->size());
            QVERIFY(!scroll->verticalScrollBar()->isVisible() && !scroll->horizontalScrollBar()->isVisible());
        } else {
            // Too little room: as large as the free area allows; the page scrolls
            // to the configurator's button.
            QCOMPARE(w->height(), std::min(room.height(), w->maximumHeight()));
            auto *button = child<QWidget>(*w, "Picture1");
            scroll->ensureWidgetVisible(button, 0, 0);
            QApplication::processEvents();
            const QRect shown(button->mapTo(scroll->viewport(), QPoint(0, 0)), button->size());
            QVERIFY2(scroll->viewport()->rect().contains(shown), qPrintable(describe(shown)));
        }
        const QString shots = qEnvironmentVariable("KOVA_DESKTOP_SHOTS");
        if (!shots.isEmpty()) {
            QString name = QStringLiteral("Plenavo ") + QString::fromLatin1(QTest::currentDataTag());
            name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
            w->grab().save(QDir(shots).filePath(name + QStringLiteral(".png")));
        }
    }
};

int main(int argc, char *argv[])
{
    const QString configuration = useTestScreens(QStringLiteral("plenavo"));
    QApplication app(argc, argv);
    TstStartWindowOnTheDesktop test;
    const int result = QTest::qExec(&test, argc, argv);
    QFile::remove(configuration);
    return result;
}

#include "tst_start_window_on_the_desktop.moc"
