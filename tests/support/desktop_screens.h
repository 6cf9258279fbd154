#pragma once
// The desktops that window tests stand on: the offscreen platform is given
// four screens side by side in a configuration file (1280 x 800, 1366 x 768 at
// 125 %, 1280 x 800 at 150 % and 1920 x 1080); the scaled ones have the
// logical size that their pixels give and report that pixel ratio. Also the
// filter that keeps the offscreen platform's notes about window features it
// lacks out of the test log. Header only: the launcher's tests use it too.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QString>

namespace desktop {

struct TestScreen {
    const char *name;
    int width;
    int height;
    double dpr;
};

inline constexpr TestScreen testScreens[] = {
    {"1280x800", 1280, 800, 1.0},
    {"1366x768 at 125 %", 1093, 614, 1.25},
    {"1280x800 at 150 %", 853, 533, 1.5},
    {"1920x1080", 1920, 1080, 1.0},
};

// Writes the screens into a configuration file in the temporary folder and
// returns its path; `prefix` keeps the files of two test programs apart.
inline QString writeScreenConfiguration(const QString &prefix)
{
    const QString path =
        QDir::temp().filePath(QStringLiteral("%1_screens_%2.json").arg(prefix).arg(QCoreApplication::applicationPid()));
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

// Points the offscreen platform at the screens; call before the application
// object is made. Returns the configuration file to remove at the end.
inline QString useTestScreens(const QString &prefix)
{
    const QString configuration = writeScreenConfiguration(prefix);
    qputenv("QT_QPA_PLATFORM", QStringLiteral("offscreen:configfile=%1").arg(configuration).toLocal8Bit());
    return configuration;
}

inline QScreen *screenNamed(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->name() == name)
            return screen;
    }
    return nullptr;
}

// The offscreen platform reports each window feature it lacks; everything
// else reaches the test log.
inline QtMessageHandler &testLogHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

inline void dropPlatformNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QStringLiteral("This plugin does not support")))
        return;
    testLogHandler()(type, context, message);
}

inline void filterPlatformNotes() { testLogHandler() = qInstallMessageHandler(dropPlatformNotes); }

} // namespace desktop
