// The beam-seat options "763531" (`Option1`) and "763540" (`Option2`):
// recalculation, the record mirrors `Check4` and `Check5`, and the picture.
#include <QDebug>

#include "configurator/frame/aufmass_kova_1.h"
#include "configurator/geometry_loads/beam_seat.h"

namespace {

void seatChosen(Aufmass_Kova_1 &w, kova::geo::BeamSeat seat)
{
    // Failures of the recalculation pass to the caller.
    if (w.recomputeGeometry())
        w.forcombo2();
    w.rafterStaticsInputChanged();
    w.Check4->setValue(w.Option1->value() ? 1 : 0);
    w.Check5->setValue(w.Option2->value() ? 1 : 0);
    kova::endSilentlyOnError("beam-seat picture", [&] { w.showPicture(kova::geo::beamSeatPicture(seat)); });
}

} // namespace

void Aufmass_Kova_1::Option1_Click() { seatChosen(*this, kova::geo::BeamSeat::Seat763531); }
void Aufmass_Kova_1::Option2_Click() { seatChosen(*this, kova::geo::BeamSeat::Seat763540); }
