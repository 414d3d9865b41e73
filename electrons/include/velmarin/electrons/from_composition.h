// SPDX-License-Identifier: MIT
// A shown composition (material::Composition) as the electrons library's
// input, and the texts the window and the command line share: the typed I,
// the table as TSV or CSV, the sentence for an energy without values.
// The computation itself (electrons.h) takes only the model's constituents,
// never a whole composition.
#pragma once

#include "velmarin/electrons/electrons.h"
#include "velmarin/material/composition.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace velmarin::electrons {

// Components, density and the composition's I (the notes' one, read with
// them) with its source; `typed`, when given, replaces it (a user's value for
// a file without one).
MaterialInput inputFromComposition(const material::Composition &composition,
                                   const std::optional<MeanExcitation> &typed = std::nullopt);

// An I as typed in a box or given to --mean-excitation (the grammar of
// material::readTypedNumber, then "eV", "keV" or no unit for eV): the value
// in eV, or the error (its message quoting what was typed) when it is not
// one. It must be plausible (material::plausibleMeanExcitation), as a note's.
std::variant<double, Error> readMeanExcitation(std::u16string_view typed);
std::variant<double, Error> readMeanExcitation(std::string_view utf8);

// Said of a typed energy (its text with the unit, "5 keV") outside ESTAR's range.
std::string outOfRangeSentence(std::string_view energyText);

// Said of a note that has the form of an I but not a plausible value
// (material::Composition::implausibleMeanExcitation): it is not used.
std::string implausibleNoteSentence(std::string_view note);

// Said when a material is neither an ESTAR record nor has an I.
std::string meanExcitationNeededSentence();

// The header and one line per row, fields separated by `separator`: energy,
// the six quantities as ESTAR prints them, the CSDA range in cm through
// `density` (empty without one) and the source.
std::string stoppingTable(const Description &description, std::span<const Row> rows,
                          char separator);

// A kinetic energy in MeV as the tables print it: ESTAR's "1.000E-02" where
// four digits hold it, more where a typed energy needs them.
std::string formatKineticEnergy(double mev);

// "I = 75 eV（SRD 126）": the I used and, in full-width parentheses (a
// source may hold its own), where it comes from.
std::string meanExcitationLine(const Description &description);

} // namespace velmarin::electrons
