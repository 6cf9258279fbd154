// The column choice `ComboStütze`, the column-head rule and the column-head
// options "777505" (`Option5`) and "777525" (`Option6`).
#include "configurator/columns/column_head_rule.h"
#include "configurator/columns/column_types.h"
#include "configurator/frame/aufmass_kova_1.h"
#include "configurator/rafter_statics/rafter_sections.h"

using namespace kova::columns;

namespace {

// The columns offered for the static check only.
bool staticCheckOnly(const QString &column)
{
    return column == QLatin1String("Alurohr 100/100/4 mV3") || column == QLatin1String("Alurohr 100/100/4 mV5");
}

void showColumnHeads(Aufmass_Kova_1 &w, bool visible)
{
    w.Frame2->setVisible(visible);
    w.Option5->setVisible(visible);
    w.Option6->setVisible(visible);
}

} // namespace

// The head that the rule selects for the new column would check it once
// more: the column is checked once, with the head the rule leaves, and its
// result and boxes come before the warning of the columns for the static
// check only.
void Aufmass_Kova_1::ComboStuetze_Click()
{
    recalculateOnceAfter([this] {
        Stuetzenpruefung();
        if (rafterChosen())
            Stuetzenkopfwahl();
    });
    if (staticCheckOnly(ComboStuetze->text()))
        kova::dialogs().messageBox(
            {QStringLiteral("Achtung! Diese Kombination steht nur zur statischen Pr\u00FCfung zur Verf\u00FCgung!"),
             QStringLiteral("Tervalind Version"), kova::Buttons::Ok, kova::Icon::Warning, 0});
}

void Aufmass_Kova_1::Stuetzenkopfwahl()
{
    const kova::rafter::RafterSection *rafter = kova::rafter::rafterSection(Combo7->text());
    applyColumnHeadRule(rafter ? rafter->heightGroup : 0);
}

void Aufmass_Kova_1::applyColumnHeadRule(int heightGroup)
{
    switch (columnHeadRule(heightGroup, ComboStuetze->text())) {
    case ColumnHeadAction::Unchanged:
        return;
    case ColumnHeadAction::Hide:
        showColumnHeads(*this, false);
        return;
    case ColumnHeadAction::Fixed777505:
        showColumnHeads(*this, true);
        Option5->setValue(true); // reruns a reinforced insulated column when the head changes
        Option5->setEnabled(false);
        Option6->setEnabled(false);
        return;
    case ColumnHeadAction::Choice777525:
        showColumnHeads(*this, true);
        Option5->setEnabled(true);
        Option6->setEnabled(true);
        Option6->setValue(true);
        return;
    }
}

// A new head changes the outer depth of the reinforced insulated columns;
// the plain one follows at its next check.
void Aufmass_Kova_1::Option5_Click()
{
    const ColumnType *type = columnType(ComboStuetze->text());
    if (type
        && (type->member == Member::Stuetzen840mV3 || type->member == Member::Stuetzen840mV4
            || type->member == Member::Stuetzen840mV4S355))
        Stuetzenpruefung();
}

void Aufmass_Kova_1::Option6_Click() { Option5_Click(); }
