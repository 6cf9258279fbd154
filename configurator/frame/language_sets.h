#pragma once
// The three language sets of the main window: captions of controls and menus,
// the record table, and (German, Polish) the window caption and the 48
// message texts `Meldungen`.
#include <QString>
#include <QStringList>
#include <optional>
#include <span>

enum class Language { German, Polish, Dutch };

struct CaptionRow {
    const char16_t *control; // objectName of the control, menu or menu item
    const char16_t *german;  // nullptr: the set leaves the caption unchanged
    const char16_t *polish;
    const char16_t *dutch;
};

// The caption rows in the order each set writes them.
std::span<const CaptionRow> captionRows();
std::optional<QString> captionIn(const CaptionRow &row, Language language);

// The record table of each language; "Kunden" as stored.
QString recordTableOf(Language language);
inline constexpr const char16_t *storedRecordTable = u"Kunden";

// The window caption as stored; the German and Polish sets write it as well.
QString storedWindowCaption();

// The 48 texts of `Meldungen` for German or Polish (Dutch has none: empty list).
QStringList messagesOf(Language language);
inline constexpr int messageCount = 48;
