#include "configurator/rafter_statics/rafter_list.h"

#include <cmath>

#include "common/numbers.h"
#include "common/events.h"
#include "configurator/rafter_statics/rafter_ladders.h"

namespace kova::rafter {
namespace {

constexpr const char16_t *eltrunRafters[] = {u"760600", u"647928", u"647925", u"777867"};

// A box that must hold a number (and, where asked, one above 0).
double number(const QString &text)
{
    const double v = toNumber(text);
    if (!std::isfinite(v))
        throw RuntimeError(QStringLiteral("not a finite number"));
    return v;
}

double positive(const QString &text)
{
    const double v = number(text);
    if (!(v > 0))
        throw RuntimeError(QStringLiteral("not above 0"));
    return v;
}

void requireFinite(double v)
{
    if (!std::isfinite(v))
        throw RuntimeError(QStringLiteral("result out of range"));
}

// A load (or span) so large that the line load or the required moment of
// inertia passes every single value asks more than any rafter carries: the
// answer of every load too large for the ladder, with no rafter and nothing
// published. A run never ends without a word on the typed load.
bool carriedBySingleValues(const LineLoad &load)
{
    return std::isfinite(load.Traegerlast) && std::isfinite(load.Spannweitenterm) && std::isfinite(load.IerfMax);
}

void tooLargeForEveryRafter(RafterStaticsResult &out)
{
    out.load = LineLoad{};
    out.IerfMax = 0;
    out.published = false;
    out.rafters.clear();
    out.notices = {Notice::SteelSubstructureOnly};
}

// With equal panes off the field count follows from width and field width:
// the quotient rounded up, an exact multiple giving the quotient itself.
QStringList fieldCount(const RafterStaticsInput &in)
{
    const float breite = static_cast<float>(positive(in.breite));
    const float feldbreite = static_cast<float>(positive(in.feldbreite));
    const float quotient = breite / feldbreite;
    requireFinite(quotient);
    const QString first = formatDouble(static_cast<double>(quotient) - 0.000001);
    const QString count = formatDouble(std::floor(toNumber(first)) + 1);
    return {first, count};
}

Ladder ladderFor(const RafterStaticsInput &in, GutterBranch branch)
{
    if (branch == GutterBranch::Group749)
        return Ladder::Group749;
    if (in.series.Dorva)
        return Ladder::Dorva;
    if (in.series.Arvoplus || in.series.Arvo || in.series.Brenu)
        return Ladder::SeriesArvo;
    // No series, or a series whose gutters lie outside this branch.
    return Ladder::Standard;
}

void compute(const RafterStaticsInput &in, RafterStaticsResult &out)
{
    out.Glasstaerke = glassThickness(in.glazing).value_or(in.glasstaerke);
    const bool spanDivides = in.paneHeight == u"> 3000 mm";
    const bool eltrun = in.gutter == u"Eltrun";
    const float span = in.freieTraegerlaenge;
    if ((spanDivides || !eltrun) && !(span > 0 && std::isfinite(span)))
        throw RuntimeError(QStringLiteral("no free rafter length"));
    out.limit = deflectionLimit(in.glazing, in.paneHeight, span);
    if (!in.equalPanes)
        out.fieldCountTexts = fieldCount(in);
    if (eltrun) {
        out.eltrunGutter = true;
        for (const char16_t *article : eltrunRafters)
            out.rafters << QString::fromUtf16(article);
        return;
    }

    const GutterBranch branch = isGroup749Gutter(in.gutter, in.series.fenlo) ? GutterBranch::Group749
                                                                              : GutterBranch::Other;
    positive(in.breite); // a roof of no width is no roof to size
    const double schneelast = number(in.schneelast);
    LineLoadInput load;
    load.branch = branch;
    load.feldbreite = positive(in.feldbreite);
    load.schneelast = schneelast;
    load.glasstaerke = out.Glasstaerke;
    load.gewichtTraeger = in.gewichtTraeger;
    load.freieTraegerlaenge = span;
    load.biegeteiler = out.limit.Biegeteiler;
    load.steelSubstructure = in.steelSubstructure;
    out.load = lineLoad(load);
    if (!carriedBySingleValues(out.load)) {
        tooLargeForEveryRafter(out);
        return;
    }
    out.IerfMax = out.load.IerfMax;

    if (in.cantilever) {
        CantileverInput c;
        c.branch = branch;
        c.tiefe = in.tiefe;
        c.tiefegesamt = in.tiefegesamt;
        // The cantilever step divides by the depth and reads the total depth,
        // which must exceed it: one that does not counts as missing.
        const double depth = positive(in.tiefe);
        if (!(number(in.tiefegesamt) > depth))
            throw RuntimeError(QStringLiteral("total depth not above the depth"));
        if (branch == GutterBranch::Other) {
            c.breite = positive(in.breite);
            c.anzahlfelder = out.fieldCountTexts.isEmpty() ? number(in.anzahlfelder)
                                                           : toNumber(out.fieldCountTexts.last());
            if (!(c.anzahlfelder >= 1))
                throw RuntimeError(QStringLiteral("no field"));
        }
        c.schneelast = schneelast;
        c.glasstaerke = out.Glasstaerke;
        const CantileverResult k = cantilever(c);
        if (!std::isfinite(k.Ik)) {
            tooLargeForEveryRafter(out);
            return;
        }
        if (k.outcome == CantileverResult::Outcome::TooLong) {
            out.notices.push_back(Notice::CantileverTooLong);
            return;
        }
        if (k.outcome == CantileverResult::Outcome::Increased && k.Ik > out.IerfMax)
            out.IerfMax = k.Ik;
    }
    out.published = true;

    const Ladder ladder = ladderFor(in, branch);
    out.rafters = admissibleRafters(ladder, out.IerfMax, {in.extraProfiles, in.cantilever, in.gutter});
    if (out.IerfMax >= ladderLimit(ladder)) {
        out.notices.push_back(Notice::SteelSubstructureOnly);
        if (ladder == Ladder::Standard)
            out.notices.push_back(Notice::RequiredInertia);
    }
}

} // namespace

RafterStaticsResult runRafterStatics(const RafterStaticsInput &in)
{
    RafterStaticsResult out;
    try {
        compute(in, out);
        out.valid = true;
    } catch (const RuntimeError &) {
        out = RafterStaticsResult{};
    }
    return out;
}

} // namespace kova::rafter
