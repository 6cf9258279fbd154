#pragma once
// Check box (value 0 or 1) and option button (selected or not). Click runs
// when the user changes the value or the program writes a different one; an
// option button raises Click only when it becomes selected.
#include <QButtonGroup>
#include <QCheckBox>
#include <QRadioButton>

#include "common/value_control.h"

namespace kova {

class CheckBox : public QCheckBox, public ValueControl {
    Q_OBJECT
public:
    explicit CheckBox(const QString &name, const QString &caption = QString(), QWidget *parent = nullptr);
    QWidget *widget() override { return this; }
    using Control::hasFocus;
    using Control::setFocus;

    int value() const { return isChecked() ? 1 : 0; }
    void setValue(int value); // 0 or 1; raises Click when it changes
    // The same as setValue(on ? 1 : 0).
    void setChecked(bool on) { setValue(on ? 1 : 0); }

    Handler onClick;

protected:
    bool event(QEvent *event) override;
};

class OptionButton : public QRadioButton, public ValueControl {
    Q_OBJECT
public:
    explicit OptionButton(const QString &name, const QString &caption = QString(), QWidget *parent = nullptr);
    QWidget *widget() override { return this; }
    using Control::hasFocus;
    using Control::setFocus;

    bool value() const { return isChecked(); }
    // Selecting unselects the others of its group and raises Click; unselecting
    // raises nothing and may leave the group with no button selected.
    void setValue(bool selected);
    // The same as setValue(on).
    void setChecked(bool on) { setValue(on); }

    Handler onClick;

protected:
    bool event(QEvent *event) override;
    // A click selects an option button; clicking a selected one leaves it selected.
    void nextCheckState() override;
};

// A group of exclusive option buttons, wherever they lie on the window.
class OptionGroup : public QButtonGroup {
    Q_OBJECT
public:
    explicit OptionGroup(QObject *parent, std::initializer_list<OptionButton *> buttons);
};

} // namespace kova
