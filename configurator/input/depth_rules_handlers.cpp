// Leaving the gutter height `H1` (the wall height of a flat roof, the count
// row of equal-pane mode), and the total depth `Tiefegesamt` or the depth
// `Tiefe` (the total depth must exceed the depth, whichever of them changed).
#include "common/dialogs.h"
#include "common/numbers.h"
#include "configurator/frame/aufmass_kova_1.h"
#include "configurator/geometry_loads/number_input.h"
#include "configurator/input/field_division.h"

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
        const auto depth = kova::geo::localeNumber(Tiefe->text());
        const auto gutterHeight = kova::geo::localeNumber(H1->text());
        if (depth && gutterHeight)
            H2->setText(kova::formatDouble(kova::input::flatRoofWallHeight(*depth, *gutterHeight)));
    }
    if (Feldteilung->value() == 1) {
        applyCountRowOn(false);
        (Breite->text().isEmpty() ? Breite : Anzahlfelder)->setFocus();
    } else {
        applyCountRowOff();
    }
}

bool Aufmass_Kova_1::totalDepthSet() const
{
    // Without the cantilever the box is hidden and its value does not count.
    return !Tiefegesamt->isHidden() && !Tiefegesamt->text().isEmpty();
}

void Aufmass_Kova_1::refuseTotalDepthNotAboveDepth()
{
    const double depth = kova::val(Tiefe->text());
    const double totalDepth = kova::val(Tiefegesamt->text());
    if (depth >= totalDepth) {
        kova::dialogs().messageBox({meldung(31), meldung(46), kova::Buttons::Ok, kova::Icon::Warning, 0});
        Tiefegesamt->clear();
        Tiefegesamt->setFocus();
    }
}

void Aufmass_Kova_1::Tiefegesamt_LostFocus()
{
    Bildstopp = 1;
    Image1->clearPicture();
    // An empty total depth is refused as well: the cantilever needs one.
    if (!Tiefegesamt->isHidden())
        refuseTotalDepthNotAboveDepth();
}

// A depth raised to the total depth or above it refuses the total depth, as
// leaving the total depth does; an empty total depth is asked for there.
void Aufmass_Kova_1::Tiefe_LostFocus()
{
    stopHelpAnimation();
    if (totalDepthSet())
        refuseTotalDepthNotAboveDepth();
}
