// SPDX-License-Identifier: MIT
// The attenuation coefficients as tables of text: what --attenuation prints
// and what the window's table is saved as.
#pragma once

#include "velmarin/attenuation/attenuation.h"

#include <functional>
#include <string>
#include <string_view>

namespace velmarin::attenuation {

// Columns of the printed and saved tables; energies in MeV, coefficients in
// cm2/g, mu in cm-1, the mean free path in cm, then the source of each
// coefficient.
std::string_view tableHeader(char separator);

// One field of a table line: the separator before it unless it starts the
// line; in CSV a field holding a comma, a quote or a line end is quoted.
void appendField(std::string &line, std::string_view text, char separator);

// What a source column holds for a value's mu/rho or mu_en/rho: words the
// front ends give (velmarin::wording::sourceColumn), the same whatever the
// interface's language, since scripts read them.
enum class Coefficient { MuRho, MuenRho };
using SourceColumn = std::function<std::string(const Value &value, Coefficient coefficient)>;

// The grid, or the rows at one energy (two at an edge, each labelled with
// its side), each line ending in '\n'. CSV quotes a field that holds a
// comma or a quote.
std::string gridTable(const Material &material, char separator, const SourceColumn &sources);
std::string pointTable(const Material &material, const Point &point, char separator,
                       const SourceColumn &sources);

// Whether the grid, or the point, holds a mixture-rule mu_en/rho, of which
// the front ends add their caveat.
bool usesMixtureRuleMuen(const Material &material);
bool usesMixtureRuleMuen(const Point &point);

} // namespace velmarin::attenuation
