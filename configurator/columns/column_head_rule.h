#pragma once
// The column-head rule: for the insulated columns the choice between the
// heads "777505" (`Option5`) and "777525" (`Option6`) in `Frame2`, by the
// height group of the chosen rafter (85, 105, 125, 142 or 145 mm).
#include <QStringView>

namespace kova::columns {

enum class ColumnHeadAction {
    Unchanged,     // a rafter of no height group: the options stay as they are
    Hide,          // frame and both options hidden
    Fixed777505,   // shown, "777505" selected, both options disabled
    Choice777525,  // shown and enabled, "777525" preset
};

// `heightGroup` 0: a rafter without a height group (or no rafter).
ColumnHeadAction columnHeadRule(int heightGroup, QStringView column);

} // namespace kova::columns
