// One start of the configurator's main window, for timing whole processes:
//   kova_startup window <data folder>   the configurator on the data folder
//                                       (its program folder <data folder>/Kova1):
//                                       start-up, first show, records opened
//   kova_startup plain                  a plain Qt main window with the same
//                                       controls and layout, shown once
// Each ends as soon as its window is shown and active. Time two of them
// against each other with a whole-process timer (e.g. /usr/bin/time).
#include <QApplication>
#include <QMainWindow>
#include <QTest>
#include <cstdio>
#include <cstring>

#include "configurator/frame/aufmass_kova_1.h"
#include "configurator/frame/main_window_controls.h"

namespace {

int showOnce(QWidget &window)
{
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return 1;
    QCoreApplication::processEvents();
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "window") == 0) {
        Aufmass_Kova_1 window(QString::fromLocal8Bit(argv[2]) + QStringLiteral("/Kova1"));
        return showOnce(window);
    }
    if (argc == 2 && std::strcmp(argv[1], "plain") == 0) {
        QMainWindow window;
        MainWindowControls controls;
        controls.buildControls(&window);
        return showOnce(window);
    }
    std::fprintf(stderr, "usage: kova_startup window <data folder> | kova_startup plain\n");
    return 2;
}
