// The tooltips of the main window: a fixed text over 21 controls, the section
// size of the chosen rafter over the rafter label and the product series of the
// chosen gutter over the gutter label. The box appears just below the control.
#include "configurator/frame/aufmass_kova_1.h"
#include "configurator/input/tooltip_texts.h"

namespace {

QPoint belowControl(QWidget *control) { return QPoint(0, control->height() + 2); }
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
            tooltip->request(widget, belowControl(widget), width, text);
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
                tooltip->request(label, belowControl(label), tip->width / twipsPerPixel, tip->text);
            else
                tooltip->hide();
        };
    };
    choiceTooltip(Label20, Combo7, rafterSectionTooltip);
    choiceTooltip(Label7, Combo1, gutterSeriesTooltip);
}
