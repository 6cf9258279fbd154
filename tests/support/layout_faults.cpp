#include "layout_faults.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>

#include "common/control.h"
#include "common/gauge.h"
#include "common/static_controls.h"
#include "configurator/frame/record_navigator.h"

QList<QWidget *> controlWidgets(QWidget *root)
{
    QList<QWidget *> out;
    for (QWidget *w : root->findChildren<QWidget *>()) {
        if (dynamic_cast<kova::Control *>(w) || qobject_cast<kova::Gauge *>(w) || qobject_cast<RecordNavigator *>(w))
            out << w;
    }
    return out;
}

QWidget *formOf(QMainWindow &window)
{
    if (auto *scroll = qobject_cast<QScrollArea *>(window.centralWidget()))
        return scroll->widget();
    return window.centralWidget();
}

namespace {

bool isAncestor(QWidget *a, QWidget *b)
{
    for (QWidget *p = b->parentWidget(); p; p = p->parentWidget()) {
        if (p == a)
            return true;
    }
    return false;
}

bool liesOverFrame(QWidget *frame, QWidget *option)
{
    static const QSet<std::pair<QString, QString>> overlays = {
        {"Rinnemit", "Option1"}, {"Rinnemit", "Option2"}, {"Frame2", "Option5"}, {"Frame2", "Option6"}};
    return overlays.contains({frame->objectName(), option->objectName()});
}

} // namespace

namespace {

bool insideControl(QWidget *w, QWidget *root)
{
    for (QWidget *p = w->parentWidget(); p && p != root; p = p->parentWidget()) {
        if (dynamic_cast<kova::Control *>(p) || qobject_cast<kova::Gauge *>(p) || qobject_cast<RecordNavigator *>(p))
            return true;
    }
    return false;
}

// The controls of `root` and the plain captions, buttons, lists and text
// boxes that belong to no control, as far as the user sees them.
QList<QWidget *> shownWidgets(QWidget *root)
{
    QList<QWidget *> shown;
    for (QWidget *w : controlWidgets(root)) {
        if (w->isVisible())
            shown << w;
    }
    for (QWidget *w : root->findChildren<QWidget *>()) {
        const bool plain = qobject_cast<QLabel *>(w) || qobject_cast<QAbstractButton *>(w)
            || qobject_cast<QComboBox *>(w) || qobject_cast<QLineEdit *>(w);
        if (plain && w->isVisible() && w->window() == root->window() && !shown.contains(w) && !insideControl(w, root))
            shown << w;
    }
    return shown;
}

// The size the widget needs for the text it shows; an empty size for a
// widget without text.
QSize textNeed(QWidget *w)
{
    if (auto *label = qobject_cast<QLabel *>(w)) {
        QSize need = label->minimumSizeHint();
        if (label->wordWrap() && !label->text().isEmpty())
            need.setHeight(label->heightForWidth(label->width()));
        return need;
    }
    if (auto *button = qobject_cast<QPushButton *>(w)) // its caption, not the style's least width
        return {button->fontMetrics().horizontalAdvance(button->text()) + 8, button->minimumSizeHint().height()};
    if (qobject_cast<QAbstractButton *>(w))
        return w->minimumSizeHint();
    if (auto *list = qobject_cast<QComboBox *>(w)) {
        // The chosen item whole, as the style draws a list around its text.
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.currentText = list->currentText();
        const QSize text(list->fontMetrics().horizontalAdvance(list->currentText()), list->fontMetrics().height());
        const QSize need = list->style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, list);
        return {need.width(), list->minimumSizeHint().height()};
    }
    if (auto *box = qobject_cast<QLineEdit *>(w)) {
        if (box->text().isEmpty())
            return {};
        QStyleOptionFrame option;
        option.initFrom(box);
        option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
        const QMargins margins = box->textMargins();
        const QSize text(box->fontMetrics().horizontalAdvance(box->text()) + margins.left() + margins.right() + 4,
                         box->fontMetrics().height());
        return box->style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, box);
    }
    return {};
}

} // namespace

QStringList layoutFaults(QMainWindow &window) { return layoutFaults(formOf(window)); }

QStringList layoutFaults(QWidget *form)
{
    QStringList faults;
    const QList<QWidget *> shown = shownWidgets(form);
    const auto rectOf = [form](QWidget *w) { return QRect(w->mapTo(form, QPoint(0, 0)), w->size()); };
    const auto nameOf = [](QWidget *w) {
        return w->objectName().isEmpty() ? QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(w->metaObject()->className()),
                                                                         w->property("text").toString())
                                         : w->objectName();
    };
    for (QWidget *w : shown) {
        if (!form->rect().contains(rectOf(w)))
            faults << QStringLiteral("%1 lies outside the form").arg(nameOf(w));
        const QSize need = textNeed(w);
        if (need.isValid() && (w->width() < need.width() || w->height() < need.height()))
            faults << QStringLiteral("%1 is cut: %2x%3 < %4x%5")
                          .arg(nameOf(w))
                          .arg(w->width())
                          .arg(w->height())
                          .arg(need.width())
                          .arg(need.height());
    }
    for (int i = 0; i < shown.size(); ++i) {
        for (int j = i + 1; j < shown.size(); ++j) {
            QWidget *a = shown[i];
            QWidget *b = shown[j];
            if (isAncestor(a, b) || isAncestor(b, a))
                continue;
            // The beam-seat and column-head options lie over their frames,
            // wholly inside them.
            if (liesOverFrame(a, b) || liesOverFrame(b, a)) {
                auto *frame = qobject_cast<kova::Frame *>(a) ? a : b;
                auto *option = frame == a ? b : a;
                if (!rectOf(frame).contains(rectOf(option)))
                    faults << QStringLiteral("%1 sticks out of %2").arg(nameOf(option), nameOf(frame));
                continue;
            }
            if (rectOf(a).intersects(rectOf(b)))
                faults << QStringLiteral("%1 overlaps %2").arg(nameOf(a), nameOf(b));
        }
    }
    return faults;
}

