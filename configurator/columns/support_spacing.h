#pragma once
// The support spacing `Stützweite` is never below 0 and never wider than the roof.
#include <QString>
#include <optional>

namespace kova::columns {

// The spacing text kept within the roof: "0" when the spacing's lenient value
// is below 0 (or -0, so that no minus sign stays), the width's lenient value
// as text when it is greater than that (and "0" for a width below 0); none
// when it may stay or either text holds a number beyond any double.
std::optional<QString> spacingWithinRoof(const QString &spacing, const QString &width);

} // namespace kova::columns
