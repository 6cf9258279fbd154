#pragma once
// The foot-bracket screw value `Fußkonsolenwert`: the area load of the roof
// (snow, glazing and a fixed surcharge) times the foot-bracket factor, over 4.
namespace kova::columns {

// The factor applied to the area load. Nothing fixes what it stands for, so
// it stays 0: the value is 0 and its warning above 4 never shows.
inline constexpr float footBracketFactor = 0.0f;

// q = snow load + glass thickness · 0.025 + 0.14 (kN/m², single precision);
// the value is q · factor / 4.
float footBracketValue(float snowLoad, float glassThickness, float factor = footBracketFactor);

} // namespace kova::columns
