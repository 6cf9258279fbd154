#pragma once
// The start window of the launcher as it is stored: its size, the seven
// program buttons and where their tooltips stand. All places and sizes in twips.
#include <span>

namespace start_window {

inline constexpr int clientWidth = 9540;
inline constexpr int clientHeight = 7455;

inline constexpr int buttonTop = 6413;
inline constexpr int buttonWidth = 1260;
inline constexpr int buttonHeight = 885;
// Buttons that grow on large fonts grow by this factor in both directions.
inline constexpr double largeFontGrowth = 1.25;

// The tooltip stands this far above its button's Top.
inline constexpr int tooltipAbove = 275;

// The tooltip box while nothing has asked for it.
inline constexpr int tooltipLeft = 720;
inline constexpr int tooltipTop = 2880;
inline constexpr int tooltipWidth = 1215;
inline constexpr int tooltipHeight = 285;
inline constexpr int tooltipDelayMs = 1;

struct ProgramEntry {
    const char16_t *name;       // objectName
    int left;                   // twips
    bool visible;               // as stored; nothing shows a hidden button
    const char16_t *program;    // the program, relative to the launcher's folder
    const char16_t *tooltip;    // text of the tooltip box
    int tooltipLeft;            // twips from the button's Left
    int tooltipWidth;           // twips
    bool growsOnLargeFonts;
    bool endsLauncher;          // the launcher ends after starting it (unless minimising)
};

// The seven buttons in tab order.
std::span<const ProgramEntry> programButtons();

} // namespace start_window
