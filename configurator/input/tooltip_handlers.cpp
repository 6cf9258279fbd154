// The tooltips of the main window: a fixed text over 21 controls, the section
// size of the chosen rafter over the rafter label and the product series of the
// chosen gutter over the gutter label. The box appears just below the control,
// or beside it (else in front of it or above it) where below it would cover
// the field of another row.
#include "common/check_box.h"
#include "common/list_box.h"
#include "configurator/frame/aufmass_kova_1.h"
#include "configurator/input/tooltip_texts.h"

namespace {

QRect windowRectOf(const QWidget *w, const QWidget *window) { return {w->mapTo(window, QPoint(0, 0)), w->size()}; }

// Whether the box at `box` would cover a visible field (text box, list, check
// box, option or button) of a row other than the control's own.
bool coversAnotherRow(const Aufmass_Kova_1 &w, const QRect &box, QWidget *control)
{
    const QRect own = windowRectOf(control, &w);
    for (QWidget *field : w.findChildren<QWidget *>()) {
        if (field == control || field == w.TxtToolTip || !field->isVisible())
            continue;
        if (!dynamic_cast<kova::TextBox *>(field) && !dynamic_cast<kova::ListBox *>(field)
            && !dynamic_cast<kova::CheckBox *>(field) && !dynamic_cast<kova::OptionButton *>(field)
            && !dynamic_cast<kova::CommandButton *>(field))
            continue;
        const QRect r = windowRectOf(field, &w);
        const bool sameRow = r.top() < own.bottom() && own.top() < r.bottom();
        if (!sameRow && r.intersects(box))
            return true;
    }
    return false;
}

// Where the box goes for `control`: below it, beside the control's text, in
// front of it or above it, the first of these that covers no field of another
// row.
QPoint tooltipOffset(const Aufmass_Kova_1 &w, QWidget *control, int width, const QString &text)
{
    const QPoint below(0, control->height() + 2);
    const int textEnd = std::min(control->width(), control->sizeHint().width());
    const QPoint beside(textEnd + 4, (control->height() - w.TxtToolTip->height()) / 2);
    const int boxWidth = w.tooltip->placement(control, QPoint(), width, text).width();
    const QPoint before(-boxWidth - 4, beside.y());
    const QPoint above(0, -w.TxtToolTip->height() - 2);
    // A box kept inside a narrow window can be pushed back over its own
    // control, where the pointer that asked for it then rests on the box:
    // a place beside the control comes first, where there is one.
    const QRect own = windowRectOf(control, &w);
    for (const bool clearOfControl : {true, false}) {
        for (const QPoint offset : {below, beside, before, above}) {
            const QRect box = w.tooltip->placement(control, offset, width, text);
            if (!coversAnotherRow(w, box, control) && !(clearOfControl && box.intersects(own)))
                return offset;
        }
    }
    return beside;
}

} // namespace

void Aufmass_Kova_1::connectTooltipHandlers()
{
    for (const FixedTooltip &tip : fixedTooltips()) {
        auto *control = dynamic_cast<kova::Control *>(findChild<QWidget *>(QString::fromUtf16(tip.control)));
        if (!control)
            continue;
        QWidget *widget = control->widget();
        const int width = tip.width / twipsPerPixel;
        const QString text = QString::fromUtf16(tip.text);
        control->onMouseMove = [this, widget, width, text](Qt::MouseButtons, Qt::KeyboardModifiers, QPointF) {
            tooltip->request(widget, tooltipOffset(*this, widget, width, text), width, text);
        };
    }
    // Nothing chosen: nothing happens. A choice that no table names shows no
    // tooltip, never the text of an earlier one.
    const auto choiceTooltip = [this](kova::Label *label, kova::ListBox *list,
                                      std::optional<ChoiceTooltip> (*lookup)(const QString &)) {
        label->onMouseMove = [this, label, list, lookup](Qt::MouseButtons, Qt::KeyboardModifiers, QPointF) {
            if (list->text().isEmpty())
                return;
            if (const auto tip = lookup(list->text()))
                tooltip->request(label, tooltipOffset(*this, label, tip->width / twipsPerPixel, tip->text),
                                 tip->width / twipsPerPixel, tip->text);
            else
                tooltip->hide();
        };
    };
    choiceTooltip(Label20, Combo7, rafterSectionTooltip);
    choiceTooltip(Label7, Combo1, gutterSeriesTooltip);
}
