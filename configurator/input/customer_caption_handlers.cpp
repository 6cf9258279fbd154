// Hidden shortcuts of the customer block: a double click on `Label26` swaps
// the dealer captions for the end-customer captions (and lifts the length
// limit of the first two boxes); a double click on `Label18` empties the
// side-support distance.
#include "configurator/frame/aufmass_kova_1.h"

namespace {
// Typed length of the customer name and the commission with the dealer captions.
constexpr int dealerTypingLimit = 19;
} // namespace

void Aufmass_Kova_1::Label26_DblClick()
{
    // The captions shown are the only record of the set.
    const bool dealerShown = !Label37->isHidden();
    for (kova::Label *dealer : {Label37, Label38, Label39})
        dealer->setVisible(!dealerShown);
    for (kova::Label *endCustomer : {Label14, Label15, Label16})
        endCustomer->setVisible(dealerShown);
    // The texts stay as they are; only further typing meets the limit.
    const int limit = dealerShown ? 0 : dealerTypingLimit;
    Bauherr->setTypingLimit(limit);
    Strasse->setTypingLimit(limit);
}

void Aufmass_Kova_1::Label18_DblClick()
{
    if (!seitlichestuetzen->text().isEmpty())
        seitlichestuetzen->clear();
}
