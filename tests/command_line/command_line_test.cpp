// SPDX-License-Identifier: MIT
// The command line as a user types it: what is a usage error, what is said,
// and that paths reach the file system byte for byte.
#include "../composition_data/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "run_command.h"
#include "velmarin/command_line/commands.h"

namespace velmarin::command_line {
namespace {

using composition_data::test::TempDir;

using test::Outcome;
using test::run;

const std::string kWater = "\x90\x85                    H   0.111898     1.0\r\n"
                           "Water, Liquid         O   0.888102\r\n";

TEST(CommandLine, UsageAndEnergyFaults)
{
    const TempDir dir;
    const std::string water = dir.write("w.txt", kWater);
    const struct {
        const char *what;
        std::vector<std::string> arguments;
        int status;
        const char *says; // in stderr, or in stdout for status 0
    } cases[] = {
        {"an option where the file should be",
         {"--attenuation", "--energy=0.1"},
         2,
         "--attenuation needs a data file"},
        {"--ratio-to twice",
         {"--attenuation", water, "--ratio-to=" + water, "--ratio-to=" + water},
         2,
         "--ratio-to is given more than once"},
        {"--export twice",
         {"--export=mcnp", "--export=phits", water},
         2,
         "--export is given more than once"},
        {"two commands", {"--export=mcnp", "--attenuation", water}, 2, "go alone"},
        {"one unit in the message",
         {"--attenuation", water, "--energy=0.999 keV"},
         2,
         "--energy: 0.999 keV には値がありません。"},
        {"a leading plus", {"--attenuation", water, "--energy=+0.662"}, 0, "6.62000E-01"},
        {"a trailing newline", {"--attenuation", water, "--energy=0.662\n"}, 0, "6.62000E-01"},
        {"a decimal comma", {"--attenuation", water, "--energy=0,662"}, 0, "6.62000E-01"},
        {"full-width digits", {"--attenuation", water, "--energy=１"}, 0, "1.00000E+00"},
        {"a thousands separator",
         {"--attenuation", water, "--energy=1,000"},
         2,
         "1000 か 1.000 と書いてください。"},
        {"--attenuation=FILE", {"--attenuation=" + water, "--energy=1"}, 0, "1.00000E+00"},
        {"--first-number without --export",
         {"--first-number=3", water},
         2,
         "--first-number needs --export"},
        {"--first-number zero",
         {"--export=mcnp", "--first-number=0", water},
         2,
         "not a whole number"},
        {"--first-number not a number",
         {"--export=mcnp", "--first-number=2x", water},
         2,
         "not a whole number"},
        {"--first-number", {"--export=mcnp", "--first-number=12", water}, 0, "\nm12   1000"},
        // Each code's own largest material number: PHITS reads up to 99,999.
        {"PHITS's largest number",
         {"--export=phits", "--first-number=99999", water},
         0,
         "  mat[99999]  H  -0.111898\n"},
        {"past PHITS's largest",
         {"--export=phits", "--first-number=100000", water},
         2,
         "--first-number: '100000' is not a whole number from 1 to 99999\n"},
        {"the second PHITS material past it",
         {"--export=phits", "--first-number=99999", water, water},
         2,
         "--first-number: the last material would be past 99999\n"},
        {"MCNP past PHITS's largest",
         {"--export=mcnp", "--first-number=100000", water},
         0,
         "\nm100000 1000 -0.111898\n"},
        {"past MCNP's largest",
         {"--export=mcnp", "--first-number=100000000", water},
         2,
         "is not a whole number from 1 to 99999999\n"},
        {"--export without a file", {"--export=mcnp"}, 2, "--export needs a data file"},
        {"an unknown format", {"--export=mcnpx", water}, 2, "unknown export format 'mcnpx'"},
        {"a stray argument", {water}, 2, "unexpected argument"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome r = run(c.arguments);
        ASSERT_TRUE(r.status.has_value());
        EXPECT_EQ(*r.status, c.status) << r.err;
        const std::string &where = c.status == 0 ? r.out : r.err;
        EXPECT_NE(where.find(c.says), std::string::npos) << where;
        if (c.status == 2) {
            EXPECT_TRUE(r.out.empty());
            // A message is one line; the usage follows unless the option was
            // well formed and only its value is wrong.
            const bool valueOnly = std::string_view(c.says).rfind("--energy: ", 0) == 0 ||
                                   std::string_view(c.says).find(" か ") != std::string_view::npos;
            EXPECT_EQ(r.err.find("\nUsage: velmarin") != std::string::npos, !valueOnly) << r.err;
            EXPECT_EQ(r.err.find("MeV MeV"), std::string::npos);
            EXPECT_EQ(r.err.find("keV MeV"), std::string::npos);
        }
    }
}

// A damaged file's control characters are quoted visibly (U+FFFD), never
// sent raw to the terminal, whichever command reads the file.
TEST(CommandLine, ControlCharactersOfAFileAreQuotedVisibly)
{
    using namespace std::string_literals;
    const TempDir dir;
    const struct {
        const char *what;
        std::string table;
        const char *says;
    } cases[] = {
        {"a NUL in a symbol",
         "Water                 H   0.111898     1.0\r\n"
         "                      Xx\0  0.888102\r\n"s,
         "「Xx\uFFFD」は元素記号ではありません。"},
        {"a NUL in a fraction",
         "Water                 H   0.111898     1.0\r\n"
         "                      O   0.88\0"
         "102\r\n"s,
         "O の重量比「0.88\uFFFD102」は数ではありません。"},
        {"an escape in the density",
         "Water                 H   0.111898     1.0\x1b[2J\r\n"
         "                      O   0.888102\r\n",
         "密度の欄の「1.0\uFFFD[2J」は数ではありません。"},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir.write("f" + std::to_string(n++) + ".txt", c.table);
        for (const std::vector<std::string> &arguments :
             {std::vector<std::string>{"--export=mcnp", path},
              std::vector<std::string>{"--attenuation", path},
              std::vector<std::string>{"--electrons", path}}) {
            SCOPED_TRACE(arguments.front());
            const Outcome r = run(arguments);
            EXPECT_EQ(r.status, 1) << r.err;
            EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
            EXPECT_EQ(r.err.find('\0'), std::string::npos);
            EXPECT_EQ(r.err.find('\x1b'), std::string::npos);
        }
    }
}

TEST(CommandLine, EdgeRowsSayTheirSide)
{
    const TempDir dir;
    // Lead's K edge, 88.0045 keV.
    const std::string lead =
        dir.write("pb.txt", "Lead                  Pb  1.0          11.35\r\n");
    const Outcome r = run({"--attenuation", lead, "--energy=88.0045 keV"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("\n8.80045E-02\t82 K below\t"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\n8.80045E-02\t82 K above\t"), std::string::npos) << r.out;
}

TEST(CommandLine, PathsThatAreNotUtf8ReachTheFileSystem)
{
    const TempDir dir;
    // "水.txt" in Shift_JIS and in EUC-JP: neither is valid UTF-8.
    for (const std::string name : {"\x90\x85.txt", "\xbf\xe5.txt"}) {
        const std::string path = dir.write(name, kWater);
        const Outcome exported = run({"--export=mcnp", path});
        EXPECT_EQ(exported.status, 0) << exported.err;
        EXPECT_NE(exported.out.find("m1    1000 -0.111898"), std::string::npos);
        const Outcome attenuation = run({"--attenuation", path, "--energy=1"});
        EXPECT_EQ(attenuation.status, 0) << attenuation.err;
    }
}

// The path --find prints is the folder's bytes: passed back, it opens.
TEST(CommandLine, FoundPathsThatAreNotUtf8OpenAsPrinted)
{
    const TempDir dir;
    for (const char *folder : {"Data-1", "Data-2", "Data-3"})
        std::filesystem::create_directory(dir / folder);
    const std::vector<std::string> names = {"\x90\x85.txt", "\xbf\xe5.txt"};
    for (const std::string &name : names)
        dir.write("Data-1/" + name, kWater);
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    const Outcome found = run({"--find=water"});
    std::filesystem::current_path(previous);
    ASSERT_EQ(found.status, 0) << found.err;

    std::istringstream lines(found.out);
    std::vector<std::string> paths;
    for (std::string line; std::getline(lines, line);) {
        const std::size_t tab = line.find('\t'), second = line.find('\t', tab + 1);
        ASSERT_NE(second, std::string::npos) << line;
        EXPECT_EQ(line.substr(second + 1), "水");
        paths.push_back(line.substr(tab + 1, second - tab - 1));
    }
    std::vector<std::string> expected;
    for (const std::string &name : names)
        expected.push_back("Data-1/" + name);
    std::sort(paths.begin(), paths.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(paths, expected);
    for (const std::string &path : paths) {
        const Outcome exported = run({"--export=mcnp", dir / path});
        EXPECT_EQ(exported.status, 0) << exported.err;
        const Outcome attenuation = run({"--attenuation", dir / path, "--energy=1"});
        EXPECT_EQ(attenuation.status, 0) << attenuation.err;
    }
}

TEST(CommandLine, NoArgumentsStartsTheViewer)
{
    EXPECT_FALSE(run({}).status.has_value());
    const Outcome version = run({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("Velmarin ", 0), 0u) << version.out;
}

} // namespace
} // namespace velmarin::command_line
