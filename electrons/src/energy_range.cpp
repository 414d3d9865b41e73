// SPDX-License-Identifier: MIT
#include "velmarin/electrons/energy_range.h"

#include "velmarin/electrons/electrons.h"

#include <algorithm>

namespace velmarin::electrons {

std::optional<double> energyInRange(double mev)
{
    // ESTAR's grid ends exactly at 10 keV and 1 GeV; a unit's conversion
    // may leave a typed end a few ulps outside.
    constexpr double kRounding = 1e-12;
    if (!(mev >= kMinEnergy * (1 - kRounding) && mev <= kMaxEnergy * (1 + kRounding)))
        return std::nullopt;
    return std::clamp(mev, kMinEnergy, kMaxEnergy);
}

} // namespace velmarin::electrons
