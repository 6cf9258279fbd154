// Connects the change, key and focus handlers of the dimension boxes and the
// load inputs that drive the recalculation.
#include "configurator/frame/aufmass_kova_1.h"

void Aufmass_Kova_1::connectRecalculationHandlers()
{
    // dimensions
    Breite->onChange = [this] { Breite_Change(); };
    Tiefe->onChange = [this] { Tiefe_Change(); };
    H2->onChange = [this] { H2_Change(); };
    H1->onChange = [this] { H1_Change(); };
    Tiefegesamt->onChange = [this] { Tiefegesamt_Change(); };
    Feldbreite->onChange = [this] { Feldbreite_Change(); };
    Anzahlfelder->onChange = [this] { Anzahlfelder_Change(); };
    Check6->onClick = [this] { Check6_Click(); };
    Faltanlage->onLostFocus = [this] { Faltanlage_LostFocus(); };
    Wandli->onClick = [this] { Wandli_Click(); };
    Wandre->onClick = [this] { Wandre_Click(); };

    // key rules and Enter navigation
    Bauherr->onKeyPress = [this](int &k) { Bauherr_KeyPress(k); };
    Strasse->onKeyPress = [this](int &k) { Strasse_KeyPress(k); };
    Ort->onKeyPress = [this](int &k) { Ort_KeyPress(k); };
    Breite->onKeyPress = [this](int &k) { Breite_KeyPress(k); };
    Tiefe->onKeyPress = [this](int &k) { Tiefe_KeyPress(k); };
    Tiefegesamt->onKeyPress = [this](int &k) { Tiefegesamt_KeyPress(k); };
    H2->onKeyPress = [this](int &k) { H2_KeyPress(k); };
    H1->onKeyPress = [this](int &k) { H1_KeyPress(k); };
    Anzahlfelder->onKeyPress = [this](int &k) { Anzahlfelder_KeyPress(k); };
    Faltanlage->onKeyPress = [this](int &k) { Faltanlage_KeyPress(k); };
    Feldbreite->onKeyPress = [this](int &k) { Feldbreite_KeyPress(k); };

    // pitch and loads
    Neigungswinkel->onChange = [this] { Neigungswinkel_Change(); };
    Combo3->onClick = [this] { Combo3_Click(); };
    Combo5->onClick = [this] { Combo5_Click(); };
    Combo8->onClick = [this] { Combo8_Click(); };
    Elementecheck->onClick = [this] { Elementecheck_Click(); };
    Option3->onClick = [this] { Option3_Click(); };
    Option4->onClick = [this] { Option4_Click(); };
    Option7->onClick = [this] { Option7_Click(); };
    Frame1->onClick = [this] { Frame1_Click(); };
    Label19->onClick = [this] { Label19_Click(); };
}
