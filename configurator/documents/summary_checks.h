#pragma once
// The cells that the summary computes while it prints: gutter and rafter
// bending stress, column stress, the glazing-bar length and the length by
// which the wall-rail article 749806 is shortened.
#include <QString>
#include <optional>

#include "configurator/columns/column_reading.h"

namespace kova::docs {

// A computed cell: its text and whether it is printed bold.
struct Spannungszelle {
    QString text;
    bool fett = false;
    bool operator==(const Spannungszelle &) const = default;
};

// Bending limit of gutter and rafter in N/mm²: above it the cell warns.
inline constexpr int biegegrenze = 88;

// Gutter stress: the load times the support spacing (lenient parser) squared,
// / 8000 / section modulus, cut down to a whole number. No value when it
// cannot be computed (no section modulus yet).
std::optional<Spannungszelle> Rinnenspannung(float LastRinne, const QString &Stuetzweite, float WxRinne);

// Rafter stress from the free length and the line load, a quarter of it with
// a steel substructure; single precision, cut down to a whole number.
std::optional<Spannungszelle> Traegerspannung(float freieTraegerlaenge, float qTraeger, float WxTraeger,
                                              bool Stahlunterkonstruktion);

// Column stress: the larger of the two stresses of a column that was checked,
// 0 included, bold when one reaches the limit of the column's material group;
// empty for a column that was not checked.
Spannungszelle Stuetzenspannung(const QString &ComboStuetze, columns::ColumnOutcome Stuetzenergebnis,
                                float Stuetzenspannung1, float Stuetzenspannung2);

// Glazing-bar length in mm by the glazing text; no value for a text outside
// the table.
std::optional<float> Glasleiste(const QString &Verglasm);

// The shortening of the wall-rail article 749806 for the glazing-bar length
// and the pitch text: "12,3 mm", or no value when no shortening is needed or
// the pitch is no number.
std::optional<QString> Kuerzung749806(float Glasleistenlaenge, const QString &Neigungswinkel);

} // namespace kova::docs
