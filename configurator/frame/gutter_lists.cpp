#include "configurator/frame/gutter_lists.h"

#include <span>

namespace {

struct GutterItem {
    const char16_t *text;
    bool extra; // only with the extra reinforced profiles
};

constexpr GutterItem cilma[] = {
    {u"749545", false}, {u"749545 m.V. 3mm", false}, {u"749545 m.V. 5mm", false},
    {u"749545 m.V. IPE", false}, {u"749545 m.V. 8mm", false}, {u"749545 m.V. 10mm", false},
};
constexpr GutterItem brenu[] = {
    {u"777804", false}, {u"777804 m.V. 3mm", false}, {u"777804 m.V. 20mm", false},
};
constexpr GutterItem arvo[] = {
    {u"777865", false}, {u"777865 m.V. 3mm", true}, {u"777865 m.V.", true},
    {u"777839", false}, {u"777839 m.V. 3mm", false}, {u"777839 m.V. 4mm", false},
    {u"777839 m.V. 100 x 30", false},
};
constexpr GutterItem dorva[] = {
    {u"777840", false}, {u"777840 m.V. 3mm", false}, {u"777840 m.V. 4mm", false},
    {u"777840 m.V. 5mm", false}, {u"777840 m.V. 6mm", true},
};
constexpr GutterItem eltrun[] = {{u"Eltrun", false}};

void append(QStringList &out, std::span<const GutterItem> items, bool extraProfiles)
{
    for (const GutterItem &item : items) {
        if (!item.extra || extraProfiles)
            out << QString::fromUtf16(item.text);
    }
}

} // namespace

QStringList storedGutterList()
{
    return {QStringLiteral("749537"), QStringLiteral("749540"), QStringLiteral("749540 m.V. 3mm"),
            QStringLiteral("749541"), QStringLiteral("749541 m.V. 3mm"), QStringLiteral("749537 m.V. 3mm"),
            QStringLiteral("749537 m.V. 5mm"), QStringLiteral("749537 m.V. 6mm"), QStringLiteral("749537 m.V. 8mm"),
            QStringLiteral("749537 m.V. 10mm"), QStringLiteral("777804"), QStringLiteral("777804 m.V. 3mm"),
            QStringLiteral("777804 m.V. 20mm"), QStringLiteral("777865"), QStringLiteral("777839"),
            QStringLiteral("777839 m.V. 3mm"), QStringLiteral("777839 m.V. 4mm"),
            QStringLiteral("777839 m.V. 100 x 30"), QStringLiteral("777839 m.V. 4mm + 120x60x4")};
}

QStringList rinnenliste(bool extraProfiles)
{
    // The full list runs Cilma, Brenu, Arvo, Dorva, then "Eltrun".
    QStringList out;
    append(out, cilma, extraProfiles);
    append(out, brenu, extraProfiles);
    append(out, arvo, extraProfiles);
    append(out, dorva, extraProfiles);
    append(out, eltrun, extraProfiles);
    return out;
}

QStringList serienrinnenliste(Series series, bool extraProfiles)
{
    QStringList out;
    switch (series) {
    case Series::Dorva:
    case Series::Arvoplus: append(out, dorva, extraProfiles); break;
    case Series::Arvo: append(out, arvo, extraProfiles); break;
    case Series::Brenu: append(out, brenu, extraProfiles); break;
    case Series::Cilma: append(out, cilma, extraProfiles); break;
    case Series::fenlo:
        append(out, brenu, extraProfiles);
        append(out, cilma, extraProfiles);
        break;
    case Series::Eltrun: append(out, eltrun, extraProfiles); break;
    }
    return out;
}

QStringList flachdachrinnenliste()
{
    QStringList out;
    for (const char *suffix : {"", " m.V. 3mm", " m.V. 5mm", " m.V. IPE", " m.V. 8mm", " m.V. 10mm", " m.V. 2*3mm",
                               " m.V. 2*5mm", " m.V. 2*IPE", " m.V. 2*8mm", " m.V. 2*10mm"})
        out << QStringLiteral("749100") + QString::fromLatin1(suffix);
    return out;
}
