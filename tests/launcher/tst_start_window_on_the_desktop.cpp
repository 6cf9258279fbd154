// The start window on real desktops: at 1280 x 800 with a panel, at 1366 x 768
// with 125 % scaling, at 1280 x 800 with 150 % scaling and at 1920 x 1080 its
// frame lies in the screen's free area once it is shown. Where the free area
// is smaller than the stored window, the window takes what there is and its
// page scrolls only in the direction that lacks room; the configurator's
// button stands whole in the first view on every screen.
//
// The offscreen platform is given the screens side by side in a configuration
// file; the scaled ones have the logical size that their pixels give at 125 %
// and 150 % and report that pixel ratio. The desktop's free area, smaller
// than the screen by its panels, is stood in for.
#include <QCursor>
#include <QProxyStyle>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleFactory>

#include "common/window_centring.h"
#include "launcher_fixture.h"
#include "support/desktop_screens.h"

using namespace desktop;

namespace {

QString describe(const QRect &r) { return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

// A desktop style whose scroll bars are wider than its extent metric says:
// the bar's size takes a groove of 4 pixels on each side.
class GroovedScrollBarStyle : public QProxyStyle {
public:
    GroovedScrollBarStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override
    {
        const QSize hint = QProxyStyle::sizeFromContents(type, option, size, widget);
        return type == CT_ScrollBar ? hint + QSize(8, 8) : hint;
    }
};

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
        QTest::addColumn<bool>("groovedScrollBars");
        QTest::newRow("1280x800 with a panel below") << "1280x800" << QMargins(0, 0, 0, 40) << false;
        QTest::newRow("1366x768 at 125 % with a panel below") << "1366x768 at 125 %" << QMargins(0, 0, 0, 32) << false;
        QTest::newRow("1280x800 at 150 % with a panel below") << "1280x800 at 150 %" << QMargins(0, 0, 0, 27) << false;
        QTest::newRow("1280x800 at 150 % with a panel above") << "1280x800 at 150 %" << QMargins(0, 27, 0, 0) << false;
        QTest::newRow("1280x800 at 150 % with panels above and below")
            << "1280x800 at 150 %" << QMargins(0, 27, 0, 27) << false;
        QTest::newRow("1280x800 at 150 % with a tall panel below")
            << "1280x800 at 150 %" << QMargins(0, 0, 0, 64) << false;
        QTest::newRow("1280x800 at 150 %, panels above and below, grooved scroll bars")
            << "1280x800 at 150 %" << QMargins(0, 27, 0, 27) << true;
        QTest::newRow("1920x1080 with a panel below") << "1920x1080" << QMargins(0, 0, 0, 48) << false;
    }
    void frameInsideTheFreeArea()
    {
        QFETCH(QString, screen);
        QFETCH(QMargins, panels);
        QFETCH(bool, groovedScrollBars);
        QScreen *target = screenNamed(screen);
        QVERIFY(target);
        const QRect free = target->availableGeometry().marginsRemoved(panels);
        kova::setFreeAreaSource([target, free](const QScreen *s) { return s == target ? free : s->availableGeometry(); });
        QCursor::setPos(target->geometry().center());
        if (groovedScrollBars)
            QApplication::setStyle(new GroovedScrollBarStyle);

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
            // Room enough: the stored window, whole, without scroll bars,
            // and at most the pixel that a desktop's size steps may take off
            // at a scale such as 150 % beyond it.
            const QSize beyond = w->size() - page->size();
            QVERIFY2(beyond.width() >= 0 && beyond.width() <= 1 && beyond.height() >= 0 && beyond.height() <= 1,
                     qPrintable(QStringLiteral("window %1 x %2").arg(w->width()).arg(w->height())));
            QVERIFY(!scroll->verticalScrollBar()->isVisible() && !scroll->horizontalScrollBar()->isVisible());
        } else {
            // Too little room: as large as the free area allows.
            QCOMPARE(w->height(), std::min(room.height(), w->maximumHeight()));
        }
        // The page scrolls sideways only where the free area lacks the width
        // of the page and its vertical scroll bar, and up and down only where
        // it lacks the height of the page and its horizontal scroll bar.
        const int barWidth = scroll->verticalScrollBar()->sizeHint().width();
        const int barHeight = scroll->horizontalScrollBar()->sizeHint().height();
        if (page->width() + barWidth <= room.width())
            QVERIFY2(!scroll->horizontalScrollBar()->isVisible(),
                     qPrintable(QStringLiteral("scrolls sideways in a window of %1 x %2").arg(w->width()).arg(w->height())));
        if (page->height() + barHeight <= room.height())
            QVERIFY2(!scroll->verticalScrollBar()->isVisible(),
                     qPrintable(QStringLiteral("scrolls up and down in a window of %1 x %2").arg(w->width()).arg(w->height())));
        // The configurator's button stands whole in the first view.
        auto *button = child<QWidget>(*w, "Picture1");
        const QRect shown(button->mapTo(scroll->viewport(), QPoint(0, 0)), button->size());
        QVERIFY2(scroll->viewport()->rect().contains(shown),
                 qPrintable(describe(shown) + QStringLiteral(" outside the view ") + describe(scroll->viewport()->rect())));
        const QString shots = qEnvironmentVariable("KOVA_DESKTOP_SHOTS");
        if (!shots.isEmpty()) {
            QString name = QStringLiteral("Plenavo ") + QString::fromLatin1(QTest::currentDataTag());
            name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
            w->grab().save(QDir(shots).filePath(name + QStringLiteral(".png")));
        }
        w.reset();
        if (groovedScrollBars)
            QApplication::setStyle(QStringLiteral("Fusion"));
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
