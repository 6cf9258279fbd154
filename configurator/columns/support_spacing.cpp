#include "configurator/columns/support_spacing.h"

#include <cmath>

#include "common/events.h"
#include "common/numbers.h"

namespace kova::columns {

std::optional<QString> spacingWithinRoof(const QString &spacing, const QString &width)
{
    const QString none = QStringLiteral("0");
    try {
        const double s = kova::val(spacing);
        const double b = kova::val(width);
        if (s > b)
            return b < 0 ? none : kova::formatDouble(b);
        if (std::signbit(s))
            return none;
    } catch (const kova::RuntimeError &) {
        // A number beyond any double in either box: nothing to compare.
    }
    return std::nullopt;
}

} // namespace kova::columns
