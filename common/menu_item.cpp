#include "common/menu_item.h"

#include "common/commands.h"

namespace kova {

MenuItem::MenuItem(const QString &name, const QString &caption, QObject *parent) : QAction(caption, parent)
{
    setObjectName(name);
    connect(this, &QAction::triggered, this, [this] {
        // QAction toggles a checked item on its own; the command does its own ticking.
        showMark();
        raiseCommand(onClick);
    });
}

void MenuItem::setCheckedMark(bool on)
{
    m_mark = on;
    showMark();
}

void MenuItem::showMark()
{
    const QSignalBlocker block(this);
    if (m_mark) {
        setCheckable(true);
        QAction::setChecked(true);
    } else {
        QAction::setChecked(false);
        setCheckable(false);
    }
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
