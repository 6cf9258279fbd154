// Leaving the gutter height `H1` (the wall height of a flat roof, the count
// row of equal-pane mode) and the total depth `Tiefegesamt` (which must
// exceed the depth).
#include <iterator>
#include <limits>
#include <optional>

#include "common/dialogs.h"
#include "common/numbers.h"
#include "configurator/frame/aufmass_kova_1.h"

namespace {

// Flat roof: the wall height is the gutter height plus an offset by depth.
struct FlatRoofBand {
    double depthUpTo; // mm, inclusive
    double offset;    // mm
};

constexpr FlatRoofBand flatRoofBands[] = {
    {1800, 136.12},
    {3800, 154.7},
    {std::numeric_limits<double>::infinity(), 233.2},
};

double flatRoofOffset(double depth)
{
    for (const FlatRoofBand &band : flatRoofBands) {
        if (depth <= band.depthUpTo)
            return band.offset;
    }
    return std::rbegin(flatRoofBands)->offset;
}

std::optional<double> numberIn(const kova::TextBox *box)
{
    try {
        return kova::toNumber(box->text());
    } catch (const kova::RuntimeError &) {
        return std::nullopt;
    }
}

} // namespace

// In equal-pane mode the focus goes on to the number of fields, or to the
// width while that is empty. It goes there directly: passing through the
// count box on the way to the width would raise the count's own check on a
// count the user was never asked for.
void Aufmass_Kova_1::H1_LostFocus()
{
    // The help picture stops before the focus moves on, so that the help of
    // the box that gets the focus runs.
    Bildstopp = 1;
    Image1->clearPicture();
    if (Feldteilung->value() == 1)
        (Breite->text().isEmpty() ? Breite : Anzahlfelder)->setFocus();
    if (Flachdach->checkedMark()) {
        // Without a depth and a gutter height the wall height stays as it is.
        const auto depth = numberIn(Tiefe);
        const auto gutterHeight = numberIn(H1);
        if (depth && gutterHeight)
            H2->setText(kova::formatDouble(*gutterHeight + flatRoofOffset(*depth)));
    }
    if (Feldteilung->value() == 1) {
        applyCountRowOn(false);
        (Breite->text().isEmpty() ? Breite : Anzahlfelder)->setFocus();
    } else {
        applyCountRowOff();
    }
}

void Aufmass_Kova_1::Tiefegesamt_LostFocus()
{
    Bildstopp = 1;
    Image1->clearPicture();
    // Without the cantilever the box is hidden and its value does not count.
    if (Tiefegesamt->isHidden())
        return;
    const double depth = kova::val(Tiefe->text());
    const double totalDepth = kova::val(Tiefegesamt->text());
    if (depth >= totalDepth) {
        kova::dialogs().messageBox({meldung(31), meldung(46), kova::Buttons::Ok, kova::Icon::Warning, 0});
        Tiefegesamt->clear();
        Tiefegesamt->setFocus();
    }
}
