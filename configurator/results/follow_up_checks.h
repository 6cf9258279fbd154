#pragma once
// The follow-up checks of the reduced edition: column foot-plate thickness,
// glass joints along the rafter, and the side beam of two rafter families.
// No widgets.
#include <QString>
#include <optional>

namespace results {

// Minimum foot-plate thickness in whole mm from the column moment (kNm):
// floor((|M| x 47.6 x 0.06 x 12 / 15)^(1/3) x 10) + 1. The sign of a moment
// gives only its direction, so a negative moment needs the same plate.
int footPlateThickness(double Stuetzenmoment);

// The upper bound of a pane-height band ("1000 - 1500 mm" gives 1500);
// std::nullopt for any other text.
std::optional<int> paneHeightBound(const QString &band);

// More than four panes along the rafter (more than three glass joints).
bool tooManyGlassJoints(double rafterLength, int paneHeight);

// The side beam of the reduced edition for the families 749861 and 749852,
// from h = IerfTraeger / 2; std::nullopt for any other rafter. A load above
// the strongest 749861 beam asks for a column, as the side-beam choice does.
std::optional<QString> reducedEditionSideBeam(const QString &rafter, float IerfTraeger);

} // namespace results
