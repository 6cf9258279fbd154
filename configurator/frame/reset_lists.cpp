#include "configurator/frame/reset_lists.h"

#include "configurator/columns/column_types.h"

namespace {

constexpr const char16_t *paneHeights[] = {
    u"1000 - 1500 mm", u"1501 - 2000 mm", u"2001 - 2500 mm", u"2501 - 3000 mm", u"> 3000 mm",
};

} // namespace

QStringList stuetzenliste(bool inHouse) { return kova::columns::columnList(inHouse); }

QStringList scheibenhoehenliste()
{
    QStringList list;
    for (const char16_t *band : paneHeights)
        list << QString::fromUtf16(band);
    return list;
}
