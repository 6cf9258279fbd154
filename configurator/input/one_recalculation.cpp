// One recalculation for a handler that writes several inputs: the cantilever
// box, the series items, the gutter choice with its presets, the new-project
// reset, browsing and moving through the stored records, the snow zone with
// its altitude classes, the equal-pane rules, the glazing choice, and the
// rafter and column choices with their column heads. Each of their writes raises the handler
// of the input written, and the rafter statics and the column check that
// those handlers start would run for every state on the way; here they wait
// and run once, for the state the handler ends in.
#include <exception>
#include <utility>

#include "configurator/frame/aufmass_kova_1.h"

void Aufmass_Kova_1::recalculateOnceAfter(const std::function<void()> &writes)
{
    ++m_inputWritesRunning;
    std::exception_ptr failure;
    try {
        writes();
    } catch (...) {
        // The inputs written so far stay: the rafter statics run for them
        // all the same.
        failure = std::current_exception();
    }
    if (--m_inputWritesRunning == 0) {
        // Both marks are taken before anything runs: when the statics fail,
        // no check waits on for the next handler to run.
        const bool statics = std::exchange(m_staticsWaiting, false);
        const bool columnCheck = std::exchange(m_columnCheckWaiting, false);
        if (statics) {
            try {
                rafterStaticsInputChanged();
            } catch (...) {
                if (!failure)
                    failure = std::current_exception();
            }
        }
        if (columnCheck) {
            // After a failing step or statics run the loads of the column may
            // be those of the state before: the column shows no result rather
            // than one of another roof.
            if (failure)
                columnResultsNotComputed();
            else
                Stuetzenpruefung();
        }
    }
    if (failure)
        std::rethrow_exception(failure);
}
