// The about command and the start of the remote-support program.
#include <QCoreApplication>
#include <QProcess>

#include "common/data_folder.h"
#include "common/form_activation.h"
#include "configurator/frame/aufmass_kova_1.h"
#include "configurator/frame/infoabout.h"

void Aufmass_Kova_1::about_Click()
{
    if (!m_about) {
        m_about = new Infoabout(nullptr);
        kova::FormActivation::registerProgramWindow(m_about);
    }
    const QString version = QStringLiteral("%1.%2.%3")
                                .arg(KOVA1_VERSION_MAJOR)
                                .arg(KOVA1_VERSION_MINOR)
                                .arg(KOVA1_VERSION_REVISION);
    // The running program's own file, wherever it was started from.
    m_about->fill(QCoreApplication::applicationFilePath(), version);
    m_about->show();
    m_about->raise();
    m_about->activateWindow();
}

// Starts the remote-support program beside the configurator; a missing or
// failing program does nothing visible.
void Aufmass_Kova_1::Fernwartung_Click()
{
    QProcess::startDetached(kova::pathIn(m_programFolder, QStringLiteral("Fernwartung_Kunden")), {});
}
