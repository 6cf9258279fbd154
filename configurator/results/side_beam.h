#pragma once
// The side beam at each side edge of the roof carries half a field, so it is
// chosen from half the moment of inertia that one rafter needs. Two rules
// share one table of rafter families, bands and articles: the fixed rule
// takes the lightest sufficient beam, the asking rule (in-house edition)
// offers the next stronger reinforcement in a yes/no question.
#include <QString>
#include <optional>

namespace results {

// The text that ends every article saying that no side beam of the family
// carries the load and a column is needed; such articles have no section data.
inline constexpr char16_t columnNeededSuffix[] = u" mit St\u00FCtze!";
bool needsColumn(const QString &article);

// The side-beam family of a rafter item of the rafter list ("749852",
// "749861", "777852", "777853", "780851"), or "" for a rafter of no family.
QString sideBeamFamily(const QString &rafter);

// The band of v = IerfTraeger / 2 in its family: 0 below T1, 1 from T1, 2 from
// T2, 3 from T3 (where the family has a T3). Single-precision comparisons.
// -1 for a rafter of no family.
int sideBeamBand(const QString &rafter, float IerfTraeger);

// The fixed rule: the article of the band, or std::nullopt for a rafter of no
// family (the article is then left as it was).
std::optional<QString> fixedSideBeam(const QString &rafter, float IerfTraeger);

// The asking rule for one rafter: either an article without a question, or a
// question whose Yes and No answers each name an article.
struct SideBeamOffer {
    QString article;  // set without asking when `question` is empty
    QString question; // two lines: what suffices, and the offer
    QString yes;      // article for Yes
    QString no;       // article for No
};
// std::nullopt for a rafter of no family.
std::optional<SideBeamOffer> askingSideBeam(const QString &rafter, float IerfTraeger);

// Section data of a side-beam article; std::nullopt for any text without
// (the " mit Stütze!" articles and the empty text among them).
struct SideBeamSection {
    float Ix;      // cm4
    float Gewicht; // kN/m
};
std::optional<SideBeamSection> sideBeamSection(const QString &article);

} // namespace results
