#pragma once
// Wind pressure of the chosen wind zone for the column checks. The handlers
// `Combo8_Click` and `Elementecheck_Click` call it and write `Winddruck`.
#include <QString>
#include <QStringList>
#include <optional>

namespace kova::geo {

struct WindPressureInput {
    bool deu = false;           // "DEU.txt" present
    bool pol = false;           // "POL.txt" present
    QString Combo8;             // wind zone
    bool Elementecheck = false; // glass elements under the roof
    QString Combo5;             // altitude class (for "Strefa 3")
    float GelaendehoeheNN = 0;  // site altitude, m
};

// The wind pressure in kN/m² (single precision); no value when the zone
// matches no row of the edition: `Winddruck` keeps its value.
std::optional<float> windPressure(const WindPressureInput &input);

// The wind zones of each edition, in list order.
QStringList germanWindZones();
QStringList polishWindZones();

} // namespace kova::geo
