// SPDX-License-Identifier: MIT
// NIST SRD 126 (Hubbell and Seltzer, X-ray mass attenuation coefficients),
// built into the program from data/reference/srd126/: Table 3 for the
// elements Z = 1-92, Table 4 for its 48 materials, and the Table 2
// compositions Table 4 was computed for.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace velmarin::attenuation::srd126 {

inline constexpr int kMaxZ = 92;

// One printed row. Both tables print an absorption edge as two rows at the
// same energy, the lower limit first; only the upper row carries the label
// ("K", "L1" ... in Table 3, "56 K" in Table 4).
struct Row {
    double energy;  // MeV
    double muRho;   // cm2/g
    double muenRho; // cm2/g; 0 where the table prints nothing
    std::string_view edge;
    std::string_view energyText;
    std::string_view muRhoText;
    std::string_view muenRhoText; // empty where the table prints nothing
};

struct Constituent {
    int z;
    double fraction; // by mass
    std::string_view fractionText;
};

struct Table4Material {
    std::string_view name; // as NIST's Table 4 index prints it
    std::span<const Constituent> composition;
    std::span<const Row> rows;
    // Table 2's density, g/cm³, as printed and as a number.
    std::string_view densityText;
    double density;
};

// Table 3 rows of element z in energy order; empty outside 1..92.
std::span<const Row> elementRows(int z);
std::string_view elementSymbol(int z);

std::span<const Table4Material> table4();
// The Table 4 material of that name, exactly as the index prints it
// ("Water, Liquid"); null when there is none.
const Table4Material *findTable4(std::string_view name);

// The 36 energies every element's table has.
std::span<const double> standardEnergies();

// What the generated source defines.
namespace detail {
struct MaterialRange {
    std::string_view name;
    std::size_t firstRow, rowCount, firstConstituent, constituentCount;
    std::string_view densityText;
    double density;
};
} // namespace detail
std::span<const detail::MaterialRange> materialRanges();
std::span<const Row> table4Rows();
std::span<const Constituent> table2Constituents();

} // namespace velmarin::attenuation::srd126
