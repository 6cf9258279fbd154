#include "configurator/rafter_statics/wall_rail.h"

#include <QStringView>
#include <cmath>
#include <span>

#include "common/numbers.h"
#include "configurator/rafter_statics/rafter_sections.h"

namespace kova::rafter {
namespace {

using Items = std::span<const QStringView>;

constexpr QStringView eltrunGutter[] = {u"Eltrun"};
constexpr QStringView gutters777804[] = {u"777804", u"777804 m.V. 3mm", u"777804 m.V. 20mm"};
constexpr QStringView rafters780817[] = {u"780817", u"780817 m.V. 80 x 50 x 3", u"780817 m.V. 80 x 50 x 5"};
constexpr QStringView gutters777839[] = {
    u"777839",          u"777839 m.V. 3mm", u"777839 m.V. 4mm", u"777839 m.V. 100 x 30",
    u"777839 m.V. 4mm + 120x60x4",         u"777840",          u"777840 m.V. 3mm",
    u"777840 m.V. 4mm", u"777840 m.V. 5mm", u"777840 m.V. 6mm", u"777865",
    u"777865 m.V. 3mm", u"777865 m.V.",
};
constexpr QStringView rafters777823and777861[] = {
    u"777823",
    u"777823 m.V. 40 x 12",
    u"777861",
    u"777861 m.V. 80 x 40 x 3",
    u"777861 m.V. 80 x 40 x 5",
    u"777861 m.V. RR3 + FL",
    u"777861 m.V. RR5 + FL",
};
constexpr QStringView rafters777816to777830[] = {
    u"777816",
    u"777817",
    u"777830",
    u"777816 m.V. 80 x 12",
    u"777817 m.V. 80 x 50 x 3",
    u"777817 m.V. 80 x 50 x 5",
    u"777830 m.V. 100 x 50 x 3",
    u"777830 m.V. 100 x 50 x 5",
    u"777830 m.V. 100 x 50 x 6",
    u"777830 m.V. 100 x 50 x 8",
    u"777830 m.V. 100 x 50 x 10",
};
constexpr QStringView gutters749537and749545[] = {
    u"749537",  u"749537 m.V. 3mm",  u"749537 m.V. 5mm",  u"749537 m.V. 6mm",  u"749537 m.V. 8mm",
    u"749537 m.V. 10mm", u"749540", u"749540 m.V. 3mm", u"749541",          u"749541 m.V. 3mm",
    u"749545",  u"749545 m.V. 3mm",  u"749545 m.V. 5mm",  u"749545 m.V. 8mm",  u"749545 m.V. 10mm",
    u"749545 m.V. IPE",
};
constexpr QStringView gutters749100[] = {
    u"749100",           u"749100 m.V. 3mm",   u"749100 m.V. 5mm",   u"749100 m.V. IPE",
    u"749100 m.V. 8mm",  u"749100 m.V. 10mm",  u"749100 m.V. 2*3mm", u"749100 m.V. 2*5mm",
    u"749100 m.V. 2*IPE", u"749100 m.V. 2*8mm", u"749100 m.V. 2*10mm",
};

enum class Pitch { Any, AtMost, Above };

struct WallRailRule {
    Items gutters; // empty: any gutter
    Items rafters; // empty: any rafter
    Pitch pitch;
    double limit; // degrees
    bool fenlo;   // only with the menu item `fenlo` ticked
    QStringView article;
};

constexpr WallRailRule rules[] = {
    {eltrunGutter, {}, Pitch::Any, 0, false, u"749037"},
    {gutters777804, {}, Pitch::Any, 0, false, u"777805"},
    {{}, rafters780817, Pitch::AtMost, 23, false, u"747831"},
    {{}, rafters780817, Pitch::Above, 23, false, u"747837"},
    {{}, {}, Pitch::Any, 0, true, u"777805"},
    {gutters777839, rafters777823and777861, Pitch::Any, 0, false, u"777864"},
    {gutters777839, rafters777816to777830, Pitch::Any, 0, false, u"777832"},
    {gutters749537and749545, {}, Pitch::AtMost, 20, false, u"749805"},
    {gutters749537and749545, {}, Pitch::Above, 20, false, u"749037"},
    {gutters749100, {}, Pitch::Any, 0, false, u"749103"},
};

bool among(const QString &text, Items items)
{
    for (QStringView item : items) {
        if (QStringView(text) == item)
            return true;
    }
    return false;
}

bool matches(const WallRailRule &rule, const WallRailRuleInput &in)
{
    if (!rule.gutters.empty() && !among(in.gutter, rule.gutters))
        return false;
    if (!rule.rafters.empty() && !among(in.rafter, rule.rafters))
        return false;
    if (rule.fenlo && !in.fenlo)
        return false;
    switch (rule.pitch) {
    case Pitch::Any:
        return true;
    case Pitch::AtMost:
        return in.pitch <= rule.limit;
    case Pitch::Above:
        return in.pitch > rule.limit;
    }
    return false;
}

} // namespace

SideColumn sideColumn(const SideColumnInput &in)
{
    SideColumn out;
    if (in.Wandli && in.Wandre)
        return out;
    const bool family777861 = in.rafter && in.rafter->family == RafterFamily::R777861;
    if (family777861 && in.IerfMax >= 297.0f)
        out.seitlichestuetzen = kova::formatDouble(kova::toNumber(in.Tiefe) / 2);
    out.warning = family777861 && isReinforced(*in.rafter) && in.IerfMax >= 382.0f;
    return out;
}

std::optional<QString> wallRailArticle(const WallRailRuleInput &in)
{
    std::optional<QString> article;
    for (const WallRailRule &rule : rules) {
        if (matches(rule, in))
            article = rule.article.toString();
    }
    return article;
}

FixingSpacing fixingSpacing(bool eltrunGutter, float LastWandschiene)
{
    FixingSpacing out;
    if (eltrunGutter || !(LastWandschiene > 0) || !std::isfinite(LastWandschiene))
        return out;
    const float spacing = std::floor(1000.0f / LastWandschiene);
    out.Befestigungspunkt = kova::formatSingle(spacing);
    out.warning = kova::toNumber(out.Befestigungspunkt) <= 250;
    return out;
}

} // namespace kova::rafter
