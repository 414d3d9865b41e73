// SPDX-License-Identifier: MIT
// Photon cross sections by process (NIST XCOM) of any composition, 1 keV to
// 100 GeV: each element's stored value at its grid energies and edges,
// XCOM's own interpolation between them (the photoelectric part never
// across an absorption edge), and the mixture rule over the elements.
#pragma once

#include "velmarin/material/composition.h"
#include "velmarin/material/error.h"

#include <optional>
#include <span>
#include <variant>

namespace velmarin::photon_processes {

enum class ErrorCode {
    NoData,      // an element XCOM has no data for
    BadFraction, // a mass fraction negative or not a number, or none positive
    BadEnergy,   // an energy outside XCOM's grid
};

enum class Reason {
    ElementOutsideTables = 1, // values: the Z
    NegativeFraction,         // values: the Z, the fraction as printed
    NoPositiveFraction,
    EnergyBelowGrid, // values: the energy in MeV, the lowest
    EnergyAboveGrid, // values: the energy in MeV, the highest
};

using Error = material::Failure<ErrorCode>;

inline constexpr double kMinEnergy = 1.0e-3; // MeV
inline constexpr double kMaxEnergy = 1.0e5;  // MeV
// Avogadro's number as XCOM's program has it, per 1e24: barn/atom * this / A = cm2/g.
inline constexpr double kAvogadroPerBarn = 0.60221367;

// Which limit to take at an absorption edge; elsewhere both are the same.
enum class Side { Below, Above };

// Mass attenuation coefficients by process, cm2/g (or barn/atom where said).
struct Partials {
    double coherent = 0;
    double incoherent = 0;
    double photoelectric = 0;
    double pairNuclear = 0;
    double pairElectron = 0;

    double totalWithCoherent() const;
    // What buildup factors are counted with.
    double totalWithoutCoherent() const;
};

// One element in barn/atom. At an edge energy the upper grid row, and for
// Side::Below its photoelectric value from the lower row, as XCOM prints
// them. Empty outside 1..100 and kMinEnergy..kMaxEnergy.
std::optional<Partials> elementBarn(int z, double energy, Side side = Side::Above);
// The same in cm2/g with XCOM's atomic weight.
std::optional<Partials> element(int z, double energy, Side side = Side::Above);

// The mixture rule over the constituents, their fractions taken relative to
// their sum.
std::variant<Partials, Error> mixture(std::span<const material::Constituent> constituents,
                                      double energy, Side side = Side::Above);
std::variant<Partials, Error> mixture(const material::Composition &composition, double energy,
                                      Side side = Side::Above);

} // namespace velmarin::photon_processes
