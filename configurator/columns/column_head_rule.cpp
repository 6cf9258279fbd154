#include "configurator/columns/column_head_rule.h"

#include <algorithm>
#include <iterator>

#include "configurator/columns/column_types.h"

namespace kova::columns {
namespace {

enum class RafterGroup { A, B, C, D, E };

struct RafterRow {
    QStringView rafter;
    RafterGroup group;
};

using R = RafterGroup;

constexpr RafterRow rafterGroups[] = {
    {u"777823", R::A},
    {u"777823 m.V. 40 x 12", R::A},
    {u"777861", R::A},
    {u"777861 m.V. 80 x 40 x 3", R::A},
    {u"777861 m.V. 80 x 40 x 5", R::A},
    {u"777861 m.V. RR3 + FL", R::A},
    {u"777861 m.V. RR5 + FL", R::A},
    {u"749816", R::B},
    {u"749817", R::B},
    {u"749816 m.V. 100 x 20 x 3", R::B},
    {u"749817 m.V. 100 x 50 x 3", R::B},
    {u"749816 m.V. 100 x 20", R::B},
    {u"749817 m.V. 100 x 50 x 5", R::B},
    {u"749817 m.V. 100 x 50 x 6", R::B},
    {u"749817 m.V. 100 x 50 x 8", R::B},
    {u"749817 m.V. 100 x 50 x 10", R::B},
    {u"749815", R::C},
    {u"749815 m.V. 100 x 20 x 3", R::C},
    {u"749815 m.V. 100 x 20", R::C},
    {u"749818", R::C},
    {u"749818 m.V. 100 x 50 x 3", R::C},
    {u"749818 m.V. 100 x 50 x 5", R::C},
    {u"749818 m.V. 100 x 50 x 6", R::C},
    {u"749818 m.V. 100 x 50 x 8", R::C},
    {u"749818 m.V. 100 x 50 x 10", R::C},
    {u"777816", R::C},
    {u"777817", R::C},
    {u"777816 m.V. 80 x 12", R::C},
    {u"777817 m.V. 80 x 50 x 3", R::C},
    {u"777817 m.V. 80 x 50 x 5", R::C},
    {u"780817", R::D},
    {u"780817 m.V. 80 x 50 x 3", R::D},
    {u"780817 m.V. 80 x 50 x 5", R::D},
    {u"777830", R::E},
    {u"777830 m.V. 100 x 50 x 3", R::E},
    {u"777830 m.V. 100 x 50 x 5", R::E},
    {u"777830 m.V. 100 x 50 x 6", R::E},
    {u"777830 m.V. 100 x 50 x 8", R::E},
    {u"777830 m.V. 100 x 50 x 10", R::E},
};

} // namespace

ColumnHeadAction columnHeadRule(QStringView rafter, QStringView column)
{
    const auto row = std::find_if(std::begin(rafterGroups), std::end(rafterGroups),
                                  [&](const RafterRow &r) { return r.rafter == rafter; });
    if (row == std::end(rafterGroups))
        return ColumnHeadAction::Unchanged;
    switch (row->group) {
    case RafterGroup::D:
        return ColumnHeadAction::Choice777525;
    case RafterGroup::B:
        // The plain insulated column takes no head on these rafters.
        if (column == u"isolierte St\u00FCtze")
            return ColumnHeadAction::Hide;
        [[fallthrough]];
    case RafterGroup::A:
    case RafterGroup::C:
    case RafterGroup::E:
        return isInsulatedColumn(column) ? ColumnHeadAction::Fixed777505 : ColumnHeadAction::Hide;
    }
    return ColumnHeadAction::Unchanged;
}

} // namespace kova::columns
