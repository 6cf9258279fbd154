#include "bench_verdict.h"

namespace kova::bench {

namespace {

// A kind of bound: where a row keeps its value, whether the row's medians
// fell short of it, the text on the row and the last line that names it
// ("%1" the bound's value in both).
struct Bound {
    double Bounds::*value;
    bool (*fellShort)(const Timing &timing, double bound);
    const char *onRow;
    const char *ending;
};

// The data folder bound is a fault of the program whatever the machine's
// load: both folders are timed in turn, so a load falls on both alike. The
// keystroke bound is a time of the machine: on a busy one a keystroke can
// reach it while every ratio holds, so its line says nothing of the folder.
const Bound bounds[] = {
    {&Bounds::maxRatio, [](const Timing &timing, double bound) { return ratio(timing) > bound; },
     "over %1 times the small folder",
     "SOME ACTIONS DEPEND ON THE SIZE OF THE DATA FOLDER: over %1 times as long on the large folder as on the small "
     "one"},
    {&Bounds::limitMs, [](const Timing &timing, double bound) { return timing.largeMs >= bound; }, "not below %1 ms",
     "SOME KEYSTROKES ARE NOT BELOW %1 ms, A TIME OF THIS MACHINE: run the bench again on a quiet "
     "machine"},
};

// The value of `bound` for `timing` when its medians fell short of it; 0
// when they kept it or the action has no such bound.
double shortOf(const Bound &bound, const Timing &timing)
{
    const double value = timing.bounds.*bound.value;
    return value > 0 && bound.fellShort(timing, value) ? value : 0;
}

} // namespace

double ratio(const Timing &timing) { return timing.smallMs > 0 ? timing.largeMs / timing.smallMs : 0; }

QString rowVerdict(const Timing &timing)
{
    QString verdict;
    for (const Bound &bound : bounds) {
        if (const double value = shortOf(bound, timing))
            verdict += QStringLiteral("  ") + QString::fromLatin1(bound.onRow).arg(value);
    }
    return verdict;
}

QStringList endings(const std::vector<Timing> &timings)
{
    QStringList lines;
    for (const Bound &bound : bounds) {
        for (const Timing &timing : timings) {
            if (const double value = shortOf(bound, timing))
                lines << QString::fromLatin1(bound.ending).arg(value);
        }
    }
    lines.removeDuplicates();
    return lines;
}

} // namespace kova::bench
