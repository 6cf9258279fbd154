#pragma once
// The deflection window `Biegung`: the values of the deflection overview in
// its labels and the printed report. "Beenden" hides it with its values; the
// close box unloads it, so the next overview loads it anew and centred.
#include <QWidget>

#include "common/static_controls.h"

class Aufmass_Kova_1;

class Biegung : public QWidget {
    Q_OBJECT
public:
    // Loading the window centres it. It reads the customer lines of `main`
    // when it prints.
    explicit Biegung(Aufmass_Kova_1 &main);

    // Value labels, written by the deflection overview.
    kova::Label *Label16 = nullptr; // load on a middle rafter without snow
    kova::Label *Label17 = nullptr; // with snow
    kova::Label *Label5 = nullptr;  // rafter deflection without snow
    kova::Label *Label6 = nullptr;  // with snow
    kova::Label *Label7 = nullptr;  // allowed rafter deflection
    kova::Label *Label22 = nullptr; // side-beam deflection without snow
    kova::Label *Label21 = nullptr; // with snow
    kova::Label *Label12 = nullptr; // gutter deflection without snow
    kova::Label *Label13 = nullptr; // with snow
    kova::Label *Label14 = nullptr; // allowed gutter deflection
    kova::CommandButton *Command1 = nullptr; // "Beenden"
    kova::CommandButton *Command2 = nullptr; // "Drucken"

    // The rafter or column it was worked out for is no longer the one chosen:
    // every value empties until the overview is asked for again.
    void showNothingComputed();

    void Command1_Click();
    // Prints the report; a printer or file that cannot be written gives the
    // common error report.
    void Command2_Click();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Aufmass_Kova_1 &m_main;
};
