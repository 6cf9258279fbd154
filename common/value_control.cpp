#include "common/value_control.h"

#include <QScopedValueRollback>

namespace kova {

void ValueControl::raiseChange(ChangeBy by, const Handler &own, bool valueChanged)
{
    const QScopedValueRollback<bool> source(m_usersChange, by == ChangeBy::User);
    const auto raise = by == ChangeBy::User ? &dispatchUserEvent : &dispatch;
    if (valueChanged)
        raise(onValueChanged);
    raise(own);
}

} // namespace kova
