#pragma once
// The gutter span from the deflection rule of the gutter beam, the gutter
// line load, the rafters carried per span and the wall-rail line load. Span
// and load depend on each other, so the computation runs five passes, the
// first from the values the previous rafter choice left.
#include <QString>
#include <QStringList>
#include <optional>

namespace kova::rafter {

enum class SpanVariant {
    Plain,      // no cantilever, no steel substructure
    PlainSteel, // no cantilever, steel substructure
    Cantilever, // cantilever (the steel substructure is not read)
};

// The start of the deflection factor: 76800 with the German rules for a
// multiwall sheet without glass elements, 38400 otherwise.
float startDeflectionFactor(bool germanRules, const QString &glazing, bool glassElements);

// The load depth of the cantilever variant: total depth + depth / 2 - depth,
// as its text in the locale's format reads back with the lenient parser (a
// decimal comma drops the fraction).
double cantileverLoadDepth(double depth, double totalDepth);

struct GutterSpanInput {
    SpanVariant variant = SpanVariant::Plain;
    float Durchbiegungsfaktor = 38400; // start value
    float IxRinne = 0;                 // cm4
    float WxRinne = 0;                 // cm3
    float GewichtRinne = 0;            // kN/m
    float GewichtTraeger = 0;          // kN/m
    float Glasstaerke = 0;             // mm
    float SchneelastRinne = 0;         // kN/m2
    double loadDepth = 0;              // mm: the depth, or the cantilever load depth
    double traegerlaenge = 0;          // mm, rafter length
    double Feldbreite = 0;             // mm, rafter spacing
    float SpannweiteRinne = 0;         // mm, left by the previous rafter choice
    int TraegerJeSpannweite = 0;       // left by the previous rafter choice
};

struct GutterSpan {
    float Durchbiegungsfaktor = 38400;
    float LastRinne = 0;       // kN/m
    float SpannweiteRinne = 0; // mm, not yet capped at the width
    int TraegerJeSpannweite = 0;
    // The notices of a lowered factor in the cantilever variant, in order.
    QStringList messages;
};

// No result when a pass cannot compute a span: a field width or gutter load
// of 0 or less, no section modulus, a value that is not finite, or a rafter
// count beyond the whole-number range.
std::optional<GutterSpan> gutterSpan(const GutterSpanInput &in);

struct WallRailInput {
    SpanVariant variant = SpanVariant::Plain;
    float Glasstaerke = 0;    // mm
    float SchneelastWand = 0; // kN/m2
    double Tiefe = 0;         // mm (plain variants)
    double Breite = 0;        // mm (plain variants)
    double loadDepth = 0;     // mm (cantilever variant)
    double Anzahlfelder = 0;  // number of fields
    double traegerlaenge = 0; // mm
    float GewichtTraeger = 0; // kN/m
};

// The wall-rail line load (kN/m); no result for a width of 0 or less or a
// value that is not finite.
std::optional<float> wallRailLoad(const WallRailInput &in);

} // namespace kova::rafter
