#pragma once
// The start window `Plenavo` of the launcher: seven program buttons, of which
// only the configurator's is shown, each with a delayed tooltip; a click starts
// the button's program from its folder below the launcher's folder.
#include <QString>
#include <QWidget>
#include <array>

#include "common/picture.h"

class ProgramButton;
namespace kova {
class TooltipBox;
}

class Plenavo : public QWidget {
    Q_OBJECT
public:
    // `folder`: the launcher's own folder, which holds the background pictures
    // and the program folders. `twipsPerPixel`: of the screen, horizontally.
    Plenavo(const QString &folder, double twipsPerPixel, QWidget *parent = nullptr);

    // 1 when the last key press on a button was made with Shift alone.
    qint16 umschaltmerker() const { return Umschaltmerker; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Load();
    void Picture_Click(int index);
    void Picture_KeyDown(int shift);
    void Picture_MouseMove(int index);

    int px(double twips) const;
    bool largeFonts() const;

    QString m_folder;
    double m_twipsPerPixel;
    std::array<ProgramButton *, 7> m_buttons{};
    kova::TooltipBox *m_tooltip = nullptr;
    kova::Picture m_background;
    qint16 Umschaltmerker = 0;
};
