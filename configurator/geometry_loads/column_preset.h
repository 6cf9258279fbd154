#pragma once
// The preset of the glass-elements box `Elementecheck` and of the column type
// (`ComboStütze`) for a chosen gutter. The rules are tested in turn; every
// rule that holds writes again, so the last one decides. The in-house edition
// ("EIGEN.txt") uses the thinner steel tube and the plain insulated column;
// the fenlo series takes other columns for two families.
#include <QList>
#include <QString>

namespace kova::gutter {

struct ColumnPreset {
    bool glassElements = false; // `Elementecheck` ticked
    QString columnType;         // the text for `ComboStütze`
    bool columnHead777505 = false; // select and lock the column head "777505"
};

// The writes of the preset, in order; empty for a gutter outside the rules.
QList<ColumnPreset> columnPresets(const QString &gutter, bool inHouseEdition, bool fenloTicked);

} // namespace kova::gutter
