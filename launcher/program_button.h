#pragma once
// A program button of the start window: a picture area with a sunken border
// that takes the keyboard focus and reports KeyDown with the shift state.
//
// A double click is one Click: the second press of it starts nothing more.
#include <functional>

#include "common/static_controls.h"

class QKeyEvent;

// The shift state of a key press: 1 Shift, 2 Ctrl, 4 Alt, summed; the press of
// a modifier key itself counts that key as held.
int shiftStateOf(const QKeyEvent *event);

class ProgramButton : public kova::PictureArea {
    Q_OBJECT
public:
    explicit ProgramButton(const QString &name, QWidget *parent = nullptr);

    // KeyDown: the key code and the shift state.
    std::function<void(int key, int shift)> onKeyDown;

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_afterDoubleClick = false;
};
