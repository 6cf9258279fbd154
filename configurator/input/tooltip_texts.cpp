#include "configurator/input/tooltip_texts.h"

#include <array>

namespace {

constexpr std::array<FixedTooltip, 21> fixed{{
    {u"Label1", 600, 1560, 2300, u"Breite Außenkante Seitenträger"},
    {u"Label2", 480, 1920, 1750, u"Tiefe Innenkante Rinne"},
    {u"Label3", 480, 2280, 2350, u"Höhe Unterkante Wandschiene"},
    {u"Label4", 480, 2640, 1750, u"Höhe Unterkante Rinne"},
    {u"Label5", 600, 3000, 2950, u"Wert nur bei ungleichen Scheibenbreiten"},
    {u"Feldteilung", 1680, 3000, 2000, u"für gleiche Scheibenbreiten"},
    {u"Label8", 1560, 4080, 3250, u"Glasdicke"},
    {u"Label10", 1440, 4440, 3100, u"Glasdicke mit Zwischenraum der Scheiben"},
    {u"Label9", 1080, 4800, 2200, u"gemäß Schneelastzonenkarte"},
    {u"Label12", 1560, 5160, 1450, u"über Meeresspiegel"},
    {u"Label13", 960, 3720, 1350, u"siehe Trägerlänge"},
    {u"Label18", 3400, 3000, 2230, u"Maueranker für Wandschiene"},
    {u"Label21", 5160, 3000, 2970, u"max. Elementbreite ist um 60 mm geringer"},
    {u"Label22", 5520, 2640, 3150, u"Maueranker zur Wandschienenbefestigung"},
    {u"Label34", 1920, 6000, 3600, u"statt Seitenträger wird kupierter Träger verwendet"},
    {u"Hausanschluß", 2800, 1900, 2900, u"druck- & zugfeste Verbindung zum Haus"},
    {u"Stahlunterkonstruktion", 2800, 1900, 2100, u"wird auf 1/2 Bautiefe gesetzt"},
    {u"Rinnenzusatz", 1850, 3360, 1090, u"Wasserkasten"},
    {u"Rinnenzusatz1", 1850, 3600, 1090, u"Wasserkasten"},
    {u"Rinnenzusatz2", 1850, 3100, 1090, u"Wasserkasten"},
    {u"Command5", 8300, 5800, 1200, u"zum Zubehör..."},
}};

struct ChoiceGroup {
    std::array<const char16_t *, 12> items; // the items of the group, then nullptr
    int width;
    const char16_t *text;
};

// Rafter label: the box stands at Left 6720, Top 3000.
constexpr int rafterLeft = 6720;
constexpr int rafterTop = 3000;
constexpr std::array<ChoiceGroup, 10> rafterGroups{{
    {{u"749815", u"749815 m.V. 100 x 20 x 3", u"749815 m.V. 100 x 20"}, 2000, u"Breite 89mm, Höhe 125mm"},
    {{u"749816", u"749816 m.V. 100 x 20 x 3", u"749816 m.V. 100 x 20"}, 2000, u"Breite 89mm, Höhe 105mm"},
    {{u"749817", u"749817 m.V. 100 x 50 x 3", u"749817 m.V. 100 x 50 x 5", u"749817 m.V. 100 x 50 x 6",
      u"749817 m.V. 100 x 50 x 8", u"749817 m.V. 100 x 50 x 10"},
     2100, u"Breite 119mm, Höhe 105mm"},
    {{u"749818", u"749818 m.V. 100 x 50 x 3", u"749818 m.V. 100 x 50 x 5", u"749818 m.V. 100 x 50 x 6",
      u"749818 m.V. 100 x 50 x 8", u"749818 m.V. 100 x 50 x 10", u"749819"},
     2100, u"Breite 120mm, Höhe 125mm"},
    {{u"777823", u"777823 m.V. 40 x 12"}, 1900, u"Breite 80mm, Höhe 85mm"},
    {{u"777816", u"777816 m.V. 80 x 12"}, 2000, u"Breite 80mm, Höhe 125mm"},
    {{u"777817", u"777817 m.V. 80 x 50 x 3", u"777817 m.V. 80 x 50 x 5"}, 2100, u"Breite 120mm, Höhe 125mm"},
    {{u"780817", u"780817 m.V. 80 x 50 x 3", u"780817 m.V. 80 x 50 x 5"}, 2100, u"Breite 120mm, Höhe 142mm"},
    {{u"777830", u"777830 m.V. 100 x 50 x 3", u"777830 m.V. 100 x 50 x 5", u"777830 m.V. 100 x 50 x 6",
      u"777830 m.V. 100 x 50 x 8", u"777830 m.V. 100 x 50 x 10"},
     2100, u"Breite 120mm, Höhe 145mm"},
    {{u"777861", u"777861 m.V. 80 x 40 x 3", u"777861 m.V. 80 x 40 x 5", u"777861 m.V. RR3 + FL",
      u"777861 m.V. RR5 + FL"},
     4300, u"Breite 80mm, Höhe 85mm nach oben & 83,5mm nach unten"},
}};

// Gutter label: the box stands at Left 480, Top 3360.
constexpr int gutterLeft = 480;
constexpr int gutterTop = 3360;
constexpr std::array<ChoiceGroup, 5> gutterGroups{{
    {{u"777804", u"777804 m.V. 3mm", u"777804 m.V. 20mm"}, 900, u"Serie Brenu"},
    {{u"777865", u"777865 m.V. 3mm", u"777865 m.V."}, 1700, u"Serie Arvo Mini Rinne"},
    {{u"777839", u"777839 m.V. 3mm", u"777839 m.V. 4mm", u"777839 m.V. 100 x 30", u"777839 m.V. 4mm + 120x60x4"},
     900, u"Serie Arvo"},
    {{u"777840", u"777840 m.V. 3mm", u"777840 m.V. 4mm", u"777840 m.V. 5mm", u"777840 m.V. 6mm"}, 1200,
     u"Serie Arvo plus"},
    {{u"749537", u"749540", u"749540 m.V. 3mm", u"749541", u"749541 m.V. 3mm", u"749537 m.V. 3mm",
      u"749537 m.V. 5mm", u"749537 m.V. 6mm", u"749537 m.V. 8mm", u"749537 m.V. 10mm", u"749537 m.V. 2*100x50x5",
      u"749537 m.V. 2*100x50x10"},
     900, u"Serie Cilma"},
}};

// The first group that names the item exactly.
std::optional<ChoiceTooltip> lookUp(std::span<const ChoiceGroup> groups, int left, int top, const QString &item)
{
    for (const ChoiceGroup &group : groups) {
        for (const char16_t *entry : group.items) {
            if (!entry)
                break;
            if (item == QStringView(entry))
                return ChoiceTooltip{left, top, group.width, QString::fromUtf16(group.text)};
        }
    }
    return std::nullopt;
}

} // namespace

std::span<const FixedTooltip> fixedTooltips() { return fixed; }

std::optional<FixedTooltip> fixedTooltipOf(const QString &control)
{
    for (const FixedTooltip &tooltip : fixed) {
        if (control == QStringView(tooltip.control))
            return tooltip;
    }
    return std::nullopt;
}

std::optional<ChoiceTooltip> rafterSectionTooltip(const QString &rafterItem)
{
    return lookUp(rafterGroups, rafterLeft, rafterTop, rafterItem);
}

std::optional<ChoiceTooltip> gutterSeriesTooltip(const QString &gutterItem)
{
    return lookUp(gutterGroups, gutterLeft, gutterTop, gutterItem);
}
