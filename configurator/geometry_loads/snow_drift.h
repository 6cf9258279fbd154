#pragma once
// The snow-drift situations of the frame "mit Schneeanhäufung" and the
// answers to their height questions. The handlers `Option3_Click`,
// `Option4_Click` and `Option7_Click` use the answer checks; the snow load
// reads the chosen situation.
#include <QString>

namespace kova::geo {

enum class DriftOption {
    None,
    EavesSide,            // `Option4`: "Wintergarten unter Dachflächenseite"
    GableSide,            // `Option3`: "Wintergarten an Giebelseite"
    GableSideWithBalcony, // `Option7`: "Wintergarten an Giebelseite mit Balkon"
};

// `Meldungen` entries of the height questions.
constexpr int eavesHeightPrompt = 23; // up to the underside of the house gutter
constexpr int gableHeightPrompt = 24; // up to the ridge of the house
constexpr int refusedHeightMessage = 15; // "ungültiger Wert!"

enum class HeightVerdict {
    Accept,   // more than 500 mm: a drift height
    Untick,   // 0 (also an empty answer or Cancel): the option is unticked
    AskAgain, // 1 to 500 mm, or below 0: refused with `refusedHeightMessage`
};

struct HeightDifferenceAnswer {
    float Hoehendifferenz = 0; // m: the answer in mm, read with the lenient parser, / 1000
    HeightVerdict verdict = HeightVerdict::Untick;
};

// One answer to the height question.
HeightDifferenceAnswer heightDifferenceAnswer(const QString &answer);

// The balcony depth in mm as typed (lenient parser; 0 unticks `Option7`).
float balconyDepthAnswer(const QString &answer);

} // namespace kova::geo
