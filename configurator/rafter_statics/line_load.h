#pragma once
// The numbers of the rafter statics: the glass-equivalent thickness of the
// glazing, the deflection limit, the line load on one rafter, the moment of
// inertia that a rafter needs, and its increase for a cantilever. Plain
// values in, plain values out; single precision where the values are kept.
#include <QString>
#include <optional>

namespace kova::rafter {

// The glass-equivalent thickness (mm) of a glazing text; nothing for a text
// outside the table (the thickness of the last run then stays).
std::optional<float> glassThickness(const QString &glazing);

// The deflection limit: `Biegeteiler` = 7,680,000 / n and `Biegegrenze` = n
// of the allowed deflection span/n.
struct DeflectionLimit {
    float Biegeteiler = 0;
    float Biegegrenze = 0;
};
// Multiwall sheets 1/100; panes over 3000 mm about 15 mm whatever the span
// (the span must then be > 0); glass 1/200.
DeflectionLimit deflectionLimit(const QString &glazing, const QString &paneHeight, float freieTraegerlaenge);

// The two gutter branches: the 749 gutter group and all other gutters.
enum class GutterBranch { Group749, Other };

struct LineLoadInput {
    GutterBranch branch = GutterBranch::Group749;
    double feldbreite = 0;        // mm, the rafter spacing
    double schneelast = 0;        // kN/m2, as the snow-load box shows it
    float glasstaerke = 0;        // mm, glass-equivalent thickness
    float gewichtTraeger = 0;     // kN/m, self weight of the rafter chosen last
    float freieTraegerlaenge = 0; // mm, the span
    float biegeteiler = 0;
    bool steelSubstructure = false; // the span is halved
};

struct LineLoad {
    float Traegerlast = 0;     // kN/m, load on one rafter
    float Spannweitenterm = 0; // span^3 / Biegeteiler
    float IerfMax = 0;         // cm4, before a cantilever increase
};
LineLoad lineLoad(const LineLoadInput &in);

// The cantilever of the roof: depth and total depth as typed, and for the
// other gutters the mean field width from width and field count.
struct CantileverInput {
    GutterBranch branch = GutterBranch::Group749;
    QString tiefe;      // mm, the depth box
    QString tiefegesamt; // mm, total depth with the cantilever
    double breite = 0;  // mm (other gutters only)
    double anzahlfelder = 1; // field count (other gutters only)
    double schneelast = 0;
    float glasstaerke = 0;
};

struct CantileverResult {
    enum class Outcome {
        Ignored,   // the cantilever is short: the deflection value stands
        Increased, // a stiffer rafter is needed: `Ik` decides when it is larger
        TooLong,   // at least as long as the depth: the statics end with a message
    };
    Outcome outcome = Outcome::Ignored;
    float Ik = 0; // cm4, the inertia the cantilever asks for (may be negative)
};
// Throws kova::RuntimeError when a box holds no number.
CantileverResult cantilever(const CantileverInput &in);

} // namespace kova::rafter
