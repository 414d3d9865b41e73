// SPDX-License-Identifier: MIT
// A material as a shown data file describes it: its name and note lines, its
// elements with their weight fractions, its density. Every number keeps the
// text it was printed as, so that what leaves the program is digit for digit
// what the file shows; the double is for arithmetic.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "velmarin/material/error.h"

namespace velmarin::material {

struct PrintedNumber {
    std::string text; // as printed, ASCII
    double value = 0;
};

// An element of a material and its share by mass. Every library that
// computes from a composition (attenuation, electrons) takes its elements as
// these; only the tables built into the program keep their own constant records.
struct Constituent {
    int z = 0;
    PrintedNumber massFraction;      // the text may be empty where nothing printed it
    std::string_view symbol() const; // "H", "Ca" ...; empty outside 1 to 118
};

// The mean excitation energy I a note line gives: "I = 75.0 eV (SRD 126)".
// The number keeps its printing, so that an export writes what the file shows.
struct MeanExcitationEnergy {
    PrintedNumber number; // as printed, in `unit`: "75.0", "7.5e1", "0.0750"
    bool keV = false;     // printed in keV rather than eV
    double eV = 0;        // the value in eV
    std::string source;   // the text in the parentheses after it ("SRD 126"), empty when none
};

// A material: its texts, its elements and density, and what follows from
// them. The derived quantities are computed once, when it is made (make(),
// and the readers and makers built on it: readMaterialFile, compositionOf,
// mix, compositionFromFractions, makeMaterial), and can only be read.
class Composition {
public:
    std::vector<std::string> nameLines; // UTF-8, before the name column's first empty line
    std::vector<std::string> notes;     // UTF-8, the later non-empty lines of the name column
    // The I of the notes (mean_excitation.h: the first plausible one), read
    // with the notes; empty when no note gives one. Every user of I takes it
    // from here.
    std::optional<MeanExcitationEnergy> meanExcitation;
    // The first note that has the form of an I but not a plausible value
    // ("I = 0 eV"), when there is no plausible one: unused, and said so.
    std::string implausibleMeanExcitation;

    // No elements and no density.
    Composition() = default;

    // The elements in their order and the density (text empty and value 0
    // for none). `atoms`, when it has one count per element (atoms per
    // formula unit, or any common scale), gives the atom fractions: a
    // material made from counts gets them exactly, not from its rounded mass
    // fractions.
    static Composition make(std::vector<Constituent> constituents, PrintedNumber density,
                            std::span<const double> atoms = {});
    // The same material with another density, its derived values with it.
    Composition withDensity(PrintedNumber density) const;

    const std::vector<Constituent> &components() const { return components_; } // in file order
    const PrintedNumber &density() const { return density_; }                  // g/cm3
    double fractionSum() const { return fractionSum_; } // of the mass fractions as printed

    // From the fractions, the density and the standard atomic weights; NaN
    // when an element has no standard atomic weight (Tc, Pm, Po ...).
    const std::vector<double> &atomFractions() const { return atomFractions_; } // one per component
    double zOverA() const { return zOverA_; }                   // <Z/A> = sum w_i Z_i / A_i, mol/g
    double electronDensity() const { return electronDensity_; } // electrons per cm3
    double atomDensity() const { return atomDensity_; }         // atoms per barn-cm

private:
    void derive(std::span<const double> atoms);

    std::vector<Constituent> components_;
    PrintedNumber density_;
    double fractionSum_ = 0;
    std::vector<double> atomFractions_;
    double zOverA_ = 0;
    double electronDensity_ = 0;
    double atomDensity_ = 0;
    double molesPerGram_ = 0; // sum w_i / A_i
};

} // namespace velmarin::material
