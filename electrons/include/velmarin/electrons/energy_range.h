// SPDX-License-Identifier: MIT
// Which typed energies ESTAR's table answers: the window's energy field and
// --energy take the same ones.
#pragma once

#include <optional>

namespace velmarin::electrons {

// The energy (MeV) to look up for one typed in MeV: itself within
// kMinEnergy..kMaxEnergy, the end of the grid for one that is an end only
// to rounding ("10 keV" read as 0.01 MeV); empty outside the grid.
std::optional<double> energyInRange(double mev);

} // namespace velmarin::electrons
