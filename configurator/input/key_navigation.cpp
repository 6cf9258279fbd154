// The key rules of the input boxes: dimensions take digits and Backspace
// only, and Enter moves the focus along the input order (the cantilever adds
// the total depth after the depth, the flat roof skips the wall height).
#include "configurator/frame/aufmass_kova_1.h"

namespace {

constexpr int enterKey = 13;
constexpr int backspaceKey = 8;

bool isDigitOrBackspace(int keyAscii) { return keyAscii == backspaceKey || (keyAscii >= '0' && keyAscii <= '9'); }

// Enter types nothing; a dimension box drops every key but digits and Backspace.
// True when the key was Enter.
bool enterIn(int &keyAscii, bool digitsOnly)
{
    if (keyAscii == enterKey) {
        keyAscii = 0;
        return true;
    }
    if (digitsOnly && !isDigitOrBackspace(keyAscii))
        keyAscii = 0;
    return false;
}

// A control that is hidden or disabled cannot take the focus: it stays where it is.
void moveFocusTo(kova::Control *target)
{
    QWidget *w = target->widget();
    if (w->isEnabled() && w->isVisibleTo(w->window()))
        target->setFocus();
}

} // namespace

void Aufmass_Kova_1::Bauherr_KeyPress(int &KeyAscii)
{
    if (enterIn(KeyAscii, false))
        moveFocusTo(Strasse);
}

void Aufmass_Kova_1::Strasse_KeyPress(int &KeyAscii)
{
    if (enterIn(KeyAscii, false))
        moveFocusTo(Ort);
}

void Aufmass_Kova_1::Ort_KeyPress(int &KeyAscii)
{
    if (enterIn(KeyAscii, false))
        moveFocusTo(Breite);
}

void Aufmass_Kova_1::Breite_KeyPress(int &KeyAscii)
{
    if (enterIn(KeyAscii, true))
        moveFocusTo(Tiefe);
}

void Aufmass_Kova_1::Tiefe_KeyPress(int &KeyAscii)
{
    if (!enterIn(KeyAscii, true))
        return;
    if (Krag->value() == 1)
        moveFocusTo(Tiefegesamt);
    else if (Flachdach->checkedMark())
        moveFocusTo(H1);
    else
        moveFocusTo(H2);
}

void Aufmass_Kova_1::Tiefegesamt_KeyPress(int &KeyAscii)
{
    if (enterIn(KeyAscii, true))
        moveFocusTo(H2);
}

void Aufmass_Kova_1::H2_KeyPress(int &KeyAscii)
{
    // On a flat roof the wall height follows from the gutter height.
    if (enterIn(KeyAscii, true) && !Flachdach->checkedMark())
        moveFocusTo(H1);
}

void Aufmass_Kova_1::H1_KeyPress(int &KeyAscii)
{
    if (enterIn(KeyAscii, true))
        moveFocusTo(Anzahlfelder);
}

void Aufmass_Kova_1::Anzahlfelder_KeyPress(int &KeyAscii)
{
    if (enterIn(KeyAscii, true))
        moveFocusTo(Combo1);
}

void Aufmass_Kova_1::Faltanlage_KeyPress(int &KeyAscii)
{
    if (enterIn(KeyAscii, true))
        moveFocusTo(Combo2);
}

void Aufmass_Kova_1::Feldbreite_KeyPress(int &KeyAscii)
{
    // The field width is never typed: Enter moves nowhere.
    enterIn(KeyAscii, true);
}
