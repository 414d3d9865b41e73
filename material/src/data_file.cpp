// SPDX-License-Identifier: MIT
#include "velmarin/material/data_file.h"

#include "code_points.h"
#include "velmarin/composition_data/columns.h"
#include "velmarin/composition_data/panel_layout.h"
#include "velmarin/material/numbers.h"
#include "velmarin/material/reason.h"

#include "velmarin/composition_data/reader.h"

#include <cerrno>
#include <cmath>
#include <iconv.h>
#include <optional>

namespace velmarin::material {

namespace {

namespace layout = composition_data::panel_layout;

// File cells (the viewer draws one space before each line, so file cell c is
// panel cell c + 1), as tools/gen_data.py lays out the bundled files.
constexpr int kNameCells = layout::kNameRuleCell - 1;          // 20
constexpr int kSymbolCell = layout::kNameRuleCell + 1;         // 22
constexpr int kFractionCell = kSymbolCell + 4;                 // a two-letter symbol, two spaces
constexpr int kElementLastCell = layout::kDensityRuleCell - 2; // 36
constexpr int kDensityCell = layout::kDensityRuleCell + 1;     // 39
constexpr int kDensityLastCell = layout::kRightEdgeCell - 2;   // 50
constexpr int kFractionDecimals = 6;

int cells(std::u32string_view text)
{
    int n = 0;
    for (const char32_t c : text)
        n += composition_data::cellWidth(c);
    return n;
}

// Code page 932 has the katakana middle dot, not the Latin one a hydrate is
// typed with; a tab would break the columns the viewer reads.
char32_t forCodePage932(char32_t c)
{
    return c == 0xB7 ? char32_t(0x30FB) : c == U'\t' ? U' ' : c;
}

std::u32string forCodePage932(std::string_view utf8)
{
    std::u32string text = detail::codePointsOf(utf8);
    for (char32_t &c : text)
        c = forCodePage932(c);
    return text;
}

// The character in code page 932; nothing when it has no code for it.
std::optional<std::string> cp932Of(iconv_t cd, char32_t c)
{
    std::string in = detail::utf8Of(std::u32string_view(&c, 1));
    char buffer[16];
    char *inPtr = in.data(), *outPtr = buffer;
    std::size_t inLeft = in.size(), outLeft = sizeof buffer;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == std::size_t(-1))
        return std::nullopt;
    return std::string(buffer, std::size_t(outPtr - buffer));
}

// Greedy wrap at spaces into lines of at most `width` cells; a word wider
// than a line is cut where the line ends.
std::vector<std::u32string> wrapped(std::u32string_view text, int width)
{
    std::vector<std::u32string> lines;
    std::u32string current;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == U' ')
            ++i;
        std::size_t end = text.find(U' ', i);
        if (end == std::u32string_view::npos)
            end = text.size();
        std::u32string word(text.substr(i, end - i));
        i = end;
        if (word.empty())
            break;
        while (cells(word) > width) {
            if (!current.empty())
                lines.push_back(std::move(current)), current.clear();
            std::size_t cut = 0;
            int used = 0;
            while (cut < word.size() && used + composition_data::cellWidth(word[cut]) <= width)
                used += composition_data::cellWidth(word[cut++]);
            lines.push_back(word.substr(0, cut));
            word.erase(0, cut);
        }
        if (current.empty())
            current = word;
        else if (cells(current) + 1 + cells(word) <= width)
            current += U' ' + word;
        else
            lines.push_back(std::move(current)), current = word;
    }
    if (!current.empty())
        lines.push_back(std::move(current));
    return lines;
}

void place(std::u32string &line, int cell, std::u32string_view text)
{
    line.append(std::size_t(std::max(cell - cells(line), 1)), U' ');
    line += text;
}

// A fraction printed with fewer than six decimals gets zeros, so that the
// column lines up; the value and every digit printed stay.
std::string paddedFraction(const std::string &text)
{
    if (text.find_first_of("eE") != std::string::npos)
        return text;
    std::string out = text;
    const std::size_t point = out.find('.');
    if (point == std::string::npos)
        out += '.';
    const int decimals = int(out.size() - out.find('.') - 1);
    if (decimals < kFractionDecimals)
        out.append(std::size_t(kFractionDecimals - decimals), '0');
    return out;
}

std::u32string ascii(std::string_view text)
{
    return std::u32string(text.begin(), text.end());
}

} // namespace

std::variant<std::vector<std::string>, Error> dataFileLines(const Composition &c)
{
    if (c.components().empty())
        return refusal(ErrorCode::NotWritable, Reason::NoPairs);

    std::vector<std::u32string> column;
    for (const std::string &name : c.nameLines)
        for (std::u32string &line : wrapped(forCodePage932(name), kNameCells))
            column.push_back(std::move(line));
    // Not wording: the name a file without one holds, and the mark under Z/A
    // below, are file content that stored files and the reader rely on.
    if (column.empty())
        column.push_back(U"(名前なし)");
    column.emplace_back();
    for (const std::string &note : c.notes)
        for (std::u32string &line : wrapped(forCodePage932(note), kNameCells))
            column.push_back(std::move(line));
    if (!std::isnan(c.zOverA())) {
        column.push_back(U"Z/A = " + ascii(formatFixed(c.zOverA(), 5)));
        column.push_back(U"      (計算値)"); // Not wording: file content, see above
    }

    const std::size_t count = std::max(column.size(), c.components().size());
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < count; ++i) {
        std::u32string line = i < column.size() ? column[i] : std::u32string();
        if (i < c.components().size()) {
            const Constituent &e = c.components()[i];
            place(line, kSymbolCell, ascii(e.symbol()));
            place(line, kFractionCell, ascii(paddedFraction(e.massFraction.text)));
            if (cells(line) - 1 > kElementLastCell)
                return refusal(ErrorCode::NotWritable, Reason::FractionTooWide,
                               {std::string(e.symbol()), e.massFraction.text});
        }
        if (i == 0 && !c.density().text.empty()) {
            place(line, kDensityCell, ascii(c.density().text));
            if (cells(line) - 1 > kDensityLastCell)
                return refusal(ErrorCode::NotWritable, Reason::DensityTooWide, {c.density().text});
        }
        while (!line.empty() && line.back() == U' ')
            line.pop_back();
        lines.push_back(detail::utf8Of(line));
    }
    return lines;
}

std::variant<std::string, Error> dataFileBytes(const Composition &c)
{
    // Without a density the reader would not take the file as a composition.
    if (c.density().text.empty() || !(c.density().value > 0))
        return refusal(ErrorCode::NotWritable, Reason::FileNeedsDensity);
    auto laid = dataFileLines(c);
    if (auto *reason = std::get_if<Error>(&laid))
        return *reason;
    iconv_t cd = iconv_open("CP932", "UTF-8");
    if (cd == iconv_t(-1))
        return refusal(ErrorCode::NotWritable, Reason::NoCodePage932);
    std::string out;
    for (const std::string &line : std::get<std::vector<std::string>>(laid)) {
        // One character at a time, so that the one without a code can be named.
        const std::u32string chars = detail::codePointsOf(line);
        for (const char32_t ch : chars) {
            const std::optional<std::string> code = cp932Of(cd, ch);
            if (!code) {
                iconv_close(cd);
                return refusal(ErrorCode::NotWritable, Reason::NotInCodePage932,
                               {detail::utf8Of(std::u32string_view(&ch, 1))});
            }
            out += *code;
        }
        out += "\r\n";
    }
    iconv_close(cd);
    return out;
}

std::vector<CharacterChange> dataFileChanges(const Composition &c)
{
    std::vector<CharacterChange> changes;
    iconv_t cd = iconv_open("CP932", "UTF-8");
    if (cd == iconv_t(-1))
        return changes; // dataFileBytes() refuses to write at all
    // Each character as the viewer's reader decodes what is written for it.
    const auto scan = [&](CharacterChange::Text text, const std::vector<std::string> &lines) {
        for (std::size_t line = 0; line < lines.size(); ++line) {
            const std::u32string chars = detail::codePointsOf(lines[line]);
            for (std::size_t i = 0; i < chars.size(); ++i) {
                const std::optional<std::string> code = cp932Of(cd, forCodePage932(chars[i]));
                if (!code)
                    continue;
                const std::u16string back = composition_data::decodeCp932(*code);
                if (back.size() == 1 && back.front() != chars[i])
                    changes.push_back({text, line, i, chars[i], char32_t(back.front())});
            }
        }
    };
    scan(CharacterChange::Text::Name, c.nameLines);
    scan(CharacterChange::Text::Note, c.notes);
    iconv_close(cd);
    return changes;
}

} // namespace velmarin::material
