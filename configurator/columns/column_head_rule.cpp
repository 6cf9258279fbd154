#include "configurator/columns/column_head_rule.h"

#include "configurator/columns/column_types.h"

namespace kova::columns {

ColumnHeadAction columnHeadRule(int heightGroup, QStringView column)
{
    switch (heightGroup) {
    case 142:
        // The 780817 rafters: the user chooses, "777525" preset.
        return ColumnHeadAction::Choice777525;
    case 105:
        // The plain insulated column takes no head on the 749816 and 749817 rafters.
        if (column == u"isolierte St\u00FCtze")
            return ColumnHeadAction::Hide;
        [[fallthrough]];
    case 85:
    case 125:
    case 145:
        return isInsulatedColumn(column) ? ColumnHeadAction::Fixed777505 : ColumnHeadAction::Hide;
    default:
        return ColumnHeadAction::Unchanged;
    }
}

} // namespace kova::columns
