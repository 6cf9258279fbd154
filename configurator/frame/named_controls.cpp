#include "configurator/frame/named_controls.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QWidget>

QObject *namedControl(QObject *root, const QString &name)
{
    // Menus first: a menu's menuAction carries a derived name, the QMenu the exact one.
    if (auto *menu = root->findChild<QMenu *>(name))
        return menu;
    if (auto *action = root->findChild<QAction *>(name))
        return action;
    return root->findChild<QWidget *>(name);
}

NamedControls::NamedControls(QObject *root)
{
    // The same precedence as namedControl(): a menu before an action before
    // a widget of the same name; among equals the first found.
    const auto add = [this](QObject *o, int rank, QHash<QString, int> &ranks) {
        const QString name = o->objectName();
        if (name.isEmpty())
            return;
        const auto known = ranks.constFind(name);
        if (known != ranks.cend() && *known <= rank)
            return;
        ranks.insert(name, rank);
        m_byName.insert(name, o);
    };
    QHash<QString, int> ranks;
    for (QMenu *menu : root->findChildren<QMenu *>())
        add(menu, 0, ranks);
    for (QAction *action : root->findChildren<QAction *>())
        add(action, 1, ranks);
    for (QWidget *widget : root->findChildren<QWidget *>())
        add(widget, 2, ranks);
}

bool setCaptionOf(QObject *root, const QString &name, const QString &caption)
{
    return setCaptionOf(namedControl(root, name), caption);
}

bool setCaptionOf(QObject *o, const QString &caption)
{
    if (auto *menu = qobject_cast<QMenu *>(o))
        menu->setTitle(caption);
    else if (auto *action = qobject_cast<QAction *>(o))
        action->setText(caption);
    else if (auto *label = qobject_cast<QLabel *>(o))
        label->setText(caption);
    else if (auto *button = qobject_cast<QAbstractButton *>(o))
        button->setText(caption);
    else if (auto *frame = qobject_cast<QGroupBox *>(o))
        frame->setTitle(caption);
    else
        return false;
    return true;
}

QString captionOf(QObject *root, const QString &name)
{
    QObject *o = namedControl(root, name);
    if (auto *menu = qobject_cast<QMenu *>(o))
        return menu->title();
    if (auto *action = qobject_cast<QAction *>(o))
        return action->text();
    if (auto *label = qobject_cast<QLabel *>(o))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(o))
        return button->text();
    if (auto *frame = qobject_cast<QGroupBox *>(o))
        return frame->title();
    return {};
}

bool setShownOf(QObject *root, const QString &name, bool shown)
{
    QObject *o = namedControl(root, name);
    if (auto *menu = qobject_cast<QMenu *>(o))
        menu->menuAction()->setVisible(shown);
    else if (auto *action = qobject_cast<QAction *>(o))
        action->setVisible(shown);
    else if (auto *widget = qobject_cast<QWidget *>(o))
        widget->setVisible(shown);
    else
        return false;
    return true;
}
