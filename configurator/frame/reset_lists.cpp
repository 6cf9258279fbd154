#include "configurator/frame/reset_lists.h"

namespace {

struct ColumnType {
    const char16_t *item;
    bool inHouseOnly;
};

constexpr ColumnType columnTypes[] = {
    {u"Stahlrohr 60/60/3", false},
    {u"Stahlrohr 60/60/4", false},
    {u"Stahlrohr 60/60/4 S355", false},
    {u"Stahlrohr 70/70/5", false},
    {u"Stahlrohr 70/70/8", false},
    {u"Alurohr 60/60/4", false},
    {u"Alurohr 70/70/4", false},
    {u"Alurohr 80/80/4", false},
    {u"Alurohr 100/100/4", false},
    {u"Alurohr 100/100/4 mV3", true},
    {u"Alurohr 100/100/4 mV5", true},
    {u"Stahlrohr 60/60/3 f\u00FCr Alust.", false},
    {u"Alust\u00FCtze 749870", false},
    {u"Stahlrohr 60/60/4 f\u00FCr 749870", false},
    {u"Stahlrohr 70/70/5 f\u00FCr 80erAlust.", false},
    {u"isolierte St\u00FCtze", false},
    {u"isolierte St\u00FCtze mV3", false},
    {u"isolierte St\u00FCtze mV4", false},
    {u"isolierte St\u00FCtze mV4 S355", true},
};

constexpr const char16_t *paneHeights[] = {
    u"1000 - 1500 mm", u"1501 - 2000 mm", u"2001 - 2500 mm", u"2501 - 3000 mm", u"> 3000 mm",
};

} // namespace

QStringList stuetzenliste(bool inHouse)
{
    QStringList list;
    for (const ColumnType &c : columnTypes)
        if (inHouse || !c.inHouseOnly)
            list << QString::fromUtf16(c.item);
    return list;
}

QStringList scheibenhoehenliste()
{
    QStringList list;
    for (const char16_t *band : paneHeights)
        list << QString::fromUtf16(band);
    return list;
}
