// The boxes whose typed value takes effect only when it is committed: the
// support spacing on Enter (the gutter stress and the column check), the
// folding-wall glass on leaving the box (the loads and the glazing list,
// which empty the rafter list), and a typed snow load on Enter or on leaving
// (one run of the rafter statics, one box for one typed value). From the
// first key typed until then, the results that the commit computes again or
// forgets show "not computed", on screen and in print; every command of a
// menu or of another window commits a waiting value first, as Enter in its
// box does (common/commands.h). The boxes that take each key at once but are
// checked or completed when they are left (the total depth, the number of
// fields, the gutter height, and the depth while a total depth is set) wait
// too, so that a command leaves them first; a box that their check shows
// leaves the command undone. A box whose value the
// computations read as a number refuses, when it is committed, every text
// that is no number of its range or that its readers would take as different
// values: the snow load, and the pitch, rafter lengths and field division
// that the program writes and the user may type over.
#include <algorithm>
#include <limits>
#include <optional>

#include "common/numbers.h"
#include "configurator/frame/aufmass_kova_1.h"

namespace {

using C = Aufmass_Kova_1;
using Forgets = C::PendingForgets;

// The numbers a box takes when they are committed: from 0 up to below
// `below`, each read alike by the box's readers. The statics keep them in
// single precision, so a larger number is none.
struct NumberRange {
    double below = std::numeric_limits<double>::infinity();
};
// Any number of 0 or more: a load or a length.
constexpr NumberRange zeroOrMore{};
// A roof pitch: from 0 up to below 90 degrees (60 is a roof without snow).
constexpr NumberRange pitch{90};

struct CommittedInput {
    kova::TextBox *C::*box;
    int commitOn;
    // What shows "not computed" while a typed value waits; none where the
    // box's own change handler follows each key.
    std::optional<Forgets> forgets;
    // Any text when none: the box reads it leniently (a text of no number is
    // 0) or takes digits only.
    std::optional<NumberRange> accepts;
    // What the commit runs besides the box's own KeyPress and LostFocus
    // handlers, which run for a committed value as for any other.
    void (C::*onCommit)();
    // A typed value waits only while this holds at its first key.
    bool (C::*waitsOnlyWhile)() const = nullptr;
};

const CommittedInput committedInputs[] = {
    // Read leniently; its change rule keeps it between 0 and the width.
    {&C::Stuetzweite, kova::TextBox::OnEnter, Forgets::GutterStressAndColumn, std::nullopt, nullptr},
    // Digits only.
    {&C::Faltanlage, kova::TextBox::OnLeaving, Forgets::RafterList, std::nullopt, nullptr},
    // The rafter statics load every rafter with it.
    {&C::Schneelast, kova::TextBox::OnEnter | kova::TextBox::OnLeaving, Forgets::RafterList, zeroOrMore,
     &C::rafterStaticsInputChanged},
    // The pitch and the rafter lengths that the geometry writes, and the field
    // division that the rafter choice writes: the loads, the rafter choice
    // and the deflection overview read them in the locale's format, the wall
    // anchor and the glass joints leniently, up to a decimal comma. A new
    // pitch empties the rafter list as it is typed.
    {&C::Neigungswinkel, kova::TextBox::OnEnter | kova::TextBox::OnLeaving, std::nullopt, pitch, nullptr},
    {&C::traegerlaenge, kova::TextBox::OnEnter | kova::TextBox::OnLeaving, std::nullopt, zeroOrMore, nullptr},
    {&C::Traegerlaengegesamt, kova::TextBox::OnEnter | kova::TextBox::OnLeaving, std::nullopt, zeroOrMore, nullptr},
    {&C::Feldteilung1, kova::TextBox::OnEnter | kova::TextBox::OnLeaving, std::nullopt, zeroOrMore, nullptr},
    // Checked or completed by their own LostFocus handlers: the total depth
    // must exceed the depth, the count must leave fields of some width, and
    // the gutter height sets the count row and a flat roof's wall height.
    {&C::Tiefegesamt, kova::TextBox::OnLeaving, std::nullopt, std::nullopt, nullptr},
    {&C::Anzahlfelder, kova::TextBox::OnLeaving, std::nullopt, std::nullopt, nullptr},
    {&C::H1, kova::TextBox::OnLeaving, std::nullopt, std::nullopt, nullptr},
    {&C::Tiefe, kova::TextBox::OnLeaving, std::nullopt, std::nullopt, nullptr, &C::totalDepthSet},
};

// A committed text the box takes: any text, or a number of its range that
// every reader takes alike. The value in force itself, committed again, is no
// new value and stays.
bool accepted(const CommittedInput &input, const kova::TextBox &box)
{
    if (!input.accepts || box.text() == box.valueInForce())
        return true;
    const std::optional<double> number = kova::numberReadAlike(box.text());
    return number && *number >= 0 && *number < input.accepts->below;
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
        std::function<bool()> onlyWhile;
        if (input.waitsOnlyWhile)
            onlyWhile = [this, condition = input.waitsOnlyWhile] { return (this->*condition)(); };
        box->setCommittedOn(input.commitOn, std::move(onlyWhile));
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
