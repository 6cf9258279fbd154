#pragma once
// Menu and menu item. Setting a check mark raises nothing; choosing the item
// raises Click as a command (the values waiting in boxes are committed first)
// and leaves the check mark to the command.
#include <QAction>
#include <QMenu>

#include "common/events.h"

namespace kova {

class MenuItem : public QAction {
    Q_OBJECT
public:
    MenuItem(const QString &name, const QString &caption, QObject *parent);

    QString caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }
    bool checkedMark() const { return m_mark; }
    void setCheckedMark(bool on);
    // The same as setCheckedMark(on).
    void setChecked(bool on) { setCheckedMark(on); }

    Handler onClick;

private:
    // Shows the mark; an item without a mark shows no empty check box either.
    void showMark();

    bool m_mark = false;
};

class Menu : public QMenu {
    Q_OBJECT
public:
    Menu(const QString &name, const QString &caption, QWidget *parent);

    QString caption() const { return title(); }
    void setCaption(const QString &caption) { setTitle(caption); }
    // The menu as a whole on the menu bar.
    void setMenuVisible(bool visible) { menuAction()->setVisible(visible); }
    bool isMenuVisible() const { return menuAction()->isVisible(); }

    MenuItem *addItem(const QString &name, const QString &caption);
    QAction *addSeparatorItem(const QString &name);
};

} // namespace kova
