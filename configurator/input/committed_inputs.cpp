// The boxes whose typed value takes effect only when it is committed: the
// support spacing on Enter (the gutter stress and the column check), the
// folding-wall glass on leaving the box (the loads and the glazing list,
// which empty the rafter list), and a typed snow load on Enter or on leaving
// (one run of the rafter statics, one box for one typed value). From the
// first key typed until then, the results that the commit computes again or
// forgets show "not computed", on screen and in print.
#include <algorithm>

#include "configurator/frame/aufmass_kova_1.h"

namespace {

using C = Aufmass_Kova_1;
using Forgets = C::PendingForgets;

struct CommittedInput {
    kova::TextBox *C::*box;
    int commitOn;
    Forgets forgets;
    // What the commit runs besides the box's own KeyPress and LostFocus
    // handlers, which run for a committed value as for any other.
    void (C::*onCommit)();
};

const CommittedInput committedInputs[] = {
    {&C::Stuetzweite, kova::TextBox::OnEnter, Forgets::GutterStressAndColumn, nullptr},
    {&C::Faltanlage, kova::TextBox::OnLeaving, Forgets::RafterList, nullptr},
    {&C::Schneelast, kova::TextBox::OnEnter | kova::TextBox::OnLeaving, Forgets::RafterList,
     &C::rafterStaticsInputChanged},
};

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
        if (input.onCommit)
            box->onCommit = [this, run = input.onCommit] { (this->*run)(); };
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
