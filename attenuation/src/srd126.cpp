// SPDX-License-Identifier: MIT
#include "velmarin/attenuation/srd126.h"

#include <vector>

namespace velmarin::attenuation::srd126 {

std::span<const Table4Material> table4()
{
    static const std::vector<Table4Material> materials = [] {
        std::vector<Table4Material> out;
        for (const auto &range : materialRanges())
            out.push_back(
                {range.name,
                 table2Constituents().subspan(range.firstConstituent, range.constituentCount),
                 table4Rows().subspan(range.firstRow, range.rowCount), range.densityText,
                 range.density});
        return out;
    }();
    return materials;
}

const Table4Material *findTable4(std::string_view name)
{
    for (const Table4Material &m : table4())
        if (m.name == name)
            return &m;
    return nullptr;
}

std::span<const double> standardEnergies()
{
    // Hydrogen has no edge at or above 1 keV, so its rows are exactly the grid.
    static const std::vector<double> energies = [] {
        std::vector<double> out;
        for (const auto &row : elementRows(1))
            out.push_back(row.energy);
        return out;
    }();
    return energies;
}

} // namespace velmarin::attenuation::srd126
