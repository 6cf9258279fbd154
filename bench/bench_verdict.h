#pragma once
// The bench's verdict on its timings: which bounds each action's medians fell
// short of, and the last lines that name each kind of bound that some action
// fell short of. Kept apart from the timings so that what the bench reports
// for a set of medians can be checked without timing anything.
#include <QString>
#include <QStringList>
#include <vector>

namespace kova::bench {

// The bounds of one timed action; 0 where the action has no such bound.
struct Bounds {
    // The action's median on the large folder over its median on the small
    // one may not exceed this: its cost may not grow with the data folder.
    double maxRatio = 0;
    // The action's median on the large folder must stay below this many
    // milliseconds: the keystrokes' bound, a time of the machine that runs
    // the bench.
    double limitMs = 0;
};

// One action's medians in milliseconds and its bounds.
struct Timing {
    double smallMs = 0;
    double largeMs = 0;
    Bounds bounds;
};

// The large folder's median over the small folder's; 0 when the small
// folder's median is 0.
double ratio(const Timing &timing);

// What follows the action's figures in its row: each bound it fell short of,
// "" when it kept them all.
QString rowVerdict(const Timing &timing);

// The bench's last lines after its checks: one line for each kind of bound
// that some action fell short of, in a fixed order, each kind once; empty
// when every action kept its bounds.
QStringList endings(const std::vector<Timing> &timings);

} // namespace kova::bench
