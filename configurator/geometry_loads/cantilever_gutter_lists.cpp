#include "configurator/geometry_loads/cantilever_gutter_lists.h"

#include "configurator/frame/gutter_lists.h"

namespace kova::gutter {
namespace {

// The 777845 gutters, which no series list holds.
QStringList gutters777845()
{
    return {QStringLiteral("777845"), QStringLiteral("777845 m.V. 3mm"), QStringLiteral("777845 m.V. 4mm"),
            QStringLiteral("777845 m.V. 100 x 30")};
}

// A series list without its plain profile, which takes no cantilever.
QStringList withoutPlain(Series series, const QString &plain, bool extraProfiles)
{
    QStringList list = serienrinnenliste(series, extraProfiles);
    list.removeOne(plain);
    return list;
}

} // namespace

QStringList kragrinnenliste()
{
    return serienrinnenliste(Series::Cilma, false) + gutters777845();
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
        out.list = gutters777845();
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
        {m.Dorva || m.Arvoplus, withoutPlain(Series::Dorva, QStringLiteral("777840"), extraProfiles)},
        {m.Arvo, withoutPlain(Series::Arvo, QStringLiteral("777865"), extraProfiles)},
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
