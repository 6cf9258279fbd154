#pragma once
// Reading the dimension boxes for the geometry computations: the handlers of
// `Winkel` and `trlaenge` turn each box text into an optional number with this.
#include <QString>
#include <optional>

namespace kova::geo {

// The box text read with the locale's conversion; no value when the text is
// empty or is no number (a pasted text, an intermediate entry).
std::optional<double> localeNumber(const QString &text);

} // namespace kova::geo
