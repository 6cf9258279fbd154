#include "configurator/geometry_loads/beam_seat.h"

namespace kova::geo {

QString beamSeatPicture(BeamSeat seat)
{
    switch (seat) {
    case BeamSeat::Seat763531:
        return QStringLiteral("P763531.wmf");
    case BeamSeat::Seat763540:
        return QStringLiteral("P763540.wmf");
    case BeamSeat::None:
        break;
    }
    return {};
}

} // namespace kova::geo
