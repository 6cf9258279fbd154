// Wiring of the input help: the label shortcuts of the customer block and the
// focus handlers of the animated fields.
#include "configurator/frame/aufmass_kova_1.h"
#include "configurator/input/help_animation_player.h"

namespace {
struct FocusHandler {
    kova::Control *control;
    void (Aufmass_Kova_1::*handler)();
};
} // namespace

void Aufmass_Kova_1::connectInputHelpHandlers()
{
    using W = Aufmass_Kova_1;
    m_helpAnimations = new kova::input::HelpAnimationPlayer(*this);

    Label26->onDblClick = [this] { Label26_DblClick(); };
    Label18->onDblClick = [this] { Label18_DblClick(); };

    const FocusHandler gotFocus[] = {
        {Anzahlfelder, &W::Anzahlfelder_GotFocus},
        {Breite, &W::Breite_GotFocus},
        {Tiefe, &W::Tiefe_GotFocus},
        {H1, &W::H1_GotFocus},
        {H2, &W::H2_GotFocus},
        {Tiefegesamt, &W::Tiefegesamt_GotFocus},
        {Combo2, &W::Combo2_GotFocus},
        {Combo3, &W::Combo3_GotFocus},
        {Combo5, &W::Combo5_GotFocus},
        {Combo6, &W::Combo6_GotFocus},
        {Combo8, &W::Combo8_GotFocus},
    };
    // `H1`, `Tiefegesamt` and `Anzahlfelder` have focus-loss handlers with
    // rules of their own, which stop the animation themselves.
    const FocusHandler lostFocus[] = {
        {Breite, &W::Breite_LostFocus}, {Tiefe, &W::Tiefe_LostFocus},   {H2, &W::H2_LostFocus},
        {Combo2, &W::Combo2_LostFocus}, {Combo3, &W::Combo3_LostFocus}, {Combo5, &W::Combo5_LostFocus},
        {Combo6, &W::Combo6_LostFocus}, {Combo8, &W::Combo8_LostFocus},
    };
    for (const FocusHandler &h : gotFocus)
        h.control->onGotFocus = [this, handler = h.handler] { (this->*handler)(); };
    for (const FocusHandler &h : lostFocus)
        h.control->onLostFocus = [this, handler = h.handler] { (this->*handler)(); };
}

kova::input::HelpAnimationPlayer &Aufmass_Kova_1::helpAnimations() { return *m_helpAnimations; }
