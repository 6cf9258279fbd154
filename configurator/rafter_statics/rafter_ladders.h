#pragma once
// The ladders of admissible rafters: fixed sequences of rafter articles, each
// offered while the required moment of inertia is strictly below its own
// threshold (compared in single precision) and its further condition holds.
#include <QStringList>

namespace kova::rafter {

enum class Ladder {
    Group749,   // gutters of the 749 group
    Standard,   // other gutters, no series, or a series without a ladder of its own
    Dorva,      // series Dorva
    SeriesArvo, // series Arvoplus, Arvo and Brenu
};

// The last threshold: from it on the ladder offers nothing.
float ladderLimit(Ladder ladder);

// What the further conditions read.
struct LadderConditions {
    bool extraProfiles = false; // "EIGEN.txt" or "VOZIRA.txt" present
    bool cantilever = false;    // cantilever box ticked
    QString gutter;             // the chosen gutter text
};

// The articles of `ladder` that carry `IerfMax`, in ladder order.
QStringList admissibleRafters(Ladder ladder, float IerfMax, const LadderConditions &conditions);

// The 749 gutter group (the 749545 family only while `fenlo` is unticked).
bool isGroup749Gutter(const QString &gutter, bool fenlo);

} // namespace kova::rafter
