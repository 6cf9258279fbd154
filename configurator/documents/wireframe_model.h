#pragma once
// The 3-D wireframe model of the configured roof: straight segments for the
// base outline, the wall, the roof edges, the gutter and wall-rail lines, the
// intermediate rafters, the support columns and the side supports, and a
// separate axis cross, all in model units.
//
// Coordinates: the origin is the foot of the house wall at the left edge of
// the roof; x runs from the wall towards the gutter, y upward, z along the
// wall from the left to the right edge. Before scaling they are metres.
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace kova::docs {

// One segment: fields 0 to 5 are start x, y, z and end x, y, z in model units
// once the build is complete; fields 6 to 11 the same six values in metres.
struct Modellkante {
    std::array<double, 12> f{};
    bool operator==(const Modellkante &) const = default;
};

// A model array always ends with one spare element of zeros: after m
// segments it holds m + 1 elements.
using Modell = std::vector<Modellkante>;

// An empty model: the spare element alone.
inline Modell leeresModell() { return Modell(1); }

// Number of segments of a model array (without the spare element).
inline std::size_t kantenzahl(const Modell &modell) { return modell.empty() ? 0 : modell.size() - 1; }

// Writes the segment into the spare element (fields 0-5 and again 6-11) and
// appends a new spare element.
void Kante_anfuegen(Modell &modell, float x1, float y1, float z1, float x2, float y2, float z2);

// Multiplies fields 0-5 of every segment by the factor; the spare element and
// the metre fields stay as they are.
void Modell_skalieren(Modell &modell, double faktor);

// The texts and ticks of the main window that the model is built from.
struct DrahtmodellEingabe {
    QString Tiefe;             // T, mm
    QString Breite;            // B, mm
    QString H1;                // height at the gutter side, mm
    QString H2;                // height at the wall, mm
    QString Anzahlfelder;      // number of fields
    QString Stuetzweite;       // support spacing of the gutter, mm
    QString seitlichestuetzen; // half the depth with side supports, empty without
    bool Wandli = false;       // wall connection on the left side
    bool Wandre = false;       // wall connection on the right side

    bool operator==(const DrahtmodellEingabe &) const = default;
};

// The model of the last build and the tables that come with it.
struct Drahtmodellwerte {
    Modell Drahtmodell = leeresModell();
    Modell Achsenkreuz = leeresModell();
    double Modellmassstab = 0; // model units per metre
    float Modellfeldbreite = 0; // m, the width divided by the number of fields
    // Sine and cosine of -1°, 0° and +1° (index 0 holds -1°).
    std::array<float, 3> Sinustabelle{};
    std::array<float, 3> Kosinustabelle{};
};

// Model units per metre.
inline constexpr double modellmassstab = 20;

// More segments than a model may hold (the 16-bit index range of the model
// arrays, spare element included) make no model.
inline constexpr std::size_t hoechsteKantenzahl = 32766;

// Why a build gave no model.
enum class Modellfehler {
    Keiner,             // the model was built
    KeineZahl,          // a box that must hold a number holds none
    KeinFeld,           // fewer than one field
    KeineStuetzweite,   // a support spacing that is not at least 1 mm
    ZuVieleKanten,      // more segments than a model holds
};

struct Drahtmodellergebnis {
    std::optional<Drahtmodellwerte> modell; // no value: no model
    Modellfehler fehler = Modellfehler::Keiner;
};

// Builds the model from the texts, read with the locale's conversion. Every
// number is checked before anything is built; the arithmetic is 32-bit or
// floating, so no dimension overflows a 16-bit value.
Drahtmodellergebnis Drahtmodell_bauen(const DrahtmodellEingabe &eingabe);

} // namespace kova::docs
