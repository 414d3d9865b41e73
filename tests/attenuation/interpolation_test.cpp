// SPDX-License-Identifier: MIT
// Interpolation in a table with an edge, and the mixture rule over two of
// them, on hand-made tables whose exact answers are known.
#include "velmarin/attenuation/attenuation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace velmarin::attenuation {
namespace {

using srd126::Row;

// Element A: a K edge at 2 keV, the value there rising from 100 to 400.
// Every pair of neighbours is a power law, so the log-log values at the
// geometric means are round numbers.
constexpr Row kA[] = {
    {1e-3, 1000, 800, "", "", "", ""},
    {2e-3, 100, 80, "", "", "", ""},
    {2e-3, 400, 320, "K", "", "", ""},
    {8e-3, 25, 5, "", "", "", ""},
};
// Element B: no edge; mu/rho falls as E^-1, mu_en/rho as E^-2.
constexpr Row kB[] = {
    {1e-3, 8, 64, "", "", "", ""},
    {8e-3, 1, 1, "", "", "", ""},
};

TEST(Interpolation, OneTable)
{
    const struct {
        const char *what;
        double energy;
        Side side;
        std::optional<Coefficients> expected;
    } cases[] = {
        {"first row", 1e-3, Side::Below, Coefficients{1000, 800}},
        {"between rows, geometric mean", std::sqrt(2.0) * 1e-3, Side::Below,
         Coefficients{std::sqrt(1000.0 * 100), std::sqrt(800.0 * 80)}},
        {"edge, lower limit", 2e-3, Side::Below, Coefficients{100, 80}},
        {"edge, upper limit", 2e-3, Side::Above, Coefficients{400, 320}},
        {"edge typed in keV", 2.0 / 1000 * (1 + 1e-12), Side::Above, Coefficients{400, 320}},
        {"above the edge: from the upper row", 4e-3, Side::Below,
         Coefficients{std::sqrt(400.0 * 25), std::sqrt(320.0 * 5)}},
        {"last row", 8e-3, Side::Above, Coefficients{25, 5}},
        {"below the table", 0.999e-3, Side::Below, std::nullopt},
        {"above the table", 8.001e-3, Side::Below, std::nullopt},
        {"zero", 0, Side::Below, std::nullopt},
        {"not a number", std::nan(""), Side::Below, std::nullopt},
    };
    for (const auto &c : cases) {
        const auto got = interpolate(kA, c.energy, c.side);
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.what;
        if (!got)
            continue;
        EXPECT_NEAR(got->muRho, c.expected->muRho, 1e-9 * c.expected->muRho) << c.what;
        EXPECT_NEAR(got->muenRho, c.expected->muenRho, 1e-9 * c.expected->muenRho) << c.what;
    }
}

TEST(Interpolation, NeverAcrossAnEdge)
{
    // Just either side of the edge the value is the limit on that side, not
    // anything between the two.
    const auto below = interpolate(kA, 2e-3 * (1 - 1e-6), Side::Above);
    const auto above = interpolate(kA, 2e-3 * (1 + 1e-6), Side::Below);
    ASSERT_TRUE(below && above);
    EXPECT_NEAR(below->muRho, 100, 0.01);
    EXPECT_NEAR(above->muRho, 400, 0.01);
}

TEST(Interpolation, MixtureRule)
{
    const WeightedTable tables[] = {{kA, 0.25}, {kB, 0.75}};
    const struct {
        double energy;
        Side side;
        double muRho, muenRho;
    } cases[] = {
        {1e-3, Side::Below, 0.25 * 1000 + 0.75 * 8, 0.25 * 800 + 0.75 * 64},
        // B at 2 keV: 8 * (1/8)^(1/3) = 4 and 64 * (1/64)^(1/3) = 16.
        {2e-3, Side::Below, 0.25 * 100 + 0.75 * 4, 0.25 * 80 + 0.75 * 16},
        {2e-3, Side::Above, 0.25 * 400 + 0.75 * 4, 0.25 * 320 + 0.75 * 16},
        {8e-3, Side::Below, 0.25 * 25 + 0.75 * 1, 0.25 * 5 + 0.75 * 1},
    };
    for (const auto &c : cases) {
        const auto got = mixture(tables, c.energy, c.side);
        ASSERT_TRUE(got) << c.energy;
        EXPECT_NEAR(got->muRho, c.muRho, 1e-9 * c.muRho) << c.energy;
        EXPECT_NEAR(got->muenRho, c.muenRho, 1e-9 * c.muenRho) << c.energy;
    }
    // One table without a value is no value at all, not a partial sum.
    const Row shortB[] = {{1e-3, 8, 64, "", "", "", ""}, {4e-3, 2, 4, "", "", "", ""}};
    const WeightedTable partial[] = {{kA, 0.25}, {shortB, 0.75}};
    EXPECT_FALSE(mixture(partial, 6e-3, Side::Below));
}

} // namespace
} // namespace velmarin::attenuation
