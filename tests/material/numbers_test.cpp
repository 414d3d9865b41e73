// SPDX-License-Identifier: MIT
// Numbers as people type them, and the name column's rule, shared by every
// box and option that reads one.
#include <gtest/gtest.h>

#include "velmarin/material/names.h"
#include "velmarin/material/numbers.h"

namespace velmarin::material {
namespace {

TEST(TypedNumber, Grammar)
{
    const struct {
        const char *typed; // UTF-8
        std::optional<double> value;
        const char *reason; // part of it, for the refused ones
    } cases[] = {
        {"0.662", 0.662, ""},
        {"+0.662", 0.662, ""},
        {"  0.662\n", 0.662, ""},
        {"\u30000.662\u3000", 0.662, ""},
        {"０．６６２", 0.662, ""},
        {"−1.5", -1.5, ""},
        {"0,662", 0.662, ""},
        {"1,5", 1.5, ""},
        {"1234,567", 1234.567, ""},
        {"1,0000", 1.0, ""},
        {"2.2e-05", 2.2e-05, ""},
        {"1,000", std::nullopt, "1000 か 1.000"},
        {"12,345", std::nullopt, "12345 か 12.345"},
        {"-1,000", std::nullopt, "1000 か 1.000"},
        {"1,000.5", std::nullopt, "小数点は一つだけ"},
        {"1.000,5", std::nullopt, "小数点は一つだけ"},
        {"", std::nullopt, "数が書かれていません"},
        {" \t", std::nullopt, "数が書かれていません"},
        {"abc", std::nullopt, "「abc」は数ではありません"},
        {"1e999", std::nullopt, "は数ではありません"},
        {"0x10", std::nullopt, "は数ではありません"},
        {"水", std::nullopt, "「水」は数ではありません"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        const auto read = readTypedNumber(std::string_view(c.typed));
        if (c.value) {
            ASSERT_TRUE(std::holds_alternative<TypedNumber>(read)) << std::get<Error>(read).message;
            EXPECT_DOUBLE_EQ(std::get<TypedNumber>(read).value, *c.value);
        } else {
            ASSERT_TRUE(std::holds_alternative<Error>(read));
            const std::string &reason = std::get<Error>(read).message;
            EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
            EXPECT_EQ(reason.find('\n'), std::string::npos) << "one line";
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
