#include "configurator/input/input_controls.h"

#include <QWidget>
#include <algorithm>

#include "common/value_control.h"

namespace {

constexpr NoInput noInputs[] = {
    {u"Datum", u"the date of the program start, printed on the documents"},
    {u"Bauherr", u"the customer, printed and stored"},
    {u"Stra\u00DFe", u"the commission, printed and stored"},
    {u"Ort", u"the order number, printed and naming the printed files"},
    {u"Bemerkung", u"free remarks of the record"},
    {u"Datum1", u"the date the record was saved"},
    {u"Maueranker", u"shows the result of the wall-anchor check; the user cannot type into it"},
    {u"TxtToolTip", u"the text of the tooltip box"},
    {u"seitlichest\u00FCtzen", u"the side-support distance that the column check and the rafter choice write; "
                               u"only the 3-D view draws it, and an open view shows it anew"},
    {u"Befestigungspunkt", u"the fixing spacing of the wall rail that the rafter choice writes, stored only"},
    {u"tr\u00E4gerl\u00E4ngeau\u00DFen", u"the outer rafter length that the rafter choice writes and shows"},
    {u"Feldteilung2", u"the second spacing of the field division that the rafter choice writes and shows"},
    {u"Check2", u"a check box stored with the record that no computation reads"},
    {u"Check3", u"a check box stored with the record that no computation reads"},
    {u"Combo4", u"a list that is never shown and whose choice nothing reads"},
    {u"Wandrinne", u"a hidden check box that the cantilever clears and nothing reads"},
    {u"Rinne", u"the copy of the gutter chosen, printed and stored"},
    {u"Schneelastzone", u"the copy of the snow zone chosen, printed and stored"},
    {u"Geb\u00E4udeh\u00F6he", u"the copy of the altitude class chosen, printed and stored"},
    {u"Windzone", u"the copy of the wind zone chosen, printed and stored"},
};

} // namespace

std::span<const NoInput> controlsThatFeedNoResult() { return noInputs; }

ValueControls valueControls(QWidget *window)
{
    ValueControls controls;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        auto *control = dynamic_cast<kova::ValueControl *>(widget);
        // A list's line edit and the controls of other windows parented here
        // belong to no input of this window.
        if (!control || widget->window() != window)
            continue;
        const QString name = widget->objectName();
        const bool fedNothing = std::any_of(std::begin(noInputs), std::end(noInputs),
                                            [&](const NoInput &n) { return n.control == name; });
        (fedNothing ? controls.noInputs : controls.inputs) << control;
    }
    return controls;
}
