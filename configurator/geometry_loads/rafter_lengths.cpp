#include "configurator/geometry_loads/rafter_lengths.h"

#include <cmath>
#include <functional>

#include "common/numbers.h"
#include "configurator/geometry_loads/gutter_families.h"
#include "configurator/geometry_loads/precision.h"
#include "configurator/geometry_loads/roof_pitch.h"

namespace kova::geo {
namespace {

// The cosine of an angle in degrees, with the two values of pi the length
// rules use.
double cosRows(double degrees) { return std::cos(degrees * 3.1415 / 180); }
double cosFine(double degrees) { return std::cos(degrees * 3.141592654 / 180); }

// One length rule: the rafter length, how the free length follows from it,
// and the total length with the cantilever where the row has one.
struct LengthRule {
    double rafter = 0;
    bool rafterSingle = false;
    double freeOff1 = 0;        // the free length is the rafter length less these two
    double freeOff2 = 0;
    std::optional<double> free; // or this value, computed directly
    std::function<double(double totalDepth)> total;
    bool totalWithoutCantilever = false; // written whether or not the cantilever is ticked
};

} // namespace

QString LengthText::text() const
{
    if (action != LengthAction::Write)
        return QString();
    return single ? kova::formatSingle(static_cast<float>(value)) : kova::formatDouble(value);
}

RafterLengths computeRafterLengths(const RoofGeometryInput &in)
{
    RafterLengths out;
    const RoofPitch pitch = computeRoofPitch(in);
    if (pitch.family == GutterFamily::None)
        return out;
    auto noRoof = [&] {
        out.traegerlaenge.action = LengthAction::Empty;
        if (in.Krag)
            out.Traegerlaengegesamt.action = LengthAction::Empty;
        out.freieTraegerlaenge.action = LengthAction::Empty;
        return out;
    };
    if (!pitch.valid)
        return noRoof();

    const double T = *in.Tiefe;
    // The pitch at full precision: the single value the pitch box shows
    // rounded, never the shown text.
    const double p = pitch.Neigungswinkel;
    const float A = pitch.geometry.Auflagerabstand;
    LengthRule rule;

    switch (pitch.lengthRow) {
    case PitchRow::R749537Steep:
        rule.rafter = (T - 22 + 80) / cosRows(p) - 24.19;
        rule.freeOff1 = 56;
        rule.freeOff2 = 20;
        rule.total = [&](double Tg) { return throughText15(Tg - 21.5161) / cosRows(p) - 24.1861; };
        break;
    case PitchRow::R749537Shallow:
        rule.rafter = (T - 10 + 80) / cosRows(p);
        rule.freeOff1 = 56;
        rule.freeOff2 = 27;
        rule.total = [&](double Tg) { return std::floor(Tg - 10) / cosRows(p); };
        break;
    case PitchRow::R749537DoubleSteep:
        rule.rafter = std::floor(double(A + 60.0f) - 24.2);
        rule.freeOff1 = 56;
        rule.freeOff2 = 20;
        rule.total = [&](double Tg) { return std::floor(throughText15(Tg - 10) / cosRows(p)); };
        break;
    case PitchRow::R749537DoubleEstimate:
        rule.rafter = std::floor(A + 60.0f + 27.0f);
        rule.rafterSingle = true;
        rule.freeOff1 = 56;
        rule.freeOff2 = 27;
        rule.total = [&](double Tg) { return std::floor(throughText15(Tg - 10) / cosRows(p)); };
        break;
    case PitchRow::R749537DoubleShallow:
        rule.rafter = (T + 70) / cosRows(p);
        rule.freeOff1 = 56;
        rule.freeOff2 = 27;
        rule.total = [&](double Tg) { return throughText15(Tg - 10) / cosRows(p); };
        break;
    case PitchRow::R749545Steep:
        rule.rafter = (T - 22 + 120) / cosRows(p) - 24.19;
        rule.freeOff1 = 56;
        rule.freeOff2 = 20;
        break;
    case PitchRow::R749545Estimate:
        rule.rafter = (T - 10 + 120) / cosRows(p);
        rule.freeOff1 = 51;
        rule.freeOff2 = 27;
        rule.total = [&](double Tg) { return std::floor(throughText15(Tg - 10) / cosRows(p)); };
        break;
    case PitchRow::R749100:
        rule.rafter = (T - 36.6949 - 29.4896 + 26.4943 + 19.289) / cosFine(p);
        // The span of the flat-roof gutter is the run between the supports
        // over the cosine of the pitch, not the rafter length less a seat.
        rule.free = (T - 36.6949 - 29.4896) / cosFine(p);
        break;
    case PitchRow::R749540Steep:
        rule.rafter = double(A) - 24.2 + 24 + 16;
        rule.freeOff1 = 56;
        rule.freeOff2 = 20;
        break;
    case PitchRow::R749540Estimate:
    case PitchRow::R749540Shallow:
        rule.rafter = (T - 10 + 65) / cosRows(p);
        rule.freeOff1 = 44;
        rule.freeOff2 = 27;
        break;
    case PitchRow::R777804Shallow:
    case PitchRow::R777804Steep:
        rule.rafter = double(single(T + 71.2)) / cosRows(p);
        rule.freeOff1 = 55.2;
        rule.freeOff2 = 27;
        break;
    case PitchRow::REltrun:
        // The Eltrun rafter spans its whole length.
        rule.rafter = (T + 70) / cosRows(p);
        break;
    case PitchRow::R777865:
    case PitchRow::R777839: {
        // The seat sets the rafter length. Without a seat the rafter counts as
        // seated on 763531: its length follows from the distance between the
        // seats of this gutter's own geometry with that seat, not from the
        // default geometry the pitch then borrows (the 777865 gutter sits
        // 60 mm apart from it).
        const bool seat540 = in.seat == BeamSeat::Seat763540;
        float seatDistance = A;
        if (in.seat == BeamSeat::None) {
            RoofGeometryInput seated531 = in;
            seated531.seat = BeamSeat::Seat763531;
            const RoofPitch as531 = computeRoofPitch(seated531);
            if (!as531.valid)
                return noRoof();
            seatDistance = as531.geometry.Auflagerabstand;
        }
        rule.rafter = seat540 ? std::floor(double(seatDistance) + 51.9)
                              : std::floor(double(seatDistance) - 12.8);
        rule.freeOff1 = seat540 ? 91 : 41;
        if (seatLengthGroup(in.Combo1) == SeatLengthGroup::SeatGroupTwo) {
            // The 777845 gutters carry the cantilever on the seat: the
            // projection over the cosine of the pitch is added.
            rule.freeOff1 = 91;
            const double seated = seat540 ? std::floor(double(seatDistance) + 51.9 - 93.92)
                                          : std::floor(double(seatDistance) - 12.8);
            rule.total = [=](double Tg) { return seated + throughText15(Tg - T) / cosRows(p); };
            rule.totalWithoutCantilever = true;
        }
        break;
    }
    case PitchRow::R777840:
        rule.rafter = std::floor(A + 74.0f - (is780817Rafter(in.Combo7) ? 19.0f : 24.0f));
        rule.rafterSingle = true;
        rule.freeOff1 = 69;
        rule.freeOff2 = 20;
        break;
    default:
        return noRoof();
    }

    if (!std::isfinite(rule.rafter))
        return noRoof();
    out.traegerlaenge = {LengthAction::Write, rule.rafter, rule.rafterSingle};

    // The free length follows from the rafter length as its box holds it.
    const double shown = rule.rafterSingle ? throughText7(single(rule.rafter))
                                           : throughText15(rule.rafter);
    const float free = single(rule.free ? *rule.free : shown - rule.freeOff1 - rule.freeOff2);
    if (!std::isfinite(free))
        return noRoof();
    out.freieTraegerlaenge = {LengthAction::Write, free};

    if (in.Krag || rule.totalWithoutCantilever) {
        std::optional<double> total;
        if (rule.total && in.Tiefegesamt)
            total = rule.total(*in.Tiefegesamt);
        if (total && std::isfinite(*total))
            out.Traegerlaengegesamt = {LengthAction::Write, *total, false};
        else if (in.Krag)
            out.Traegerlaengegesamt.action = LengthAction::Empty;
    }
    return out;
}

} // namespace kova::geo
