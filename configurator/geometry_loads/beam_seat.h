#pragma once
// The rafter seat on the gutter beam ("Trägeraufnahme"): option `Option1`
// ("763531") or `Option2` ("763540"). The handlers `Option1_Click` and
// `Option2_Click` use the picture name; the geometry input carries the seat.
#include <QString>

namespace kova::geo {

enum class BeamSeat {
    None,       // neither option selected
    Seat763531, // `Option1`
    Seat763540, // `Option2`
};

// Cross-section picture of the seat in the data folder ("P763531.wmf",
// "P763540.wmf"); empty for no seat.
QString beamSeatPicture(BeamSeat seat);

} // namespace kova::geo
