#include "configurator/geometry_loads/number_input.h"

#include "common/events.h"
#include "common/numbers.h"

namespace kova::geo {

std::optional<double> localeNumber(const QString &text)
{
    try {
        return kova::toNumber(text);
    } catch (const kova::RuntimeError &) {
        return std::nullopt;
    }
}

} // namespace kova::geo
