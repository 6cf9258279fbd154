#pragma once
// A control that holds a value the user can change: the text of a text box,
// the chosen item of a list, the value of a check box, the selection of an
// option button. Besides the handler of its own event it raises ValueChanged
// on every change of that value, typed, chosen, clicked or written by the
// program, also where its own event raises nothing: a list emptied or filled
// while an item was chosen, an option button unselected. A window watches
// all its inputs as a whole through it.
#include "common/control.h"

namespace kova {

enum class ChangeBy { User, Program };

class ValueControl : public Control {
public:
    // Raised before the control's own handler, so that what watches the
    // value follows every change whatever that handler does.
    Handler onValueChanged;

    // True while the change being raised is the user's own (typed, pasted,
    // chosen or clicked); false for a write by the program and outside a change.
    bool changeIsTheUsers() const { return m_usersChange; }

protected:
    // Raises ValueChanged (unless the value stands, as for a list item chosen
    // again), then the control's own handler `own` (none when empty): a
    // user's change each at an event boundary of its own, a program write
    // nested in the writing handler.
    void raiseChange(ChangeBy by, const Handler &own, bool valueChanged = true);

private:
    bool m_usersChange = false;
};

} // namespace kova
