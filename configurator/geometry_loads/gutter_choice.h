#pragma once
// The gutter families as the gutter choice (`Combo1_Click`) treats them, and
// what each family offers: beam seat, gutter accessories, cantilever, wall
// connection, and the warnings of single gutter texts. Every text is compared
// exactly, character for character.
#include <QString>
#include <QStringView>
#include <optional>

namespace kova::gutter {

// `Rinnenfamilie`: the gutter texts that one rule treats alike.
enum class Rinnenfamilie {
    None, // no family: any other text, the empty text included
    F777804,
    F749545,
    F777865,
    F777839,
    F777840,
    F749100,
    F749541,
    F749540,
    F777845,
    F749537,
    Eltrun,
};

// Where in the gutter choice a family's preset is applied.
enum class PresetStep {
    None,             // no preset of its own
    BeforeGeometry,   // before pitch, lengths and glazing list are recomputed
    WallConnection,   // after the record copy, withdrawing the wall connection
    EqualPane,        // with the equal-pane switch (the Eltrun item)
};

// The beam seat `Rinnemit` with the options `Option1` ("763531") and `Option2` ("763540").
enum class SeatRule {
    Untouched,
    Hidden,             // frame and options hidden, the selection kept
    HiddenUnselected,   // both options unselected, then frame and options hidden
    ShownDefault763531, // shown, the last seat restored, else 763531
    ShownDefault763540, // shown, the last seat restored, else 763540
};

// The accessory boxes "mit 749538", "mit 749539", "mit 800162".
enum class AccessoryRule {
    Untouched,
    Hidden,          // all three hidden, ticks kept
    HiddenUnticked,  // all three hidden and unticked
    With749538,      // 749538 shown and ticked, 749539 shown and unticked, 800162 hidden and unticked
    With749539,      // 749538 shown and unticked, 749539 shown and ticked; 800162 only with a cantilever:
                     // shown, unticked, disabled
    EltrunSet,       // 749538 shown and ticked, 749539 and 800162 shown and unticked
};

struct FamilyRule {
    Rinnenfamilie family;
    PresetStep step;
    SeatRule seat;
    AccessoryRule accessories;
    bool cantileverReset; // the cantilever is switched off and the total depth emptied
};

// The column preset group of a gutter text (glass elements and column type).
enum class ColumnGroup {
    None,
    G777804,
    Insulated,   // 777839 and 777865 families
    G777845,
    G777840,
    AluSmall,    // 749537 (but the two double steel tubes), 749541, 749540
    G749545,
    G749100,
    DoubleSteel, // "749537 m.V. 2*100x50x5", "749537 m.V. 2*100x50x10"
    Eltrun,
};

struct GutterText {
    QStringView text;
    Rinnenfamilie family;
    bool staticsWarning;        // "… steht nur der statischen Prüfung zur Verfügung!"
    QStringView steelEdgeTitle; // title of the steel-edge warning; empty: none
    ColumnGroup columnGroup;
};

// The row of a gutter text; std::nullopt for a text outside the families.
std::optional<GutterText> gutterText(const QString &text);
Rinnenfamilie rinnenfamilie(const QString &text);
// The preset rule of a family (for None: nothing to do).
FamilyRule familyRule(Rinnenfamilie family);

// The fixed warning of the gutters that are only offered for a statics check.
QString staticsWarningText();
QString staticsWarningTitle();

} // namespace kova::gutter
