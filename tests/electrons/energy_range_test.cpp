// SPDX-License-Identifier: MIT
// The energies ESTAR's table answers, as the window and --energy take them.
#include "velmarin/electrons/electrons.h"
#include "velmarin/electrons/energy_range.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace velmarin::electrons {
namespace {

TEST(EnergyRange, TheGridAndItsEndsToRoundingNothingBeyond)
{
    struct Case {
        double typed;
        std::optional<double> looked;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {1.0, 1.0},
        {kMinEnergy, kMinEnergy},
        {kMaxEnergy, kMaxEnergy},
        // "10 keV" is 10 / 1000, a hair off 0.01 in some units' arithmetic.
        {std::nextafter(kMinEnergy, 0.0), kMinEnergy},
        {kMinEnergy * (1 - 1e-13), kMinEnergy},
        {kMaxEnergy * (1 + 1e-13), kMaxEnergy},
        {kMinEnergy * (1 - 1e-9), std::nullopt},
        {kMaxEnergy * (1 + 1e-9), std::nullopt},
        {0.005, std::nullopt},
        {2000.0, std::nullopt},
        {0.0, std::nullopt},
        {-1.0, std::nullopt},
        {nan, std::nullopt},
        {HUGE_VAL, std::nullopt},
    };
    for (const Case &c : cases) {
        const auto got = energyInRange(c.typed);
        ASSERT_EQ(got.has_value(), c.looked.has_value()) << c.typed;
        if (got) {
            EXPECT_EQ(*got, *c.looked) << c.typed;
        }
    }
    EXPECT_EQ(energyInRange(10.0 / 1000.0), kMinEnergy);
}

} // namespace
} // namespace velmarin::electrons
