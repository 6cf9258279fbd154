#pragma once
// The launcher's folder for a test: a temporary folder with stand-in programs
// and background pictures, and the start window on it, shown and active.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <memory>

#include "common/program_end.h"
#include "common/text_box.h"
#include "common/timer.h"
#include "launcher/plenavo.h"
#include "launcher/twips.h"
#include "recording_dialogs.h"

// Background pictures of the tests: one colour each, so that a grab of the
// window tells which one shows.
inline const QColor normalFontColour(200, 30, 30);
inline const QColor largeFontColour(30, 30, 200);

class LauncherFolder {
public:
    // With both background pictures, unless told otherwise.
    explicit LauncherFolder(bool withBackgrounds = true)
    {
        if (withBackgrounds) {
            addPicture(QStringLiteral("Wg7.bmp"), normalFontColour);
            addPicture(QStringLiteral("wg6.bmp"), largeFontColour);
        }
    }

    QString path() const { return m_dir.path(); }
    QString file(const QString &relative) const { return m_dir.filePath(relative); }

    // A stand-in program at `relative` (as "Kova1/Kova1"): each start appends a
    // line with its number of arguments and its working directory to its log.
    void addStandIn(const QString &relative) const
    {
        const QString program = file(relative);
        QDir().mkpath(QFileInfo(program).path());
        QFile script(program);
        if (!script.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(program));
        script.write(QStringLiteral("#!/bin/sh\necho \"$# $(pwd -P)\" >> '%1'\n").arg(logOf(relative)).toUtf8());
        script.close();
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    }

    // The lines the stand-in at `relative` wrote, one per start.
    QStringList starts(const QString &relative) const
    {
        QFile log(logOf(relative));
        if (!log.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    // A background picture of one colour.
    void addPicture(const QString &name, const QColor &colour, QSize size = QSize(40, 30)) const
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        if (!image.save(file(name), "BMP"))
            qFatal("cannot write %s", qPrintable(name));
    }

private:
    QString logOf(const QString &relative) const
    {
        return file(QString(relative).replace(u'/', u'_') + QStringLiteral(".log"));
    }

    QTemporaryDir m_dir;
};

// Records the ends of the program instead of ending the test.
struct EndRecorder {
    EndRecorder()
    {
        kova::setProgramEnd([this] { ++ends; });
    }
    int ends = 0;
};

// The start window on `folder`, shown and active, with the pointer on its bare corner.
inline std::unique_ptr<Plenavo> openLauncher(const LauncherFolder &folder, double twipsPerPixel = 15.0)
{
    auto window = std::make_unique<Plenavo>(folder.path(), twipsPerPixel);
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        return nullptr;
    // The window system drops a move to where the pointer already is.
    QTest::mouseMove(window->windowHandle(), QPoint(1, 1));
    return window;
}

template <typename T>
T *child(const QWidget &window, const char *name)
{
    return window.findChild<T *>(QString::fromUtf8(name));
}

// Real input through the window system, at a point of one of the window's widgets.
inline void clickOn(QWidget *widget, QPoint pos = QPoint(), Qt::MouseButton button = Qt::LeftButton)
{
    if (pos.isNull())
        pos = widget->rect().center();
    QTest::mouseClick(widget->window()->windowHandle(), button, {}, widget->mapTo(widget->window(), pos));
}

inline void moveOnto(QWidget *widget, QPoint pos)
{
    QTest::mouseMove(widget->window()->windowHandle(), widget->mapTo(widget->window(), pos));
}
