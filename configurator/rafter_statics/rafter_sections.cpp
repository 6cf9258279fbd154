#include "configurator/rafter_statics/rafter_sections.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace kova::rafter {
namespace {

using F = RafterFamily;

constexpr bool only = true; // offered for the static check only

constexpr RafterSection rows[] = {
    {u"749815", F::R749815, true, 252.2f, 35.3f, 0.0332f, 125, false, 253, u"P749815.wmf"},
    {u"749815 m.V. 100 x 20 x 3", F::R749815, true, 429.2f, 65.1f, 0.0932f, 125, false, 430, u"P749815mv3.wmf"},
    {u"749815 m.V. 100 x 20", F::R749815, true, 708.3f, 111.7f, 0.2088f, 125, false, 709, u"P749815mv20100.wmf"},
    {u"749816", F::R749816, true, 109.4f, 17.1f, 0.02168f, 105, false, 110, u"P749816.wmf"},
    {u"749816 m.V. 100 x 20 x 3", F::R749816, true, 323.4f, 55.2f, 0.08168f, 105, false, 324, u"P749816mv3.wmf"},
    {u"749816 m.V. 100 x 20", F::R749816, true, 616.6f, 110.9f, 0.197305f, 105, false, 617, u"P749816mv20100.wmf"},
    {u"749817", F::R749817, true, 145.2f, 23.07f, 0.02511f, 105, false, 146, u"P749817.wmf"},
    {u"749817 m.V. 100 x 50 x 3", F::R749817, true, 494.5f, 84.9f, 0.09141f, 105, false, 495, u"P749817mv3.wmf"},
    {u"749817 m.V. 100 x 50 x 5", F::R749817, true, 682.3f, 119.5f, 0.13311f, 105, false, 683, u"P749817mv5.wmf"},
    {u"749817 m.V. 100 x 50 x 6", F::R749817, true, 765.0f, 134.9f, 0.15361f, 105, false, 765, u"P749817mv6.wmf"},
    {u"749817 m.V. 100 x 50 x 8", F::R749817, true, 910.1f, 162.1f, 0.18911f, 105, false, 910, u"P749817mv8.wmf"},
    {u"749817 m.V. 100 x 50 x 10", F::R749817, true, 1030.9f, 184.9f, 0.22211f, 105, false, 1030, u"P749817mv10.wmf"},
    {u"749818", F::R749818, true, 241.2f, 33.1f, 0.02949f, 125, false, 242, u"P749818.wmf"},
    {u"749818 m.V. 100 x 50 x 3", F::R749818, true, 590.1f, 85.8f, 0.09579f, 125, false, 591, u"P749818mv3.wmf"},
    {u"749818 m.V. 100 x 50 x 5", F::R749818, true, 778.2f, 115.1f, 0.13749f, 125, false, 779, u"P749818mv5.wmf"},
    {u"749818 m.V. 100 x 50 x 6", F::R749818, true, 861.0f, 127.9f, 0.15799f, 125, false, 861, u"P749818mv6.wmf"},
    {u"749818 m.V. 100 x 50 x 8", F::R749818, true, 1006.2f, 150.8f, 0.19349f, 125, false, 1007, u"P749818mv8.wmf"},
    {u"749818 m.V. 100 x 50 x 10", F::R749818, true, 1127.4f, 170.0f, 0.22649f, 125, false, 1128, u"P749818mv10.wmf"},
    {u"777823", F::R777823, true, 59.1f, 11.1f, 0.01795f, 85, false, 63, u"P777823.wmf"},
    {u"777823 m.V. 40 x 12", F::R777823, true, 136.8f, 30.7f, 0.05565f, 85, only, 137, u"P777823mV.wmf"},
    {u"777861", F::R777861, true, 293.4f, 34.0f, 0.03193f, 85, false, 294, u"P777861.wmf"},
    {u"777861 m.V. 80 x 40 x 3", F::R777861, true, 589.9f, 58.7f, 0.09903f, 85, false, 590, u"P777861mv3.wmf"},
    {u"777861 m.V. 80 x 40 x 5", F::R777861, true, 707.6f, 67.5f, 0.11593f, 85, only, 708, u"P777861mv3.wmf"},
    {u"777861 m.V. RR3 + FL", F::R777861, true, 971.9f, 115.1f, 0.12603f, 85, only, 972, u"P777861mVRRFL.wmf"},
    {u"777861 m.V. RR5 + FL", F::R777861, true, 1147.5f, 127.2f, 0.15433f, 85, only, 1148, u"P777861mVRRFL.wmf"},
    {u"777816", F::R777816, true, 159.4f, 21.17f, 0.02268f, 125, false, 160, u"P777816.wmf"},
    {u"777816 m.V. 80 x 12", F::R777816, true, 408.6f, 61.48f, 0.10698f, 125, false, 409, u"P777816mv1280.wmf"},
    {u"777817", F::R777817, true, 236.2f, 27.24f, 0.03172f, 125, false, 237, u"P777817.wmf"},
    {u"777817 m.V. 80 x 50 x 3", F::R777817, true, 527.67f, 60.86f, 0.09292f, 125, false, 528, u"P777817mv3.wmf"},
    {u"777817 m.V. 80 x 50 x 5", F::R777817, true, 669.15f, 77.04f, 0.12382f, 125, false, 670, u"P777817mv5.wmf"},
    {u"780817", F::R780817, true, 322.7f, 38.76f, 0.03369f, 142, false, 323, u"P780817.wmf"},
    {u"780817 m.V. 80 x 50 x 3", F::R780817, true, 651.6f, 89.1f, 0.09489f, 142, false, 652, u"P780817mv3.wmf"},
    {u"780817 m.V. 80 x 50 x 5", F::R780817, true, 798.5f, 103.1f, 0.12579f, 142, false, 799, u"P780817mv5.wmf"},
    {u"777830", F::R777830, true, 340.1f, 38.39f, 0.03388f, 145, false, 341, u"P777830.wmf"},
    {u"777830 m.V. 100 x 50 x 3", F::R777830, true, 788.0f, 106.2f, 0.10018f, 145, false, 788, u"P777830mv3.wmf"},
    {u"777830 m.V. 100 x 50 x 5", F::R777830, true, 1002.15f, 133.97f, 0.14188f, 145, false, 1003, u"P777830mv6.wmf"},
    {u"777830 m.V. 100 x 50 x 6", F::R777830, true, 1095.0f, 143.32f, 0.16238f, 145, false, 1095, u"P777830mv6.wmf"},
    {u"777830 m.V. 100 x 50 x 8", F::R777830, true, 1251.3f, 159.2f, 0.19788f, 145, false, 1252, u"P777830mv10.wmf"},
    {u"777830 m.V. 100 x 50 x 10", F::R777830, true, 1378.5f, 172.1f, 0.23088f, 145, false, 1379, u"P777830mv10.wmf"},
    {u"760600", F::R760600, false, 0, 0, 0.00001f, 0, false, 0, u""},
    {u"647928", F::R647928, false, 0, 0, 0.00001f, 0, false, 0, u""},
    {u"647925", F::R647925, false, 0, 0, 0.00001f, 0, false, 0, u""},
    {u"777867", F::R777867, false, 0, 0, 0.00001f, 0, false, 0, u""},
};

struct FamilyCaption {
    RafterFamily family;
    QStringView caption;
};

constexpr FamilyCaption captions[] = {
    {F::R749815, u"Breite 89mm, H\u00F6he 125mm"},
    {F::R749816, u"Breite 89mm, H\u00F6he 105mm"},
    {F::R749817, u"Breite 119mm, H\u00F6he 105mm"},
    {F::R749818, u"Breite 120mm, H\u00F6he 125mm"},
    {F::R777823, u"Breite 80mm, H\u00F6he 85mm"},
    {F::R777816, u"Breite 80mm, H\u00F6he 125mm"},
    {F::R777817, u"Breite 120mm, H\u00F6he 125mm"},
    {F::R780817, u"Breite 120mm, H\u00F6he 142mm"},
    {F::R777830, u"Breite 120mm, H\u00F6he 145mm"},
    {F::R777861, u"Breite 80mm, H\u00F6he 85mm nach oben & 83,5mm nach unten"},
};

} // namespace

std::span<const RafterSection> rafterCatalogue() { return rows; }

const RafterSection *rafterSection(const QString &article)
{
    const auto row = std::find_if(std::begin(rows), std::end(rows),
                                  [&](const RafterSection &r) { return QStringView(article) == r.article; });
    return row == std::end(rows) ? nullptr : row;
}

double inertiaGaugeScale(const RafterSection *row, double otherwise)
{
    return row && row->availableInertia > 0 ? row->availableInertia : otherwise;
}

bool isEltrunRafter(RafterFamily family)
{
    return family == F::R760600 || family == F::R647928 || family == F::R647925 || family == F::R777867;
}

bool isReinforced(const RafterSection &row) { return row.article.contains(u" m.V. "); }

QString dimensionCaption(RafterFamily family)
{
    for (const FamilyCaption &c : captions) {
        if (c.family == family)
            return c.caption.toString();
    }
    return {};
}

double outerRafterLength(double baseLength, double pitch, int profileHeight)
{
    return baseLength + profileHeight * std::tan(pitch * 3.1415 / 180);
}

} // namespace kova::rafter
