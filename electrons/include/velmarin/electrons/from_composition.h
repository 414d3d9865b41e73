// SPDX-License-Identifier: MIT
// A shown composition (material::Composition) as the electrons library's
// input, and what the window and the command line share: the typed I and
// the table as TSV or CSV (their words: velmarin::wording).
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
// in eV, or the error (its values quoting what was typed) when it is not
// one. It must be plausible (material::plausibleMeanExcitation), as a note's.
std::variant<double, Error> readMeanExcitation(std::u16string_view typed);
std::variant<double, Error> readMeanExcitation(std::string_view utf8);

// The header and one line per row, fields separated by `separator`: energy,
// the six quantities as ESTAR prints them, the CSDA range in cm through
// `density` (empty without one) and the source, named `source` by the front
// ends (velmarin::wording::sourceColumn).
std::string stoppingTable(const Description &description, std::span<const Row> rows, char separator,
                          std::string_view source);

// A kinetic energy in MeV as the tables print it: ESTAR's "1.000E-02" where
// four digits hold it, more where a typed energy needs them.
std::string formatKineticEnergy(double mev);

} // namespace velmarin::electrons
