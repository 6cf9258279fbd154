#pragma once
// The side beam that the summary prints: the fixed rule (lightest sufficient
// beam, no question) or, in the in-house edition, the asking rule (offers the
// next stronger reinforcement in a yes/no question). Both choose from half the
// moment of inertia one rafter needs, by the band table of the rafter's family.
//
// The result windows keep the same rules; until both are one, this copy
// serves the summary.
#include <QString>
#include <optional>

namespace kova::docs {

// The fixed rule: the article of the band, or no value for a rafter of no
// family (the article then stays as it was).
std::optional<QString> festerSeitentraeger(const QString &traeger, float IerfTraeger);

// The asking rule: an article without a question, or a question whose answers
// name the articles. No value for a rafter of no family.
struct Seitentraegerfrage {
    QString artikel;  // set without asking when `frage` is empty
    QString frage;    // two lines: what suffices, and the offer
    QString ja;       // article for Yes
    QString nein;     // article for No
};
std::optional<Seitentraegerfrage> fragenderSeitentraeger(const QString &traeger, float IerfTraeger);

} // namespace kova::docs
