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
};

} // namespace

std::span<const NoInput> controlsThatFeedNoResult() { return noInputs; }

QList<kova::ValueControl *> inputControls(QWidget *window)
{
    QList<kova::ValueControl *> inputs;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        auto *control = dynamic_cast<kova::ValueControl *>(widget);
        // A list's line edit and the controls of other windows parented here
        // belong to no input of this window.
        if (!control || widget->window() != window)
            continue;
        const QString name = widget->objectName();
        const bool fedNothing = std::any_of(std::begin(noInputs), std::end(noInputs),
                                            [&](const NoInput &n) { return n.control == name; });
        if (!fedNothing)
            inputs << control;
    }
    return inputs;
}
