#include "common/value_control.h"

#include <QScopedValueRollback>

namespace kova {

void ValueControl::raiseChange(ChangeBy by, const Handler &own)
{
    const QScopedValueRollback<bool> source(m_usersChange, by == ChangeBy::User);
    if (by == ChangeBy::User) {
        dispatchUserEvent(onValueChanged);
        dispatchUserEvent(own);
    } else {
        dispatch(onValueChanged);
        dispatch(own);
    }
}

} // namespace kova
