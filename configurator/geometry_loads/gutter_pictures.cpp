#include "configurator/geometry_loads/gutter_pictures.h"

#include <QStringView>
#include <algorithm>
#include <iterator>

namespace kova::gutter {
namespace {

// Gutters with one picture of their own.
struct FixedPicture {
    QStringView gutter;
    QStringView picture;
};

constexpr FixedPicture fixedPictures[] = {
    {u"749537", u"P74953739.wmf"},
    {u"749540", u"P749540.wmf"},
    {u"749540 m.V. 3mm", u"P749540mv3.wmf"},
    {u"749541", u"P749541.wmf"},
    {u"749541 m.V. 3mm", u"P749541mv3.wmf"},
    {u"777804", u"P777804.wmf"},
    {u"777804 m.V. 3mm", u"P777804mv3.wmf"},
    {u"777804 m.V. 20mm", u"P777804mv20100.wmf"},
    {u"777865", u"P777865.wmf"},
    {u"777865 m.V. 3mm", u"P777865mV3.wmf"},
    {u"777865 m.V.", u"P777865mVFL.wmf"},
    {u"777839", u"P777839.wmf"},
    {u"777839 m.V. 3mm", u"P777839mv4.wmf"},
    {u"777839 m.V. 4mm", u"P777839mv4.wmf"},
    {u"777839 m.V. 100 x 30", u"P777839mv30100.wmf"},
    {u"777839 m.V. 4mm + 120x60x4", u"P777839mv4mv120604.wmf"},
    {u"777840", u"P777840.wmf"},
    {u"777840 m.V. 3mm", u"P777840mv4.wmf"},
    {u"777840 m.V. 4mm", u"P777840mv4.wmf"},
    {u"777840 m.V. 5mm", u"P777840mv4.wmf"},
    {u"777840 m.V. 6mm", u"P777840mv4.wmf"},
};

// Gutters drawn with or without an accessory.
enum class AccessoryFamily { F749537, F749545 };

struct AccessoryRow {
    QStringView gutter;
    AccessoryFamily family;
    QStringView plain;
    QStringView with749538;
    QStringView with749539;
};

using AF = AccessoryFamily;

constexpr AccessoryRow accessoryRows[] = {
    {u"749537", AF::F749537, u"P749537.wmf", u"P74953738.wmf", u"P74953739.wmf"},
    {u"749537 m.V. 3mm", AF::F749537, u"P749537mv3.wmf", u"P74953738mv3.wmf", u"P74953739mv3.wmf"},
    {u"749537 m.V. 5mm", AF::F749537, u"P749537mv3.wmf", u"P74953738mv3.wmf", u"P74953739mv3.wmf"},
    {u"749537 m.V. 6mm", AF::F749537, u"P749537mv8.wmf", u"P74953738mv8.wmf", u"P74953739mv8.wmf"},
    {u"749537 m.V. 8mm", AF::F749537, u"P749537mv8.wmf", u"P74953738mv8.wmf", u"P74953739mv8.wmf"},
    {u"749537 m.V. 10mm", AF::F749537, u"P749537mv8.wmf", u"P74953738mv8.wmf", u"P74953739mv8.wmf"},
    {u"749537 m.V. 2*100x50x5", AF::F749537, u"P749537mv200.wmf", u"P74953738mv200.wmf", u"P74953739mv200.wmf"},
    {u"749537 m.V. 2*100x50x10", AF::F749537, u"P749537mv200.wmf", u"P74953738mv200.wmf", u"P74953739mv200.wmf"},
    {u"749545", AF::F749545, u"P749545.wmf", u"P74954538.wmf", u"P74954539.wmf"},
    {u"749545 m.V. 3mm", AF::F749545, u"P749545mV3.wmf", u"P74954538mV3.wmf", u"P74954539mV3.wmf"},
    {u"749545 m.V. 5mm", AF::F749545, u"P749545mV5.wmf", u"P74954538mV5.wmf", u"P74954539mV5.wmf"},
    {u"749545 m.V. IPE", AF::F749545, u"P749545mVIPE.wmf", u"P74954538mVIPE.wmf", u"P74954539mVIPE.wmf"},
    {u"749545 m.V. 8mm", AF::F749545, u"P749545mV8.wmf", u"P74954538mV8.wmf", u"P74954539mV8.wmf"},
    {u"749545 m.V. 10mm", AF::F749545, u"P749545mV10.wmf", u"P74954538mV10.wmf", u"P74954539mV10.wmf"},
};

template <typename Row, std::size_t N>
const Row *rowOf(const Row (&rows)[N], const QString &gutter)
{
    const auto found = std::find_if(std::begin(rows), std::end(rows),
                                    [&](const Row &r) { return r.gutter == QStringView(gutter); });
    return found == std::end(rows) ? nullptr : found;
}

// The 749545 rule of both the gutter choice and the accessory boxes: three
// tests in turn, each loading when it holds.
QStringList pictures749545(const AccessoryRow &row, AccessoryTicks ticks)
{
    QStringList out;
    if (!ticks.with749538 && !ticks.with749539)
        out << row.plain.toString();
    if (ticks.with749538)
        out << row.with749538.toString();
    if (ticks.with749539)
        out << row.with749539.toString();
    return out;
}

} // namespace

QStringList crossSectionPictures(const QString &gutter, AccessoryTicks ticks)
{
    if (const FixedPicture *fixed = rowOf(fixedPictures, gutter))
        return {fixed->picture.toString()};
    const AccessoryRow *row = rowOf(accessoryRows, gutter);
    if (!row)
        return {};
    if (row->family == AccessoryFamily::F749545)
        return pictures749545(*row, ticks);
    QStringList out;
    if (ticks.with749538)
        out << row->with749538.toString();
    if (ticks.with749539)
        out << row->with749539.toString();
    return out;
}

QStringList accessoryPictures(const QString &gutter, AccessoryBox clicked, AccessoryTicks ticks)
{
    const AccessoryRow *row = rowOf(accessoryRows, gutter);
    if (!row)
        return {};
    if (row->family == AccessoryFamily::F749545)
        return pictures749545(*row, ticks);
    QStringList out;
    const bool ownTicked = clicked == AccessoryBox::With749538 ? ticks.with749538 : ticks.with749539;
    if (ownTicked)
        out << (clicked == AccessoryBox::With749538 ? row->with749538 : row->with749539).toString();
    if (!ticks.with749538 && !ticks.with749539)
        out << row->plain.toString();
    return out;
}

} // namespace kova::gutter
