// SPDX-License-Identifier: MIT
// PSTAR's and ASTAR's tables (NIST SRD 124, the evaluation of ICRU Report
// 49), built into the program from data/reference/pstar/ by
// tools/gen_pstar.py: for each of the 74 materials and each particle the
// electronic and nuclear stopping powers, the CSDA range and the detour
// factor on the particle's energy grid, with NIST's six digits; and the
// materials' records. What is made of them is in ions.h.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace velmarin::ions::pstar_data {

inline constexpr std::size_t kMaterialCount = 74;

struct RecordConstituent {
    int z;
    double fraction; // by mass
    std::string_view fractionText;
};

// One of the 74 materials (materials.tsv): the STAR package's composition
// record, the same as ESTAR's record estarId.
struct Record {
    int id;                     // NIST's material number, as the web forms take it (graphite 906)
    int tableIndex;             // 1..74, its place in the data files
    int estarId;                // the same record among ESTAR's (electrons::estar_data)
    std::string_view name;      // as PSTAR prints it, "WATER, LIQUID"
    std::string_view estarName; // ESTAR's, "WATER,_LIQUID"
    double zOverA;
    double meanExcitationEV;
    double density; // g/cm3
    std::string_view meanExcitationText;
    std::string_view densityText;
    std::span<const RecordConstituent> composition;
};

// One material's table for one particle, each column on the particle's
// energies; empty for no material.
struct Columns {
    std::span<const double> electronic; // MeV cm2/g
    std::span<const double> nuclear;    // MeV cm2/g
    std::span<const double> csdaRange;  // g/cm2
    std::span<const double> detour;     // projected over CSDA range
};

// In table order (tableIndex 1..74).
std::span<const Record> records();
// The data files' grids (MeV): 133 proton energies, 0.001 to 10 000; 122
// helium-ion energies (the whole ion's kinetic energy), 0.001 to 1000.
std::span<const double> protonEnergies();
std::span<const double> alphaEnergies();
Columns protons(int tableIndex);
Columns alphas(int tableIndex);

} // namespace velmarin::ions::pstar_data
