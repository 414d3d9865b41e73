// SPDX-License-Identifier: MIT
// Photon mass attenuation and mass energy-absorption coefficients of a
// material, 1 keV to 20 MeV: NIST's published Table 4 values where the
// material is one of its 48, the mixture rule over Table 3 otherwise.
#pragma once

#include "velmarin/attenuation/srd126.h"
#include "velmarin/material/composition.h"
#include "velmarin/material/energy.h"
#include "velmarin/material/error.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velmarin::attenuation {

enum class ErrorCode {
    NoTable,            // an element without a table (Z outside 1 to 92)
    BadFraction,        // a mass fraction negative or not a number
    NoPositiveFraction, // no element with a positive fraction
    NotANumber,         // a typed thickness or transmission that is no number
    BadThickness,       // a typed thickness that is not positive
    BadTransmission,    // a typed transmission not strictly between 0 and 1
};
// The sentence an error is said with, and its values (Error::values). A
// NotANumber error is the model's own passed along: its reason, values and
// position are material's, and it is said as material says it.
enum class Reason {
    NoTableForZ,        // Z
    NoTableForSymbol,   // the element's symbol
    BadFraction,        // the fraction as given
    NoPositiveFraction, // -
    BadThickness,       // the thickness with its unit, "0 cm"
    BadTransmission,    // the transmission as typed, " %" after a percentage
    Count
};
using Error = material::Failure<ErrorCode>;

inline constexpr double kMinEnergy = 1.0e-3; // MeV
inline constexpr double kMaxEnergy = 20.0;   // MeV
// Whether the tables give values at this energy (MeV): kMinEnergy to
// kMaxEnergy, an end typed in keV counting as that end.
bool inTables(double energy);

struct Coefficients {
    double muRho = 0;   // cm2/g
    double muenRho = 0; // cm2/g
};

// Which limit to take at an absorption edge; elsewhere both are the same.
enum class Side { Below, Above };

// One element's table (or any table printed the same way): the row itself
// at a printed energy, linear in log E and log mu between neighbouring rows,
// the lower or upper row of a pair at an edge. Nothing outside the first
// and last energy.
std::optional<Coefficients> interpolate(std::span<const srd126::Row> rows, double energy,
                                        Side side);

// The mixture rule: the fraction-weighted sum over the elements' tables.
struct WeightedTable {
    std::span<const srd126::Row> rows;
    double fraction = 0; // by mass
};
std::optional<Coefficients> mixture(std::span<const WeightedTable> tables, double energy,
                                    Side side);

// Table3: an element's own printed values; Table3Interpolated: log-log
// between them (what the mixture rule gives for one element). The front
// ends name them.
enum class Source { Table3, Table3Interpolated, Table4, MixtureRule, Count };

// A published Table 4 mu/rho more than this far off the mixture rule is one
// no interpolation reproduces (the rule agrees within 0.07 % on the standard
// energies and within 2 % elsewhere): it is kept, and said.
inline constexpr double kTable4Anomaly = 0.03;

struct Value {
    double muRho = 0;
    double muenRho = 0;
    std::string muRhoText; // as Table 4 prints it, or to the same 4 digits
    std::string muenRhoText;
    Source muRhoSource = Source::MixtureRule;
    Source muenRhoSource = Source::MixtureRule;
    // Set where a Table 4 mu/rho is such an anomaly: the mixture rule's value.
    std::optional<double> mixtureMuRho;
};

struct GridRow {
    double energy = 0; // MeV
    std::string energyText;
    std::string edge; // on the upper row of an edge, as Table 4 labels it: "56 K"
    Value value;
};

// The side of an edge a row of a grid is on: an edge is two rows at the same
// energy, the lower limit first, so a row followed by its twin is below it.
// Every other row is taken from above, which is the same off an edge.
Side sideInGrid(std::span<const GridRow> grid, std::size_t row);
// The label of the edge the row is one side of ("56 K"), empty off an edge.
std::string_view edgeOfRow(std::span<const GridRow> grid, std::size_t row);

// The coefficients at one energy. At an edge, `below` holds the lower limit
// and `value` the upper one.
struct Point {
    double energy = 0;
    std::string edge;
    std::optional<Value> below;
    Value value;
};

class Material {
public:
    // The error when there is no such material: an element without a table,
    // no positive fraction.
    // The fractions' texts are what is compared with Table 2.
    static std::variant<Material, Error> make(std::vector<material::Constituent> constituents,
                                              double density);
    static std::variant<Material, Error> fromComposition(const material::Composition &composition);

    // Energies in order; an edge is two rows, the lower limit first.
    const std::vector<GridRow> &grid() const { return grid_; }
    // Empty outside kMinEnergy..kMaxEnergy.
    std::optional<Point> at(double energy) const;
    // The mixture rule alone, whatever the material.
    Coefficients mixture(double energy, Side side) const;

    // The Table 4 material the composition is, if it is one.
    const srd126::Table4Material *table4() const { return table4_; }
    // The element (Z) whose Table 3 the material is, 0 when it is not one element.
    int element() const { return element_; }
    double density() const { return density_; } // g/cm3, 0 when unknown
    const std::vector<material::Constituent> &constituents() const { return constituents_; }

    // mu in cm-1 and the mean free path in cm, from the density; empty
    // without one.
    std::optional<double> linear(double muRho) const;

private:
    Material() = default;
    void buildMixtureGrid();
    Value mixtureValue(double energy, Side side) const;

    std::vector<material::Constituent> constituents_; // values normalised to their sum
    std::vector<WeightedTable> tables_;
    double density_ = 0;
    const srd126::Table4Material *table4_ = nullptr;
    int element_ = 0;
    std::vector<GridRow> grid_;
};

// The Table 4 material whose Table 2 composition this is: the same elements,
// each with the same fraction as a decimal number ("0.034000" is "0.034").
const srd126::Table4Material *matchTable4(std::span<const material::Constituent> constituents);

// Four significant digits as NIST prints them: "7.072E-02".
std::string formatValue(double value);
// Six significant digits as NIST prints energies: "1.00000E-03".
std::string formatEnergy(double energy);

} // namespace velmarin::attenuation
