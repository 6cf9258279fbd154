#include "configurator/columns/column_check.h"

#include <cmath>
#include <limits>

#include "common/events.h"
#include "common/numbers.h"
#include "configurator/geometry_loads/precision.h"

namespace kova::columns {
namespace {

using kova::geo::single;
using Outcome = ColumnCheckResult::Outcome;

// The notice of the plain insulated column at the slenderness end, and the
// title of every slenderness box.
const QString slendernessNotice = QStringLiteral("lambda > 250!");
const QString slendernessTitle = QStringLiteral("Schlankheitsgrad");

// A value the check cannot go on with: an unusable input or a result out of range.
struct CannotCompute {};

float stored(double x)
{
    const float f = single(x);
    if (!std::isfinite(f))
        throw CannotCompute{};
    return f;
}

// A dimension of the roof that must be there: a depth, width or height that
// is empty, zero or negative leaves nothing to compute.
double dimension(const QString &text)
{
    const double v = kova::val(text);
    if (!(v > 0))
        throw CannotCompute{};
    return v;
}

double localeNumber(const QString &text)
{
    try {
        return kova::toNumber(text);
    } catch (const kova::RuntimeError &) {
        throw CannotCompute{};
    }
}

QString failureText(const FailureText &failure, const ColumnCheckInput &in)
{
    if (failure.meldung == 27)
        return in.meldung27;
    if (failure.meldung == 28)
        return in.meldung28;
    return failure.text.toString();
}

// The gauge of a check that computed no stress: the group's scale, empty.
ColumnGauge notComputed(const MaterialGroupRow &g) { return {g.gaugeMaximum, 0, GaugeColour::Green, false}; }

OuterSize outerSize(const ColumnType &type, const ColumnCheckInput &in)
{
    if (type.sizeRule == SizeRule::Fixed)
        return type.size;
    OuterSize size{75, in.previousStuetzentiefe};
    if (in.Option5)
        size.depth = 100;
    if (in.Option6)
        size.depth = 110;
    return size;
}

// Half the roof depth: the load depth is read back from its text as the
// window shows it (a decimal comma ends the number there), and the text is
// the side-support distance.
void halfDepth(const ColumnCheckInput &in, ColumnCheckResult &r)
{
    const double d = localeNumber(in.Tiefe) / 2;
    const QString text = kova::formatDouble(d);
    r.Lasttiefe = stored(kova::val(text));
    r.seitlichestuetzen = text;
}

void loadDepth(const ColumnMember &m, const ColumnCheckInput &in, ColumnCheckResult &r)
{
    r.Lasttiefe = stored(kova::val(in.Tiefe));
    if (m.loadDepth == LoadDepth::Plain)
        return;
    if (in.mitseitstutzen)
        halfDepth(in, r);
    if (m.loadDepth == LoadDepth::SideSupportsAndSteelSubstructure && in.Stahlunterkonstruktion)
        halfDepth(in, r);
}

// The axial load: the gutter line load over the width when the spacing
// reaches the width, else the roof load on the depth share of one spacing.
float axialLoad(const ColumnCheckInput &in, double s, double b, float lasttiefe)
{
    if (s >= b)
        return stored(double(in.LastRinne) * b / 1000);
    const double f = localeNumber(in.Feldbreite);
    if (f == 0)
        throw CannotCompute{};
    const double areaLoad = double(in.GewichtTraeger) / (f / 1000) + double(in.Glasstaerke) * 0.025
        + double(in.SchneelastMittel);
    return stored(areaLoad * lasttiefe * 0.625 * s / 1000000);
}

float windForce(const ColumnMember &m, const ColumnCheckInput &in, double s, float h1, float h2, float lasttiefe)
{
    const double w = in.Winddruck;
    const double front = s / 1000 * h1 / 1000 * w * 0.8 * 0.5;
    const double side = (double(h2) + h1) / 2000 * lasttiefe / 1000 * w * 0.8 * 0.5;
    switch (m.windForce) {
    case WindForce::FrontOnly:
        return stored(front);
    case WindForce::LargerOfFrontAndSide:
        return stored(front >= side ? front : side);
    case WindForce::HouseConnection:
        if (in.Hausanschluss)
            return stored(front >= side ? front : side);
        // Without the connection to the house the column takes twice the wind.
        return stored(front / 0.5 >= side / 0.5 ? front / 0.5 : side / 0.5);
    }
    return 0;
}

qint16 slenderness(float h1, float i)
{
    const double lambda = std::floor(double(h1) * 0.15 / i);
    if (!(lambda < std::numeric_limits<qint16>::max()))
        return std::numeric_limits<qint16>::max();
    if (!(lambda > std::numeric_limits<qint16>::min()))
        return std::numeric_limits<qint16>::min();
    return qint16(lambda);
}

void computeStresses(const ColumnMember &m, ColumnCheckResult &r)
{
    const double M = r.Stuetzenmoment;
    const double N = r.Stuetzenlast;
    r.Stuetzenspannung1 = stored(M * 100 / m.sectionModulus + N / m.area);
    r.Stuetzenspannung2 = stored(double(r.Omega) * N / m.area + M * 90 / m.sectionModulus);
}

// The box of λ beyond the ω table, and the outer size a member that goes on
// resets to after it.
void slendernessBox(const ColumnMember &m, const ColumnCheckInput &in, ColumnCheckResult &r)
{
    switch (m.slendernessEnd) {
    case SlendernessEnd::Stop:
        if (m.slendernessText)
            r.boxes.append({failureText(*m.slendernessText, in), slendernessTitle, true, kova::Icon::Critical});
        break;
    case SlendernessEnd::WarnAndGoOn:
        if (m.slendernessText)
            r.boxes.append({failureText(*m.slendernessText, in), slendernessTitle, true, kova::Icon::Critical});
        if (m.sizeAfterSlendernessBox) {
            r.Stuetzenbreite = m.sizeAfterSlendernessBox->width;
            r.Stuetzentiefe = m.sizeAfterSlendernessBox->depth;
        }
        break;
    case SlendernessEnd::NoticeAndGoOn:
        r.boxes.append({slendernessNotice, QString(), false, kova::Icon::None});
        break;
    }
}

// Without a chosen rafter the column carries no load of a roof on screen, but
// its slenderness needs the height and the member alone: λ is judged, and a
// column too slender shows its verdict; nothing else is computed.
void slendernessOnly(const ColumnMember &m, const MaterialGroupRow &g, const ColumnCheckInput &in, float h1,
                     ColumnCheckResult &r)
{
    r.Traegheitsradius = m.radiusOfGyration;
    r.Lambda = slenderness(h1, m.radiusOfGyration);
    r.gauge = notComputed(g);
    r.outcome = Outcome::SlendernessOnly;
    if (r.Lambda <= g.tableEnd)
        return;
    slendernessBox(m, in, r);
    if (m.slendernessEnd != SlendernessEnd::WarnAndGoOn)
        r.gauge = slenderColumnGauge();
}

void runSteps(const ColumnType &type, const ColumnMember &m, const MaterialGroupRow &g, const ColumnCheckInput &in,
              ColumnCheckResult &r)
{
    const float h1 = stored(dimension(in.H1));
    if (!in.rafterChosen) {
        // The verdict on the slenderness and its box come with the check on Enter.
        if (in.spacingPending)
            throw CannotCompute{};
        slendernessOnly(m, g, in, h1, r);
        return;
    }
    const float h2 = stored(dimension(in.H2));
    const double b = dimension(in.Breite);
    dimension(in.Tiefe);
    loadDepth(m, in, r);
    if (in.spacingPending) {
        r.gauge = notComputed(g);
        r.outcome = Outcome::SpacingPending;
        return;
    }

    const double s = kova::val(in.Stuetzweite);
    r.Stuetzenlast = axialLoad(in, s, b, r.Lasttiefe);
    r.Windkraft = windForce(m, in, s, h1, h2, r.Lasttiefe);
    r.Stuetzenmoment = stored(double(r.Windkraft) * h1 / 1000 * h1 / 1000 / 8);

    r.Traegheitsradius = m.radiusOfGyration;
    r.Lambda = slenderness(h1, m.radiusOfGyration);
    r.Omega = omega(g.omegaTable, r.Lambda);
    computeStresses(m, r);
    r.outcome = Outcome::Checked;

    if (r.Lambda > g.tableEnd) {
        slendernessBox(m, in, r);
        if (m.slendernessEnd == SlendernessEnd::Stop) {
            // The column fails for slenderness alone; its stresses stay with it.
            r.gauge = columnGauge(type, r.Stuetzenspannung1, r.Stuetzenspannung2, r.Lambda);
            return;
        }
    }

    r.gauge = columnGauge(type, r.Stuetzenspannung1, r.Stuetzenspannung2, r.Lambda);
    const bool overLimit = r.Stuetzenspannung1 >= g.limit || r.Stuetzenspannung2 >= g.limit;
    if (overLimit && m.stressText) {
        r.boxes.append({failureText(*m.stressText, in), QString(), true, kova::Icon::Critical});
        if (m.sizeAfterStressBox) {
            r.Stuetzenbreite = m.sizeAfterStressBox->width;
            r.Stuetzentiefe = m.sizeAfterStressBox->depth;
        }
    }
}

} // namespace

ColumnCheckResult checkColumn(const ColumnCheckInput &in)
{
    ColumnCheckResult r;
    const ColumnType *type = columnType(in.column);
    if (!type || !type->group)
        return r;
    const ColumnMember &m = columnMember(type->member);
    const MaterialGroupRow &g = materialGroup(*type->group);
    const OuterSize size = outerSize(*type, in);
    r.Stuetzenbreite = size.width;
    r.Stuetzentiefe = size.depth;
    // Caption and limit mark name the column chosen, checked or not.
    r.caption = m.caption.toString();
    r.limitMarkTwips = g.limitMarkTwips;
    if (m.eltrunGuard && in.gutter == QLatin1String("Eltrun")) {
        r.outcome = Outcome::EltrunGuard;
        r.gauge = notComputed(g);
        return r;
    }

    try {
        runSteps(*type, m, g, in, r);
    } catch (const CannotCompute &) {
    } catch (const kova::RuntimeError &) {
        // A number too large for the lenient parser.
    }
    if (r.outcome == Outcome::Nothing) {
        // No check: every reader sees 0 and no box shows.
        ColumnCheckResult none;
        none.outcome = Outcome::CannotCompute;
        none.caption = r.caption;
        none.limitMarkTwips = r.limitMarkTwips;
        none.Stuetzenbreite = size.width;
        none.Stuetzentiefe = size.depth;
        none.gauge = notComputed(g);
        return none;
    }
    return r;
}

} // namespace kova::columns
