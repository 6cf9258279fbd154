#include "configurator/input/help_animation_player.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>

#include "common/events.h"
#include "common/picture.h"
#include "configurator/frame/aufmass_kova_1.h"

namespace kova::input {

HelpAnimationPlayer::HelpAnimationPlayer(Aufmass_Kova_1 &window) : QObject(&window), m_window(window)
{
    setObjectName(QStringLiteral("helpAnimationPlayer"));
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] { kova::dispatchUserEvent([this] { advance(); }); });
}

void HelpAnimationPlayer::play(const HelpAnimation &animation)
{
    if (animation.shape != HelpShape::Once)
        m_window.Bildstopp = 0;
    m_timer.stop();
    Run run;
    run.animation = &animation;
    m_runs.push_back(run);
    advance();
}

void HelpAnimationPlayer::advance()
{
    while (!m_runs.empty()) {
        Run &run = m_runs.back();
        if (run.pausing) {
            // A pause of a later animation ended this one's pause as well;
            // otherwise the run waits out the rest of its own.
            if (run.pauseNumber == m_pauses && !run.pauseEnd.hasExpired()) {
                const qint64 nanoseconds = run.pauseEnd.remainingTimeNSecs();
                m_timer.start(static_cast<int>(std::max<qint64>(1, (nanoseconds + 999'999) / 1'000'000)));
                return;
            }
            run.pausing = false;
        }
        if (!proceed(run))
            m_runs.pop_back();
    }
}

bool HelpAnimationPlayer::proceed(Run &run)
{
    const HelpAnimation &animation = *run.animation;
    try {
        for (;;) {
            double pause = 0;
            if (run.inOpening) {
                if (run.next == animation.opening.size()) {
                    if (animation.shape == HelpShape::Once)
                        return false;
                    run.inOpening = false;
                    run.next = 0;
                    continue;
                }
                const HelpFrame &frame = animation.opening[run.next++];
                showFrame(frame.file);
                pause = frame.pause;
            } else {
                if (m_window.Bildstopp == 1 || animation.body.empty())
                    return false;
                const HelpFrame &frame = animation.body[run.next];
                run.next = (run.next + 1) % animation.body.size();
                if (animation.shape == HelpShape::MapTile) {
                    showMapTile();
                    if (m_window.Bildstopp == 1)
                        return false;
                } else {
                    showFrame(frame.file);
                }
                pause = frame.pause;
            }
            if (pause > 0) {
                startPause(run, pause);
                return true;
            }
        }
    } catch (const std::exception &) {
        // A frame that is missing or no picture ends the animation silently.
        return false;
    }
}

void HelpAnimationPlayer::showFrame(const QString &file) { m_window.showPicture(file); }

void HelpAnimationPlayer::showMapTile()
{
    const int tile = mapTileNumber(std::generate_canonical<double, 32>(m_random));
    const QString file = mapTileFile(tile, m_window.marker(QStringLiteral("DEU.txt")),
                                     m_window.marker(QStringLiteral("POL.txt")));
    if (!file.isEmpty())
        m_window.Bildpfad = m_window.dataPath(file);
    if (m_window.Bildstopp == 1)
        return;
    if (m_window.Bildpfad.isEmpty()) {
        m_window.Image1->clearPicture();
        return;
    }
    const QFileInfo path(m_window.Bildpfad);
    const QString found = kova::findPictureFile(path.path(), path.fileName());
    if (found.isEmpty())
        throw kova::RuntimeError(QStringLiteral("picture %1 does not exist").arg(m_window.Bildpfad));
    m_window.Image1->setPicture(kova::loadPicture(found));
}

void HelpAnimationPlayer::startPause(Run &run, double seconds)
{
    run.pausing = true;
    run.pauseEnd = QDeadlineTimer(Qt::PreciseTimer);
    run.pauseEnd.setPreciseRemainingTime(0, std::llround(seconds * m_pauseScale * 1e9), Qt::PreciseTimer);
    run.pauseNumber = ++m_pauses;
}

} // namespace kova::input
