#pragma once
// The supports and the fixing at the house wall once rafter, gutter and
// loads are known: the side-column note for heavy rafters of the 777861
// family, the wall-rail article and the spacing of its fixing points.
#include <QString>
#include <optional>

namespace kova::rafter {

struct RafterSection;

struct SideColumnInput {
    bool Wandli = false; // wall connection at the left roof side
    bool Wandre = false; // and at the right
    float IerfMax = 0;   // cm4
    const RafterSection *rafter = nullptr;
    QString Tiefe; // the depth box, read with the locale's conversion when needed
};

struct SideColumn {
    QString seitlichestuetzen; // half the depth, or ""
    bool warning = false;      // the side beam does not carry: the notice is shown
};

// Throws kova::RuntimeError when the depth is needed and is no number.
SideColumn sideColumn(const SideColumnInput &in);

struct WallRailRuleInput {
    QString gutter;
    QString rafter;
    double pitch = 0; // degrees
    bool fenlo = false;
};

// The wall-rail article of the last matching rule (a later rule overrides an
// earlier one); no value when no rule matches and the article of the pitch
// computation stays.
std::optional<QString> wallRailArticle(const WallRailRuleInput &in);

struct FixingSpacing {
    QString Befestigungspunkt; // whole mm as text, or ""
    bool warning = false;      // 250 mm or less: the masonry fixing is to be examined
};

// The spacing of the fixing points, Int(1000 / load); empty for the gutter
// "Eltrun" and for a load that is not above 0.
FixingSpacing fixingSpacing(bool eltrunGutter, float LastWandschiene);

} // namespace kova::rafter
