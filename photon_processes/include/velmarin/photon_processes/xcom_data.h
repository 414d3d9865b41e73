// SPDX-License-Identifier: MIT
// NIST XCOM's cross sections (SRD 8), built into the program from
// data/reference/xcom/ by tools/gen_xcom.py: each element's grid with its five
// partial cross sections in barn/atom, its absorption edges, the
// photoelectric tables between edges and XCOM's atomic weights. The
// interpolation and the mixture rule are in photon_processes.h.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace velmarin::photon_processes::xcom_data {

inline constexpr int kMaxZ = 100;

// The processes in XCOM's order.
enum Process : std::size_t {
    Coherent,
    Incoherent,
    Photoelectric,
    PairNuclear,
    PairElectron,
    kProcesses
};

// One row of an element's grid. An edge is two rows: the lower one (just
// below it, the edge energy less 0.1 eV) and the upper one, which names it.
struct GridRow {
    double energy; // MeV
    double barn[kProcesses];
    std::string_view edge; // "K", "L1" ... on the upper row of an edge pair
};

struct Edge {
    std::string_view name; // "K", "L1" ...
    double energy;         // MeV, as the data file's header gives it
    std::size_t rowBelow;  // in grid(z)
    std::size_t rowAbove;
};

struct EdgeTablePoint {
    double energy; // MeV
    double photoelectricBarn;
};

// The photoelectric cross section between two edges (or 1 keV and the
// lowest edge): from the upper point of the edge below to the lower point
// of the edge above.
struct EdgeTable {
    std::string_view interval; // "1keV-M5", "L1-K" ...
    std::span<const EdgeTablePoint> points;
};

// g/mol (XCOM's ATWTS); 0 outside 1..kMaxZ.
double atomicWeight(int z);
// Energies not decreasing; empty outside 1..kMaxZ.
std::span<const GridRow> grid(int z);
// As the file lists them, the K edge first; empty for elements with no edge
// above 1 keV.
std::span<const Edge> edges(int z);
// In energy order.
std::span<const EdgeTable> edgeTables(int z);

} // namespace velmarin::photon_processes::xcom_data
