// SPDX-License-Identifier: MIT
// --attenuation with several files, several energies, --ratio-to and
// --thickness, on fixture files: the blocks, the columns, the numbers and
// the exit status.
#include "../composition_data/test_support.h"

#include <gtest/gtest.h>

#include <sstream>

#include "run_command.h"
#include "velmarin/command_line/commands.h"

namespace velmarin::command_line {
namespace {

using composition_data::test::TempDir;

using test::Outcome;
using test::run;

std::vector<std::string> lines(const std::string &text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

std::vector<std::string> cells(const std::string &line)
{
    std::vector<std::string> out;
    std::string cell;
    std::istringstream in(line);
    while (std::getline(in, cell, '\t'))
        out.push_back(cell);
    if (!line.empty() && line.back() == '\t')
        out.emplace_back();
    return out;
}

// Water as NIST's Table 2 prints it (its Table 4 values), and lead.
const std::string kWater = "\x90\x85                    H   0.111898     1.0\r\n"
                           "Water, Liquid         O   0.888102\r\n";
const std::string kLead = "Lead                  Pb  1.0          11.35\r\n";

class AttenuationCommand : public ::testing::Test {
protected:
    TempDir dir;
    std::string water = dir.write("w.txt", kWater);
    std::string lead = dir.write("pb.txt", kLead);
};

TEST_F(AttenuationCommand, SeveralFilesAndEnergiesGiveOneNamedBlockEach)
{
    const Outcome r = run({"--attenuation", lead, water, "--energy=1", "--energy=0.1"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto out = lines(r.out);
    ASSERT_EQ(out.size(), 9u) << r.out;
    EXPECT_EQ(out[0], "# " + lead + ": Lead");
    EXPECT_EQ(out[1].rfind("energy_MeV\tedge\tmu_rho_cm2_g\t", 0), 0u);
    // The energies in the order given.
    EXPECT_EQ(out[2].rfind("1.00000E+00\t\t7.102E-02\t3.654E-02\t", 0), 0u) << out[2];
    EXPECT_EQ(out[3].rfind("1.00000E-01\t\t5.549E+00\t", 0), 0u) << out[3];
    EXPECT_EQ(out[4], "");
    EXPECT_EQ(out[5].rfind("# " + water + ": ", 0), 0u);
    EXPECT_EQ(out[7].rfind("1.00000E+00\t\t7.072E-02\t3.103E-02\t", 0), 0u) << out[7];
    EXPECT_EQ(out[8].rfind("1.00000E-01\t\t1.707E-01\t", 0), 0u) << out[8];
}

TEST_F(AttenuationCommand, OneFileAloneKeepsItsPlainTable)
{
    const Outcome r = run({"--attenuation", water, "--energy=1"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto out = lines(r.out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].rfind("energy_MeV\t", 0), 0u);
}

TEST_F(AttenuationCommand, AFileThatCannotBeUsedIsSaidAndTheOthersPrinted)
{
    const std::string memo = dir.write("memo.txt", "memo\r\n\r\njust a note\r\n");
    const Outcome r =
        run({"--attenuation", water, dir.path() + "/missing.txt", memo, lead, "--energy=1"});
    ASSERT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("missing.txt: 実行時エラー '53'"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("memo.txt: "), std::string::npos) << r.err;
    EXPECT_NE(r.out.find("# " + water + ": "), std::string::npos);
    EXPECT_NE(r.out.find("# " + lead + ": Lead"), std::string::npos);
}

TEST_F(AttenuationCommand, RatioToAReference)
{
    // Water to itself over its whole grid: 1 everywhere, sources on both sides.
    Outcome r = run({"--attenuation", water, "--ratio-to=" + water});
    ASSERT_EQ(r.status, 0) << r.err;
    auto out = lines(r.out);
    ASSERT_EQ(out.size(), 38u); // the name, the header, 36 energies
    EXPECT_NE(out[0].find("(基準: " + water), std::string::npos) << out[0];
    EXPECT_EQ(out[1], "energy_MeV\tedge\tmu_rho_ratio\tmuen_rho_ratio\tmu_rho_source\t"
                      "muen_rho_source\treference_mu_rho_source\treference_muen_rho_source");
    for (std::size_t i = 2; i < out.size(); ++i) {
        const auto c = cells(out[i]);
        ASSERT_EQ(c.size(), 8u) << out[i];
        EXPECT_DOUBLE_EQ(std::stod(c[2]), 1.0) << out[i];
        EXPECT_DOUBLE_EQ(std::stod(c[3]), 1.0) << out[i];
        EXPECT_EQ(c[4], "NIST SRD 126 Table 4");
    }

    // Lead to water at 1 MeV: 7.102E-02 / 7.072E-02 and 3.654E-02 / 3.103E-02.
    r = run({"--attenuation", lead, "--ratio-to", water, "--energy=1"});
    ASSERT_EQ(r.status, 0) << r.err;
    out = lines(r.out);
    ASSERT_EQ(out.size(), 3u);
    const auto c = cells(out[2]);
    EXPECT_NEAR(std::stod(c[2]), 0.07102 / 0.07072, 5e-4);
    EXPECT_NEAR(std::stod(c[3]), 0.03654 / 0.03103, 5e-4);
    EXPECT_EQ(c[4], "NIST SRD 126 Table 3");
    EXPECT_EQ(c[6], "NIST SRD 126 Table 4");
}

TEST_F(AttenuationCommand, ThicknessAddsTransmissionAndLayers)
{
    // Water at 1 MeV through 10 cm: exp(-0.7072) = 0.4930; HVL ln 2 / 0.07072 cm-1.
    const struct {
        const char *thickness;
        const char *label;
    } units[] = {
        {"10", "(10 cm)"}, {"10cm", "(10 cm)"}, {"100 mm", "(100 mm)"}, {"10 g/cm2", "(10 g/cm²)"}};
    for (const auto &u : units) {
        SCOPED_TRACE(u.thickness);
        const Outcome r =
            run({"--attenuation", water, "--energy=1", std::string("--thickness=") + u.thickness});
        ASSERT_EQ(r.status, 0) << r.err;
        const auto out = lines(r.out);
        ASSERT_EQ(out.size(), 3u) << r.out;
        EXPECT_NE(out[0].find(u.label), std::string::npos) << out[0];
        const auto header = cells(out[1]);
        const auto row = cells(out[2]);
        ASSERT_EQ(header.size(), 13u);
        ASSERT_EQ(row.size(), 13u);
        EXPECT_EQ(header[8], "transmission");
        EXPECT_EQ(row[8], "4.930E-01");
        EXPECT_EQ(header[9], "hvl_cm");
        EXPECT_EQ(row[9], "9.801E+00");
        EXPECT_EQ(row[10], "3.256E+01"); // ln 10 / 0.07072
        EXPECT_EQ(row[11], "9.801E+00"); // g/cm2 at density 1
        EXPECT_NE(r.err.find("ビルドアップ係数"), std::string::npos) << r.err;
    }
    // Without --energy the grid, every row with the new columns.
    const Outcome grid = run({"--attenuation", lead, "--thickness=1 mm"});
    ASSERT_EQ(grid.status, 0) << grid.err;
    const auto out = lines(grid.out);
    ASSERT_GT(out.size(), 40u);
    for (std::size_t i = 1; i < out.size(); ++i)
        EXPECT_EQ(cells(out[i]).size(), 13u) << out[i];
}

TEST_F(AttenuationCommand, Faults)
{
    const struct {
        const char *what;
        std::vector<std::string> arguments;
        int status;
        const char *says;
    } cases[] = {
        {"a thickness that is no number",
         {"--attenuation", water, "--thickness=abc"},
         2,
         "--thickness: "},
        {"a thickness in an unknown unit",
         {"--attenuation", water, "--thickness=5 m"},
         2,
         "--thickness: "},
        {"a zero thickness",
         {"--attenuation", water, "--thickness=0"},
         2,
         "正の厚さではありません"},
        {"--thickness without --attenuation",
         {"--thickness=1cm"},
         2,
         "--thickness needs --attenuation"},
        {"--ratio-to without --attenuation",
         {"--ratio-to=" + water},
         2,
         "--ratio-to needs --attenuation"},
        {"both --ratio-to and --thickness",
         {"--attenuation", water, "--ratio-to=" + water, "--thickness=1"},
         2,
         "go alone"},
        {"one energy out of the tables among good ones",
         {"--attenuation", water, "--energy=1", "--energy=30"},
         2,
         "--energy: 30 MeV には値がありません。"},
        {"two energies for --electrons",
         {"--electrons", water, "--energy=1", "--energy=2"},
         2,
         "--energy is given more than once"},
        {"a zero thickness on a made material",
         {"--attenuation", "--formula=H2O", "--density=1", "--thickness=0"},
         2,
         "正の厚さではありません"},
        {"an energy out of the tables for a made material",
         {"--attenuation", "--formula=H2O", "--energy=1", "--energy=30"},
         2,
         "--energy: 30 MeV には値がありません。"},
        {"a missing reference",
         {"--attenuation", water, "--ratio-to=" + dir.path() + "/none.txt"},
         1,
         "none.txt: 実行時エラー '53'"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome r = run(c.arguments);
        ASSERT_TRUE(r.status.has_value());
        EXPECT_EQ(*r.status, c.status) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty()) << r.out;
    }
}

} // namespace
} // namespace velmarin::command_line
