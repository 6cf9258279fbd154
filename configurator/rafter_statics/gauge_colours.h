#pragma once
// The three colours of the utilisation gauges.
#include <QColor>

namespace kova::rafter {

enum class GaugeColour {
    Green,  // normal range
    Yellow, // warning band below the limit
    Red,    // beyond the limit
};

inline QColor gaugeColor(GaugeColour colour)
{
    switch (colour) {
    case GaugeColour::Green:
        return QColor(0, 255, 0);
    case GaugeColour::Yellow:
        return QColor(255, 255, 0);
    case GaugeColour::Red:
        break;
    }
    return QColor(255, 0, 0);
}

} // namespace kova::rafter
