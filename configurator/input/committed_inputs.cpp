// The boxes whose typed value takes effect only when it is committed: the
// support spacing on Enter (the gutter stress and the column check), the
// folding-wall glass on leaving the box (the loads and the glazing list,
// which empty the rafter list), and a typed snow load on Enter or on leaving
// (one run of the rafter statics, one box for one typed value). From the
// first key typed until then, the results that the commit computes again or
// forgets show "not computed", on screen and in print. A box whose value the
// computations take only as a finite number of 0 or more refuses any other
// text when it is committed.
#include <algorithm>

#include "common/numbers.h"
#include "configurator/frame/aufmass_kova_1.h"

namespace {

using C = Aufmass_Kova_1;
using Forgets = C::PendingForgets;

// What a committed text must be.
enum class Committed {
    // Any text: the box reads it leniently (a text of no number is 0) or
    // takes digits only.
    AnyText,
    // A finite number of 0 or more in the locale's format: any other text
    // gets the common error report, and the value in force comes back.
    NumberOfZeroOrMore,
};

struct CommittedInput {
    kova::TextBox *C::*box;
    int commitOn;
    Forgets forgets;
    Committed accepts;
    // What the commit runs besides the box's own KeyPress and LostFocus
    // handlers, which run for a committed value as for any other.
    void (C::*onCommit)();
};

const CommittedInput committedInputs[] = {
    // Read leniently; its change rule keeps it between 0 and the width.
    {&C::Stuetzweite, kova::TextBox::OnEnter, Forgets::GutterStressAndColumn, Committed::AnyText, nullptr},
    // Digits only.
    {&C::Faltanlage, kova::TextBox::OnLeaving, Forgets::RafterList, Committed::AnyText, nullptr},
    // The rafter statics load every rafter with it.
    {&C::Schneelast, kova::TextBox::OnEnter | kova::TextBox::OnLeaving, Forgets::RafterList,
     Committed::NumberOfZeroOrMore, &C::rafterStaticsInputChanged},
};

// The common error report; the box gets back the value in force, with the focus.
void refuse(const C &window, kova::TextBox &box)
{
    window.fehlerbericht();
    box.setText(box.valueInForce());
    box.setFocus();
}

} // namespace

void Aufmass_Kova_1::connectCommittedInputs()
{
    for (const CommittedInput &input : committedInputs) {
        kova::TextBox *box = this->*input.box;
        box->setCommittedOn(input.commitOn);
        // Each one sees the pending value and shows nothing it would replace.
        switch (input.forgets) {
        case Forgets::RafterList:
            box->onPending = [this] { rafterStaticsInputChanged(); };
            break;
        case Forgets::GutterStressAndColumn:
            box->onPending = [this] { Stuetzenpruefung(); };
            break;
        }
        box->onCommit = [this, box, input] {
            if (input.accepts == Committed::NumberOfZeroOrMore && !kova::isNumberOfZeroOrMore(box->text()))
                refuse(*this, *box);
            if (input.onCommit)
                (this->*input.onCommit)();
        };
    }
}

bool Aufmass_Kova_1::valuePending(PendingForgets what) const
{
    return std::any_of(std::begin(committedInputs), std::end(committedInputs), [&](const CommittedInput &input) {
        return input.forgets == what && (this->*input.box)->isPending();
    });
}

void Aufmass_Kova_1::commitPendingValues(PendingForgets what)
{
    for (const CommittedInput &input : committedInputs) {
        if (input.forgets == what)
            (this->*input.box)->commitAsEnter();
    }
}
