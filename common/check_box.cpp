#include "common/check_box.h"

namespace kova {

CheckBox::CheckBox(const QString &name, const QString &caption, QWidget *parent) : QCheckBox(caption, parent)
{
    setObjectName(name);
    setMouseTracking(true);
    connect(this, &QCheckBox::toggled, this, [this](bool) { raiseChange(ChangeBy::User, onClick); });
}

void CheckBox::setValue(int v)
{
    const bool checked = v != 0;
    if (checked == isChecked())
        return;
    {
        const QSignalBlocker block(this);
        QCheckBox::setChecked(checked);
    }
    raiseChange(ChangeBy::Program, onClick);
}

bool CheckBox::event(QEvent *e)
{
    notifyMouseEvent(this, e);
    return QCheckBox::event(e);
}

OptionButton::OptionButton(const QString &name, const QString &caption, QWidget *parent)
    : QRadioButton(caption, parent)
{
    setObjectName(name);
    setMouseTracking(true);
    setAutoExclusive(false); // groups are explicit OptionGroups
    // Unselected because another button of the group was selected: the
    // value changed, but no Click is raised for it.
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            raiseChange(ChangeBy::User, onClick);
        else
            raiseChange(ChangeBy::Program, {});
    });
}

void OptionButton::setValue(bool selected)
{
    if (selected == isChecked())
        return;
    QButtonGroup *g = group();
    {
        const QSignalBlocker block(this);
        if (!selected && g && g->exclusive()) {
            // An exclusive group refuses to unselect its last selected button.
            g->setExclusive(false);
            QRadioButton::setChecked(false);
            g->setExclusive(true);
        } else {
            QRadioButton::setChecked(selected);
        }
    }
    raiseChange(ChangeBy::Program, selected ? onClick : Handler{});
}

bool OptionButton::event(QEvent *e)
{
    notifyMouseEvent(this, e);
    return QRadioButton::event(e);
}

void OptionButton::nextCheckState()
{
    // Qt also calls this to unselect the previous button of an exclusive group;
    // that must go on. A button outside any group only ever gets selected.
    if (!isChecked() || group())
        QRadioButton::nextCheckState();
}

OptionGroup::OptionGroup(QObject *parent, std::initializer_list<OptionButton *> buttons) : QButtonGroup(parent)
{
    setExclusive(true);
    for (OptionButton *b : buttons)
        addButton(b);
}

} // namespace kova
