#include "configurator/columns/support_spacing.h"

#include "common/events.h"
#include "common/numbers.h"

namespace kova::columns {

std::optional<QString> spacingCappedAtWidth(const QString &spacing, const QString &width)
{
    try {
        const double b = kova::val(width);
        if (kova::val(spacing) > b)
            return kova::formatDouble(b);
    } catch (const kova::RuntimeError &) {
        // A number beyond any double in either box: nothing to compare.
    }
    return std::nullopt;
}

} // namespace kova::columns
