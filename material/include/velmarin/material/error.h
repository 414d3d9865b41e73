// SPDX-License-Identifier: MIT
// What went wrong, in one form for the model and every library built on it:
// a code to act on, and a reason with its values that the front ends put
// into words. Each library has its own codes and reasons.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace velmarin::material {

template <class Code> struct Failure {
    Code code{};
    // Where a typed text goes wrong, in characters (code points) from its
    // start, 0 for the first; 0 where no typed text is concerned.
    std::size_t position = 0;
    // Which sentence the front ends say for it: a finer cut than the code,
    // one value per sentence. Each library numbers its own reasons.
    int reason = 0;
    // The reason's values, UTF-8, in the order its sentence names them:
    // texts as typed (already shortened where long), numbers as printed.
    std::vector<std::string> values{};
};

// The model's codes.
enum class ErrorCode {
    TooLong,      // a typed text longer than kMaxTypedCharacters
    NotANumber,   // a number typed that is none, or could be read two ways
    BadFormula,   // a chemical formula that is none
    BadMixture,   // a mixture's parts: their grammar, amounts, densities, files
    BadFractions, // mass fractions typed: an element, a fraction, their sum
    BadDensity,   // a density that is not positive, or none a material has
    BadName,      // a name given for a material
    NotATable,    // a shown table that is not a composition
    FileNotRead,  // a data file not read to its end
    NotWritable,  // a composition that cannot be laid out as a data file
    BadEnergy,    // a typed energy that is not positive
};

using Error = Failure<ErrorCode>;

} // namespace velmarin::material
