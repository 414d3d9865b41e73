// SPDX-License-Identifier: MIT
// Why the model refuses something, one reason per sentence the front ends
// say for it (velmarin/wording/material.h words them), and the notes it
// returns about what it read. The values each reason carries are listed
// beside it, in the order its sentence names them.
#pragma once

#include "velmarin/material/error.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace velmarin::material {

// Values called "text" are typed or read text as the model shows it (cut
// short, control characters as their pictures); "z" an atomic number;
// "inner" a nested reason: its number, then its own values (see nested()).
enum class Reason : int {
    None = 0,
    // A typed text
    TooLong, // the limit in characters

    // Numbers as typed
    NoNumber,
    NotANumber,         // text
    NotANumberOnePoint, // text
    AmbiguousComma,     // text, the thousands reading, the decimal reading

    // Energies typed
    NotPositiveEnergy, // the energy with its unit

    // Chemical formulas
    EmptyFormula,
    UnmatchedClose, // the bracket
    StartsWithNumber,
    NothingBeforeDot,  // the dot
    NothingAfterDot,   // the dot
    UnclosedBracket,   // the bracket
    NoStandardWeight,  // z
    MismatchedBracket, // the opening bracket, its place (from 1), the closing one
    EmptyBrackets,
    CountProductTooLarge,       // the count
    CountProductTooSmall,       // the count
    TooManyAtoms,               // z
    UnknownSymbol,              // text
    UnknownSymbolMeant,         // text, z of the element meant
    UnknownSymbolMeantPair,     // text, z and z of the two elements meant
    LowerCaseSymbol,            // text
    LowerCaseSymbolMeant,       // text, z
    LowerCaseSymbolMeantPair,   // text, z, z
    LowerCaseSymbolMeantEither, // text, z; then z, z of the pair
    RepeatCount,                // the letter
    CountNotPositive,           // the count
    CountNotPositiveComma,      // the count, the text with the comma, the same with a point
    NoDigitAfterPoint,          // the number
    CountTooSmall,              // the count
    CountTooLarge,              // the count
    Charge,                     // the charge
    NumberWithoutUnit,          // the digit
    CommaInFormula,
    CommaInFormulaHint, // the text with the comma, the same with a point
    LineBreakInFormula,
    UndecodableInFormula,
    BadCharacter,     // the character
    PeriodNotDecimal, // the formula spelled as a hydrate
    PeriodAmbiguous,  // the formula as a hydrate, as decimal counts

    // Mixtures and mass fractions as typed
    DecimalCommaInList,   // the text with the comma, the same with a point
    MissingAmountColon,   // text
    MissingFractionColon, // text
    NothingBeforeColon,
    NoAmountAfterColon,
    NoFractionAfterColon,
    AmountNotANumber,      // inner
    DensityNotANumber,     // inner
    AmountNotPositive,     // the amount
    DensityNotPositive,    // the density
    MoleMixNeedsFormulas,  // the part
    PartFileNotRead,       // the part, the run-time error number
    PartNotAComposition,   // the part, inner
    VolumeMixNeedsDensity, // the part as typed: its first 20 and last 10 characters
    VanishingElement,      // the symbol
    EmptyPart,
    NothingBeforeAt,
    NoParts,
    AmountTooLarge, // the amount
    AmountTooSmall, // the amount
    NoFractionsFromAmounts,
    NoPairs,
    EmptyPair,
    NotASymbol,         // text
    FractionNotANumber, // the symbol, text
    FractionOutOfRange, // the symbol, the fraction
    DuplicateElement,   // the symbol
    FractionSumOff,     // the sum
    NoIdealDensityForMoles,
    IdealDensityNeedsDensities,
    DensityTooHigh, // the density
    DensityTooLow,  // the density

    // Data files written
    FractionTooWide, // the symbol, the fraction
    DensityTooWide,  // the density
    FileNeedsDensity,
    NoCodePage932,
    NotInCodePage932, // the character

    // Shown tables
    NotAPair,              // the cell
    DensityCellNotANumber, // the cell
    TwoDensities,          // the first, the second
    NoDensity,
    DerivedNotFinite, // the density
    FileError,        // the run-time error number
    LinesCut,

    // Notes: where text of a file was left out
    CutAfterLines, // the line it starts at, the most lines read
    CutAfterUnits, // the line it starts at, the most characters read
    CutInLongLine, // the line

    Count // not a reason: the number of them
};

// A note the model returns beside a result: a reason and its values.
struct Note {
    Reason reason = Reason::None;
    std::vector<std::string> values{};
    bool empty() const { return reason == Reason::None; }
};

// An error with its code, reason, values and place.
Error refusal(ErrorCode code, Reason reason, std::vector<std::string> values = {},
              std::size_t position = 0);

// `outer` with `inner`'s reason and values after its own, for a sentence
// that says another one within it.
Error nested(Error outer, const Error &inner);

// The error's reason (Reason::None for a number no reason has).
Reason reasonOf(const Error &error);

// A typed text as a message shows it: control characters as their pictures,
// a long text as its start and end around "…".
std::string shortenedText(std::string_view utf8);

} // namespace velmarin::material
