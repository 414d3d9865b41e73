// SPDX-License-Identifier: MIT
// The tables --attenuation prints for a composition, through the steps the
// command takes: the energy read, the material made, its grid or one point,
// with the words the command line says them in.
#include "velmarin/attenuation/tables.h"
#include "velmarin/wording/attenuation.h"
#include "velmarin/wording/material.h"

#include "test_compositions.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace velmarin::attenuation {
namespace {

using test::composition;

const auto &kWater = test::water();
const auto &kCorticalBone = test::corticalBone();

struct Printed {
    int status;
    std::vector<std::string> lines;
    std::string err;
};

Printed run(const material::Composition &c, std::optional<std::string> energy = {})
{
    Printed r{0, {}, {}};
    const auto made = Material::fromComposition(c);
    if (const auto *reason = std::get_if<Error>(&made)) {
        r.status = 1;
        r.err = wording::say(*reason).toStdString();
        return r;
    }
    const Material &material = std::get<Material>(made);
    std::string out;
    bool caveat = false;
    if (energy) {
        const auto read =
            material::readEnergy(std::string_view(*energy), material::EnergyUnit::MeV);
        if (const auto *reason = std::get_if<material::Error>(&read)) {
            r.status = 2;
            r.err = wording::say(*reason).toStdString();
            return r;
        }
        const auto point = material.at(std::get<material::TypedEnergy>(read).mev);
        if (!point) {
            r.status = 2;
            r.err =
                wording::noAttenuationValue(std::get<material::TypedEnergy>(read)).toStdString();
            return r;
        }
        out = pointTable(material, *point, '\t', wording::sourceColumn);
        caveat = usesMixtureRuleMuen(*point);
    } else {
        out = gridTable(material, '\t', wording::sourceColumn);
        caveat = usesMixtureRuleMuen(material);
    }
    if (caveat)
        r.err = wording::mixtureRuleCaveat().toStdString();
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        r.lines.push_back(line);
    return r;
}

constexpr const char *kHeader = "energy_MeV\tedge\tmu_rho_cm2_g\tmuen_rho_cm2_g\tmu_cm-1\t"
                                "mean_free_path_cm\tmu_rho_source\tmuen_rho_source";
constexpr const char *kT4 = "NIST SRD 126 Table 4";

TEST(CommandLine, GridOfATable4Material)
{
    const Printed r = run(kWater);
    ASSERT_EQ(r.status, 0);
    ASSERT_EQ(r.lines.size(), 37u);
    EXPECT_EQ(r.lines[0], kHeader);
    EXPECT_EQ(r.lines[1],
              std::string("1.00000E-03\t\t4.078E+03\t4.065E+03\t4.078E+03\t2.452E-04\t") + kT4 +
                  "\t" + kT4);
    EXPECT_EQ(r.lines[25],
              std::string("1.00000E+00\t\t7.072E-02\t3.103E-02\t7.072E-02\t1.414E+01\t") + kT4 +
                  "\t" + kT4);
    EXPECT_EQ(r.err, "") << "no mixture-rule value, no caveat";
}

TEST(CommandLine, OneEnergy)
{
    const struct {
        const char *what;
        const material::Composition &material;
        const char *energy;
        std::vector<std::string> rows;
        bool caveat;
    } cases[] = {
        {"a grid energy", kWater, "1", {"1.00000E+00\t\t7.072E-02\t3.103E-02"}, false},
        {"an edge gives both sides",
         kCorticalBone,
         "4.0381E-03",
         {"4.03810E-03\t20 K below\t1.296E+02\t1.269E+02",
          "4.03810E-03\t20 K above\t3.332E+02\t3.006E+02"},
         false},
        {"the same edge in keV",
         kCorticalBone,
         "4.0381 keV",
         {"4.03810E-03\t20 K below\t1.296E+02", "4.03810E-03\t20 K above\t3.332E+02"},
         false},
        // Log-log between Table 4's rows at 0.6 and 0.8 MeV would give 8.567E-02.
        {"between grid energies: the mixture rule",
         kWater,
         "0.662",
         {"6.62000E-01\t\t8.568E-02\t3.257E-02"},
         true},
        {"the upper end", kWater, "20", {"2.00000E+01\t\t1.813E-02\t1.382E-02"}, false},
    };
    for (const auto &c : cases) {
        const Printed r = run(c.material, c.energy);
        ASSERT_EQ(r.status, 0) << c.what << ": " << r.err;
        ASSERT_EQ(r.lines.size(), c.rows.size() + 1) << c.what;
        EXPECT_EQ(r.lines[0], kHeader);
        for (std::size_t i = 0; i < c.rows.size(); ++i)
            EXPECT_EQ(r.lines[i + 1].substr(0, c.rows[i].size()), c.rows[i]) << c.what;
        EXPECT_EQ(r.err.find("混合則による μen/ρ") != std::string::npos, c.caveat) << c.what;
    }
    const Printed between = run(kWater, "0.662");
    EXPECT_NE(between.lines[1].find("\t混合則 (mixture rule)\t混合則 (mixture rule)"),
              std::string::npos);
}

TEST(CommandLine, Errors)
{
    const struct {
        const char *what;
        material::Composition material;
        std::optional<std::string> energy;
        int status;
        const char *message;
    } cases[] = {
        {"below 1 keV", kWater, "0.0005", 2, "0.0005 MeV には値がありません。"},
        {"above 20 MeV", kWater, "20.5", 2, "1 keV から 20 MeV"},
        {"one unit in the sentence", kWater, "0.999 keV", 2, "0.999 keV には値がありません。"},
        {"not a number", kWater, "abc", 2, "「abc」は数ではありません。"},
        {"a thousands separator is not guessed", kWater, "1,000", 2, "1000 か 1.000"},
        {"an element without a table", composition({{"Np", "1.0"}}, "1.0"), {}, 1, "元素記号 Np"},
        {"no positive fraction",
         composition({{"H", "0"}}, "1.0"),
         {},
         1,
         "質量分率が正の元素がありません。"},
    };
    for (const auto &c : cases) {
        const Printed r = run(c.material, c.energy);
        EXPECT_EQ(r.status, c.status) << c.what;
        EXPECT_TRUE(r.lines.empty()) << c.what;
        ASSERT_STRNE(c.message, "") << c.what << ": an empty text is found in any message";
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.what << ": " << r.err;
    }
}

TEST(CommandLine, MixtureRuleMaterial)
{
    // Sodium iodide is no Table 4 material; Na K and I M1 share one energy.
    const auto nai = composition({{"Na", "0.153373"}, {"I", "0.846627"}}, "3.667");
    const Printed r = run(nai);
    ASSERT_EQ(r.status, 0);
    EXPECT_NE(r.err.find("混合則による μen/ρ"), std::string::npos);
    EXPECT_EQ(r.lines[4].substr(0, 24), "1.07210E-03\t11 K, 53 M1\t");
    for (std::size_t i = 1; i < r.lines.size(); ++i)
        EXPECT_NE(r.lines[i].find("混合則 (mixture rule)\t混合則 (mixture rule)"),
                  std::string::npos);

    auto made = Material::fromComposition(nai);
    const std::string csv = gridTable(std::get<Material>(made), ',', wording::sourceColumn);
    EXPECT_EQ(csv.substr(0, csv.find('\n') + 1), tableHeader(','));
    EXPECT_NE(csv.find("\n1.07210E-03,\"11 K, 53 M1\","), std::string::npos);
}

TEST(CommandLine, WithoutADensityNoLinearCoefficient)
{
    const auto water = kWater.withDensity({"", 0});
    const Printed r = run(water, "1");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.lines[1],
              std::string("1.00000E+00\t\t7.072E-02\t3.103E-02\t\t\t") + kT4 + "\t" + kT4);
}

} // namespace
} // namespace velmarin::attenuation
