// SPDX-License-Identifier: MIT
// Helpers for the material_export tests: display lines from UTF-8 text, and
// the bundled data files with the reference table they were made from.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tsv.h"
#include "velmarin/material/composition.h"

namespace velmarin::material::test {

inline std::u16string u16(std::string_view utf8)
{
    std::u16string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = (unsigned char)utf8[i];
        char32_t c;
        int extra;
        if (b < 0x80)
            c = b, extra = 0;
        else if (b < 0xE0)
            c = b & 0x1F, extra = 1;
        else if (b < 0xF0)
            c = b & 0x0F, extra = 2;
        else
            c = b & 0x07, extra = 3;
        for (int k = 1; k <= extra; ++k)
            c = (c << 6) | ((unsigned char)utf8[i + k] & 0x3F);
        i += 1 + extra;
        if (c >= 0x10000) {
            out.push_back(char16_t(0xD800 + ((c - 0x10000) >> 10)));
            out.push_back(char16_t(0xDC00 + ((c - 0x10000) & 0x3FF)));
        } else {
            out.push_back(char16_t(c));
        }
    }
    return out;
}

// A file's lines (UTF-8, as an editor shows them) as the reader hands them
// over: each with one space put before it.
inline std::vector<std::u16string> displayLines(const std::vector<std::string> &fileLines)
{
    std::vector<std::u16string> out;
    for (const std::string &line : fileLines)
        out.push_back(u' ' + u16(line));
    return out;
}

// The exact decimal value a printed number stands for, as digits and a power
// of ten: "0.102000", "0.102" and "1.02e-1" all give "102e-3".
inline std::string exactDecimal(std::string_view text)
{
    int exponent = 0;
    if (const std::size_t e = text.find_first_of("eE"); e != std::string_view::npos) {
        exponent = std::stoi(std::string(text.substr(e + 1)));
        text = text.substr(0, e);
    }
    std::string digits;
    bool afterPoint = false;
    for (const char c : text) {
        if (c == '.')
            afterPoint = true;
        else {
            digits += c;
            exponent -= afterPoint ? 1 : 0;
        }
    }
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return "0";
    digits.erase(0, first);
    while (digits.back() == '0')
        digits.pop_back(), ++exponent;
    return digits + "e" + std::to_string(exponent);
}

// What identifies a material by its numbers: density and the fractions in order.
inline std::string contentKey(std::string_view density,
                              const std::vector<std::pair<std::string, std::string>> &fractions)
{
    std::string key = exactDecimal(density);
    for (const auto &[symbol, fraction] : fractions)
        key += " " + symbol + ":" + exactDecimal(fraction);
    return key;
}

inline std::string contentKey(const material::Composition &c)
{
    std::vector<std::pair<std::string, std::string>> fractions;
    for (const material::Constituent &e : c.components())
        fractions.emplace_back(e.symbol(), e.massFraction.text);
    return contentKey(c.density().text, fractions);
}

inline std::vector<std::string> bundledFiles()
{
    std::vector<std::string> files;
    for (const char *folder : {"Data-1", "Data-2", "Data-3"})
        for (const auto &entry :
             std::filesystem::directory_iterator(std::filesystem::path(VELMARIN_DATA_DIR) / folder))
            if (entry.is_regular_file())
                files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

using test_support::splitTabs;
// The reference table's materials: content key -> material names.
inline std::multimap<std::string, std::string> referenceMaterials()
{
    std::ifstream in(std::string(VELMARIN_DATA_DIR) + "/reference/materials.tsv");
    std::string line;
    std::getline(in, line);
    const std::vector<std::string> header = splitTabs(line);
    const auto column = [&](const std::string &name) {
        return std::size_t(std::find(header.begin(), header.end(), name) - header.begin());
    };
    const std::size_t material = column("material");
    const std::size_t density = column("density_g_cm3");
    const std::size_t symbol = column("symbol");
    const std::size_t fraction = column("mass_fraction");
    std::vector<std::string> order;
    std::map<std::string, std::pair<std::string, std::vector<std::pair<std::string, std::string>>>>
        byName;
    while (std::getline(in, line)) {
        const std::vector<std::string> cells = splitTabs(line);
        if (cells.size() < header.size())
            continue;
        auto &[rho, fractions] = byName[cells[material]];
        if (rho.empty())
            order.push_back(cells[material]);
        rho = cells[density];
        fractions.emplace_back(cells[symbol], cells[fraction]);
    }
    std::multimap<std::string, std::string> out;
    for (const std::string &name : order)
        out.emplace(contentKey(byName[name].first, byName[name].second), name);
    return out;
}

} // namespace velmarin::material::test
