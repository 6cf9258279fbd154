#pragma once
// The deflection overview: deflections of a middle rafter, of the side beam
// and of the gutter beam between two supports, each without and with snow,
// the allowed deflections and the load on a middle rafter. No widgets.
#include <QString>
#include <optional>

namespace results {

// The width of a field that carries no glass load (mm), by the exact rafter
// text and equal-pane mode; 0 for any other text.
float glassDeduction(const QString &rafter, bool equalPanes);

// The inputs read from the main window's texts are empty where the text is
// no number; the values that need them stay empty then.
struct DeflectionInput {
    QString rafter;                      // text of the rafter list
    bool equalPanes = false;             // `Feldteilung` ticked
    std::optional<float> fieldWidth;     // mm: `Feldteilung1` with equal panes, else `Feldbreite`
    std::optional<float> sideFieldWidth; // mm: `Feldbreite`
    std::optional<float> snowLoad;       // kN/m2: `Schneelast`
    std::optional<double> pitch;         // degrees
    bool steel = false;                  // `Stahlunterkonstruktion` ticked
    bool cantilever = false;             // `Krag` ticked
    std::optional<float> supportSpacing; // mm: `Stützweite`
    std::optional<float> depth;          // mm
    std::optional<float> totalDepth;     // mm, with the cantilever
    float freieTraegerlaenge = 0;
    float Glasstaerke = 0;
    float GewichtTraeger = 0;
    float GewichtRinne = 0;
    float IxTraeger = 0;
    float IxRinne = 0;
    float Biegegrenze = 0;
    float Durchbiegungsfaktor = 0;
    float SchneelastRinne = 0;
    float Stuetzenbreite = 0;
    int TraegerJeSpannweite = 0;
    // Section data of the side beam; the side-beam rows are computed only
    // with it.
    bool sideBeamRows = false;
    float IxSeitentraeger = 0;
    float GewichtSeitentraeger = 0;
};

// Each value is empty where its divisor is 0 (or, for the gutter, where the
// spacing is not larger than the column width), where an input it needs is
// empty, and where the side-beam rows are left out.
struct DeflectionValues {
    std::optional<double> loadWithoutSnow;        // kg, Label16
    std::optional<double> loadWithSnow;           // kg, Label17
    std::optional<double> rafterWithoutSnow;      // mm, Label5
    std::optional<double> rafterWithSnow;         // mm, Label6
    std::optional<double> rafterAllowed;          // mm, Label7
    std::optional<double> sideBeamWithoutSnow;    // mm, Label22
    std::optional<double> sideBeamWithSnow;       // mm, Label21
    std::optional<double> gutterWithoutSnow;      // mm, Label12
    std::optional<double> gutterWithSnow;         // mm, Label13
    std::optional<double> gutterAllowed;          // mm, Label14
};

DeflectionValues deflectionOverview(const DeflectionInput &in);

// The caption of a value label: one decimal in the locale's format and the
// unit (" mm", " kg"); empty for an empty value.
QString deflectionCaption(const std::optional<double> &value, const QString &unit);

} // namespace results
