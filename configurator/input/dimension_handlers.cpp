// The change handlers of the dimension boxes: every keystroke recomputes the
// pitch and the rafter lengths once depth and both heights are filled, the
// field width in equal-pane mode, and the rafter statics while the inputs are
// complete. Text that is no number (pasted, or from a stored record) ends a
// handler quietly at the conversion that fails.
#include <QDebug>
#include <cmath>

#include "common/numbers.h"
#include "configurator/frame/aufmass_kova_1.h"
#include "configurator/input/field_division.h"

namespace {

bool filled(const kova::TextBox *box) { return !box->text().isEmpty(); }

// Depth, both heights (and, where given, the total depth) filled: pitch and
// lengths follow.
void geometryChanged(Aufmass_Kova_1 &w)
{
    w.recomputeGeometry();
    w.rafterStaticsInputChanged();
}

} // namespace

void Aufmass_Kova_1::Breite_Change()
{
    recalculateOnceAfter([this] {
        kova::endSilentlyOnError("Breite_Change", [this] {
            recomputeGeometry();
            rafterStaticsInputChanged();
            if (Feldteilung->value() == 1 && filled(Anzahlfelder) && filled(Breite)) {
                // The whole part of width by count; a count of 0 gives no field width.
                const double count = kova::val(Anzahlfelder->text());
                if (count == 0)
                    return;
                const double width = std::floor(kova::val(Breite->text()) / count);
                if (std::isfinite(width))
                    Feldbreite->setText(kova::formatDouble(width));
            }
        });
    });
}

void Aufmass_Kova_1::Tiefe_Change()
{
    kova::endSilentlyOnError("Tiefe_Change", [this] { geometryChanged(*this); });
}

void Aufmass_Kova_1::H2_Change()
{
    kova::endSilentlyOnError("H2_Change", [this] { geometryChanged(*this); });
}

void Aufmass_Kova_1::H1_Change()
{
    kova::endSilentlyOnError("H1_Change", [this] { geometryChanged(*this); });
}

void Aufmass_Kova_1::Tiefegesamt_Change()
{
    kova::endSilentlyOnError("Tiefegesamt_Change", [this] {
        if (filled(Tiefegesamt))
            recomputeGeometry();
        // The statics and the rafter choice read the total depth while the
        // cantilever is ticked: deleted, it leaves no list of the last one.
        if (filled(Tiefegesamt) || Krag->value() == 1)
            rafterStaticsInputChanged();
    });
}

void Aufmass_Kova_1::Feldbreite_Change()
{
    kova::endSilentlyOnError("Feldbreite_Change", [this] {
        if (!Combo6->text().isEmpty())
            forcombo2();
        rafterStaticsInputChanged();
    });
}

void Aufmass_Kova_1::Anzahlfelder_Change()
{
    recalculateOnceAfter([this] {
        // With equal panes off the rafter statics write the count themselves.
        if (Feldteilung->value() != 1)
            return;
        kova::endSilentlyOnError("Anzahlfelder_Change", [this] {
            if (!filled(Anzahlfelder))
                return;
            const double count = kova::toNumber(Anzahlfelder->text());
            if (!(count > 0))
                return;
            const auto fields = kova::input::equalFields(kova::val(Breite->text()), count);
            if (!fields)
                return;
            Werte.lichteFeldbreite = fields->lichteFeldbreite;
            Feldbreite->setText(kova::formatSingle(fields->Feldbreite));
        });
        // The rafter choice divides the fields by the count, also when the field
        // width stays as it was.
        rafterStaticsInputChanged();
    });
}
