// SPDX-License-Identifier: MIT
// Typed text taken apart by character, so that an error can say which
// character it is at, and quoted back cut short.
#pragma once

#include "velmarin/composition_data/unicode.h"
#include "velmarin/material/formula.h"
#include "velmarin/material/reason.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

namespace velmarin::material::detail {

inline std::u32string codePointsOf(std::string_view utf8)
{
    const std::u16string text = composition_data::fromUtf8(utf8);
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const composition_data::CodePoint cp = composition_data::codePointAt(text, i);
        out.push_back(cp.value);
        i += cp.units;
    }
    return out;
}

inline std::string utf8Of(std::u32string_view text)
{
    std::u16string units;
    for (const char32_t c : text) {
        if (c >= 0x10000) {
            units.push_back(char16_t(0xD800 + ((c - 0x10000) >> 10)));
            units.push_back(char16_t(0xDC00 + ((c - 0x10000) & 0x3FF)));
        } else {
            units.push_back(char16_t(c));
        }
    }
    return composition_data::toUtf8(units);
}

// What a Japanese keyboard or a copied formula gives for ASCII: full-width
// forms, the ideographic space, subscript digits ("H₂O").
inline char32_t foldedTyped(char32_t c)
{
    if (c >= 0xFF01 && c <= 0xFF5E)
        return c - 0xFF01 + 0x21;
    if (c == 0x3000 || c == 0xA0)
        return U' ';
    if (c >= 0x2080 && c <= 0x2089)
        return c - 0x2080 + U'0';
    return c;
}

// The dots a hydrate is written with: "CaSO4·2H2O", "CaSO4*2H2O". The
// period is not among them: it is the decimal point of "Lu1.8Y0.2SiO5".
inline bool isHydrateDot(char32_t c)
{
    return c == U'*' || c == 0xB7 || c == 0x30FB || c == 0xFF65 || c == 0x2022 || c == 0x22C5;
}

// A control character as its picture (␀ for NUL), so that a message shows it.
inline char32_t shownChar(char32_t c)
{
    return c < 0x20 ? 0x2400 + c : c == 0x7F ? char32_t(0x2421) : c;
}

// A typed text as a message shows it: control characters as their
// pictures, and a long text as its start and end around "…", so that a
// pasted page does not come back whole in a message.
inline std::string shortened(std::u32string_view text)
{
    constexpr std::size_t kHead = 20, kTail = 10;
    std::u32string shown;
    const auto put = [&shown](std::u32string_view piece) {
        for (const char32_t c : piece)
            shown.push_back(shownChar(c));
    };
    if (text.size() <= kHead + kTail + 2) {
        put(text);
    } else {
        put(text.substr(0, kHead));
        shown.push_back(U'…');
        put(text.substr(text.size() - kTail));
    }
    return utf8Of(shown);
}

inline std::string shortened(std::string_view utf8)
{
    return shortened(std::u32string_view(codePointsOf(utf8)));
}

// The characters around `position` (up to 30 on either side), with "..."
// where text is left out (ASCII, so that a mark under it lines up in any
// terminal), and the place of that character in them.
inline std::pair<std::u32string, std::size_t> excerptOf(std::u32string_view text,
                                                        std::size_t position)
{
    constexpr std::size_t kSide = 30;
    position = std::min(position, text.size());
    const std::size_t begin = position > kSide ? position - kSide : 0;
    const std::size_t end = std::min(text.size(), position + kSide);
    std::u32string out;
    if (begin > 0)
        out += U"...";
    for (const char32_t c : text.substr(begin, end - begin))
        out.push_back(shownChar(c));
    if (end < text.size())
        out += U"...";
    return {out, position - begin + (begin > 0 ? 3 : 0)};
}

// A typed text longer than the limit, refused at the first character beyond
// it. How much longer is not said: a field may have cut a paste already.
inline Error tooLong()
{
    return refusal(ErrorCode::TooLong, Reason::TooLong, {std::to_string(kMaxTypedCharacters)},
                   kMaxTypedCharacters);
}

} // namespace velmarin::material::detail
