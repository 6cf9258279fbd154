#pragma once
// The buckling factors ω of the omega method by whole slenderness λ: one
// table for aluminium (λ 20 to 250) and one each for the steels St 37 and
// St 52 (λ 20 to 239, the factors of DIN 4114).
namespace kova::columns {

enum class OmegaTable { Aluminium, St37, St52 };

inline constexpr int omegaTableStart = 20;
// The last λ of a table: 250 for aluminium, 239 for steel.
int omegaTableEnd(OmegaTable table);

// The stored value at λ; λ must lie from 20 to the table end.
float omegaTableValue(OmegaTable table, int lambda);

// ω for any λ: below 20 the value at 20; from 20 to the table end the stored
// value; beyond the end the elastic buckling curve the table ends on
// (steel: λ² · 2.5 · σzul / (π² · 210000) to two decimals, σzul 140 N/mm² for
// St 37 and 210 N/mm² for St 52; aluminium: λ² / 2953.4).
float omega(OmegaTable table, int lambda);

} // namespace kova::columns
