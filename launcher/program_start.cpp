#include "launcher/program_start.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "common/dialogs.h"

namespace {
const QString boxTitle = QStringLiteral("Plenavo");

void warn(const QString &text)
{
    kova::messageBox(text, boxTitle, kova::Buttons::Ok, kova::Icon::Warning);
}
} // namespace

bool startProgram(const QString &path)
{
    const QString shown = QDir::toNativeSeparators(path);
    if (!QFileInfo(path).isFile()) {
        warn(QStringLiteral("Das Programm wurde nicht gefunden:\n%1").arg(shown));
        return false;
    }
    if (!QProcess::startDetached(path, {})) {
        warn(QStringLiteral("Das Programm kann nicht gestartet werden:\n%1").arg(shown));
        return false;
    }
    return true;
}
