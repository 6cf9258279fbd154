// The boxes whose typed value takes effect only when it is committed: the
// support spacing on Enter (the gutter stress and the column check), the
// folding-wall glass on leaving the box (the loads and the glazing list,
// which empty the rafter list), and a typed snow load on Enter or on leaving
// (one run of the rafter statics, one box for one typed value). From the
// first key typed until then, the results that the commit computes again or
// forgets show "not computed", on screen and in print. A box whose value the
// computations take only as a finite number of 0 or more refuses any other
// text when it is committed: the snow load, and the pitch, rafter lengths and
// field division that the program writes and the user may type over.
#include <algorithm>
#include <optional>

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
    // What shows "not computed" while a typed value waits; none where the
    // box's own change handler follows each key.
    std::optional<Forgets> forgets;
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
    // The pitch and the rafter lengths that the geometry writes, and the field
    // division that the rafter choice writes: the loads, the rafter choice,
    // the wall anchor and the deflection overview read them in the locale's
    // format. A new pitch empties the rafter list as it is typed.
    {&C::Neigungswinkel, kova::TextBox::OnEnter | kova::TextBox::OnLeaving, std::nullopt,
     Committed::NumberOfZeroOrMore, nullptr},
    {&C::traegerlaenge, kova::TextBox::OnEnter | kova::TextBox::OnLeaving, std::nullopt,
     Committed::NumberOfZeroOrMore, nullptr},
    {&C::Traegerlaengegesamt, kova::TextBox::OnEnter | kova::TextBox::OnLeaving, std::nullopt,
     Committed::NumberOfZeroOrMore, nullptr},
    {&C::Feldteilung1, kova::TextBox::OnEnter | kova::TextBox::OnLeaving, std::nullopt,
     Committed::NumberOfZeroOrMore, nullptr},
};

// A committed text the box takes: any text, or a number of 0 or more. The
// value in force itself, committed again, is no new value and stays.
bool accepted(const CommittedInput &input, const kova::TextBox &box)
{
    return input.accepts == Committed::AnyText || box.text() == box.valueInForce()
           || kova::isNumberOfZeroOrMore(box.text());
}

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
        if (input.forgets == Forgets::RafterList)
            box->onPending = [this] { rafterStaticsInputChanged(); };
        else if (input.forgets == Forgets::GutterStressAndColumn)
            box->onPending = [this] { Stuetzenpruefung(); };
        box->onCommit = [this, box, input] {
            if (!accepted(input, *box))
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
