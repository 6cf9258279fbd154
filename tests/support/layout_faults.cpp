#include "layout_faults.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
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

QStringList layoutFaults(QMainWindow &window)
{
    QStringList faults;
    QWidget *form = formOf(window);
    QList<QWidget *> shown;
    for (QWidget *w : controlWidgets(form)) {
        if (w->isVisible())
            shown << w;
    }
    const auto rectOf = [form](QWidget *w) { return QRect(w->mapTo(form, QPoint(0, 0)), w->size()); };
    for (QWidget *w : shown) {
        if (!form->rect().contains(rectOf(w)))
            faults << QStringLiteral("%1 lies outside the form").arg(w->objectName());
        const bool hasText = qobject_cast<QLabel *>(w) || qobject_cast<QAbstractButton *>(w)
            || qobject_cast<QComboBox *>(w);
        QSize need = w->minimumSizeHint();
        if (auto *button = qobject_cast<QPushButton *>(w)) // its caption, not the style's least width
            need.setWidth(button->fontMetrics().horizontalAdvance(button->text()) + 8);
        if (hasText && (w->width() < need.width() || w->height() < need.height()))
            faults << QStringLiteral("%1 is cut: %2x%3 < %4x%5")
                          .arg(w->objectName())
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
                    faults << QStringLiteral("%1 sticks out of %2").arg(option->objectName(), frame->objectName());
                continue;
            }
            if (rectOf(a).intersects(rectOf(b)))
                faults << QStringLiteral("%1 overlaps %2").arg(a->objectName(), b->objectName());
        }
    }
    return faults;
}

