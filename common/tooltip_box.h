#pragma once
// The delayed tooltip box of a window: a hidden, read-only text box
// "TxtToolTip" and a disabled timer "Timer1".
//
// A control's MouseMove handler calls request(): the box is placed next to the
// control, sized and filled at once, and the timer is enabled (a running timer
// keeps running). The timer's tick makes the box visible; the timer is not
// stopped by it. A mouse move over the bare window, where no control lies under
// the pointer, disables the timer and hides the box; text, place and width stay.
// Moves over controls without a tooltip, and over the box itself, change nothing.
#include <QColor>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>

#include "common/text_box.h"
#include "common/timer.h"

namespace kova {

class TooltipBox : public QObject {
    Q_OBJECT
public:
    struct Settings {
        int delayMs = 1000;    // interval of the timer
        QColor background;     // background colour of the box
        QRect initialGeometry; // place and size (window pixels) until the first request
    };

    // Creates the box and the timer as children of `window`: a window, or the
    // page inside a window that holds its controls.
    TooltipBox(QWidget *window, const Settings &settings);

    TextBox *box() const { return m_box; }
    Timer *timer() const { return m_timer; }

    // Show request: places the box with its top-left corner at `offset` from the
    // top-left corner of `anchor` (pixels, negative values above or left of it),
    // `width` pixels wide (wider when the text needs it), fills in the text and
    // enables the timer. The box is kept inside the window.
    void request(QWidget *anchor, QPoint offset, int width, const QString &text);

    // The place and size (window pixels) that request() with these arguments
    // gives the box.
    QRect placement(QWidget *anchor, QPoint offset, int width, const QString &text) const;

    // Disables the timer and hides the box (the window's own mouse move).
    void hide();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void tick();
    bool isOverBareWindow(QWidget *receiver, QPointF position) const;

    QPointer<QWidget> m_window;
    TextBox *m_box = nullptr;
    Timer *m_timer = nullptr;
};

} // namespace kova
