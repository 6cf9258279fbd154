#include "configurator/geometry_loads/snow_load.h"

#include <algorithm>
#include <cmath>

#include "common/numbers.h"
#include "configurator/geometry_loads/precision.h"
#include "configurator/geometry_loads/snow_zones.h"

namespace kova::geo {
namespace {

struct GroundLoad {
    std::optional<float> load; // s_k, kN/m²
    SnowLoadOutcome failure = SnowLoadOutcome::NoGroundLoad;
};

// German ground snow load. An open-ended class follows the altitude formula
// of the zone, never below the fixed value of the zone's lower class; the
// dealer classes of zone 1 take the zone-1 value, 1.25 times in zone 1a.
GroundLoad germanGroundLoad(const SnowLoadInput &in)
{
    GroundLoad g;
    if (!classBelongsToZone(in.Combo3, in.Combo5, true, false))
        return g;
    if (QStringView(in.Combo3) == noSnowZone) {
        g.load = 0.0f;
        return g;
    }
    const GermanSnowZone &zone = *germanSnowZone(in.Combo3);
    if (QStringView(in.Combo5) == zone.lowerClass) {
        g.load = zone.lowerLoad;
    } else if (const FixedAltitudeClass *fixed = fixedAltitudeClass(in.Combo5)) {
        g.load = single(fixed->zoneOneLoad * zone.factor);
    } else {
        const double A = in.GelaendehoeheNN;
        if (!(A >= zone.limit) || !std::isfinite(A)) {
            g.failure = SnowLoadOutcome::SiteAltitudeTooLow;
            return g;
        }
        const double q = ((A + 140) / 760) * ((A + 140) / 760);
        g.load = std::max(single((zone.a + zone.b * q) * zone.factor), zone.lowerLoad);
    }
    return g;
}

// Polish ground snow load; the upper classes follow the altitude formulas of
// zones 1, 3 and 5, never below the value of the lower class.
GroundLoad polishGroundLoad(const SnowLoadInput &in)
{
    GroundLoad g;
    if (!classBelongsToZone(in.Combo3, in.Combo5, false, true))
        return g;
    const PolishSnowZone &zone = *polishSnowZone(in.Combo3);
    if (QStringView(in.Combo5) == zone.lowerClass) {
        g.load = zone.lowerLoad;
        return g;
    }
    const double A = in.GelaendehoeheNN;
    if (!(A >= zone.limit) || !std::isfinite(A)) {
        g.failure = SnowLoadOutcome::SiteAltitudeTooLow;
        return g;
    }
    double v = 0;
    if (zone.name == u"Strefa 1")
        v = 0.007 * A - 1.4;
    else if (zone.name == u"Strefa 3")
        v = 0.006 * A - 0.6;
    else
        v = 0.93 * std::pow(2.718281828, 0.00134 * A);
    g.load = std::max(single(v), zone.lowerLoad);
    return g;
}

// Shape coefficient of the roof: 0.8 up to 30°, falling to 0 at 60°.
float shapeCoefficient(double pitch)
{
    if (pitch <= 30)
        return 0.8f;
    return single(std::max(0.0, 0.8 * (60 - pitch) / 30));
}

} // namespace

QString SnowLoad::SchneelastText() const
{
    return computed() ? kova::formatFixed(static_cast<double>(SchneelastMittel)) : QString();
}

SnowLoad computeSnowLoad(const SnowLoadInput &in)
{
    SnowLoad r;
    if (!in.deu && !in.pol)
        return r;
    auto failed = [](SnowLoadOutcome outcome) {
        SnowLoad f;
        f.outcome = outcome;
        return f;
    };

    GroundLoad ground;
    if (in.deu)
        ground = germanGroundLoad(in);
    if (in.pol) {
        const GroundLoad polish = polishGroundLoad(in);
        if (polish.load)
            ground = polish;
        else if (!ground.load && polish.failure != SnowLoadOutcome::NoGroundLoad)
            ground.failure = polish.failure;
    }
    if (!ground.load)
        return failed(ground.failure);
    if (!std::isfinite(*ground.load))
        return failed(SnowLoadOutcome::LoadOutOfRange);
    if (!in.Neigungswinkel || !std::isfinite(*in.Neigungswinkel))
        return failed(SnowLoadOutcome::NoPitch);

    const float sk = *ground.load;
    const float mu1 = shapeCoefficient(*in.Neigungswinkel);
    const float h = in.Hoehendifferenz;
    // Without snow on the ground or without a height difference there is no drift.
    const bool drift = in.drift != DriftOption::None && h != 0.0f && sk > 0.0f;
    if (drift) {
        if (!(h > 0.5f) || !std::isfinite(h))
            return failed(SnowLoadOutcome::HeightOutOfRange);
        if (!in.Tiefe || !std::isfinite(*in.Tiefe))
            return failed(SnowLoadOutcome::NoDepth);
    }

    r.outcome = SnowLoadOutcome::Computed;
    r.Schneelastboden = sk;
    r.Formbeiwert = mu1;

    if (in.deu) {
        const GermanSnowZone *zone = germanSnowZone(in.Combo3);
        const bool lowland = zone && zone->lowland;
        // The North German lowland takes the roof load 2.3 times.
        const float F = lowland ? 2.3f : 1.0f;
        float ls = 2.0f * h;
        if (ls > 15.0f)
            ls = 15.0f;
        if (ls < 5.0f)
            ls = 5.0f;
        r.Verwehungslaenge = ls;

        if (!drift) {
            const float s = mu1 * sk * F;
            r.SchneelastWand = r.SchneelastRinne = r.SchneelastMittel = s;
        } else {
            const double depth = *in.Tiefe;
            double mw = 0;
            if (in.drift == DriftOption::EavesSide) {
                if (zone && !lowland) {
                    mw = 2.0 * h / sk + mu1 / 2.0;
                    if (mw <= 0.8)
                        mw = 0.8;
                    if (mw >= 2.4)
                        mw = 2.4;
                } else if (lowland) {
                    mw = 4.0;
                }
                // A shallow roof without glass elements below holds less drift.
                if (depth <= 3000 && !in.Elementecheck) {
                    if (mw >= 2.0)
                        mw = 2.0;
                    if (mw <= 0.8)
                        mw = 0.8;
                }
            } else {
                const double width = in.drift == DriftOption::GableSideWithBalcony
                                         ? (depth - in.Balkontiefe) / 1000
                                         : depth / 1000;
                const double byWidth = (width + 12) / (2.0 * h);
                const double byHeight = 2.0 * h / sk;
                mw = byWidth <= byHeight ? byWidth : byHeight;
                if (mw <= 0.8)
                    mw = 0.8;
                if (mw >= 2.0)
                    mw = 2.0;
            }
            const float muw = single(mw);
            r.Verwehungsbeiwert = muw;

            // Edge loads, every product in single precision.
            const float b = single(depth / 1000);
            const float e = single(in.Balkontiefe / 1000.0);
            float wall = 0;
            float gutter = 0;
            switch (in.drift) {
            case DriftOption::GableSideWithBalcony:
                wall = (ls - e) * muw * sk * F / ls;
                gutter = b + e >= ls ? mu1 * sk * F
                                     : ((ls - b - e) * (muw - mu1) * sk / ls + mu1 * sk) * F;
                break;
            case DriftOption::GableSide:
                wall = muw * sk * F;
                gutter = b > ls ? mu1 * sk * F : ((ls - b) * (muw - mu1) * sk / ls + mu1 * sk) * F;
                break;
            case DriftOption::EavesSide:
                // Only the share without drift is taken 2.3 times.
                wall = (muw - mu1) * sk + mu1 * sk * F;
                gutter = b > ls ? mu1 * sk * F : (ls - b) * (muw - mu1) * sk / ls + mu1 * sk * F;
                break;
            case DriftOption::None:
                break;
            }
            r.SchneelastWand = wall;
            r.SchneelastRinne = gutter;
            r.SchneelastMittel = (wall + gutter) / 2.0f;
        }
    }

    if (in.pol) {
        const PolishSnowZone *zone = polishSnowZone(in.Combo3);
        const float plain = single(throughFixed(mu1 * sk));
        float muP = 0;
        float mean = plain;
        if (drift && in.drift == DriftOption::GableSide) {
            double m = 2.0 * h / sk;
            if (m < 0.8)
                m = 0.8;
            if (m > 2.0)
                m = 2.0;
            muP = single(m);
            mean = (mu1 + (muP - mu1) / 2.0f) * sk;
        } else if (drift && in.drift == DriftOption::EavesSide) {
            if (zone)
                muP = h <= zone->driftHeightLimit ? single(2.0 * h / sk - mu1 / 2.0) : 3.6f;
            // The drift never makes the roof load smaller than without it.
            mean = std::max(single(throughFixed((2 * muP + 3 * mu1) * sk / 4)), plain);
        }
        r.VerwehungsbeiwertPolen = muP;
        // The Polish rules give one load for the whole roof, at both edges too.
        r.SchneelastMittel = r.SchneelastWand = r.SchneelastRinne = mean;
    }
    for (const float load : {r.Verwehungsbeiwert, r.VerwehungsbeiwertPolen, r.Verwehungslaenge, r.SchneelastWand,
                             r.SchneelastRinne, r.SchneelastMittel}) {
        if (!std::isfinite(load))
            return failed(SnowLoadOutcome::LoadOutOfRange);
    }
    return r;
}

} // namespace kova::geo
