#pragma once
// A site measurement for the pitch and length computations, and the exact
// text of a single value for comparisons.
#include <QString>

#include "configurator/geometry_loads/roof_geometry_input.h"

inline kova::geo::RoofGeometryInput measurement(const QString &gutter, double depth, double h1, double h2)
{
    kova::geo::RoofGeometryInput in;
    in.Tiefe = depth;
    in.H1 = h1;
    in.H2 = h2;
    in.Combo1 = gutter;
    return in;
}

// The exact single value, as 9 significant digits.
inline QString exact(float value) { return QString::number(double(value), 'g', 9); }
