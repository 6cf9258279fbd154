#pragma once
// Plays the help animations of the main window in its picture area `Image1`.
//
// An animation shows its frames one after another, each followed by its pause;
// the window stays usable during a pause, which is a single-shot timer. A loop
// tests the stop flag `Bildstopp` of the window before every body frame and
// ends when it finds it set. A frame that cannot be loaded ends its animation
// silently; the picture area keeps what it showed.
//
// An animation started while another one pauses (the focus moved from one
// animated field to the next) runs first, and the earlier one waits until it
// has ended. The earlier one then goes on at once when the later one paused
// meanwhile, else after the rest of its own pause: it shows the frames that
// follow without a test (the rest of a once animation or of an opening) and a
// loop ends at its next test, because the field it belongs to has lost the
// focus by then.
#include <QDeadlineTimer>
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <random>
#include <vector>

#include "configurator/input/help_animation_table.h"

class Aufmass_Kova_1;

namespace kova::input {

class HelpAnimationPlayer : public QObject {
    Q_OBJECT
public:
    explicit HelpAnimationPlayer(Aufmass_Kova_1 &window);

    // Starts an animation: a loop sets `Bildstopp` to 0 first; the first frame
    // is shown before this returns.
    void play(const HelpAnimation &animation);

    // Every pause lasts its length times this factor (1 in the program).
    void setPauseScale(double scale) { m_pauseScale = scale; }
    double pauseScale() const { return m_pauseScale; }

    // Animations started and not yet ended, those that wait for a later one included.
    int running() const { return static_cast<int>(m_runs.size()); }

private:
    struct Run {
        const HelpAnimation *animation = nullptr;
        bool inOpening = true;
        std::size_t next = 0; // the next frame of the opening or of the body
        bool pausing = false;
        QDeadlineTimer pauseEnd;
        std::uint64_t pauseNumber = 0; // which pause of the player it waits in
    };

    // Goes on with the latest animation until it pauses, and with the earlier
    // ones as each ends.
    void advance();
    // Shows the frames of the run that follow now; true when the run pauses
    // afterwards, false when it has ended.
    bool proceed(Run &run);
    void showFrame(const QString &file);
    // The map tile of a pass: the path of the tile of the country edition, or
    // the path the picture area loaded last when no country marker is there.
    void showMapTile();
    void startPause(Run &run, double seconds);

    Aufmass_Kova_1 &m_window;
    std::vector<Run> m_runs; // the latest last; only the latest one is not waiting for another
    std::uint64_t m_pauses = 0;
    double m_pauseScale = 1.0;
    QTimer m_timer;
    std::mt19937 m_random; // never seeded: the same tiles at every program start
};

} // namespace kova::input
