#pragma once
// The wall-anchor check window `WA_Prüfung`: the user picks the wall
// material and presses "Prüfung"; the check reads the main window at that
// moment. The close box unloads it (the next opening selects "Beton" again).
#include <QWidget>

#include "common/check_box.h"
#include "common/static_controls.h"

class Aufmass_Kova_1;

class WA_Pruefung : public QWidget {
    Q_OBJECT
public:
    // Loading the window centres it.
    explicit WA_Pruefung(Aufmass_Kova_1 &main);

    kova::OptionButton *Option1 = nullptr; // Beton, selected when loaded
    kova::OptionButton *Option2 = nullptr; // Hochlochziegel
    kova::OptionButton *Option3 = nullptr; // Kalksandstein
    kova::OptionButton *Option4 = nullptr; // Porenbeton PP2
    kova::OptionButton *Option5 = nullptr; // Porenbeton PP4
    kova::OptionButton *Option6 = nullptr; // Porenbeton PP6
    kova::OptionButton *Option7 = nullptr; // Stahl mit M12-10.9
    kova::CommandButton *Command1 = nullptr; // "Prüfung"

    // The check: one message with the verdict; writes `Ankerlast`,
    // `Wandmaterial` and the main window's `Maueranker`.
    void Command1_Click();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Aufmass_Kova_1 &m_main;
};
