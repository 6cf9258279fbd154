#include "configurator/columns/support_spacing.h"

#include "common/numbers.h"

namespace kova::columns {

std::optional<QString> spacingCappedAtWidth(const QString &spacing, const QString &width)
{
    const double b = kova::val(width);
    if (kova::val(spacing) > b)
        return kova::formatDouble(b);
    return std::nullopt;
}

} // namespace kova::columns
