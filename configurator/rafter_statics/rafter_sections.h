#pragma once
// The rafter side of the profile catalogue: for every article of the rafter
// list its section values, height group, whether it is offered for the static
// check only, the moment of inertia its gauge offers, its profile picture and
// its family (which fixes the dimension caption, the field division and the
// wall-rail rules).
#include <QString>
#include <QStringView>
#include <span>

namespace kova::rafter {

enum class RafterFamily {
    R749815,
    R749816,
    R749817,
    R749818,
    R777823,
    R777861,
    R777816,
    R777817,
    R777830,
    R780817,
    // the rafters of the gutter "Eltrun": a self weight and nothing else
    R760600,
    R647928,
    R647925,
    R777867,
};

struct RafterSection {
    QStringView article;
    RafterFamily family;
    bool hasSection;       // false: no moment of inertia and no section modulus
    float I;               // cm4
    float W;               // cm3
    float weight;          // kN/m
    int heightGroup;       // mm: 85, 105, 125, 142 or 145; 0 without one
    bool staticCheckOnly;  // offered for the static check only
    int availableInertia;  // cm4, scale of the inertia gauge; 0 without one
    QStringView picture;   // file name of the profile picture; empty without one
};

// Every row, in the order of the rafter ladders.
std::span<const RafterSection> rafterCatalogue();

// The row of a rafter article (exact text), nullptr when it has none.
const RafterSection *rafterSection(const QString &article);

// The scale of the inertia gauge for a rafter row: the moment of inertia the
// rafter offers; `otherwise` for a rafter without one (no row, or a rafter of
// the gutter "Eltrun").
double inertiaGaugeScale(const RafterSection *row, double otherwise);

// True for the four rafters of the gutter "Eltrun".
bool isEltrunRafter(RafterFamily family);

// A rafter with a reinforcement ("... m.V. ...").
bool isReinforced(const RafterSection &row);

// The outer rafter length (mm): the base length (the rafter length, with the
// cantilever the total length) plus the profile height over the pitch in
// degrees, with pi taken as 3.1415.
double outerRafterLength(double baseLength, double pitch, int profileHeight);

// The dimension caption of a family ("Breite 119mm, Höhe 105mm"); empty for
// the rafters of the gutter "Eltrun", which have none.
QString dimensionCaption(RafterFamily family);

} // namespace kova::rafter
