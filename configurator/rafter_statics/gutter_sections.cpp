#include "configurator/rafter_statics/gutter_sections.h"

#include <QStringView>
#include <algorithm>
#include <iterator>

#include "configurator/geometry_loads/precision.h"

namespace kova::rafter {
namespace {

struct GutterSection {
    QStringView article;
    bool hasWeight;
    double weight; // kN/m
    float I[4];    // cm4 by pitch band; all four alike for the unbanded rows
    bool hasW;
    float W; // cm3
};

constexpr GutterSection flat(QStringView article, double weight, float I, float W)
{
    return {article, true, weight, {I, I, I, I}, true, W};
}

constexpr GutterSection banded(QStringView article, double weight, float I1, float I2, float I3, float I4,
                               float W)
{
    return {article, true, weight, {I1, I2, I3, I4}, true, W};
}

constexpr GutterSection rows[] = {
    flat(u"749537", 0.02075, 134.1f, 21.7f),
    flat(u"749537 m.V. 3mm", 0.08825, 471.2f, 72.7f),
    flat(u"749537 m.V. 5mm", 0.12875, 659.9f, 100.6f),
    flat(u"749537 m.V. 6mm", 0.15375, 738.2f, 112.5f),
    flat(u"749537 m.V. 8mm", 0.18475, 885.7f, 133.8f),
    flat(u"749537 m.V. 10mm", 0.21775, 1001.54f, 151.8f),
    flat(u"749540", 0.03214, 144.4f, 23.3f),
    flat(u"749540 m.V. 3mm", 0.07904, 276.2f, 45.8f),
    flat(u"749541", 0.03784, 162.4f, 26.8f),
    flat(u"749541 m.V. 3mm", 0.08474, 303.5f, 51.1f),
    flat(u"749545", 0.0425, 804.5f, 78.1f),
    flat(u"749545 m.V. 3mm", 0.1505, 1940.4f, 186.5f),
    flat(u"749545 m.V. 5mm", 0.2175, 2672.6f, 256.9f),
    flat(u"749545 m.V. 8mm", 0.3065, 3661.5f, 352.0f),
    flat(u"749545 m.V. 10mm", 0.3675, 4252.1f, 408.8f),
    flat(u"749545 m.V. IPE", 0.2005, 3071.1f, 295.2f),
    flat(u"749100", 0, 1000, 100),
    flat(u"749100 m.V. 3mm", 0.108, 1000, 100),
    flat(u"749100 m.V. 5mm", 0.175, 1000, 100),
    flat(u"749100 m.V. 8mm", 0.264, 1000, 100),
    flat(u"749100 m.V. 10mm", 0.325, 1000, 100),
    flat(u"749100 m.V. IPE", 0.158, 1000, 100),
    flat(u"749100 m.V. 2*3mm", 0.216, 1000, 100),
    flat(u"749100 m.V. 2*5mm", 0.35, 1000, 100),
    flat(u"749100 m.V. 2*IPE", 0.316, 1000, 100),
    flat(u"749100 m.V. 2*8mm", 0.528, 1000, 100),
    flat(u"749100 m.V. 2*10mm", 0.65, 1000, 100),
    flat(u"777804", 0.04674, 258.6f, 36.4f),
    flat(u"777804 m.V. 3mm", 0.10122, 460.0f, 67.8f),
    flat(u"777804 m.V. 20mm", 0.20374, 748.9f, 108.3f),
    banded(u"777865", 0.03532, 178.93f, 171.2f, 159.7f, 138.4f, 17.2f),
    banded(u"777865 m.V. 3mm", 0.06, 262.9f, 262.9f, 262.9f, 262.9f, 22.2f),
    banded(u"777865 m.V.", 0.1257, 369, 369, 369, 369, 31.7f),
    banded(u"777839", 0.04508, 438.9f, 425.3f, 406.3f, 371.7f, 41.4f),
    banded(u"777839 m.V. 3mm", 0.10198, 887.4f, 853.8f, 811, 739.4f, 79.9f),
    banded(u"777839 m.V. 4mm", 0.12478, 992.4f, 954.5f, 906.6f, 828.2f, 88.6f),
    banded(u"777839 m.V. 100 x 30", 0.28058, 1565.6f, 1505.8f, 1434.2f, 1322.1f, 133.5f),
    banded(u"777840", 0.06097, 639.3f, 620.6f, 602.9f, 578.5f, 73.3f),
    banded(u"777840 m.V. 3mm", 0.12257, 1154, 1124.1f, 1096.1f, 1055, 116.3f),
    banded(u"777840 m.V. 4mm", 0.15377, 1290.9f, 1259.1f, 1229.1f, 1185.4f, 129.3f),
    banded(u"777840 m.V. 5mm", 0.17397, 1413.9f, 1379.8f, 1348.3f, 1300.5f, 140.9f),
    banded(u"777840 m.V. 6mm", 0.19397, 1493.55f, 1493.55f, 1493.55f, 1493.55f, 155.96f),
    banded(u"777845", 0.02865, 294, 278.1f, 261.3f, 243.4f, 36.2f),
    banded(u"777845 m.V. 3mm", 0.08555, 633.6f, 606.7f, 570.5f, 526.6f, 78.4f),
    banded(u"777845 m.V. 4mm", 0.10835, 721.1f, 692.3f, 652, 603, 87.2f),
    banded(u"777845 m.V. 100 x 30", 0.26415, 1211.2f, 1173.5f, 1117.2f, 1045.3f, 134.1f),
    // a moment of inertia alone: no own weight, no section modulus
    {u"Eltrun", false, 0, {10000, 10000, 10000, 10000}, false, 0},
};

const GutterSection *row(const QString &gutter)
{
    const auto found = std::find_if(std::begin(rows), std::end(rows),
                                    [&](const GutterSection &r) { return QStringView(gutter) == r.article; });
    return found == std::end(rows) ? nullptr : found;
}

} // namespace

int pitchBand(double pitch)
{
    if (pitch <= 10)
        return 1;
    if (pitch <= 20)
        return 2;
    if (pitch <= 30)
        return 3;
    return 4;
}

std::optional<float> gutterWeight(const QString &gutter, float foldingWallLoad)
{
    const GutterSection *r = row(gutter);
    if (!r || !r->hasWeight)
        return std::nullopt;
    return kova::geo::single(double(foldingWallLoad) + r->weight);
}

std::optional<float> gutterInertia(const QString &gutter, double pitch)
{
    const GutterSection *r = row(gutter);
    if (!r)
        return std::nullopt;
    return r->I[pitchBand(pitch) - 1];
}

std::optional<float> gutterModulus(const QString &gutter)
{
    const GutterSection *r = row(gutter);
    if (!r || !r->hasW)
        return std::nullopt;
    return r->W;
}

bool hasGutterRow(const QString &gutter) { return row(gutter) != nullptr; }

float foldingWallLoad(double glassThickness, double heightH1)
{
    return kova::geo::single((glassThickness * 0.025 + 0.1) * heightH1 / 1000);
}

} // namespace kova::rafter
