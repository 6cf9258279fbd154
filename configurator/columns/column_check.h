#pragma once
// The check of a support column by the omega method: axial load and wind
// force on one column, its moment and slenderness, the buckling factor ω, the
// stresses σ1 = M/W + N/A and σ2 = ω·N/A + 0.9·M/W, the column gauge and the
// boxes of a column that does not hold.
#include <QList>
#include <QString>
#include <optional>

#include "common/dialogs.h"
#include "configurator/columns/column_reading.h"
#include "configurator/columns/column_types.h"

namespace kova::columns {

struct ColumnCheckInput {
    QString column;     // `ComboStütze`, a text of the column-type table
    QString gutter;     // `Combo1`
    // A roof without a positive depth, width or either height is no roof to
    // check a column of: the check cannot compute.
    QString H1;         // column height, mm (lenient)
    QString H2;         // height at the wall, mm (lenient)
    QString Tiefe;      // roof depth, mm (lenient; the locale's conversion for half depths)
    QString Breite;     // roof width, mm (lenient)
    QString Stuetzweite; // support spacing, mm (lenient)
    QString Feldbreite; // field width, mm (the locale's conversion)
    bool mitseitstutzen = false;         // side supports
    bool Stahlunterkonstruktion = false; // steel substructure
    bool Hausanschluss = false;          // connection to the house
    bool Option5 = false;                // column head "777505"
    bool Option6 = false;                // column head "777525"
    float previousStuetzentiefe = 0;     // kept by an insulated column with neither head
    // The loads below come from the rafter chosen in the window. Without a
    // chosen rafter they belong to no roof on screen: the check judges the
    // slenderness alone, which needs the column height and the member only.
    bool rafterChosen = true;
    // A spacing typed and not yet entered: the check stores what the column
    // gives without the spacing (outer size, load depth, side-support
    // distance); loads, stresses and boxes wait for Enter.
    bool spacingPending = false;
    float LastRinne = 0;                 // kN/m
    float GewichtTraeger = 0;            // kN/m
    float Glasstaerke = 0;               // mm
    float SchneelastMittel = 0;          // kN/m²
    float Winddruck = 0;                 // kN/m²
    QString meldung27;                   // the texts of `Meldungen` 27 and 28
    QString meldung28;
};

struct ColumnBox {
    QString text;
    QString title; // "Schlankheitsgrad" or empty; none of its own for the notice
    bool ownTitle = true;
    kova::Icon icon = kova::Icon::Critical;
};

struct ColumnCheckResult {
    using Outcome = ColumnOutcome;
    Outcome outcome = Outcome::Nothing;

    QString caption;         // `Label57`
    int limitMarkTwips = 0;  // `Line5`
    float Stuetzenbreite = 0; // mm, after the last box
    float Stuetzentiefe = 0;
    float Lasttiefe = 0;     // mm
    std::optional<QString> seitlichestuetzen; // the side-support distance, when written
    float Stuetzenlast = 0;  // N, kN
    float Windkraft = 0;     // H, kN
    float Stuetzenmoment = 0; // M, kNm
    float Traegheitsradius = 0; // i, cm
    qint16 Lambda = 0;
    float Omega = 0;
    float Stuetzenspannung1 = 0; // kN/cm²
    float Stuetzenspannung2 = 0;
    ColumnGauge gauge;       // the state `Gauge4` ends in
    QList<ColumnBox> boxes;  // in the order they show
};

ColumnCheckResult checkColumn(const ColumnCheckInput &input);

} // namespace kova::columns
