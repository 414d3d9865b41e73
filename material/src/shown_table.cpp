// SPDX-License-Identifier: MIT
#include "velmarin/material/shown_table.h"

#include "velmarin/composition_data/columns.h"
#include "velmarin/composition_data/reader.h"
#include "velmarin/composition_data/unicode.h"
#include "velmarin/material/elements.h"
#include "velmarin/material/mean_excitation.h"
#include "velmarin/material/names.h"
#include "velmarin/material/numbers.h"
#include "velmarin/material/reason.h"

#include <cmath>
#include <limits>

namespace velmarin::material {

namespace {

using composition_data::DisplayLine;
using composition_data::SinkAction;

using composition_data::toUtf8;

std::vector<std::u16string_view> tokens(std::u16string_view s)
{
    std::vector<std::u16string_view> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && isBlank(s[i]))
            ++i;
        const std::size_t start = i;
        while (i < s.size() && !isBlank(s[i]))
            ++i;
        if (i > start)
            out.push_back(s.substr(start, i - start));
    }
    return out;
}

// A token as a printed number, if it is one; only ASCII can be.
std::optional<PrintedNumber> printedNumber(std::u16string_view token)
{
    std::string ascii;
    for (const char16_t c : token) {
        if (c >= 0x80)
            return std::nullopt;
        ascii.push_back(char(c));
    }
    const std::optional<double> value = parseNumber(ascii);
    if (!value)
        return std::nullopt;
    return PrintedNumber{ascii, *value};
}

// A cell as a message shows it: a control character (a NUL of a damaged
// file) as U+FFFD, as the file list shows one in a name, not sent raw to a
// terminal or a label.
std::string shown(std::u16string_view text)
{
    std::u16string visible(text);
    for (char16_t &c : visible)
        if (c < 0x20 || c == 0x7F)
            c = u'\uFFFD';
    return toUtf8(visible);
}

ParseResult rejected(ParseResult result, Error error)
{
    result.composition.reset();
    result.error = std::move(error);
    return result;
}

ParseResult rejected(ParseResult result, Reason reason, std::vector<std::string> values = {})
{
    return rejected(std::move(result), refusal(ErrorCode::NotATable, reason, std::move(values)));
}

} // namespace

// The densities a material can have, in g/cm³. Above: osmium, the densest
// element, is 22.59, and static compression in the laboratory gets matter to
// no more than a few times its normal density; a value past 100 is far more
// likely kg/m³ (water 1000) or a slip of the keyboard. Below: Monte Carlo
// codes model vacuum as a very thin gas (Geant4's G4_Galactic 1e-25), and the
// intergalactic medium, about one hydrogen atom per cubic metre, is 1.7e-30;
// nothing thinner is a material, and every derived value stays a normal double.
constexpr double kMaxDensity = 100;
constexpr double kMinDensity = 1e-30;

std::optional<Error> implausibleDensity(const PrintedNumber &density)
{
    if (!(density.value <= kMaxDensity))
        return refusal(ErrorCode::BadDensity, Reason::DensityTooHigh, {density.text});
    if (density.value < kMinDensity)
        return refusal(ErrorCode::BadDensity, Reason::DensityTooLow, {density.text});
    return std::nullopt;
}

std::string_view Constituent::symbol() const
{
    const std::span<const Element> all = elements();
    return z >= 1 && std::size_t(z) <= all.size() ? all[std::size_t(z) - 1].symbol
                                                  : std::string_view();
}

Composition Composition::make(std::vector<Constituent> constituents, PrintedNumber density,
                              std::span<const double> atoms)
{
    Composition c;
    c.components_ = std::move(constituents);
    c.density_ = std::move(density);
    c.derive(atoms);
    return c;
}

Composition Composition::withDensity(PrintedNumber density) const
{
    Composition c = *this;
    c.density_ = std::move(density);
    const double rho = c.density_.value;
    c.electronDensity_ = rho * kAvogadro * c.zOverA_;
    c.atomDensity_ = rho * kAvogadro * c.molesPerGram_ * 1e-24;
    return c;
}

void Composition::derive(std::span<const double> atoms)
{
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    fractionSum_ = 0;
    for (const Constituent &c : components_)
        fractionSum_ += c.massFraction.value;
    double molesPerGram = 0; // sum w_i / A_i
    double zOverA = 0;
    bool defined = true;
    for (const Constituent &c : components_) {
        const Element *element = elementBySymbol(c.symbol());
        if (!element || element->atomicWeight <= 0) {
            defined = false;
            break;
        }
        molesPerGram += c.massFraction.value / element->atomicWeight;
        zOverA += c.massFraction.value * element->z / element->atomicWeight;
    }
    atomFractions_.assign(components_.size(), kNaN);
    if (!defined || molesPerGram <= 0) {
        zOverA_ = electronDensity_ = atomDensity_ = molesPerGram_ = kNaN;
        return;
    }
    // Counts, where the material was made from them, give the atom fractions
    // exactly: NaI is 1/2 and 1/2, not what its rounded mass fractions say.
    double total = atoms.size() == components_.size() ? 0 : -1;
    for (const double n : atoms)
        total = n > 0 && total >= 0 ? total + n : -1;
    for (std::size_t i = 0; i < components_.size(); ++i)
        atomFractions_[i] = total > 0 ? atoms[i] / total
                                      : components_[i].massFraction.value /
                                            elementBySymbol(components_[i].symbol())->atomicWeight /
                                            molesPerGram;
    const double rho = density_.value;
    molesPerGram_ = molesPerGram;
    zOverA_ = zOverA;
    electronDensity_ = rho * kAvogadro * zOverA;
    atomDensity_ = rho * kAvogadro * molesPerGram * 1e-24;
}

ParseResult parseDisplayLines(std::span<const std::u16string> displayLines)
{
    ParseResult result;
    std::vector<std::u16string> drawn;
    for (const std::u16string &line : displayLines)
        for (std::u16string &piece : composition_data::drawnLines(line))
            drawn.push_back(std::move(piece));
    // The text form is the file's lines, without the space the panel draws before each.
    for (const std::u16string &line : drawn)
        result.shownLines.push_back(
            toUtf8(std::u16string_view(line).substr(!line.empty() && line.front() == u' ')));

    Composition composition; // the name lines and notes, until the elements are read
    std::vector<Constituent> constituents;
    NameColumn names;
    std::optional<PrintedNumber> density;
    for (const std::u16string &line : drawn) {
        const composition_data::ShownColumns columns = composition_data::splitColumns(line);

        const NameColumn::Cell cell = names.add(columns.name);
        const std::u16string_view name = names.text();
        if (cell == NameColumn::Cell::Name) {
            composition.nameLines.push_back(toUtf8(name));
        } else if (cell == NameColumn::Cell::Note) {
            // A source in parentheses on a line of its own ("I = 75.0 eV" then
            // "(SRD 126)") belongs to the note above it.
            if (name.front() == u'(' && name.back() == u')' && !composition.notes.empty())
                composition.notes.back() += ' ' + toUtf8(name);
            else
                composition.notes.push_back(toUtf8(name));
        }

        const std::u16string_view pair = trimmedBlanks(columns.composition);
        if (!pair.empty()) {
            const std::vector<std::u16string_view> parts = tokens(pair);
            if (parts.size() != 2)
                return rejected(std::move(result), Reason::NotAPair, {shown(pair)});
            const std::string symbol = toUtf8(parts[0]);
            const Element *element = elementBySymbol(symbol);
            if (!element)
                return rejected(std::move(result), Reason::NotASymbol, {shown(parts[0])});
            const std::optional<PrintedNumber> fraction = printedNumber(parts[1]);
            if (!fraction)
                return rejected(std::move(result), Reason::FractionNotANumber,
                                {symbol, shown(parts[1])});
            if (!(fraction->value > 0 && fraction->value <= 1))
                return rejected(std::move(result), Reason::FractionOutOfRange,
                                {symbol, fraction->text});
            for (const Constituent &seen : constituents)
                if (seen.z == element->z)
                    return rejected(std::move(result), Reason::DuplicateElement, {symbol});
            constituents.push_back({element->z, *fraction});
        }

        for (const std::u16string_view token : tokens(columns.density)) {
            const std::optional<PrintedNumber> number = printedNumber(token);
            if (!density) {
                // The density is the first number of the column's first non-empty line.
                if (!number)
                    return rejected(std::move(result), Reason::DensityCellNotANumber,
                                    {shown(token)});
                density = number;
            } else if (number) {
                return rejected(std::move(result), Reason::TwoDensities,
                                {density->text, number->text});
            }
        }
    }

    if (constituents.empty())
        return rejected(std::move(result), Reason::NoPairs);
    if (!density)
        return rejected(std::move(result), Reason::NoDensity);
    if (!(density->value > 0))
        return rejected(std::move(result), Reason::DensityNotPositive, {density->text});
    if (std::optional<Error> why = implausibleDensity(*density)) {
        why->code = ErrorCode::NotATable;
        return rejected(std::move(result), std::move(*why));
    }
    double sum = 0;
    for (const Constituent &c : constituents)
        sum += c.massFraction.value;
    if (std::fabs(sum - 1) > 1e-4)
        return rejected(std::move(result), Reason::FractionSumOff, {printedSum(constituents)});

    Composition made = Composition::make(std::move(constituents), *density);
    made.nameLines = std::move(composition.nameLines);
    made.notes = std::move(composition.notes);
    composition = std::move(made);
    readMeanExcitation(composition);
    // Inside the bounds this holds; it guards the comments the writers print.
    for (const double derived : {composition.electronDensity(), composition.atomDensity()})
        if (!std::isnan(derived) && !std::isnormal(derived))
            return rejected(std::move(result), Reason::DerivedNotFinite, {density->text});
    result.composition = std::move(composition);
    return result;
}

ParseResult parseReadLines(std::span<const std::u16string> displayLines,
                           const std::optional<composition_data::FileError> &error, bool linesCut)
{
    ParseResult result = parseDisplayLines(displayLines);
    if (error) {
        result.fileError = error;
        return rejected(std::move(result), refusal(ErrorCode::FileNotRead, Reason::FileError,
                                                   {std::to_string(int(error->number))}));
    }
    if (linesCut && result)
        return rejected(std::move(result), refusal(ErrorCode::FileNotRead, Reason::LinesCut));
    return result;
}

bool KeptLines::keep(const DisplayLine &line)
{
    if (full)
        return false;
    ++seen;
    const auto note = [&](Reason reason, std::vector<std::string> values) {
        cut = true;
        if (cutNote.empty())
            cutNote = {reason, std::move(values)};
    };
    if (lines.size() >= kMaxLines || units + line.text.size() > kMaxUnits) {
        full = true;
        if (lines.size() >= kMaxLines)
            note(Reason::CutAfterLines, {std::to_string(seen), std::to_string(kMaxLines)});
        else
            note(Reason::CutAfterUnits, {std::to_string(seen), std::to_string(kMaxUnits)});
        return false;
    }
    units += line.text.size();
    lines.emplace_back(line.text);
    if (line.truncated)
        note(Reason::CutInLongLine, {std::to_string(seen)});
    return true;
}

ParseResult parseKeptLines(const KeptLines &kept,
                           const std::optional<composition_data::FileError> &error)
{
    ParseResult result = parseReadLines(kept.lines, error, kept.cut);
    result.cut = kept.cutNote;
    return result;
}

ParseResult readMaterialFile(const std::string &path)
{
    KeptLines kept;
    // Once nothing more is kept the reader still goes to the end, undecoded,
    // so that a read error there is not missed.
    const auto sink = [&](const DisplayLine &line) {
        return kept.keep(line) ? SinkAction::Continue : SinkAction::Drain;
    };
    const std::optional<composition_data::FileError> error =
        composition_data::readDataFile(path, sink);
    return parseKeptLines(kept, error);
}

} // namespace velmarin::material
