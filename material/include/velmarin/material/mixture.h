// SPDX-License-Identifier: MIT
// A user's own material: a formula, a mixture of parts (formulas, elements,
// data files) by mass, volume or amount of substance, or mass fractions typed
// in. The result is an ordinary Composition, so that everything built on the
// model (the writers, attenuation, electrons) takes it as it takes a file.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "velmarin/material/composition.h"
#include "velmarin/material/formula.h"

namespace velmarin::material {

enum class MixBasis { Mass, Volume, AmountOfSubstance };

// One part as typed: a formula (an element alone is one) or a data file.
struct MixPart {
    std::string text;              // the formula or the path, UTF-8
    double amount = 0;             // its share in the mixture's basis, any scale
    std::optional<double> density; // g/cm3 given with the part; a data file has its own
    std::size_t position = 0;      // where the part starts in the typed text, in characters
};

// A part is read as a data file when it names an existing file, or has a
// path separator, a ".txt" ending or a non-ASCII character that no formula is
// typed with (full-width forms, subscript digits and hydrate dots are); else
// as a formula.
bool isDataFilePart(std::string_view text);

// "CH2:95,B:5", "H2O@1:70,C2H5OH@0.789:30", "Data-2/03_ポリエチレン PE.txt:95,B:5":
// parts separated by ',', each PART[@DENSITY]:AMOUNT (the last ':' ends the part).
std::variant<std::vector<MixPart>, Error> parseMixParts(std::string_view utf8);

struct Mixture {
    Composition composition; // elements by atomic number, six decimals, no density
    // 1/rho = sum w_i / rho_i over the parts, when each has a density (never
    // for a mixture by amount of substance, whose parts need none).
    std::optional<PrintedNumber> idealDensity;
};

// Data-file parts are read with readMaterialFile; errors point at the part.
std::variant<Mixture, Error> mix(std::span<const MixPart> parts, MixBasis basis);

// "H:0.111898,O:0.888102": mass fractions as typed, with the checks a data
// file's table gets (a known element once, a fraction in (0, 1], a sum within
// 1e-4 of 1). The fractions keep the text typed.
std::variant<Composition, Error> compositionFromFractions(std::string_view utf8);

// Everything a user says about the material, as typed.
struct MaterialRequest {
    enum class Kind { Formula, Mixture, Fractions } kind = Kind::Formula;
    std::string text; // the formula, the mixture's parts, the fractions
    MixBasis basis = MixBasis::Mass;
    std::string density; // empty: none; "ideal": the ideal-mixture value
    std::string name;    // empty: a name from the text; a line feed starts a new name line
};

struct MadeMaterial {
    // Name lines, notes (the source line "組成: 化学式" ..., the parts),
    // six-decimal fractions, the density (text empty and value 0 when none
    // was given) and the derived quantities.
    Composition composition;
    std::optional<PrintedNumber> idealDensity; // offered for a mixture whose parts all have one
    bool densityIsIdeal = false;               // the density is that value
};

// The error and the field whose text it concerns.
struct RequestError {
    enum class Field { Text, Density, Name } field = Field::Text;
    Error error; // position within that field's text
};

std::variant<MadeMaterial, RequestError> makeMaterial(const MaterialRequest &request);

// "組成: 化学式", "組成: 混合 (質量比)", "組成: 混合 (体積比)", "組成: 混合 (物質量比)", "組成:
// 重量比".
std::string sourceLine(const MaterialRequest &request);

} // namespace velmarin::material
