#pragma once
// One run of the rafter statics: from the texts and states of the main
// window to the published values, the field count, the admissible rafters and
// the notices to show, in the order the window applies them.
#include <QString>
#include <QStringList>
#include <vector>

#include "configurator/rafter_statics/line_load.h"

namespace kova::rafter {

struct SeriesTicks {
    bool Dorva = false, Arvoplus = false, Arvo = false, Brenu = false, Cilma = false, Eltrun = false;
    bool fenlo = false;
};

struct RafterStaticsInput {
    // Box texts, read with the locale's conversion unless a step says otherwise.
    QString breite, tiefe, tiefegesamt, feldbreite, anzahlfelder, schneelast;
    QString gutter;     // Combo1
    QString glazing;    // Combo2
    QString paneHeight; // Combo6
    float freieTraegerlaenge = 0; // mm
    float gewichtTraeger = 0;     // kN/m, of the rafter chosen last
    float glasstaerke = 0;        // mm, of the last run (kept for an unlisted glazing)
    bool equalPanes = false;      // `Feldteilung` ticked: the field count is typed
    bool steelSubstructure = false;
    bool cantilever = false; // `Krag` ticked
    SeriesTicks series;
    bool extraProfiles = false; // "EIGEN.txt" or "VOZIRA.txt" present
};

// The boxes a run shows, in order.
enum class Notice {
    SteelSubstructureOnly, // message 26: no article of the ladder is stiff enough
    RequiredInertia,       // the value of `IerfMax`
    CantileverTooLong,     // "Die Tiefe muss grösser als der Kragarm sein!"
};

struct RafterStaticsResult {
    // False when an input the run reads is no number, a divisor is 0 or a
    // result is not finite: the window then empties the rafter list,
    // publishes nothing and shows nothing.
    bool valid = false;
    float Glasstaerke = 0;
    DeflectionLimit limit;
    // The two texts the field count writes into `Anzahlfelder` (the quotient
    // less a millionth, then the count); empty in equal-pane mode.
    QStringList fieldCountTexts;
    bool eltrunGutter = false; // the fixed list of the Eltrun gutter, nothing computed
    LineLoad load;             // line load and inertia before the cantilever
    float IerfMax = 0;         // cm4, with the cantilever increase
    bool published = false;    // qTraeger and IerfTraeger take this run's values
    QStringList rafters;
    std::vector<Notice> notices;
};

RafterStaticsResult runRafterStatics(const RafterStaticsInput &in);

} // namespace kova::rafter
