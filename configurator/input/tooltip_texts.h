#pragma once
// The tooltips of the main window: where the stored window placed the tooltip
// box (twips), how wide it is and its text. 21 controls have a fixed tooltip;
// the rafter label `Label20` shows the section size of the chosen rafter and
// the gutter label `Label7` the product series of the chosen gutter.
//
// The places are those of the stored window; the window built with layouts
// places the box relative to the control instead.
#include <QString>
#include <optional>
#include <span>

struct FixedTooltip {
    const char16_t *control; // objectName of the control
    int left;                // twips
    int top;                 // twips
    int width;               // twips
    const char16_t *text;
};

// The 21 fixed tooltips in the order of their handlers.
std::span<const FixedTooltip> fixedTooltips();
// The fixed tooltip of a control by its objectName; std::nullopt when it has none.
std::optional<FixedTooltip> fixedTooltipOf(const QString &control);

struct ChoiceTooltip {
    int left;  // twips
    int top;   // twips
    int width; // twips
    QString text;
};

// The section size of a rafter item of `Combo7` (exact text); std::nullopt for
// an item outside the table, the empty text included.
std::optional<ChoiceTooltip> rafterSectionTooltip(const QString &rafterItem);
// The product series of a gutter item of `Combo1` (exact text); std::nullopt
// for an item outside the table ("Eltrun", the empty text, ...).
std::optional<ChoiceTooltip> gutterSeriesTooltip(const QString &gutterItem);
