#include "configurator/frame/series_menu.h"

namespace {

constexpr SeriesItem items[] = {
    {Series::Dorva, u"Dorva", u"Serie Dorva hochisoliertes Dachsystem f\u00FCr beheizte Winterg\u00E4rten", u"Dorva",
     u"Das System Dorva wurde gew\u00E4hlt, verankern?", CantileverBox::Hidden},
    {Series::Arvoplus, u"Arvoplus", u"Serie Arvoplus f\u00FCr beheizte Winterg\u00E4rten", u"Arvoplus",
     u"Das System Arvoplus wurde gew\u00E4hlt, verankern?", CantileverBox::Hidden},
    {Series::Arvo, u"Arvo", u"Serie Arvo f\u00FCr beheizte Winterg\u00E4rten", u"Arvo",
     u"Das System Arvo wurde gew\u00E4hlt, verankern?", CantileverBox::Shown},
    {Series::Brenu, u"Brenu", u"SerieBrenu isoliertes Dachsystem", u"Brenu",
     u"Das System Brenu wurde gew\u00E4hlt, verankern?", CantileverBox::Hidden},
    {Series::fenlo, u"fenlo", u"Fenlo isoliertes Dachsystem f\u00FCr Premium-Sommergarten", u"fenlo",
     u"Das System Fenlo wurde gew\u00E4hlt, verankern?", CantileverBox::Hidden},
    {Series::Cilma, u"Cilma", u"Serie Cilma f\u00FCr unged\u00E4mmte \u00DCberdachungen", u"Cilma",
     u"Das System Cilma wurde gew\u00E4hlt, verankern?", CantileverBox::Shown},
    {Series::Eltrun, u"Eltrun", u"Verlegesystem f\u00FCr Holz- / Stahlunterkonstruktionen", nullptr, nullptr,
     CantileverBox::Unchanged},
};

} // namespace

std::span<const SeriesItem> seriesItems() { return items; }

const SeriesItem &seriesItem(Series series)
{
    for (const SeriesItem &item : items) {
        if (item.series == series)
            return item;
    }
    return items[0];
}

std::optional<Series> seriesOfCode(const QString &code)
{
    for (const SeriesItem &item : items) {
        if (item.code && code == QString::fromUtf16(item.code))
            return item.series;
    }
    return std::nullopt;
}
