// SPDX-License-Identifier: MIT
// The 48 materials of NIST's Table 4, from their Table 2 compositions as the
// data files print them: the published values where the composition is
// exactly Table 2's, and the mixture rule's agreement with them.
#include "reference_tables.h"

#include "velmarin/attenuation/attenuation.h"
#include "velmarin/attenuation/tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>

namespace velmarin::attenuation {
namespace {

using material::Constituent;

Material make(std::vector<Constituent> constituents, double density = 1.0)
{
    auto made = Material::make(std::move(constituents), density);
    if (auto *reason = std::get_if<Error>(&made))
        throw std::runtime_error("not a material: reason " + std::to_string(reason->reason));
    return std::get<Material>(std::move(made));
}

class Table4 : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        rows_ = new auto(test::table4ByMaterial());
        compositions_ = new auto(test::table2Compositions());
    }
    static void TearDownTestSuite()
    {
        delete rows_;
        delete compositions_;
    }
    static std::map<std::string, std::vector<test::Record>> *rows_;
    static std::map<std::string, std::vector<Constituent>> *compositions_;
};
std::map<std::string, std::vector<test::Record>> *Table4::rows_ = nullptr;
std::map<std::string, std::vector<Constituent>> *Table4::compositions_ = nullptr;

TEST_F(Table4, ExactCompositionGivesThePublishedValuesDigitForDigit)
{
    ASSERT_EQ(compositions_->size(), 48u);
    for (auto &[name, printed] : *rows_) {
        const Material material = make(compositions_->at(name));
        ASSERT_NE(material.table4(), nullptr) << name;
        EXPECT_EQ(material.table4()->name, name);
        const auto &grid = material.grid();
        ASSERT_EQ(grid.size(), printed.size()) << name;
        for (std::size_t i = 0; i < grid.size(); ++i) {
            auto &r = printed[i];
            const std::string where = name + " " + r["energy_MeV"] + " " + r["edge"];
            EXPECT_EQ(grid[i].energyText, r["energy_MeV"]) << where;
            EXPECT_EQ(grid[i].edge, r["edge"]) << where;
            EXPECT_EQ(grid[i].value.muRhoText, r["mu_rho_cm2_g"]) << where;
            EXPECT_EQ(grid[i].value.muRhoSource, Source::Table4) << where;
            if (r["muen_rho_cm2_g"].empty()) {
                // The one hole of Table 4 is filled by the mixture rule, and says so.
                EXPECT_EQ(grid[i].value.muenRhoSource, Source::MixtureRule) << where;
                EXPECT_EQ(grid[i].value.muenRhoText, "3.456E+03") << where;
            } else {
                EXPECT_EQ(grid[i].value.muenRhoText, r["muen_rho_cm2_g"]) << where;
                EXPECT_EQ(grid[i].value.muenRhoSource, Source::Table4) << where;
            }
        }
        EXPECT_EQ(usesMixtureRuleMuen(material), name == "Concrete, Ordinary") << name;
    }
}

TEST_F(Table4, OnlyTheSameNumbersMatch)
{
    const auto water = [] {
        return std::vector<Constituent>{{1, {"0.111898", 0.111898}}, {8, {"0.888102", 0.888102}}};
    };
    const struct {
        const char *what;
        std::vector<Constituent> constituents;
        bool matches;
    } cases[] = {
        {"as the data file prints it", water(), true},
        {"other order", {water()[1], water()[0]}, true},
        {"trailing zeros and an exponent",
         {{1, {"0.1118980", 0.111898}}, {8, {"8.88102e-1", 0.888102}}},
         true},
        {"last digit differs", {{1, {"0.111899", 0.111899}}, water()[1]}, false},
        {"rounded to fewer digits", {{1, {"0.1119", 0.1119}}, {8, {"0.8881", 0.8881}}}, false},
        {"an extra element", {water()[0], water()[1], {11, {"0.0", 0.0}}}, false},
        {"one element missing", {water()[1]}, false},
        {"same element twice", {water()[0], water()[0]}, false},
    };
    for (const auto &c : cases) {
        const Material material = make(c.constituents);
        EXPECT_EQ(material.table4() != nullptr, c.matches) << c.what;
        if (!c.matches) {
            // One element alone is its own Table 3.
            EXPECT_EQ(material.grid().front().value.muRhoSource,
                      c.constituents.size() == 1 ? Source::Table3 : Source::MixtureRule)
                << c.what;
        }
    }
}

TEST_F(Table4, AnomaliesAreFoundByRuleKeptAndSaid)
{
    // Table 4 values no interpolation reproduces: more than 3 % off the
    // mixture rule, which elsewhere agrees within 2 %.
    std::set<std::string> found;
    for (auto &[name, printed] : *rows_) {
        const Material material = make(compositions_->at(name));
        for (const GridRow &row : material.grid()) {
            if (!row.value.mixtureMuRho)
                continue;
            found.insert(name + " " + row.energyText);
            // The published value stays; the rule's stands beside it (its
            // words: tests/wording).
            EXPECT_EQ(row.value.muRhoSource, Source::Table4);
            EXPECT_GT(*row.value.mixtureMuRho, 0);
        }
    }
    EXPECT_EQ(found, (std::set<std::string>{"Cesium Iodide 3.45483E-02", "Glass, Lead 1.24372E-02",
                                            "Mercuric Iodide 1.45206E-02"}));
    const Material csi = make(compositions_->at("Cesium Iodide"));
    const auto point = csi.at(0.0345483);
    ASSERT_TRUE(point);
    const Value &published = point->below ? *point->below : point->value;
    EXPECT_EQ(published.muRhoText, "2.687E+01");
    ASSERT_TRUE(published.mixtureMuRho);
    EXPECT_EQ(formatValue(*published.mixtureMuRho), "1.909E+01");
}

TEST(Table3, AnElementAloneShowsItsOwnTable)
{
    std::map<int, std::vector<test::Record>> rows;
    for (auto &r : test::readTsvRecords(test::srd126Path("elements.tsv")))
        rows[std::stoi(r["Z"])].push_back(r);
    ASSERT_EQ(rows.size(), 92u);
    for (auto &[z, printed] : rows) {
        const Material element = make({{z, {"1.0", 1.0}}}, 2.0);
        EXPECT_EQ(element.element(), z);
        ASSERT_EQ(element.grid().size(), printed.size()) << z;
        for (std::size_t i = 0; i < printed.size(); ++i) {
            const GridRow &g = element.grid()[i];
            auto &r = printed[i];
            EXPECT_EQ(g.energyText, r["energy_MeV"]) << z;
            EXPECT_EQ(g.edge, r["edge"].empty() ? "" : std::to_string(z) + " " + r["edge"]) << z;
            EXPECT_EQ(g.value.muRhoText, r["mu_rho_cm2_g"]) << z;
            EXPECT_EQ(g.value.muenRhoText, r["muen_rho_cm2_g"]) << z;
            EXPECT_EQ(g.value.muRhoSource, Source::Table3) << z;
            EXPECT_EQ(g.value.muenRhoSource, Source::Table3) << z;
            // mu through the file's density.
            EXPECT_DOUBLE_EQ(*element.linear(g.value.muRho), 2.0 * g.value.muRho);
        }
        // Between its rows, log-log on its own table, said as such.
        const auto between = element.at(0.0123);
        ASSERT_TRUE(between);
        EXPECT_EQ(between->value.muRhoSource, Source::Table3Interpolated);
    }
}

// Fractions off in the ninth digit: no longer Table 2's, so the mixture rule.
std::vector<Constituent> nudged(std::vector<Constituent> constituents)
{
    for (auto &c : constituents) {
        c.massFraction.value *= 1 + 1e-8;
        char text[32];
        std::snprintf(text, sizeof text, "%.10f", c.massFraction.value);
        c.massFraction.text = text;
    }
    return constituents;
}

TEST(MixtureGrid, AnElementListedTwiceCountsOnce)
{
    // Calcium in two rows: its weight is the sum, its edges appear once.
    const Material once = make({{8, {"0.6", 0.6}}, {20, {"0.4", 0.4}}});
    const Material twice = make({{8, {"0.6", 0.6}}, {20, {"0.3", 0.3}}, {20, {"0.1", 0.1}}});
    ASSERT_EQ(twice.grid().size(), once.grid().size());
    for (std::size_t i = 0; i < once.grid().size(); ++i) {
        EXPECT_EQ(twice.grid()[i].edge, once.grid()[i].edge);
        EXPECT_NEAR(twice.grid()[i].value.muRho, once.grid()[i].value.muRho,
                    1e-12 * once.grid()[i].value.muRho);
    }
}

TEST_F(Table4, MixtureRuleGridIsNistsGrid)
{
    // Standard energies, every edge twice with Table 4's label, and the
    // points NIST puts between close edges.
    for (auto &[name, printed] : *rows_) {
        const Material material = make(nudged(compositions_->at(name)));
        ASSERT_EQ(material.table4(), nullptr) << name;
        std::vector<std::pair<std::string, std::string>> got, want;
        for (const auto &row : material.grid())
            got.emplace_back(row.energyText, row.edge);
        for (auto &r : printed)
            want.emplace_back(r["energy_MeV"], r["edge"]);
        EXPECT_EQ(got, want) << name;
    }
}

// Where NIST's printed value is not what interpolating its own element
// tables gives, so that no mixture rule reproduces it. All of these sit at the
// points NIST inserts between two close edges; three independent copies of
// Table 4 agree on them.
struct Anomaly {
    const char *material;
    const char *energy;
    const char *why;
};
constexpr Anomaly kAnomalies[] = {
    {"Cesium Iodide", "3.45483E-02",
     "mu/rho 2.687E+01 lies above both neighbouring rows (mixture rule 1.909E+01)"},
    {"Glass, Lead", "1.24372E-02", "mu/rho about 10 % below the mixture rule"},
    {"Mercuric Iodide", "1.45206E-02", "mu/rho about 4 % above the mixture rule"},
};

double relative(double got, double want)
{
    return got / want - 1;
}

TEST_F(Table4, MixtureRuleAgreesWithTheTable)
{
    std::set<double> standard(srd126::standardEnergies().begin(), srd126::standardEnergies().end());
    std::printf("%-45s %22s %22s %26s\n", "largest mixture-rule difference", "mu/rho (36 std)",
                "mu_en/rho (36 std)", "mu/rho (all rows) at MeV");
    for (auto &[name, printed] : *rows_) {
        const auto &composition = compositions_->at(name);
        const Material material = make(composition);
        const bool light = std::all_of(composition.begin(), composition.end(),
                                       [](const Constituent &c) { return c.z <= 20; });
        struct Worst {
            double diff = 0;
            std::string at;
            void take(double d, const std::string &energy)
            {
                if (std::abs(d) > std::abs(diff))
                    diff = d, at = energy;
            }
        } mu, muen, muAll;
        for (std::size_t i = 0; i < printed.size(); ++i) {
            auto &r = printed[i];
            const double energy = std::strtod(r["energy_MeV"].c_str(), nullptr);
            const Side side = r["edge"].empty() ? Side::Below : Side::Above;
            const Coefficients mixed = material.mixture(energy, side);
            const double dMu = relative(mixed.muRho, std::stod(r["mu_rho_cm2_g"]));
            const bool anomaly =
                std::any_of(std::begin(kAnomalies), std::end(kAnomalies), [&](const Anomaly &a) {
                    return name == a.material && r["energy_MeV"] == a.energy;
                });
            if (!anomaly)
                muAll.take(dMu, r["energy_MeV"]);
            if (!standard.count(energy) || !r["edge"].empty())
                continue;
            mu.take(dMu, r["energy_MeV"]);
            EXPECT_LE(std::abs(dMu), 1e-3) << name << " mu/rho at " << r["energy_MeV"];
            if (r["muen_rho_cm2_g"].empty())
                continue;
            const double dMuen = relative(mixed.muenRho, std::stod(r["muen_rho_cm2_g"]));
            muen.take(dMuen, r["energy_MeV"]);
            if (light) {
                EXPECT_LE(std::abs(dMuen), 1e-2) << name << " mu_en/rho at " << r["energy_MeV"];
            }
        }
        // Off the standard grid (edges, points between edges) the element
        // tables' coarse steps show, but stay within a few per cent.
        EXPECT_LE(std::abs(muAll.diff), 0.02) << name << " mu/rho at " << muAll.at;
        std::printf("%-45s %+8.3f %% %-11s %+8.3f %% %-11s %+8.3f %% %-11s\n", name.c_str(),
                    100 * mu.diff, mu.at.c_str(), 100 * muen.diff, muen.at.c_str(),
                    100 * muAll.diff, muAll.at.c_str());
    }
    for (const auto &a : kAnomalies)
        ASSERT_TRUE(rows_->count(a.material)) << a.material;
}

TEST_F(Table4, Anomalies)
{
    // The exceptions above are real: far from the mixture rule, where a
    // neighbouring row is not.
    for (const auto &a : kAnomalies) {
        const auto &printed = rows_->at(a.material);
        const Material material = make(compositions_->at(a.material));
        const auto it = std::find_if(printed.begin(), printed.end(), [&](const test::Record &r) {
            return r.at("energy_MeV") == a.energy;
        });
        ASSERT_NE(it, printed.end()) << a.material;
        const double energy = std::strtod(a.energy, nullptr);
        EXPECT_GT(std::abs(relative(material.mixture(energy, Side::Below).muRho,
                                    std::stod(it->at("mu_rho_cm2_g")))),
                  0.03)
            << a.material << ": " << a.why;
    }
}

} // namespace
} // namespace velmarin::attenuation
