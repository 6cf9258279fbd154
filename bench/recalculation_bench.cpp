// Timings of the configurator's main window: start-up, and the recalculation
// per keystroke while the user types the measurement. Run with `make bench`.
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "configurator/frame/aufmass_kova_1.h"

namespace {

struct Timing {
    const char *what;
    std::vector<double> ms;
};

void report(Timing &t)
{
    std::sort(t.ms.begin(), t.ms.end());
    const double median = t.ms[t.ms.size() / 2];
    const double worst = t.ms.back();
    std::printf("%-36s median %8.3f ms   worst %8.3f ms   (%zu runs)\n", t.what, median, worst, t.ms.size());
}

double elapsedMs(const QElapsedTimer &clock) { return static_cast<double>(clock.nsecsElapsed()) / 1e6; }

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    QTemporaryDir data;
    QDir(data.path()).mkdir(QStringLiteral("Kova1"));
    QFile(data.path() + QStringLiteral("/DEU.txt")).open(QIODevice::WriteOnly);

    Timing startUp{"start-up (window created)", {}};
    for (int run = 0; run < 20; ++run) {
        QElapsedTimer clock;
        clock.start();
        Aufmass_Kova_1 window(data.path() + QStringLiteral("/Kova1"));
        startUp.ms.push_back(elapsedMs(clock));
    }

    Aufmass_Kova_1 window(data.path() + QStringLiteral("/Kova1"));
    window.show();
    window.activateWindow();
    (void)QTest::qWaitForWindowActive(&window);
    // A complete project with the field width typed (equal panes off), so
    // that every keystroke in the width box reruns the rafter statics.
    const auto choose = [](kova::ListBox *list, const char *item) {
        list->setListIndex(list->findText(QString::fromUtf8(item)));
    };
    window.Feldteilung->setValue(0);
    choose(window.Combo1, "749545");
    QTest::keyClicks(window.Tiefe, QStringLiteral("3000"));
    QTest::keyClicks(window.H2, QStringLiteral("3000"));
    QTest::keyClicks(window.H1, QStringLiteral("2500"));
    QTest::keyClicks(window.Breite, QStringLiteral("5000"));
    QTest::keyClicks(window.Feldbreite, QStringLiteral("1250"));
    choose(window.Combo6, "2001 - 2500 mm");
    choose(window.Combo3, "Schneelastzone 2");
    choose(window.Combo5, "0 - 285 m");
    choose(window.Combo2, "10 mm");
    if (window.Combo7->listCount() == 0) {
        std::fprintf(stderr, "the project is not complete: no rafter list\n");
        return 1;
    }

    Timing keystroke{"keystroke in the width box", {}};
    Timing depthKey{"keystroke in the depth box", {}};
    int listed = 0;
    for (int run = 0; run < 200; ++run) {
        window.Breite->clear();
        QElapsedTimer clock;
        for (QChar digit : QStringLiteral("4520")) {
            clock.start();
            QTest::keyClick(window.Breite, digit.toLatin1());
            keystroke.ms.push_back(elapsedMs(clock));
            listed += window.Combo7->listCount() > 0;
        }
    }
    // A new depth gives a new pitch, which asks for the zones again: the
    // project is no longer complete after it.
    for (int run = 0; run < 200; ++run) {
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(window.Tiefe, Qt::Key_Backspace);
        QTest::keyClick(window.Tiefe, '0');
        depthKey.ms.push_back(elapsedMs(clock) / 2);
    }

    report(startUp);
    report(keystroke);
    report(depthKey);
    std::printf("width keystrokes that ended with a rafter list: %d of %zu\n", listed, keystroke.ms.size());
    return 0;
}
