// The help animations of the input fields: while a field has the focus, the
// picture area plays its pictures; leaving the field stops a loop and clears
// the area.
#include "configurator/frame/aufmass_kova_1.h"
#include "configurator/input/help_animation_player.h"
#include "configurator/input/help_animation_table.h"

void Aufmass_Kova_1::playHelpAnimation(QStringView field)
{
    if (const kova::input::HelpAnimation *animation = kova::input::helpAnimationOf(field))
        m_helpAnimations->play(*animation);
}

void Aufmass_Kova_1::stopHelpAnimation()
{
    Bildstopp = 1;
    Image1->clearPicture();
}

void Aufmass_Kova_1::Anzahlfelder_GotFocus() { playHelpAnimation(u"Anzahlfelder"); }
void Aufmass_Kova_1::Breite_GotFocus() { playHelpAnimation(u"Breite"); }
void Aufmass_Kova_1::Tiefe_GotFocus() { playHelpAnimation(u"Tiefe"); }
void Aufmass_Kova_1::H1_GotFocus() { playHelpAnimation(u"H1"); }
void Aufmass_Kova_1::H2_GotFocus() { playHelpAnimation(u"H2"); }
void Aufmass_Kova_1::Tiefegesamt_GotFocus() { playHelpAnimation(u"Tiefegesamt"); }
void Aufmass_Kova_1::Combo2_GotFocus() { playHelpAnimation(u"Combo2"); }
void Aufmass_Kova_1::Combo3_GotFocus() { playHelpAnimation(u"Combo3"); }
void Aufmass_Kova_1::Combo5_GotFocus() { playHelpAnimation(u"Combo5"); }
void Aufmass_Kova_1::Combo6_GotFocus() { playHelpAnimation(u"Combo6"); }
void Aufmass_Kova_1::Combo8_GotFocus() { playHelpAnimation(u"Combo8"); }

void Aufmass_Kova_1::Breite_LostFocus() { stopHelpAnimation(); }
void Aufmass_Kova_1::H2_LostFocus() { stopHelpAnimation(); }
void Aufmass_Kova_1::Combo2_LostFocus() { stopHelpAnimation(); }
void Aufmass_Kova_1::Combo3_LostFocus() { stopHelpAnimation(); }
void Aufmass_Kova_1::Combo5_LostFocus() { stopHelpAnimation(); }
void Aufmass_Kova_1::Combo6_LostFocus() { stopHelpAnimation(); }
void Aufmass_Kova_1::Combo8_LostFocus() { stopHelpAnimation(); }
