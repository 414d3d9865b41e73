// SPDX-License-Identifier: MIT
#include "velmarin/material/mixture.h"

#include "code_points.h"
#include "velmarin/material/names.h"
#include "velmarin/material/numbers.h"
#include "velmarin/material/shown_table.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

namespace velmarin::material {

namespace {

using detail::codePointsOf;
using detail::quotedShort;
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
        return Error{
            ErrorCode::NotANumber,
            "「,」は区切りで、小数点には使えません。小数点は「.」で書いてください（" +
                utf8Of(detail::excerptOf(whole + U"," + digits, whole.size()).first) + " なら " +
                utf8Of(detail::excerptOf(whole + U"." + digits, whole.size()).first) + "）。",
            comma};
    }
    return std::nullopt;
}

// "PART:AMOUNT" split at the last colon.
struct Pair {
    Piece left, right;
};
std::variant<Pair, Error> splitPair(const Piece &piece, std::string_view what, ErrorCode code)
{
    std::size_t colon = std::u32string::npos;
    for (std::size_t i = 0; i < piece.text.size(); ++i)
        if (isColon(piece.text[i]))
            colon = i;
    if (colon == std::u32string::npos)
        return Error{code,
                     quotedShort(std::u32string_view(piece.text)) + "に「:" + std::string(what) +
                         "」がありません。",
                     piece.position};
    Pair pair{trimmedPiece(std::u32string_view(piece.text).substr(0, colon), piece.position),
              trimmedPiece(std::u32string_view(piece.text).substr(colon + 1),
                           piece.position + colon + 1)};
    if (pair.left.text.empty())
        return Error{code, "「:」の前に何もありません。", piece.position};
    if (pair.right.text.empty())
        return Error{code, "「:」の後に" + std::string(what) + "がありません。",
                     piece.position + colon};
    return pair;
}

// A positive number as a person types it.
std::variant<TypedNumber, Error> positiveNumber(const Piece &piece, std::string_view what,
                                                ErrorCode code)
{
    const auto read = readTypedNumber(std::string_view(utf8Of(piece.text)));
    if (const auto *no = std::get_if<Error>(&read))
        return Error{code, std::string(what) + ": " + no->message, piece.position};
    const TypedNumber number = std::get<TypedNumber>(read);
    if (!(number.value > 0) || !std::isfinite(number.value))
        return Error{code,
                     std::string(what) + " " + detail::shortened(codePointsOf(number.text)) +
                         " は正の数ではありません。",
                     piece.position};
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
            return Error{ErrorCode::BadMixture,
                         "物質量比の混合では、どの成分も化学式でなければなりません（" +
                             quotedShort(std::string_view(part.text)) + "はデータファイルです）。",
                         part.position};
        const ParseResult read = readMaterialFile(part.text);
        if (read.fileError)
            return Error{
                ErrorCode::BadMixture,
                quotedShort(std::string_view(part.text)) + ": 実行時エラー '" +
                    std::to_string(int(read.fileError->number)) +
                    "': " + std::string(composition_data::errorDescription(read.fileError->number)),
                part.position};
        if (!read)
            return Error{ErrorCode::BadMixture,
                         quotedShort(std::string_view(part.text)) +
                             "は組成として読めません: " + read.error.message,
                         part.position};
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
        return Error{ErrorCode::BadMixture,
                     "体積比の混合では、どの成分にも密度が要ります。" +
                         quotedShort(std::string_view(part.text + "@密度:量")) +
                         "のように書いてください。",
                     part.position};
    return out;
}

// An element whose share rounds to 0.000000 would make a table that no data
// file may hold (a fraction must be above 0): said rather than dropped.
std::optional<Error> vanishingElement(const Composition &c)
{
    for (const Constituent &component : c.components())
        if (component.massFraction.value <= 0)
            return Error{ErrorCode::BadMixture,
                         std::string(component.symbol()) +
                             " の重量比が 0.0000005 より小さく、小数 6 桁では "
                             "0 になります。",
                         0};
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

std::string basisName(MixBasis basis)
{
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
            return Error{ErrorCode::BadMixture,
                         "成分が空です（「,」が続いているか、端にあります）。", piece.position};
        auto pair = splitPair(piece, "量", ErrorCode::BadMixture);
        if (auto *error = std::get_if<Error>(&pair))
            return *error;
        const Pair &p = std::get<Pair>(pair);
        auto amount = positiveNumber(p.right, "量", ErrorCode::BadMixture);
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
            auto value = positiveNumber(density, "密度", ErrorCode::BadDensity);
            if (std::holds_alternative<TypedNumber>(value) || !isDataFilePart(utf8Of(name.text))) {
                if (auto *error = std::get_if<Error>(&value))
                    return *error;
                const TypedNumber &number = std::get<TypedNumber>(value);
                if (const auto why = implausibleDensity({number.text, number.value}))
                    return Error{ErrorCode::BadDensity, *why, density.position};
                part.density = number.value;
                name = trimmedPiece(std::u32string_view(name.text).substr(0, at), name.position);
                if (name.text.empty())
                    return Error{ErrorCode::BadMixture, "「@」の前に成分がありません。",
                                 p.left.position};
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
        return Error{ErrorCode::BadMixture, "混合する成分がありません。", 0};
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
        const std::string amount = "量 " + amountText(parts[i].amount);
        if (!std::isfinite(mass) || !std::isfinite(total))
            return Error{ErrorCode::BadMixture,
                         amount + " が大きすぎて、重量比を計算できません（質量が倍精度の範囲 "
                                  "1.8e308 を超えます）。量を小さくしてください。",
                         parts[i].position};
        if (!(mass > 0))
            return Error{ErrorCode::BadMixture,
                         amount + " が小さすぎて、重量比を計算できません（質量が倍精度で 0 "
                                  "になります）。量を大きくしてください。",
                         parts[i].position};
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
        return Error{ErrorCode::BadMixture, "量から重量比を計算できません。", 0};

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
        return Error{ErrorCode::BadFractions, "元素と重量比の組がありません。", 0};
    if (auto error = decimalComma(text, pieces))
        return *error;
    for (const Piece &piece : pieces) {
        if (piece.text.empty())
            return Error{ErrorCode::BadFractions,
                         "組が空です（「,」が続いているか、端にあります）。", piece.position};
        auto pair = splitPair(piece, "重量比", ErrorCode::BadFractions);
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
            std::string message =
                quotedShort(std::u32string_view(folded)) + "は元素記号ではありません。";
            if (auto *error = std::get_if<Error>(&asFormula))
                if (error->message.find("のことですか") != std::string::npos)
                    message = error->message;
            return Error{ErrorCode::BadFractions, message, p.left.position};
        }
        const auto read = readTypedNumber(std::string_view(utf8Of(p.right.text)));
        if (!std::holds_alternative<TypedNumber>(read))
            return Error{ErrorCode::BadFractions,
                         symbol + " の重量比" + quotedShort(std::u32string_view(p.right.text)) +
                             "は数ではありません。",
                         p.right.position};
        const TypedNumber fraction = std::get<TypedNumber>(read);
        if (!(fraction.value > 0 && fraction.value <= 1))
            return Error{ErrorCode::BadFractions,
                         symbol + " の重量比 " + detail::shortened(codePointsOf(fraction.text)) +
                             " は 0 より大きく 1 以下の数ではありません。",
                         p.right.position};
        for (const Constituent &seen : constituents)
            if (seen.z == element->z)
                return Error{ErrorCode::BadFractions, "元素 " + symbol + " が二度あります。",
                             p.left.position};
        constituents.push_back({element->z, {fraction.text, fraction.value}});
        sum += fraction.value;
    }
    if (std::fabs(sum - 1) > 1e-4)
        return Error{ErrorCode::BadFractions,
                     "重量比の和が " + printedSum(constituents) +
                         " で、1 との差が 1e-4 を超えています。",
                     0};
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
        return "組成: 化学式";
    case MaterialRequest::Kind::Mixture:
        return "組成: 混合 (" + basisName(request.basis) + ")";
    case MaterialRequest::Kind::Fractions:
        return "組成: 重量比";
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
    if (density == "ideal" || density == "理想混合") {
        if (!made.idealDensity)
            return RequestError{
                Field::Density,
                {ErrorCode::BadDensity, request.kind == MaterialRequest::Kind::Mixture &&
                                                request.basis == MixBasis::AmountOfSubstance
                                            ? "物質量比の混合には理想混合の密度がありません。"
                                            : "理想混合の密度には、どの成分にも密度が要ります。"}};
        c = c.withDensity(*made.idealDensity);
        made.densityIsIdeal = true;
    } else if (!density.empty()) {
        const auto read = readTypedNumber(std::string_view(density));
        if (const auto *no = std::get_if<Error>(&read))
            return RequestError{Field::Density, *no};
        const TypedNumber number = std::get<TypedNumber>(read);
        if (!(number.value > 0) || !std::isfinite(number.value))
            return RequestError{
                Field::Density,
                {ErrorCode::BadDensity, "密度 " + number.text + " は正の数ではありません。"}};
        c = c.withDensity({number.text, number.value});
    }

    if (c.density().value > 0)
        if (const std::optional<std::string> why = implausibleDensity(c.density()))
            return RequestError{Field::Density, {ErrorCode::BadDensity, *why}};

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
        c.notes.push_back("密度: 理想混合値");
    return made;
}

} // namespace velmarin::material
