#pragma once
// Roof pitch, wall-rail article and length captions from the site measurement
// and the gutter, rafter, cantilever and seat choices. The handler `Winkel`
// calls it, writes `Neigungswinkel`, `Wandschiene` and the captions.
#include <QString>
#include <optional>

#include "configurator/geometry_loads/gutter_families.h"
#include "configurator/geometry_loads/roof_geometry_input.h"

namespace kova::geo {

// The geometry rows. A row of kind A seats the rafter with an offset on two
// support points; a row of kind B takes the pitch straight from rise and run.
enum class PitchRow {
    None,
    Default,
    R749537CantileverRafter,
    R749537Estimate,
    R749537Steep,
    R749537Shallow,
    R749537DoubleCantileverRafter,
    R749537DoubleEstimate,
    R749537DoubleSteep,
    R749537DoubleShallow,
    R749545CantileverRafter,
    R749545Estimate,
    R749545Steep,
    R749100,
    R749540Estimate,
    R749540Steep,
    R749540Shallow,
    R777865,
    R777839,
    R777840,
    R777804Estimate,
    R777804Steep,
    R777804Shallow,
    REltrun,
};

// The geometry of the row that gave the pitch, each value in single
// precision. A kind-B row keeps `Stuetzpunktabstand`, `Auflagerabstand` and
// `Versatzwinkel` of the kind-A row computed before it.
struct PitchGeometry {
    float Horizontalabstand = 0;  // mm
    float Hoehenabstand = 0;      // mm
    float Stuetzpunktabstand = 0; // mm
    float Auflagerabstand = 0;    // mm, along the rafter between its seats
    float Grundwinkel = 0;        // degrees
    float Versatzwinkel = 0;      // degrees
};

// Shown (true) or hidden (false) after the run; `Label17` may stay as it is.
struct LengthCaptions {
    bool Label11 = true;              // "Länge Träger"
    bool Label35 = false;             // "Länge Träger innen"
    bool Label36 = false;             // "Länge Träger außen"
    bool Label40 = false;             // "Wandschiene" of the summary, never shown
    bool traegerlaengeaussen = false; // outer rafter-length box
    std::optional<bool> Label17;      // "Wandschiene"; no value: leave it
};

struct RoofPitch {
    // False when the measurement gives no real roof (a non-positive rise or
    // run, support points too close for the seat, a pitch outside 0° to 90°,
    // a dimension that is no number): no pitch, `Neigungswinkel` is emptied.
    bool valid = false;
    float Neigungswinkel = 0; // degrees, single precision
    GutterFamily family = GutterFamily::None;
    PitchRow row = PitchRow::None;       // the row whose pitch is written
    PitchRow lengthRow = PitchRow::None; // the row whose rafter-length rule applies
    PitchGeometry geometry;
    std::optional<QString> Wandschiene; // article to write; no value: leave the box
    LengthCaptions captions;

    // The text for `Neigungswinkel`: the pitch in the format "Fixed", or
    // empty when there is no pitch.
    QString NeigungswinkelText() const;
};

RoofPitch computeRoofPitch(const RoofGeometryInput &input);

} // namespace kova::geo
