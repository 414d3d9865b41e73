// SPDX-License-Identifier: MIT
// Numbers as people type them, and the name column's rule, shared by every
// box and option that reads one.
#include <gtest/gtest.h>

#include "velmarin/material/names.h"
#include "velmarin/material/numbers.h"
#include "velmarin/material/reason.h"

namespace velmarin::material {
namespace {

TEST(TypedNumber, Grammar)
{
    const struct {
        const char *typed; // UTF-8
        std::optional<double> value;
        Reason why; // for the refused ones
        std::vector<std::string> values = {};
    } cases[] = {
        {"0.662", 0.662, Reason::None},
        {"+0.662", 0.662, Reason::None},
        {"  0.662\n", 0.662, Reason::None},
        {"\u30000.662\u3000", 0.662, Reason::None},
        {"０．６６２", 0.662, Reason::None},
        {"−1.5", -1.5, Reason::None},
        {"0,662", 0.662, Reason::None},
        {"1,5", 1.5, Reason::None},
        {"1234,567", 1234.567, Reason::None},
        {"1,0000", 1.0, Reason::None},
        {"2.2e-05", 2.2e-05, Reason::None},
        {"1,000", std::nullopt, Reason::AmbiguousComma, {"1,000", "1000", "1.000"}},
        {"12,345", std::nullopt, Reason::AmbiguousComma, {"12,345", "12345", "12.345"}},
        {"-1,000", std::nullopt, Reason::AmbiguousComma, {"-1,000", "1000", "1.000"}},
        {"1,000.5", std::nullopt, Reason::NotANumberOnePoint, {"1,000.5"}},
        {"1.000,5", std::nullopt, Reason::NotANumberOnePoint, {"1.000,5"}},
        {"", std::nullopt, Reason::NoNumber},
        {" \t", std::nullopt, Reason::NoNumber},
        {"abc", std::nullopt, Reason::NotANumber, {"abc"}},
        {"1e999", std::nullopt, Reason::NotANumber, {"1e999"}},
        {"0x10", std::nullopt, Reason::NotANumber, {"0x10"}},
        {"水", std::nullopt, Reason::NotANumber, {"水"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        const auto read = readTypedNumber(std::string_view(c.typed));
        if (c.value) {
            ASSERT_TRUE(std::holds_alternative<TypedNumber>(read)) << std::get<Error>(read).reason;
            EXPECT_DOUBLE_EQ(std::get<TypedNumber>(read).value, *c.value);
        } else {
            ASSERT_TRUE(std::holds_alternative<Error>(read));
            const Error &error = std::get<Error>(read);
            EXPECT_EQ(error.code, ErrorCode::NotANumber);
            EXPECT_EQ(reasonOf(error), c.why);
            EXPECT_EQ(error.values, c.values);
        }
    }
}

TEST(NameColumn, NamesEndAtTheFirstEmptyCellAfterThem)
{
    NameColumn column;
    using Cell = NameColumn::Cell;
    const std::pair<std::u16string, Cell> cells[] = {
        {u"  ", Cell::Empty},        {u" 水\u3000", Cell::Name}, {u" Water", Cell::Name},
        {u" \u00A0\t", Cell::Empty}, {u" NIST", Cell::Note},     {u"", Cell::Empty},
        {u" (SRD 126)", Cell::Note},
    };
    for (const auto &[cell, kind] : cells)
        EXPECT_EQ(column.add(cell), kind);
    EXPECT_TRUE(column.namesDone());
}

TEST(Names, DisplayAndAsciiNames)
{
    const struct {
        std::vector<std::string> lines;
        const char *ascii;
        const char *display;
    } cases[] = {
        {{"水 (液体)", "Water, Liquid"}, "Water, Liquid", "水 (液体) / Water, Liquid"},
        {{"筋代替物質", "Lincolnshire", "ボーラス", "Lincolnshire Bolus"},
         "Lincolnshire Bolus",
         "筋代替物質 Lincolnshire ボーラス / Lincolnshire Bolus"},
        {{"Polytetrafluoro-", "ethylene"}, "Polytetrafluoroethylene", "Polytetrafluoroethylene"},
        {{"Ethanol-", "-Monochlorobenzene"},
         "Ethanol-Monochlorobenzene",
         "Ethanol-Monochlorobenzene"},
        {{"A-150 Tissue-", "-Equivalent Plastic"},
         "A-150 Tissue-Equivalent Plastic",
         "A-150 Tissue-Equivalent Plastic"},
        {{"水"}, "", "水"},
        {{}, "", ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(asciiName(c.lines), c.ascii);
        EXPECT_EQ(displayName(c.lines), c.display);
    }
}

} // namespace
} // namespace velmarin::material
