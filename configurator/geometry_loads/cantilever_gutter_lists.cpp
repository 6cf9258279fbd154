#include "configurator/geometry_loads/cantilever_gutter_lists.h"

#include <QStringView>
#include <span>

#include "configurator/frame/gutter_lists.h"

namespace kova::gutter {
namespace {

struct Item {
    QStringView text;
    bool extra; // only with the extra reinforced profiles
};

constexpr Item gutters777845[] = {
    {u"777845", false}, {u"777845 m.V. 3mm", false}, {u"777845 m.V. 4mm", false}, {u"777845 m.V. 100 x 30", false},
};
// Dorva and Arvoplus without the plain "777840".
constexpr Item dorva[] = {
    {u"777840 m.V. 3mm", false}, {u"777840 m.V. 4mm", false}, {u"777840 m.V. 5mm", false},
    {u"777840 m.V. 6mm", true},
};
// Arvo without the plain "777865" and without "777839 m.V. 4mm + 120x60x4".
constexpr Item arvo[] = {
    {u"777865 m.V. 3mm", true}, {u"777865 m.V.", true}, {u"777839", false}, {u"777839 m.V. 3mm", false},
    {u"777839 m.V. 4mm", false}, {u"777839 m.V. 100 x 30", false},
};

QStringList listOf(std::span<const Item> items, bool extraProfiles)
{
    QStringList out;
    for (const Item &item : items) {
        if (!item.extra || extraProfiles)
            out << item.text.toString();
    }
    return out;
}

} // namespace

QStringList kragrinnenliste()
{
    return serienrinnenliste(Series::Cilma, false) + listOf(gutters777845, false);
}

CantileverGutters guttersWithCantilever(const SeriesMarks &m)
{
    const bool anyMark = m.Dorva || m.Arvoplus || m.Arvo || m.Brenu || m.fenlo || m.Cilma || m.Eltrun || m.Flachdach;
    if (!anyMark)
        return {kragrinnenliste(), false};
    CantileverGutters out;
    if (m.Cilma)
        out.list = serienrinnenliste(Series::Cilma, false);
    if (m.Arvo)
        out.list = listOf(gutters777845, false);
    return out;
}

CantileverGutters guttersWithoutCantilever(const SeriesMarks &m, bool extraProfiles)
{
    const bool anySeries = m.Dorva || m.Arvoplus || m.Arvo || m.Brenu || m.fenlo || m.Cilma || m.Eltrun;
    if (!anySeries)
        return {rinnenliste(extraProfiles), true};
    // Each mark that holds refills the list; with several the last one decides.
    const struct {
        bool ticked;
        QStringList list;
    } blocks[] = {
        {m.Dorva || m.Arvoplus, listOf(dorva, extraProfiles)},
        {m.Arvo, listOf(arvo, extraProfiles)},
        {m.Brenu, serienrinnenliste(Series::Brenu, extraProfiles)},
        {m.Cilma, serienrinnenliste(Series::Cilma, extraProfiles)},
        {m.Flachdach, flachdachrinnenliste()},
        {m.Eltrun, serienrinnenliste(Series::Eltrun, extraProfiles)},
        {m.fenlo, serienrinnenliste(Series::Cilma, extraProfiles) + serienrinnenliste(Series::Brenu, extraProfiles)},
    };
    CantileverGutters out;
    for (const auto &block : blocks) {
        if (block.ticked)
            out.list = block.list;
    }
    return out;
}

} // namespace kova::gutter
