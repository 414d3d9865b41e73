// SPDX-License-Identifier: MIT
#include "velmarin/material/mixture.h"

#include "code_points.h"
#include "velmarin/material/names.h"
#include "velmarin/material/numbers.h"
#include "velmarin/material/reason.h"
#include "velmarin/material/shown_table.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

namespace velmarin::material {

namespace {

using detail::codePointsOf;
using detail::shortened;
using detail::utf8Of;

bool isComma(char32_t c)
{
    return c == U',' || c == 0xFF0C;
}
bool isColon(char32_t c)
{
    return c == U':' || c == 0xFF1A;
}
// Blanks around a piece; a line break too, as a pasted list brings it along.
bool isBlankPoint(char32_t c)
{
    return c == U' ' || c == U'\t' || c == 0x3000 || c == 0xA0 || c == U'\n' || c == U'\r';
}

// A piece of typed text and where it starts.
struct Piece {
    std::u32string text;
    std::size_t position = 0;
};

Piece trimmedPiece(std::u32string_view text, std::size_t position)
{
    std::size_t begin = 0, end = text.size();
    while (begin < end && isBlankPoint(text[begin]))
        ++begin;
    while (end > begin && isBlankPoint(text[end - 1]))
        --end;
    return {std::u32string(text.substr(begin, end - begin)), position + begin};
}

// The pieces between commas.
std::vector<Piece> splitAtCommas(std::u32string_view text)
{
    std::vector<Piece> out;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || isComma(text[i])) {
            out.push_back(trimmedPiece(text.substr(start, i - start), start));
            start = i + 1;
        }
    return out;
}

bool isDigitPoint(char32_t c)
{
    const char32_t f = detail::foldedTyped(c);
    return f >= U'0' && f <= U'9';
}

// "H:0,5,O:0,5": a comma typed for a decimal point where commas part the
// pieces; said at the comma, since what follows would make no sense.
std::optional<Error> decimalComma(std::u32string_view text, const std::vector<Piece> &pieces)
{
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        const std::u32string &digits = pieces[i].text, &before = pieces[i - 1].text;
        if (digits.empty() || !std::all_of(digits.begin(), digits.end(), isDigitPoint) ||
            before.empty() || !isDigitPoint(before.back()))
            continue;
        std::size_t comma = pieces[i].position;
        while (comma > 0 && !isComma(text[comma]))
            --comma;
        std::size_t start = before.size();
        while (start > 0 && isDigitPoint(before[start - 1]))
            --start;
        const std::u32string whole = before.substr(start);
        return refusal(ErrorCode::NotANumber, Reason::DecimalCommaInList,
                       {utf8Of(detail::excerptOf(whole + U"," + digits, whole.size()).first),
                        utf8Of(detail::excerptOf(whole + U"." + digits, whole.size()).first)},
                       comma);
    }
    return std::nullopt;
}

// "PART:AMOUNT" split at the last colon.
struct Pair {
    Piece left, right;
};
// What stands after the colon: an amount of a mixture, a mass fraction.
enum class After { Amount, Fraction };
std::variant<Pair, Error> splitPair(const Piece &piece, After what)
{
    const ErrorCode code = what == After::Amount ? ErrorCode::BadMixture : ErrorCode::BadFractions;
    std::size_t colon = std::u32string::npos;
    for (std::size_t i = 0; i < piece.text.size(); ++i)
        if (isColon(piece.text[i]))
            colon = i;
    if (colon == std::u32string::npos)
        return refusal(
            code, what == After::Amount ? Reason::MissingAmountColon : Reason::MissingFractionColon,
            {shortened(std::u32string_view(piece.text))}, piece.position);
    Pair pair{trimmedPiece(std::u32string_view(piece.text).substr(0, colon), piece.position),
              trimmedPiece(std::u32string_view(piece.text).substr(colon + 1),
                           piece.position + colon + 1)};
    if (pair.left.text.empty())
        return refusal(code, Reason::NothingBeforeColon, {}, piece.position);
    if (pair.right.text.empty())
        return refusal(
            code, what == After::Amount ? Reason::NoAmountAfterColon : Reason::NoFractionAfterColon,
            {}, piece.position + colon);
    return pair;
}

// A positive number as a person types it: an amount of a mixture, or a density.
enum class Quantity { Amount, Density };
std::variant<TypedNumber, Error> positiveNumber(const Piece &piece, Quantity what)
{
    const bool amount = what == Quantity::Amount;
    const ErrorCode code = amount ? ErrorCode::BadMixture : ErrorCode::BadDensity;
    const auto read = readTypedNumber(std::string_view(utf8Of(piece.text)));
    if (const auto *no = std::get_if<Error>(&read))
        return nested(refusal(code, amount ? Reason::AmountNotANumber : Reason::DensityNotANumber,
                              {}, piece.position),
                      *no);
    const TypedNumber number = std::get<TypedNumber>(read);
    if (!(number.value > 0) || !std::isfinite(number.value))
        return refusal(code, amount ? Reason::AmountNotPositive : Reason::DensityNotPositive,
                       {shortened(std::string_view(number.text))}, piece.position);
    return number;
}

// A part's elements as mass fractions summing to 1, and its density if it has one.
struct ResolvedPart {
    std::vector<ElementAmount> fractions;
    std::optional<double> density;
    double molarMass = 0; // formulas only
    std::string label;    // for the notes: the formula, or the file's name
};

Error shifted(Error error, std::size_t by)
{
    error.position += by;
    return error;
}

// A long part's first 20 and last 10 characters: what a sentence that shows
// it with more after it, cut short as a whole, takes of it.
std::string endsOf(std::string_view utf8)
{
    const std::u32string text = codePointsOf(utf8);
    if (text.size() <= 30)
        return std::string(utf8);
    return utf8Of(text.substr(0, 20)) + utf8Of(text.substr(text.size() - 10));
}

std::variant<ResolvedPart, Error> resolve(const MixPart &part, MixBasis basis)
{
    ResolvedPart out;
    out.density = part.density;
    if (!isDataFilePart(part.text)) {
        auto parsed = parseFormula(part.text);
        if (auto *error = std::get_if<Error>(&parsed))
            return shifted(std::move(*error), part.position);
        const Formula &formula = std::get<Formula>(parsed);
        out.fractions = massFractions(formula);
        out.molarMass = formula.molarMass;
        out.label = formula.text;
    } else {
        if (basis == MixBasis::AmountOfSubstance)
            return refusal(ErrorCode::BadMixture, Reason::MoleMixNeedsFormulas,
                           {shortened(std::string_view(part.text))}, part.position);
        const ParseResult read = readMaterialFile(part.text);
        if (read.fileError)
            return refusal(ErrorCode::BadMixture, Reason::PartFileNotRead,
                           {shortened(std::string_view(part.text)),
                            std::to_string(int(read.fileError->number))},
                           part.position);
        if (!read)
            return nested(refusal(ErrorCode::BadMixture, Reason::PartNotAComposition,
                                  {shortened(std::string_view(part.text))}, part.position),
                          read.error);
        const Composition &c = *read.composition;
        // The printed fractions are within 1e-4 of 1; the mixture takes them
        // as shares of the file's material.
        for (const Constituent &component : c.components())
            out.fractions.push_back({elementBySymbol(component.symbol()),
                                     component.massFraction.value / c.fractionSum()});
        if (!out.density)
            out.density = c.density().value;
        // The file's name without the list's grouping number: "03_ポリエチレン PE".
        out.label = std::filesystem::path(part.text).stem().string();
        const std::size_t digits = out.label.find_first_not_of("0123456789");
        if (digits > 0 && digits != std::string::npos && out.label[digits] == '_' &&
            digits + 1 < out.label.size())
            out.label.erase(0, digits + 1);
    }
    if (basis == MixBasis::Volume && !out.density)
        return refusal(ErrorCode::BadMixture, Reason::VolumeMixNeedsDensity, {endsOf(part.text)},
                       part.position);
    return out;
}

// An element whose share rounds to 0.000000 would make a table that no data
// file may hold (a fraction must be above 0): said rather than dropped.
std::optional<Error> vanishingElement(const Composition &c)
{
    for (const Constituent &component : c.components())
        if (component.massFraction.value <= 0)
            return refusal(ErrorCode::BadMixture, Reason::VanishingElement,
                           {std::string(component.symbol())});
    return std::nullopt;
}

std::string amountText(double amount)
{
    return formatSignificant(amount, 6);
}

std::string trimmedUtf8(std::string_view text)
{
    return utf8Of(trimmedPiece(codePointsOf(text), 0).text);
}

// Not wording: the note lines of a made material are written into its data
// file (Shift_JIS) and read back with it, so they stay as the files hold
// them, whatever the interface's language.
constexpr std::string_view kFormulaNote = "組成: 化学式";
constexpr std::string_view kMixtureNote = "組成: 混合 (";
constexpr std::string_view kFractionsNote = "組成: 重量比";
constexpr std::string_view kIdealDensityNote = "密度: 理想混合値";

std::string basisName(MixBasis basis)
{
    // Not wording: part of the mixture's note line, as the file holds it.
    switch (basis) {
    case MixBasis::Mass:
        return "質量比";
    case MixBasis::Volume:
        return "体積比";
    case MixBasis::AmountOfSubstance:
        return "物質量比";
    }
    return {};
}

// Not wording: what a user types in the density field for the ideal
// mixture's density, beside "ideal".
constexpr std::string_view kIdealKeyword = "理想混合";

} // namespace

bool isDataFilePart(std::string_view text)
{
    if (text.find('/') != std::string_view::npos || text.find('\\') != std::string_view::npos)
        return true;
    // Full-width forms, subscript digits and hydrate dots are a formula's
    // ("ＣａＳＯ４・２Ｈ２Ｏ", "H₂O"); other characters beyond ASCII, a file's name.
    const std::u32string points = codePointsOf(text);
    if (std::any_of(points.begin(), points.end(), [](char32_t c) {
            return detail::foldedTyped(c) >= 0x80 && !detail::isHydrateDot(c);
        }))
        return true;
    if (text.size() >= 4 && text.substr(text.size() - 4) == ".txt")
        return true;
    std::error_code ec;
    return std::filesystem::is_regular_file(std::filesystem::path(std::string(text)), ec);
}

std::variant<std::vector<MixPart>, Error> parseMixParts(std::string_view utf8)
{
    const std::u32string text = codePointsOf(utf8);
    if (text.size() > kMaxTypedCharacters)
        return detail::tooLong();
    std::vector<MixPart> parts;
    const std::vector<Piece> pieces = splitAtCommas(text);
    if (auto error = decimalComma(text, pieces))
        return *error;
    for (const Piece &piece : pieces) {
        if (piece.text.empty())
            return refusal(ErrorCode::BadMixture, Reason::EmptyPart, {}, piece.position);
        auto pair = splitPair(piece, After::Amount);
        if (auto *error = std::get_if<Error>(&pair))
            return *error;
        const Pair &p = std::get<Pair>(pair);
        auto amount = positiveNumber(p.right, Quantity::Amount);
        if (auto *error = std::get_if<Error>(&amount))
            return *error;
        MixPart part;
        part.amount = std::get<TypedNumber>(amount).value;
        part.position = p.left.position;
        Piece name = p.left;
        // "H2O@1.0": a density given with the part; a path may hold an '@' of its own.
        const std::size_t at = name.text.rfind(U'@');
        if (at != std::u32string::npos) {
            const Piece density =
                trimmedPiece(std::u32string_view(name.text).substr(at + 1), name.position + at + 1);
            auto value = positiveNumber(density, Quantity::Density);
            if (std::holds_alternative<TypedNumber>(value) || !isDataFilePart(utf8Of(name.text))) {
                if (auto *error = std::get_if<Error>(&value))
                    return *error;
                const TypedNumber &number = std::get<TypedNumber>(value);
                if (auto why = implausibleDensity({number.text, number.value})) {
                    why->position = density.position;
                    return *why;
                }
                part.density = number.value;
                name = trimmedPiece(std::u32string_view(name.text).substr(0, at), name.position);
                if (name.text.empty())
                    return refusal(ErrorCode::BadMixture, Reason::NothingBeforeAt, {},
                                   p.left.position);
            }
        }
        part.text = utf8Of(name.text);
        parts.push_back(std::move(part));
    }
    return parts;
}

std::variant<Mixture, Error> mix(std::span<const MixPart> parts, MixBasis basis)
{
    if (parts.empty())
        return refusal(ErrorCode::BadMixture, Reason::NoParts);
    std::vector<ResolvedPart> resolved;
    for (const MixPart &part : parts) {
        auto r = resolve(part, basis);
        if (auto *error = std::get_if<Error>(&r))
            return *error;
        resolved.push_back(std::move(std::get<ResolvedPart>(r)));
    }
    // Each part's mass, on any common scale; amounts that overflow or vanish
    // in it leave no fractions to compute.
    std::vector<double> masses;
    double total = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        double mass = parts[i].amount;
        if (basis == MixBasis::Volume)
            mass *= *resolved[i].density;
        else if (basis == MixBasis::AmountOfSubstance)
            mass *= resolved[i].molarMass;
        masses.push_back(mass);
        total += mass;
        const std::string amount = amountText(parts[i].amount);
        if (!std::isfinite(mass) || !std::isfinite(total))
            return refusal(ErrorCode::BadMixture, Reason::AmountTooLarge, {amount},
                           parts[i].position);
        if (!(mass > 0))
            return refusal(ErrorCode::BadMixture, Reason::AmountTooSmall, {amount},
                           parts[i].position);
    }

    std::vector<ElementAmount> elements;
    for (std::size_t i = 0; i < parts.size(); ++i)
        for (const ElementAmount &f : resolved[i].fractions) {
            const double share = masses[i] / total * f.amount;
            auto seen = std::find_if(elements.begin(), elements.end(), [&](const ElementAmount &e) {
                return e.element == f.element;
            });
            if (seen == elements.end())
                elements.push_back({f.element, share});
            else
                seen->amount += share;
        }
    std::stable_sort(
        elements.begin(), elements.end(),
        [](const ElementAmount &a, const ElementAmount &b) { return a.element->z < b.element->z; });
    std::vector<double> shares;
    for (const ElementAmount &e : elements)
        shares.push_back(e.amount);
    const std::vector<PrintedNumber> printed = largestRemainder(shares);
    if (printed.size() != shares.size())
        return refusal(ErrorCode::BadMixture, Reason::NoFractionsFromAmounts);

    Mixture out;
    std::string name;
    for (std::size_t i = 0; i < parts.size(); ++i)
        name += (i ? " + " : "") + resolved[i].label + " " + amountText(parts[i].amount);
    std::vector<Constituent> constituents;
    std::vector<double> atoms;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        constituents.push_back({elements[i].element->z, printed[i]});
        atoms.push_back(elements[i].amount / elements[i].element->atomicWeight);
    }
    out.composition = Composition::make(std::move(constituents), {}, atoms);
    out.composition.nameLines.push_back(name);
    if (auto error = vanishingElement(out.composition))
        return *error;
    if (basis != MixBasis::AmountOfSubstance &&
        std::all_of(resolved.begin(), resolved.end(),
                    [](const ResolvedPart &r) { return r.density && *r.density > 0; })) {
        double volume = 0;
        for (std::size_t i = 0; i < parts.size(); ++i)
            volume += masses[i] / total / *resolved[i].density;
        const double rho = 1 / volume;
        out.idealDensity = PrintedNumber{formatSignificant(rho, 4), 0};
        out.idealDensity->value = *parseNumber(out.idealDensity->text);
    }
    return out;
}

std::variant<Composition, Error> compositionFromFractions(std::string_view utf8)
{
    const std::u32string text = codePointsOf(utf8);
    if (text.size() > kMaxTypedCharacters)
        return detail::tooLong();
    std::vector<Constituent> constituents;
    double sum = 0;
    const std::vector<Piece> pieces = splitAtCommas(text);
    if (pieces.size() == 1 && pieces[0].text.empty())
        return refusal(ErrorCode::BadFractions, Reason::NoPairs);
    if (auto error = decimalComma(text, pieces))
        return *error;
    for (const Piece &piece : pieces) {
        if (piece.text.empty())
            return refusal(ErrorCode::BadFractions, Reason::EmptyPair, {}, piece.position);
        auto pair = splitPair(piece, After::Fraction);
        if (auto *error = std::get_if<Error>(&pair))
            return *error;
        const Pair &p = std::get<Pair>(pair);
        std::u32string folded = p.left.text;
        for (char32_t &c : folded)
            c = detail::foldedTyped(c);
        const std::string symbol = utf8Of(folded);
        const Element *element = folded.size() <= 3 ? elementBySymbol(symbol) : nullptr;
        if (!element) {
            // The formula reader knows the hints ("co" for Co).
            auto asFormula = parseFormula(symbol);
            if (auto *error = std::get_if<Error>(&asFormula))
                if (const Reason why = reasonOf(*error);
                    why == Reason::UnknownSymbolMeant || why == Reason::UnknownSymbolMeantPair ||
                    why == Reason::LowerCaseSymbolMeant ||
                    why == Reason::LowerCaseSymbolMeantPair ||
                    why == Reason::LowerCaseSymbolMeantEither) {
                    error->code = ErrorCode::BadFractions;
                    error->position = p.left.position;
                    return *error;
                }
            return refusal(ErrorCode::BadFractions, Reason::NotASymbol,
                           {shortened(std::u32string_view(folded))}, p.left.position);
        }
        const auto read = readTypedNumber(std::string_view(utf8Of(p.right.text)));
        if (!std::holds_alternative<TypedNumber>(read))
            return refusal(ErrorCode::BadFractions, Reason::FractionNotANumber,
                           {symbol, shortened(std::u32string_view(p.right.text))},
                           p.right.position);
        const TypedNumber fraction = std::get<TypedNumber>(read);
        if (!(fraction.value > 0 && fraction.value <= 1))
            return refusal(ErrorCode::BadFractions, Reason::FractionOutOfRange,
                           {symbol, shortened(std::string_view(fraction.text))}, p.right.position);
        for (const Constituent &seen : constituents)
            if (seen.z == element->z)
                return refusal(ErrorCode::BadFractions, Reason::DuplicateElement, {symbol},
                               p.left.position);
        constituents.push_back({element->z, {fraction.text, fraction.value}});
        sum += fraction.value;
    }
    if (std::fabs(sum - 1) > 1e-4)
        return refusal(ErrorCode::BadFractions, Reason::FractionSumOff, {printedSum(constituents)});
    std::string name;
    for (const Constituent &component : constituents)
        name += (name.empty() ? "" : ", ") + std::string(component.symbol());
    Composition c = Composition::make(std::move(constituents), {});
    c.nameLines.push_back(name + " (mass fractions)");
    return c;
}

std::string sourceLine(const MaterialRequest &request)
{
    switch (request.kind) {
    case MaterialRequest::Kind::Formula:
        return std::string(kFormulaNote);
    case MaterialRequest::Kind::Mixture:
        return std::string(kMixtureNote) + basisName(request.basis) + ")";
    case MaterialRequest::Kind::Fractions:
        return std::string(kFractionsNote);
    }
    return {};
}

std::variant<MadeMaterial, RequestError> makeMaterial(const MaterialRequest &request)
{
    using Field = RequestError::Field;
    MadeMaterial made;
    Composition &c = made.composition;
    std::vector<std::string> details; // note lines after the source line
    switch (request.kind) {
    case MaterialRequest::Kind::Formula: {
        auto parsed = parseFormula(request.text);
        if (auto *error = std::get_if<Error>(&parsed))
            return RequestError{Field::Text, std::move(*error)};
        c = compositionOf(std::get<Formula>(parsed));
        if (auto error = vanishingElement(c))
            return RequestError{Field::Text, std::move(*error)};
        details.push_back(std::get<Formula>(parsed).text);
        break;
    }
    case MaterialRequest::Kind::Mixture: {
        auto parts = parseMixParts(request.text);
        if (auto *error = std::get_if<Error>(&parts))
            return RequestError{Field::Text, std::move(*error)};
        auto mixed = mix(std::get<std::vector<MixPart>>(parts), request.basis);
        if (auto *error = std::get_if<Error>(&mixed))
            return RequestError{Field::Text, std::move(*error)};
        c = std::move(std::get<Mixture>(mixed).composition);
        made.idealDensity = std::get<Mixture>(mixed).idealDensity;
        details.push_back(c.nameLines.front());
        break;
    }
    case MaterialRequest::Kind::Fractions: {
        auto typed = compositionFromFractions(request.text);
        if (auto *error = std::get_if<Error>(&typed))
            return RequestError{Field::Text, std::move(*error)};
        c = std::move(std::get<Composition>(typed));
        break;
    }
    }

    const std::string density = trimmedUtf8(request.density);
    if (density == "ideal" || density == kIdealKeyword) {
        if (!made.idealDensity)
            return RequestError{
                Field::Density,
                refusal(ErrorCode::BadDensity, request.kind == MaterialRequest::Kind::Mixture &&
                                                       request.basis == MixBasis::AmountOfSubstance
                                                   ? Reason::NoIdealDensityForMoles
                                                   : Reason::IdealDensityNeedsDensities)};
        c = c.withDensity(*made.idealDensity);
        made.densityIsIdeal = true;
    } else if (!density.empty()) {
        const auto read = readTypedNumber(std::string_view(density));
        if (const auto *no = std::get_if<Error>(&read))
            return RequestError{Field::Density, *no};
        const TypedNumber number = std::get<TypedNumber>(read);
        if (!(number.value > 0) || !std::isfinite(number.value))
            return RequestError{Field::Density, refusal(ErrorCode::BadDensity,
                                                        Reason::DensityNotPositive, {number.text})};
        c = c.withDensity({number.text, number.value});
    }

    if (c.density().value > 0)
        if (std::optional<Error> why = implausibleDensity(c.density()))
            return RequestError{Field::Density, std::move(*why)};

    const std::string name = trimmedUtf8(request.name);
    if (!name.empty()) {
        c.nameLines.clear();
        std::size_t start = 0;
        for (;;) {
            const std::size_t lf = name.find('\n', start);
            const std::string line = trimmedUtf8(std::string_view(name).substr(start, lf - start));
            if (!line.empty())
                c.nameLines.push_back(line);
            if (lf == std::string::npos)
                break;
            start = lf + 1;
        }
    }
    c.notes.clear();
    c.notes.push_back(sourceLine(request));
    for (const std::string &detail : details)
        if (std::find(c.nameLines.begin(), c.nameLines.end(), detail) == c.nameLines.end())
            c.notes.push_back(detail);
    if (made.densityIsIdeal)
        c.notes.push_back(std::string(kIdealDensityNote));
    return made;
}

} // namespace velmarin::material
