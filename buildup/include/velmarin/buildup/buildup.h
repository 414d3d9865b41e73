// SPDX-License-Identifier: MIT
// Exposure (air-kerma) buildup factors of a point isotropic source by the
// geometric-progression fit of ANSI/ANS-6.4.3-1991 (gp_data.h), 15 keV to
// 15 MeV: for the table's materials directly, for any other composition by
// equivalent-atomic-number interpolation between two of its elements. Depths
// are in mean free paths counted without coherent scattering, which the fit
// assumes; meanFreePaths() counts them with XCOM's partials.
// Results carry flags for every limit they touch; refusals carry a reason.
#pragma once

#include "velmarin/buildup/gp_data.h"
#include "velmarin/material/composition.h"
#include "velmarin/material/error.h"

#include <span>
#include <string_view>
#include <variant>

namespace velmarin::buildup {

enum class ErrorCode {
    BadEnergy,      // outside the table's 15 keV to 15 MeV
    BadDepth,       // a depth or thickness negative or not a number
    NoEquivalent,   // no equivalent atomic number between two table elements
    BadComposition, // a composition XCOM cannot give cross sections for, or no density
};

enum class Reason {
    EnergyBelowRange = 1, // values: the energy (MeV), the lowest
    EnergyAboveRange,     // values: the energy (MeV), the highest
    NegativeDepth,        // values: the depth as given
    RatioAboveLightest,   // values: the energy, the material's ratio, the lightest element's
    RatioBelowHeaviest,   // values: the energy, the material's ratio, the heaviest element's
    ElementWithoutData,   // values: the Z
    BadFraction,          // values: the Z, the fraction (none: no positive fraction)
    NoDensity,
};

using Error = material::Failure<ErrorCode>;

inline constexpr double kMinEnergy = 0.015; // MeV
inline constexpr double kMaxEnergy = 15.0;  // MeV
inline constexpr double kFitDepth = 40.0;   // mfp: the fit's end, extrapolated beyond
inline constexpr double kHeldDepth = 80.0;  // mfp: B is held at its value here beyond
// A row whose fit deviates from its own tabulated B by more than this (per
// cent) is marked; most rows stay below 3 %.
inline constexpr double kLargeFitDeviationPct = 5.0;

// Each a bit of Result::flags.
enum Flag : unsigned {
    Extrapolated = 1u << 0,      // deeper than 40 mfp: extrapolated (Harima's rule)
    HeldAtMaximum = 1u << 1,     // deeper than 80 mfp: the value at 80 mfp
    NearKEdge = 1u << 2,         // among the rows above a K edge whose fit deviates by > 5 %
    LargeFitDeviation = 1u << 3, // a row used deviates by more than 5 % (anywhere)
    Placeholder = 1u << 4,       // uses a row copied from 30 keV (Pb, U below 30 keV)
    BetweenEdgeRows = 1u << 5, // between a K-edge pair's row and the edge: the side's end extended
    EquivalentZ = 1u << 6,     // interpolated between two elements by Zeq
    // More than one pair of table elements brackets the ratio (near K edges):
    // the pair nearest the mass-weighted Z is taken.
    EquivalentZAmbiguous = 1u << 7,
    BelowFitDepth = 1u << 8, // shallower than 0.5 mfp, where the fit has no points
};

struct Coefficients {
    double b = 1, c = 1, a = 0, xk = 1, d = 0;
};

// B(x) by the GP formula; flags Extrapolated, HeldAtMaximum, BelowFitDepth
// into `flags`. x must not be negative.
double gpFormula(const Coefficients &k, double mfp, unsigned &flags);

// The coefficients at one energy, and what the rows they come from say.
struct AtEnergy {
    Coefficients coefficients;
    unsigned flags = 0;
    double fitDeviationPct = 0; // the largest stated deviation of the rows used; NaN if none
    // Set for an equivalent-atomic-number interpolation.
    double zeq = 0;
    int z1 = 0, z2 = 0;
    double ratio = 0; // incoherent / total without coherent of the material
};

struct Result {
    double value = 1;
    AtEnergy at;
    unsigned flags = 0; // at.flags and the depth's
};

// A table material by its name in gp.tsv ("lead", "water"), or by Z; null if none.
const gp_data::Material *tableMaterial(std::string_view name);
const gp_data::Material *tableElement(int z);

// Akima in ln E of each coefficient on the rows of the material's side of its
// K edge (the edge energy is XCOM's); the tabulated row itself at its energy.
std::variant<AtEnergy, Error> coefficients(const gp_data::Material &material, double energy);
// A table element if the composition is one, else the Zeq interpolation.
std::variant<AtEnergy, Error> coefficients(std::span<const material::Constituent> constituents,
                                           double energy);

std::variant<Result, Error> factor(const gp_data::Material &material, double energy, double mfp);
std::variant<Result, Error> factor(std::span<const material::Constituent> constituents,
                                   double energy, double mfp);

// mu without coherent scattering (XCOM, the mixture rule) times the density
// and the thickness: mean free paths of a layer.
std::variant<double, Error> meanFreePaths(const material::Composition &composition, double energy,
                                          double thicknessCm);
} // namespace velmarin::buildup
