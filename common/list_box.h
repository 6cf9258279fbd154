#pragma once
// Drop-down list: clearing or filling raises nothing and leaves no item chosen
// (text ""); a choice by the user, or by the program through setListIndex /
// select, raises Click when the chosen item changes.
#include <QComboBox>

#include "common/value_control.h"

namespace kova {

class ListBox : public QComboBox, public ValueControl {
    Q_OBJECT
public:
    explicit ListBox(const QString &name, QWidget *parent = nullptr);
    QWidget *widget() override { return this; }
    using Control::hasFocus;
    using Control::setFocus;

    // Adding and removing items keeps the chosen item (or none) and raises nothing.
    void clear();
    void addItem(const QString &item);
    void addItems(const QStringList &items);
    void insertItem(int index, const QString &item);
    // Removing the chosen item leaves none chosen.
    void removeItem(int index);
    void fill(const QStringList &items); // clear, then add all
    QStringList items() const;
    int listCount() const { return count(); }

    // The chosen item's text, "" when none is chosen.
    QString text() const;
    int listIndex() const { return currentIndex(); }
    // -1 unchooses; raises Click when the index changes to an item.
    void setListIndex(int index);
    // Chooses the item with exactly this text; false (and nothing changes) when absent.
    bool select(const QString &text);

    Handler onClick;

protected:
    bool event(QEvent *event) override;

private:
    // Sets the chosen item without raising anything.
    void setIndexQuietly(int index);
    // Raises ValueChanged when the chosen text differs from the one last
    // raised for (the same item chosen again keeps the value), then the
    // list's own handler `own` (none when empty).
    void followChoice(ChangeBy by, const Handler &own);

    QString m_chosen; // the chosen text that ValueChanged was last raised for
};

} // namespace kova
