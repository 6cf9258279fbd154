#pragma once
// The field division of equal-pane mode by the allowances of the chosen
// rafter family and the wall connections at the roof sides: the clear field
// width, the field width (the rafter spacing) and the two spacings of the
// field-width row.
#include <QString>
#include <optional>

#include "configurator/rafter_statics/rafter_sections.h"

namespace kova::rafter {

struct RafterFieldDivisionInput {
    bool Feldteilung = false; // equal-pane mode
    QString Anzahlfelder;     // the field count as typed
    double Breite = 0;        // mm, the width as the lenient parser reads it
    bool Wandli = false;
    bool Wandre = false;
    RafterFamily family = RafterFamily::R749817;
    QString Verglaso; // the chosen glazing item
};

struct SpacingBox {
    bool visible = false;
    std::optional<QString> text; // no value: the text stays
};

struct RafterFieldDivision {
    // The row applied: the clear width (with the glazing allowance of a
    // multiwall sheet, which the boxes do not show) and the field width.
    std::optional<float> lichteFeldbreite;
    std::optional<QString> Feldbreite;
    // Visibility and text of the two spacings; when no row applies they are
    // hidden, and a field count of 0 or no number also empties them.
    SpacingBox Feldteilung1;
    SpacingBox Feldteilung2;
};

RafterFieldDivision rafterFieldDivision(const RafterFieldDivisionInput &in);

// The field-width addend c (mm) of the family's row for the wall connections
// at the roof sides; a family without a row for the connections takes the
// row without connections.
double fieldWidthAddend(RafterFamily family, bool wallLeft, bool wallRight);

} // namespace kova::rafter
