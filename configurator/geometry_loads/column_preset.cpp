#include "configurator/geometry_loads/column_preset.h"

#include <QStringView>

#include "configurator/geometry_loads/gutter_choice.h"

namespace kova::gutter {
namespace {

enum class Edition { Any, WithoutInHouse };
enum class Fenlo { Any, Ticked, NotTicked };

struct PresetRule {
    ColumnGroup group;
    Edition edition;
    Fenlo fenlo;
    bool glassElements;
    QStringView column;        // without "EIGEN.txt"
    QStringView columnInHouse; // with "EIGEN.txt"
    bool columnHead777505;
};

using G = ColumnGroup;

constexpr PresetRule presetRules[] = {
    {G::G777804, Edition::Any, Fenlo::Ticked, true, u"Alurohr 100/100/4", u"Alurohr 100/100/4", false},
    {G::G777804, Edition::Any, Fenlo::NotTicked, true, u"Stahlrohr 60/60/4", u"Stahlrohr 60/60/3", false},
    {G::Insulated, Edition::Any, Fenlo::Any, true, u"Stahlrohr 60/60/4", u"Stahlrohr 60/60/3", false},
    {G::G777845, Edition::Any, Fenlo::Any, true, u"Stahlrohr 60/60/4", u"Stahlrohr 60/60/3", false},
    {G::G777840, Edition::Any, Fenlo::Any, true, u"isolierte St\u00FCtze mV3", u"isolierte St\u00FCtze", true},
    {G::AluSmall, Edition::Any, Fenlo::Any, false, u"Alurohr 60/60/4", u"Alurohr 60/60/4", false},
    {G::G749545, Edition::WithoutInHouse, Fenlo::Any, false, u"Alurohr 60/60/4", u"Alurohr 60/60/4", false},
    {G::G749545, Edition::Any, Fenlo::Ticked, true, u"Stahlrohr 70/70/5", u"Stahlrohr 70/70/5", false},
    {G::G749545, Edition::Any, Fenlo::NotTicked, false, u"Alurohr 100/100/4", u"Alurohr 100/100/4", false},
    {G::G749100, Edition::Any, Fenlo::Any, false, u"Alust\u00FCtze 749120", u"Alust\u00FCtze 749120", false},
    {G::DoubleSteel, Edition::Any, Fenlo::Any, true, u"Stahlrohr 60/60/4", u"Stahlrohr 60/60/3", false},
    {G::Eltrun, Edition::Any, Fenlo::Any, false, u"Alurohr 60/60/4", u"Alurohr 60/60/4", false},
};

bool holds(const PresetRule &rule, ColumnGroup group, bool inHouse, bool fenloTicked)
{
    if (rule.group != group)
        return false;
    if (rule.edition == Edition::WithoutInHouse && inHouse)
        return false;
    if (rule.fenlo == Fenlo::Ticked && !fenloTicked)
        return false;
    if (rule.fenlo == Fenlo::NotTicked && fenloTicked)
        return false;
    return true;
}

} // namespace

QList<ColumnPreset> columnPresets(const QString &gutter, bool inHouseEdition, bool fenloTicked)
{
    const auto row = gutterText(gutter);
    const ColumnGroup group = row ? row->columnGroup : ColumnGroup::None;
    QList<ColumnPreset> out;
    for (const PresetRule &rule : presetRules) {
        if (holds(rule, group, inHouseEdition, fenloTicked))
            out.append({rule.glassElements, (inHouseEdition ? rule.columnInHouse : rule.column).toString(),
                        rule.columnHead777505});
    }
    return out;
}

} // namespace kova::gutter
