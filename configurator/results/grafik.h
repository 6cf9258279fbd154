#pragma once
// The utilisation window `Grafik`: four bar gauges (column stress, rafter
// moment of inertia, rafter stress, gutter stress), each with its percentage.
// The close box unloads it.
#include <QWidget>

#include "common/gauge.h"
#include "common/static_controls.h"

namespace results {
struct Utilisation;
}

class Grafik : public QWidget {
    Q_OBJECT
public:
    // Loading the window centres it.
    Grafik();

    kova::Gauge *Gauge1 = nullptr; // rafter stress
    kova::Gauge *Gauge2 = nullptr; // gutter stress
    kova::Gauge *Gauge3 = nullptr; // rafter moment of inertia
    kova::Gauge *Gauge4 = nullptr; // column stress
    kova::Label *Label5 = nullptr; // column, percent
    kova::Label *Label6 = nullptr; // rafter moment of inertia, percent
    kova::Label *Label7 = nullptr; // rafter stress, percent
    kova::Label *Label8 = nullptr; // gutter stress, percent

    // Sets the four gauges.
    void Gauge_Berechnung(const results::Utilisation &u);
    // Sets the four gauges and the four percentages.
    void showUtilisation(const results::Utilisation &u);
    // No rafter chosen: the four gauges empty and uncoloured, no percentages.
    void showNothingComputed();

protected:
    void closeEvent(QCloseEvent *event) override;
};
