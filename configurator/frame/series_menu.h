#pragma once
// The product series of the series menu `Serie`: menu item, settings code,
// the question asked before the code is stored, and what ticking the item
// does to the cantilever box `Krag`.
#include <QString>
#include <optional>
#include <span>

#include "configurator/frame/gutter_lists.h"

enum class CantileverBox { Hidden, Shown, Unchanged };

struct SeriesItem {
    Series series;
    const char16_t *item;     // objectName of the menu item
    const char16_t *caption;
    const char16_t *code;     // settings code; nullptr: never stored
    const char16_t *question; // asked before storing; nullptr: never asked
    CantileverBox cantilever; // when the item is ticked
};

// The seven series items in menu order (the hidden flat-roof item is not among them).
std::span<const SeriesItem> seriesItems();
const SeriesItem &seriesItem(Series series);

// The code of the flat-roof item, read from the settings file only.
inline constexpr const char16_t *flatRoofCode = u"Flachdach";
inline constexpr const char16_t *flatRoofItem = u"Flachdach";

// The series whose settings code equals `code` exactly, letter case included.
std::optional<Series> seriesOfCode(const QString &code);
