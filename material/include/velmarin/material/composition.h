// SPDX-License-Identifier: MIT
// A material as a shown data file describes it: its name and note lines, its
// elements with their weight fractions, its density. Every number keeps the
// text it was printed as, so that what leaves the program is digit for digit
// what the file shows; the double is for arithmetic.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "velmarin/composition_data/errors.h"

namespace velmarin::material {

struct PrintedNumber {
    std::string text; // as printed, ASCII
    double value = 0;
};

struct Component {
    std::string symbol; // "H", "Ca" ...
    int z = 0;
    PrintedNumber massFraction;
    double atomFraction = 0; // derived from the mass fractions and atomic weights
    // Atoms per formula unit (or any common scale) when the material was made
    // from counts: the atom fractions then come from these, not from the
    // rounded mass fractions. 0 when not known.
    double atoms = 0;
};

// The mean excitation energy I a note line gives: "I = 75.0 eV (SRD 126)".
// The number keeps its printing, so that an export writes what the file shows.
struct MeanExcitationEnergy {
    PrintedNumber number; // as printed, in `unit`: "75.0", "7.5e1", "0.0750"
    bool keV = false;     // printed in keV rather than eV
    double eV = 0;        // the value in eV
    std::string source;   // the text in the parentheses after it ("SRD 126"), empty when none
};

struct Composition {
    std::vector<std::string> nameLines; // UTF-8, before the name column's first empty line
    std::vector<std::string> notes;     // UTF-8, the later non-empty lines of the name column
    // The I of the notes (mean_excitation.h: the first plausible one), read
    // with the notes; empty when no note gives one. Every user of I takes it
    // from here.
    std::optional<MeanExcitationEnergy> meanExcitation;
    // The first note that has the form of an I but not a plausible value
    // ("I = 0 eV"), when there is no plausible one: unused, and said so.
    std::string implausibleMeanExcitation;
    std::vector<Component> components; // in file order
    PrintedNumber density;             // g/cm3
    double fractionSum = 0;            // sum of the mass fractions as printed

    // Derived from the fractions, the density and the standard atomic weights.
    // NaN when an element has no standard atomic weight (Tc, Pm, Po ...).
    double zOverA = 0;          // <Z/A> = sum w_i Z_i / A_i, mol/g
    double electronDensity = 0; // electrons per cm3
    double atomDensity = 0;     // atoms per barn-cm
};

// Why a shown table is not a composition, in one Japanese sentence.
struct NotAComposition {
    std::string reason; // UTF-8
};

struct ParseResult {
    std::optional<Composition> composition;
    NotAComposition error; // set when composition is empty
    // The lines as the panel draws them (a lone LF starts a new one), UTF-8,
    // without the space the panel puts before each: the text form,
    // composition or not.
    std::vector<std::string> shownLines;
    // Set when the file could not be read to its end; shownLines then holds
    // what was read before the failure and composition stays empty.
    std::optional<composition_data::FileError> fileError;
    // Where text of the file was first left out (a sentence), empty when none was.
    std::string cut;
    explicit operator bool() const { return composition.has_value(); }
};

} // namespace velmarin::material
