#include "common/menu_item.h"

namespace kova {

MenuItem::MenuItem(const QString &name, const QString &caption, QObject *parent) : QAction(caption, parent)
{
    setObjectName(name);
    setCheckable(true);
    connect(this, &QAction::triggered, this, [this](bool checked) {
        // QAction toggles a checkable item on its own; the command does its own ticking.
        const QSignalBlocker block(this);
        setChecked(!checked);
        dispatch(onClick);
    });
}

void MenuItem::setCheckedMark(bool on)
{
    const QSignalBlocker block(this);
    setChecked(on);
}

Menu::Menu(const QString &name, const QString &caption, QWidget *parent) : QMenu(caption, parent)
{
    setObjectName(name);
    menuAction()->setObjectName(name + QStringLiteral("_menu"));
}

MenuItem *Menu::addItem(const QString &name, const QString &caption)
{
    auto *item = new MenuItem(name, caption, this);
    addAction(item);
    return item;
}

QAction *Menu::addSeparatorItem(const QString &name)
{
    QAction *sep = addSeparator();
    sep->setObjectName(name);
    return sep;
}

} // namespace kova
