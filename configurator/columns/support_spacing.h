#pragma once
// The support spacing `Stützweite` is never wider than the roof.
#include <QString>
#include <optional>

namespace kova::columns {

// The spacing text capped at the width: the width's lenient value as text
// when the spacing's lenient value is greater; none when it may stay or
// either text holds a number beyond any double.
std::optional<QString> spacingCappedAtWidth(const QString &spacing, const QString &width);

} // namespace kova::columns
