// SPDX-License-Identifier: MIT
// What went wrong, in one form for the model and every library built on it:
// a code to act on and a sentence for the user. Each library has its own
// codes; the windows and the command line show the message.
#pragma once

#include <cstddef>
#include <string>

namespace velmarin::material {

template <class Code> struct Failure {
    Code code{};
    std::string message; // Japanese, UTF-8, one or two sentences
    // Where a typed text goes wrong, in characters (code points) from its
    // start, 0 for the first; 0 where no typed text is concerned.
    std::size_t position = 0;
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
