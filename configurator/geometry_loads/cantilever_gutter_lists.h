#pragma once
// The gutter list that the cantilever box `Krag` puts into `Combo1` when it is
// ticked or unticked, by the check marks of the series menu.
#include <QStringList>
#include <optional>

namespace kova::gutter {

// The check marks of the seven series items and of the flat-roof item.
struct SeriesMarks {
    bool Dorva = false;
    bool Arvoplus = false;
    bool Arvo = false;
    bool Brenu = false;
    bool fenlo = false;
    bool Cilma = false;
    bool Eltrun = false;
    bool Flachdach = false;
};

// `Kragrinnenliste`: the six "749545" gutters and the four "777845" gutters.
QStringList kragrinnenliste();

struct CantileverGutters {
    std::optional<QStringList> list; // std::nullopt: the gutter list stays as it is
    bool showCantileverBox = false;  // the box `Krag` is shown (no series ticked)
};

// Ticking the box: with nothing ticked `Kragrinnenliste`; with Cilma or Arvo
// their gutters that take a cantilever; any other series keeps its list.
CantileverGutters guttersWithCantilever(const SeriesMarks &marks);

// Unticking the box: with no series ticked `Rinnenliste` (the flat-roof item
// does not count); otherwise the list of the ticked series as the cantilever
// box gives it. `extraProfiles`: "VOZIRA.txt" or "EIGEN.txt" present.
CantileverGutters guttersWithoutCantilever(const SeriesMarks &marks, bool extraProfiles);

} // namespace kova::gutter
