#pragma once
// The utilisation of the chosen rafter, gutter and column: the four bar
// gauges (maximum, value, colour) and the four percentages beside them.
// No widgets.
#include <QColor>
#include <QString>

#include "configurator/columns/column_reading.h"
#include "configurator/rafter_statics/gauge_colours.h"

namespace results {

// Bar colours of the gauges, those of the main window's gauges.
inline const QColor gaugeGreen = kova::rafter::gaugeColor(kova::rafter::GaugeColour::Green);
inline const QColor gaugeYellow = kova::rafter::gaugeColor(kova::rafter::GaugeColour::Yellow);
inline const QColor gaugeRed = kova::rafter::gaugeColor(kova::rafter::GaugeColour::Red);

struct GaugeState {
    double maximum = 0;
    double value = 0;
    QColor color = gaugeGreen;
    bool computed = true; // false: an empty, uncoloured gauge with nothing to show
};

struct UtilisationInput {
    QString rafter;               // text of the rafter list
    QString column;               // text of the column-type list
    bool steelFrame = false;      // `Stahlunterkonstruktion` ticked
    QString supportSpacing;       // text of `Stützweite`
    float freieTraegerlaenge = 0; // mm
    float qTraeger = 0;           // kN/m
    float WxTraeger = 0;          // cm3
    float IxTraeger = 0;          // cm4
    float IerfMax = 0;            // cm4
    float LastRinne = 0;          // kN/m
    float LastRinneKopie = 0;     // kN/m
    float WxRinne = 0;            // cm3
    // The last column check: whether it checked the column, its stresses and λ.
    kova::columns::ColumnOutcome Stuetzenergebnis = kova::columns::ColumnOutcome::Nothing;
    float Stuetzenspannung1 = 0;  // kN/cm2
    float Stuetzenspannung2 = 0;  // kN/cm2
    int Lambda = 0;
    // Which gauges of the main window show a result: where the main window's
    // gauge shows "not computed", so does this one, without its percentage.
    struct {
        bool rafterStress = true, gutterStress = true, rafterInertia = true, columnStress = true;
    } computedOnTheMainWindow;
};

struct Utilisation {
    GaugeState rafterStress;   // Gauge1
    GaugeState gutterStress;   // Gauge2
    GaugeState rafterInertia;  // Gauge3, on the scale the rafter's section row offers
    GaugeState columnStress;   // Gauge4, judged as the column check judges it
    // Percentages with two decimals and " %"; empty where a section value
    // it divides by is 0 or the support spacing is no number, and for a
    // column that was not checked.
    QString Label5; // column
    QString Label6; // rafter moment of inertia
    QString Label7; // rafter stress
    QString Label8; // gutter stress
};

Utilisation utilisation(const UtilisationInput &in);

} // namespace results
