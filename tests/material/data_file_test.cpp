// SPDX-License-Identifier: MIT
// A made material saved as a data file, and read back by the viewer's reader.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "temp_dir.h"
#include "velmarin/material/data_file.h"
#include "velmarin/material/mixture.h"
#include "velmarin/material/reason.h"
#include "velmarin/material/shown_table.h"

namespace velmarin::material {
namespace {

Composition made(MaterialRequest request)
{
    auto result = makeMaterial(request);
    if (auto *error = std::get_if<RequestError>(&result)) {
        ADD_FAILURE() << request.text << ": "
                      << "reason " << error->error.reason;
        return {};
    }
    return std::get<MadeMaterial>(result).composition;
}

ParseResult savedAndRead(const Composition &c)
{
    auto bytes = dataFileBytes(c);
    if (auto *no = std::get_if<Error>(&bytes)) {
        ADD_FAILURE() << "reason " << no->reason;
        return {};
    }
    const test_support::TempDir dir;
    return readMaterialFile(dir.write("saved.txt", std::get<std::string>(bytes)));
}

TEST(DataFile, LaidOutLikeTheBundledFiles)
{
    const Composition lyso = made({MaterialRequest::Kind::Formula, "Lu1.8Y0.2SiO5", MixBasis::Mass,
                                   "7.1", "LYSO\nLutetium Yttrium Oxyorthosilicate"});
    auto lines = dataFileLines(lyso);
    ASSERT_TRUE(std::holds_alternative<std::vector<std::string>>(lines));
    const std::vector<std::string> expected = {
        "LYSO                  Lu  0.714472     7.1",
        "Lutetium Yttrium      Y   0.040338",
        "Oxyorthosilicate      Si  0.063714",
        "                      O   0.181476",
        "組成: 化学式",
        "Lu1.8Y0.2SiO5",
        "Z/A = 0.43013",
        "      (計算値)",
    };
    EXPECT_EQ(std::get<std::vector<std::string>>(lines), expected);
    auto bytes = dataFileBytes(lyso);
    ASSERT_TRUE(std::holds_alternative<std::string>(bytes));
    const std::string &b = std::get<std::string>(bytes);
    EXPECT_EQ(b.substr(b.size() - 2), "\r\n");
    EXPECT_NE(b.find("\x91\x67\x90\xac"), std::string::npos); // 組成 in code page 932
}

TEST(DataFile, ReadBackIntoTheSameNumbers)
{
    const MaterialRequest requests[] = {
        {MaterialRequest::Kind::Formula, "Lu1.8Y0.2SiO5", MixBasis::Mass, "7.1", ""},
        {MaterialRequest::Kind::Formula, "CaSO4·2H2O", MixBasis::Mass, "2.32", "石膏"},
        {MaterialRequest::Kind::Mixture, "CH2@0.93:95,B@2.37:5", MixBasis::Mass, "ideal", ""},
        {MaterialRequest::Kind::Fractions, "H:0.1119, O:0.8881", MixBasis::Mass, "1", ""},
        // A name longer than the column, without spaces to break at.
        {MaterialRequest::Kind::Formula, "Gd3Al2Ga3O12", MixBasis::Mass, "6.63",
         "ガドリニウム・アルミニウム・ガリウム・ガーネット"},
    };
    for (const MaterialRequest &request : requests) {
        SCOPED_TRACE(request.text);
        const Composition c = made(request);
        const ParseResult read = savedAndRead(c);
        ASSERT_TRUE(read) << "reason " << read.error.reason;
        const Composition &back = *read.composition;
        EXPECT_EQ(back.density().text, c.density().text);
        ASSERT_EQ(back.components().size(), c.components().size());
        for (std::size_t i = 0; i < c.components().size(); ++i) {
            EXPECT_EQ(back.components()[i].symbol(), c.components()[i].symbol());
            EXPECT_EQ(back.components()[i].massFraction.value,
                      c.components()[i].massFraction.value);
        }
        EXPECT_EQ(back.notes.front(), c.notes.front()); // 組成: ...
        EXPECT_DOUBLE_EQ(back.zOverA(), c.zOverA());
    }
}

TEST(DataFile, WhatCannotBeOne)
{
    struct Case {
        MaterialRequest request;
        Reason why;
        std::vector<std::string> values;
    };
    const Case cases[] = {
        {{MaterialRequest::Kind::Formula, "NaI", MixBasis::Mass, "", ""},
         Reason::FileNeedsDensity,
         {}},
        {{MaterialRequest::Kind::Formula, "NaI", MixBasis::Mass, "3.667", "NaI 🙂"},
         Reason::NotInCodePage932,
         {"🙂"}},
        {{MaterialRequest::Kind::Formula, "NaI", MixBasis::Mass, "3.66700000000000000", ""},
         Reason::DensityTooWide,
         {"3.66700000000000000"}},
    };
    for (const Case &c : cases) {
        auto bytes = dataFileBytes(made(c.request));
        ASSERT_TRUE(std::holds_alternative<Error>(bytes));
        EXPECT_EQ(std::get<Error>(bytes).code, ErrorCode::NotWritable);
        EXPECT_EQ(reasonOf(std::get<Error>(bytes)), c.why);
        EXPECT_EQ(std::get<Error>(bytes).values, c.values);
    }
}

// Code page 932 holds some characters only as look-alikes, and the name
// column no tab: each such character is listed with its place, and the file
// reads back with exactly those changes, nothing else.
TEST(DataFile, CharactersThatReadBackAsOthersAreListed)
{
    using Text = CharacterChange::Text;
    struct Case {
        std::string name;
        std::string readBack;
        std::vector<CharacterChange> changes;
    };
    const Case cases[] = {
        {"波〜線", "波～線", {{Text::Name, 0, 1, U'〜', U'～'}}},
        {"A−B", "A－B", {{Text::Name, 0, 1, 0x2212, 0xFF0D}}},
        {"Na·I", "Na・I", {{Text::Name, 0, 2, 0xB7, 0x30FB}}},
        {"¥1", "\\1", {{Text::Name, 0, 0, 0xA5, U'\\'}}},
        {"A\tB", "A B", {{Text::Name, 0, 1, U'\t', U' '}}},
        {"one\nt〜o", "", {{Text::Name, 1, 1, U'〜', U'～'}}},
        // What code page 932 has as it is: nothing to say.
        {"～－・＼ 水", "～－・＼ 水", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Composition composition =
            made({MaterialRequest::Kind::Formula, "NaI", MixBasis::Mass, "3.667", c.name});
        const std::vector<CharacterChange> changes = dataFileChanges(composition);
        ASSERT_EQ(changes.size(), c.changes.size());
        for (std::size_t i = 0; i < changes.size(); ++i) {
            EXPECT_EQ(changes[i].text, c.changes[i].text);
            EXPECT_EQ(changes[i].line, c.changes[i].line);
            EXPECT_EQ(changes[i].position, c.changes[i].position);
            EXPECT_EQ(changes[i].from, c.changes[i].from);
            EXPECT_EQ(changes[i].to, c.changes[i].to);
        }
        const ParseResult read = savedAndRead(composition);
        ASSERT_TRUE(read) << "reason " << read.error.reason;
        if (!c.readBack.empty()) {
            EXPECT_EQ(read.composition->nameLines, std::vector<std::string>{c.readBack});
        }
    }

    // In the notes too: the formula a hydrate is typed with.
    const Composition gypsum =
        made({MaterialRequest::Kind::Formula, "CaSO4·2H2O", MixBasis::Mass, "2.32", "石膏"});
    const std::vector<CharacterChange> changes = dataFileChanges(gypsum);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].text, Text::Note);
    EXPECT_EQ(gypsum.notes[changes[0].line], "CaSO4·2H2O");
    EXPECT_EQ(changes[0].position, 5u);
    const ParseResult read = savedAndRead(gypsum);
    ASSERT_TRUE(read);
    EXPECT_EQ(read.composition->notes[changes[0].line], "CaSO4・2H2O");
}

} // namespace
} // namespace velmarin::material
