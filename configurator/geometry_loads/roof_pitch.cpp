#include "configurator/geometry_loads/roof_pitch.h"

#include <cmath>

#include "common/numbers.h"
#include "configurator/geometry_loads/precision.h"

namespace kova::geo {
namespace {

// The two values of pi the geometry rows use for degrees.
constexpr double piRows = 3.14159;
constexpr double piFine = 3.141592654;

struct Row {
    PitchRow id = PitchRow::None;
    PitchGeometry g;
    float pitch = 0;
    bool seatsReal = false; // kind A: the distance along the rafter is a real, positive length
    bool valid = false;     // a real roof: positive rise and run, pitch within 0° to 90°
};

bool finite(float x) { return std::isfinite(x); }

bool pitchInRange(float p) { return finite(p) && p >= 0.0f && p <= 90.0f; }

// Kind A: the rafter lies on two support points, seated with the offset c.
// Each member is stored in single precision right after it is computed; q is
// taken off under the second root (and qBack added back where a row says so).
Row rowA(PitchRow id, double horizontal, double vertical, double q, double c,
         double piAngle = piRows, double piOffset = piRows, double qBack = 0)
{
    Row r;
    r.id = id;
    const float h = single(horizontal);
    const float v = single(vertical);
    r.g.Horizontalabstand = h;
    r.g.Hoehenabstand = v;
    if (!finite(h) || !finite(v))
        return r;
    const float s = single(std::sqrt(double(h) * h + double(v) * v));
    r.g.Stuetzpunktabstand = s;
    const double rootArgument = double(s) * s - q + qBack;
    if (!finite(s) || !(rootArgument > 0))
        return r;
    const float a = single(std::sqrt(rootArgument));
    r.g.Auflagerabstand = a;
    r.g.Grundwinkel = single(std::atan(double(h) / v) * 180 / piAngle);
    r.g.Versatzwinkel = single(std::atan(c / double(a)) * 180 / piOffset);
    r.seatsReal = finite(a) && a > 0.0f && finite(r.g.Versatzwinkel);
    r.pitch = 90.0f - (r.g.Grundwinkel + r.g.Versatzwinkel);
    r.valid = r.seatsReal && h > 0.0f && v > 0.0f && pitchInRange(r.pitch);
    return r;
}

// Kind B: the pitch straight from rise and run. The seat members stay those
// of the kind-A row computed before.
Row rowB(PitchRow id, double rise, double run, const Row &lastKindA, double piAngle = piRows)
{
    Row r;
    r.id = id;
    r.g = lastKindA.g;
    const float h = single(rise);
    const float v = single(run);
    r.g.Horizontalabstand = h;
    r.g.Hoehenabstand = v;
    if (!finite(h) || !finite(v))
        return r;
    r.g.Grundwinkel = single(std::atan(double(h) / v) * 180 / piAngle);
    r.pitch = r.g.Grundwinkel;
    r.valid = h > 0.0f && v > 0.0f && pitchInRange(r.pitch);
    return r;
}

// Kind A by seat: 763531 seats with q 324 and c 18, 763540 with q 784 and
// c 28. With neither seat the distance along the rafter and the offset angle
// are those of the default row.
Row seatRow(PitchRow id, double horizontal, double vertical, BeamSeat seat, const Row &defaultRow)
{
    switch (seat) {
    case BeamSeat::Seat763531:
        return rowA(id, horizontal, vertical, 324, 18);
    case BeamSeat::Seat763540:
        return rowA(id, horizontal, vertical, 784, 28);
    case BeamSeat::None:
        break;
    }
    Row r;
    r.id = id;
    const float h = single(horizontal);
    const float v = single(vertical);
    r.g.Horizontalabstand = h;
    r.g.Hoehenabstand = v;
    if (!finite(h) || !finite(v) || !defaultRow.seatsReal)
        return r;
    r.g.Stuetzpunktabstand = single(std::sqrt(double(h) * h + double(v) * v));
    r.g.Auflagerabstand = defaultRow.g.Auflagerabstand;
    r.g.Grundwinkel = single(std::atan(double(h) / v) * 180 / piRows);
    r.g.Versatzwinkel = defaultRow.g.Versatzwinkel;
    r.seatsReal = true;
    r.pitch = 90.0f - (r.g.Grundwinkel + r.g.Versatzwinkel);
    r.valid = finite(r.g.Stuetzpunktabstand) && h > 0.0f && v > 0.0f && pitchInRange(r.pitch);
    return r;
}

QString wallRail(bool fenlo, const char *article)
{
    return fenlo ? QStringLiteral("777805") : QString::fromLatin1(article);
}

} // namespace

QString RoofPitch::NeigungswinkelText() const
{
    return valid ? kova::formatFixed(static_cast<double>(Neigungswinkel)) : QString();
}

RoofPitch computeRoofPitch(const RoofGeometryInput &in)
{
    RoofPitch result;
    result.family = gutterFamily(in.Combo1);
    if (!in.Tiefe || !in.H1 || !in.H2)
        return result;
    const double T = *in.Tiefe;
    const double H1 = *in.H1;
    const double H2 = *in.H2;

    // Every gutter starts from the default geometry; the families replace it.
    const Row defaultRow = rowA(PitchRow::Default, T - 9.5, H2 - H1 - 109.5, 324, 18);
    const bool cantileverRafter = in.Krag && isCantileverRafter(in.Combo7);

    Row chosen;
    PitchRow lengthRow = PitchRow::None;
    std::optional<QString> rail;
    LengthCaptions captions; // the captions every run sets first

    switch (result.family) {
    case GutterFamily::None:
        chosen = defaultRow;
        break;

    case GutterFamily::G749537:
        if (cantileverRafter) {
            chosen = rowA(PitchRow::R749537CantileverRafter, T - 37.31 + 12.75,
                         H2 - H1 + 17.7 - 61.3, 20411.294, 142.8681);
            const bool steep = chosen.pitch > 20.0f;
            lengthRow = steep ? PitchRow::R749537Steep : PitchRow::R749537Shallow;
            rail = QString::fromLatin1(steep ? "749037" : "749805");
        } else {
            const Row estimate = rowA(PitchRow::R749537Estimate, T - 37.31 + 12.75,
                                      H2 - H1 + 17 - 61.3, 3625.88, 60.215);
            if (!estimate.valid)
                return result;
            if (estimate.pitch > 20.0f) {
                chosen = rowA(PitchRow::R749537Steep, T - 22 + 12.75, H2 - H1 + 7 - 61.3,
                             3624.04, 60.215);
                rail = QStringLiteral("749037");
            } else {
                chosen = rowB(PitchRow::R749537Shallow, H2 - H1 - 119 + 18.8, T + 28.45 - 30.3,
                             estimate);
                rail = QStringLiteral("749805");
            }
            lengthRow = chosen.id;
        }
        break;

    case GutterFamily::G749537Double:
        if (cantileverRafter) {
            chosen = rowA(PitchRow::R749537DoubleCantileverRafter, T - 37.31 + 12.75,
                         H2 - H1 + 17.7 - 61.3 - 98, 20411.294, 142.8681);
            if (chosen.pitch > 20.0f)
                lengthRow = PitchRow::R749537DoubleSteep;
            else if (chosen.pitch > 10.0f)
                lengthRow = PitchRow::R749537DoubleEstimate;
            else
                lengthRow = PitchRow::R749537DoubleShallow;
            rail = QString::fromLatin1(chosen.pitch > 20.0f ? "749037" : "749805");
        } else {
            const Row estimate = rowA(PitchRow::R749537DoubleEstimate, T - 37.31 + 12.75,
                                      H2 - H1 + 17 - 61.3 - 98, 3625.88, 60.215);
            if (!estimate.valid)
                return result;
            if (estimate.pitch > 20.0f) {
                chosen = rowA(PitchRow::R749537DoubleSteep, T - 22 + 12.75,
                             H2 - H1 + 7 - 61.3 - 98, 3625.88, 60.215);
                rail = QStringLiteral("749037");
            } else {
                if (estimate.pitch > 10.0f)
                    chosen = estimate;
                else
                    chosen = rowB(PitchRow::R749537DoubleShallow, H2 - H1 - 101.1 - 98, T + 4.4,
                                 estimate);
                rail = QStringLiteral("749805");
                captions.Label17 = false;
            }
            lengthRow = chosen.id;
        }
        break;

    case GutterFamily::G749545:
        if (cantileverRafter) {
            chosen = rowA(PitchRow::R749545CantileverRafter, T - 37.31 + 45.92,
                         H2 - H1 + 17.7 - 96.1, 32905.96, 181.4);
            const bool steep = chosen.pitch > 20.0f;
            lengthRow = steep ? PitchRow::R749545Steep : PitchRow::R749545Estimate;
            rail = wallRail(in.fenlo, steep ? "749037" : "749805");
        } else {
            double vertical = H2 - H1 + 17 - 96.1;
            if (in.fenlo)
                vertical -= 10;
            const Row estimate = rowA(PitchRow::R749545Estimate, T - 37.31 + 45.92, vertical,
                                      9521.8, 97.58);
            if (!estimate.valid)
                return result;
            if (estimate.pitch > 20.0f) {
                chosen = rowA(PitchRow::R749545Steep, T - 22 + 63, H2 - H1 + 7 - 96.1, 9604, 98);
                rail = wallRail(in.fenlo, "749037");
            } else {
                chosen = estimate;
                rail = wallRail(in.fenlo, "749805");
                captions.Label17 = false;
                if (in.fenlo) {
                    captions.Label36 = true;
                    captions.traegerlaengeaussen = true;
                }
            }
            lengthRow = chosen.id;
        }
        break;

    case GutterFamily::G749100:
        // Both support levels are read from H1, so the rise is the fixed
        // 157.5172 mm of the flat-roof gutter and the wall height does not count.
        chosen = rowB(PitchRow::R749100, (H1 + 231.347 + 10.8248) - (H1 + 73.8298 + 10.8248),
                     T - 36.6949 - 29.4896, defaultRow, piFine);
        lengthRow = chosen.id;
        rail = QStringLiteral("749103");
        captions.Label17 = true;
        break;

    case GutterFamily::G749540: {
        const Row estimate = rowB(PitchRow::R749540Estimate, H2 - H1 - 82.9999, T - 13.9999,
                                  defaultRow);
        if (!estimate.valid)
            return result;
        if (estimate.pitch > 20.0f) {
            chosen = rowA(PitchRow::R749540Steep, T - 22 + 20.5, H2 - H1 - 82 + 6.9999, 301, 17.35);
            rail = QStringLiteral("749037");
        } else {
            if (estimate.pitch > 10.0f)
                chosen = estimate;
            else
                chosen = rowB(PitchRow::R749540Shallow, H2 - H1 - 80.9999, T - 7.9999, defaultRow);
            rail = QStringLiteral("749805");
            captions.Label17 = false;
        }
        lengthRow = chosen.id;
        break;
    }

    case GutterFamily::G777865:
        chosen = seatRow(PitchRow::R777865, T - 9.5, H2 - H1 - 109.5 + 60, in.seat, defaultRow);
        lengthRow = chosen.id;
        break;

    case GutterFamily::G777839:
        chosen = seatRow(PitchRow::R777839, T - 9.5, H2 - H1 - 109.5, in.seat, defaultRow);
        lengthRow = chosen.id;
        break;

    case GutterFamily::G777840:
        chosen = rowA(PitchRow::R777840, T + 2.7, H2 - H1 - 138.1, 529, 23);
        lengthRow = chosen.id;
        break;

    case GutterFamily::G777804: {
        const Row estimate = rowA(PitchRow::R777804Estimate, T - 45 + 31.2,
                                  H2 - H1 + 7.56 - 105.04, 121, 11);
        if (!estimate.valid)
            return result;
        if (estimate.pitch > 18.0f)
            chosen = rowA(PitchRow::R777804Steep, T - 43 + 31.2, H2 - H1 + 7.5621 - 105.0359,
                         121.6675181, 31.2 - 29.25, piFine, piFine, 81.973);
        else
            chosen = rowB(PitchRow::R777804Shallow, H2 - H1 + 17.68 - 117.17, T + 25.73 - 37.19,
                         estimate);
        lengthRow = chosen.id;
        rail = QStringLiteral("777805");
        captions.Label35 = true;
        captions.Label36 = true;
        captions.Label11 = false;
        captions.traegerlaengeaussen = true;
        break;
    }

    case GutterFamily::Eltrun:
        chosen = rowB(PitchRow::REltrun, H2 - H1 - 101.9999, T - 11.9999, defaultRow);
        lengthRow = chosen.id;
        rail = QStringLiteral("777805");
        captions.Label35 = true;
        captions.Label36 = true;
        captions.Label11 = false;
        break;
    }

    if (!chosen.valid)
        return result;
    result.valid = true;
    result.Neigungswinkel = chosen.pitch;
    result.row = chosen.id;
    result.lengthRow = lengthRow;
    result.geometry = chosen.g;
    result.Wandschiene = rail;
    result.captions = captions;
    return result;
}

} // namespace kova::geo
