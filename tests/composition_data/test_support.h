// SPDX-License-Identifier: MIT
// Helpers shared by the core tests: a scratch folder and line collection.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "temp_dir.h"
#include "velmarin/composition_data/reader.h"

namespace velmarin::composition_data::test {

using velmarin::test_support::TempDir;

struct Line {
    std::u16string text;
    bool truncated = false;
    bool operator==(const Line &) const = default;
};

inline void PrintTo(const Line &line, std::ostream *os)
{
    *os << '"';
    for (char16_t c : line.text) {
        if (c >= 0x20 && c < 0x7F)
            *os << static_cast<char>(c);
        else
            *os << "\\u" << std::hex << static_cast<unsigned>(c) << std::dec;
    }
    *os << '"' << (line.truncated ? " (truncated)" : "");
}

// A sink that records every line and asks to drain after `keep` lines.
struct Collector {
    std::vector<Line> lines;
    std::size_t keep = SIZE_MAX;

    LineSink sink()
    {
        return [this](const DisplayLine &l) {
            lines.push_back({std::u16string(l.text), l.truncated});
            return lines.size() >= keep ? SinkAction::Drain : SinkAction::Continue;
        };
    }
};

} // namespace velmarin::composition_data::test
