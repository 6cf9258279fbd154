#include "configurator/columns/omega_tables.h"

#include <array>
#include <numbers>

namespace kova::columns {
namespace {

constexpr int steelEnd = 239;
constexpr int aluminiumEnd = 250;
constexpr int steelSize = steelEnd - omegaTableStart + 1;
constexpr int aluminiumSize = aluminiumEnd - omegaTableStart + 1;

// The elastic buckling factor of steel with the allowed stress σzul (N/mm²),
// to two decimals: λ² · 2.5 · σzul / (π² · 210000).
constexpr float elasticSteel(double lambda, double allowedStress)
{
    const double w = lambda * lambda * 2.5 * allowedStress / (std::numbers::pi * std::numbers::pi * 210000.0);
    return float(static_cast<double>(static_cast<long long>(w * 100.0 + 0.5)) / 100.0);
}

constexpr double allowedStressSt37 = 140.0;
constexpr double allowedStressSt52 = 210.0;

// St 37, λ 20 to 114; from λ 115 on the elastic rule.
constexpr float st37Inelastic[] = {
    1.04f, 1.04f, 1.04f, 1.05f, 1.05f, 1.06f, 1.06f, 1.07f, 1.07f, 1.08f, // 20
    1.08f, 1.09f, 1.09f, 1.10f, 1.10f, 1.11f, 1.11f, 1.12f, 1.13f, 1.13f, // 30
    1.14f, 1.14f, 1.15f, 1.16f, 1.16f, 1.17f, 1.18f, 1.19f, 1.19f, 1.20f, // 40
    1.21f, 1.22f, 1.23f, 1.23f, 1.24f, 1.25f, 1.26f, 1.27f, 1.28f, 1.29f, // 50
    1.30f, 1.31f, 1.32f, 1.33f, 1.34f, 1.35f, 1.36f, 1.37f, 1.39f, 1.40f, // 60
    1.41f, 1.42f, 1.44f, 1.45f, 1.46f, 1.48f, 1.49f, 1.50f, 1.52f, 1.53f, // 70
    1.55f, 1.56f, 1.58f, 1.59f, 1.61f, 1.62f, 1.64f, 1.66f, 1.68f, 1.69f, // 80
    1.71f, 1.73f, 1.74f, 1.76f, 1.78f, 1.80f, 1.82f, 1.84f, 1.86f, 1.88f, // 90
    1.90f, 1.92f, 1.94f, 1.96f, 1.98f, 2.00f, 2.02f, 2.05f, 2.07f, 2.09f, // 100
    2.11f, 2.14f, 2.16f, 2.18f, 2.21f, // 110
};

// St 52, λ 20 to 88; from λ 89 on the elastic rule.
constexpr float st52Inelastic[] = {
    1.06f, 1.06f, 1.07f, 1.07f, 1.08f, 1.08f, 1.09f, 1.09f, 1.10f, 1.11f, // 20
    1.11f, 1.12f, 1.12f, 1.13f, 1.14f, 1.15f, 1.15f, 1.16f, 1.17f, 1.18f, // 30
    1.19f, 1.19f, 1.20f, 1.21f, 1.22f, 1.23f, 1.24f, 1.25f, 1.26f, 1.27f, // 40
    1.28f, 1.30f, 1.31f, 1.32f, 1.33f, 1.35f, 1.36f, 1.37f, 1.39f, 1.40f, // 50
    1.41f, 1.43f, 1.44f, 1.46f, 1.48f, 1.49f, 1.51f, 1.53f, 1.54f, 1.56f, // 60
    1.58f, 1.60f, 1.62f, 1.64f, 1.66f, 1.68f, 1.70f, 1.72f, 1.74f, 1.77f, // 70
    1.79f, 1.81f, 1.83f, 1.86f, 1.88f, 1.91f, 1.93f, 1.95f, 1.98f, // 80
};

// Aluminium, λ 20 to 250.
constexpr std::array<float, aluminiumSize> aluminium = {
    1.00f, 1.00f, 1.00f, 1.01f, 1.02f, 1.03f, 1.04f, 1.045f, 1.05f, 1.065f, // 20
    1.08f, 1.09f, 1.10f, 1.115f, 1.13f, 1.14f, 1.15f, 1.165f, 1.18f, 1.19f, // 30
    1.20f, 1.215f, 1.23f, 1.245f, 1.25f, 1.265f, 1.27f, 1.285f, 1.30f, 1.315f, // 40
    1.33f, 1.35f, 1.37f, 1.39f, 1.41f, 1.43f, 1.45f, 1.47f, 1.49f, 1.51f, // 50
    1.53f, 1.555f, 1.58f, 1.60f, 1.62f, 1.64f, 1.66f, 1.685f, 1.71f, 1.735f, // 60
    1.76f, 1.79f, 1.82f, 1.845f, 1.87f, 1.915f, 1.96f, 2.01f, 2.06f, 2.115f, // 70
    2.17f, 2.225f, 2.28f, 2.335f, 2.39f, 2.445f, 2.50f, 2.56f, 2.62f, 2.68f, // 80
    2.72f, 2.805f, 2.87f, 2.93f, 2.99f, 3.055f, 3.12f, 3.185f, 3.25f, 3.32f, // 90
    3.39f, 3.455f, 3.52f, 3.59f, 3.66f, 3.73f, 3.80f, 3.875f, 3.95f, 4.025f, // 100
    4.10f, 4.175f, 4.25f, 4.325f, 4.40f, 4.48f, 4.56f, 4.635f, 4.71f, 4.795f, // 110
    4.88f, 4.96f, 5.04f, 5.125f, 5.21f, 5.285f, 5.38f, 5.465f, 5.55f, 5.635f, // 120
    5.72f, 5.81f, 5.90f, 5.99f, 6.08f, 6.17f, 6.26f, 6.345f, 6.45f, 6.535f, // 130
    6.64f, 6.725f, 6.83f, 6.925f, 7.02f, 7.12f, 7.22f, 7.32f, 7.42f, 7.52f, // 140
    7.62f, 7.72f, 7.82f, 7.925f, 8.03f, 8.135f, 8.24f, 8.345f, 8.45f, 8.56f, // 150
    8.67f, 8.78f, 8.89f, 9.00f, 9.11f, 9.22f, 9.33f, 9.445f, 9.56f, 9.675f, // 160
    9.79f, 9.905f, 10.02f, 10.135f, 10.25f, 10.37f, 10.49f, 10.61f, 10.73f, 10.85f, // 170
    10.97f, 11.095f, 11.22f, 11.34f, 11.46f, 11.585f, 11.71f, 11.84f, 11.97f, 12.095f, // 180
    12.22f, 12.35f, 12.48f, 12.61f, 12.74f, 12.875f, 13.01f, 13.14f, 13.27f, 13.405f, // 190
    13.54f, 13.68f, 13.82f, 13.955f, 14.09f, 14.23f, 14.37f, 14.51f, 14.65f, 14.79f, // 200
    14.93f, 15.075f, 15.22f, 15.365f, 15.51f, 15.655f, 15.80f, 15.945f, 16.09f, 16.24f, // 210
    16.39f, 16.54f, 16.69f, 16.84f, 16.99f, 17.14f, 17.29f, 17.445f, 17.60f, 17.755f, // 220
    17.91f, 18.065f, 18.22f, 18.38f, 18.54f, 18.70f, 18.86f, 19.02f, 19.18f, 19.34f, // 230
    19.50f, 19.665f, 19.83f, 19.995f, 20.16f, 20.335f, 20.49f, 20.655f, 20.82f, 20.99f, // 240
    21.16f, // 250
};

template <std::size_t N>
constexpr std::array<float, steelSize> steelTable(const float (&inelastic)[N], double allowedStress)
{
    std::array<float, steelSize> table{};
    for (int k = 0; k < steelSize; ++k) {
        if (k < int(N))
            table[k] = inelastic[k];
        else
            table[k] = elasticSteel(omegaTableStart + k, allowedStress);
    }
    return table;
}

constexpr std::array<float, steelSize> st37 = steelTable(st37Inelastic, allowedStressSt37);
constexpr std::array<float, steelSize> st52 = steelTable(st52Inelastic, allowedStressSt52);

static_assert(sizeof st37Inelastic / sizeof(float) == 114 - omegaTableStart + 1);
static_assert(sizeof st52Inelastic / sizeof(float) == 88 - omegaTableStart + 1);

} // namespace

int omegaTableEnd(OmegaTable table) { return table == OmegaTable::Aluminium ? aluminiumEnd : steelEnd; }

float omegaTableValue(OmegaTable table, int lambda)
{
    const int k = lambda - omegaTableStart;
    switch (table) {
    case OmegaTable::Aluminium:
        return aluminium.at(k);
    case OmegaTable::St37:
        return st37.at(k);
    case OmegaTable::St52:
        return st52.at(k);
    }
    return 0;
}

float omega(OmegaTable table, int lambda)
{
    if (lambda < omegaTableStart)
        return omegaTableValue(table, omegaTableStart);
    if (lambda <= omegaTableEnd(table))
        return omegaTableValue(table, lambda);
    const double l = lambda;
    switch (table) {
    case OmegaTable::Aluminium:
        return float(l * l / 2953.4);
    case OmegaTable::St37:
        return elasticSteel(l, allowedStressSt37);
    case OmegaTable::St52:
        return elasticSteel(l, allowedStressSt52);
    }
    return 0;
}

} // namespace kova::columns
