#pragma once
// The start window `Plenavo` of the launcher: seven program buttons, of which
// only the configurator's is shown, each with a delayed tooltip; a click starts
// the button's program from its folder below the launcher's folder.
#include <QString>
#include <QWidget>
#include <array>

#include "common/picture.h"

class ProgramButton;
class QScrollArea;
namespace kova {
class TooltipBox;
}

// The stored client area of the start window: the background picture and the
// buttons at their places. It scrolls inside the window only where the
// screen's free area is smaller than it.
class StartPage : public QWidget {
    Q_OBJECT
public:
    explicit StartPage(QWidget *parent) : QWidget(parent) {}
    kova::Picture background;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The logical pixels that a window asks for beyond its content at
// `devicePixelRatio`, so that the desktop's size steps never leave it short.
// At a scale of no whole number, such as 150 %, the window is sized in steps
// of whole device pixels (two at 150 %) and the desktop may take up to a step
// off the size asked for; at a whole-number scale every logical pixel is whole
// device pixels and nothing is taken off.
int sizeStepSlackFor(double devicePixelRatio);

class Plenavo : public QWidget {
    Q_OBJECT
public:
    // `folder`: the launcher's own folder, which holds the background pictures
    // and the program folders. `twipsPerPixel`: of the screen, horizontally.
    Plenavo(const QString &folder, double twipsPerPixel, QWidget *parent = nullptr);

    // 1 when the last key press on a button was made with Shift alone.
    qint16 umschaltmerker() const { return Umschaltmerker; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Load();
    void Picture_Click(int index);
    void Picture_KeyDown(int shift);
    void Picture_MouseMove(int index);

    int px(double twips) const;
    bool largeFonts() const;
    // The client size that shows the whole page, or the largest that the free
    // area leaves with the frame, with room for a scroll bar where it scrolls.
    QSize naturalSize() const;
    // The width of the vertical scroll bar and the height of the horizontal
    // one, as the page's scroll area lays them out beside the page.
    QSize scrollBarRoom() const;
    // What the window asks for beyond the page and its bars, so that the
    // desktop's size steps at a scale such as 150 % never leave it short.
    QSize sizeStepSlack() const;

    QString m_folder;
    double m_twipsPerPixel;
    std::array<ProgramButton *, 7> m_buttons{};
    kova::TooltipBox *m_tooltip = nullptr;
    QScrollArea *m_scroll = nullptr;
    StartPage *m_page = nullptr;
    qint16 Umschaltmerker = 0;
};
