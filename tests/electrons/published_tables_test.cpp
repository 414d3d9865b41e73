// SPDX-License-Identifier: MIT
// ESTAR's published tables, every printed digit: each of the 46 tables in
// data/reference/estar/tables computed from the material as its header
// gives it.
#include "estar_files.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>

namespace velmarin::electrons {
namespace {

using test::kColumns;

TEST(PublishedTables, EveryValueAsEstarPrintsIt)
{
    const auto tables = test::publishedTables();
    ASSERT_EQ(tables.size(), 46u);
    std::size_t compared = 0, equal = 0;
    for (const auto &table : tables) {
        SCOPED_TRACE(table.file);
        ASSERT_EQ(table.rows.size(), 81u);
        auto made = Material::make(test::headerInput(table));
        ASSERT_TRUE(std::holds_alternative<Material>(made))
            << "reason " << std::get<Error>(made).reason;
        const auto &material = std::get<Material>(made);
        const auto &d = material.description();
        EXPECT_EQ(d.source, Source::EstarRecord);
        ASSERT_NE(d.record, nullptr);
        EXPECT_DOUBLE_EQ(d.meanExcitationEV, std::stod(table.meanExcitationText));
        ASSERT_EQ(material.grid().size(), 81u);
        for (std::size_t i = 0; i < 81; ++i) {
            const auto &printed = table.rows[i];
            const auto &row = material.grid()[i];
            EXPECT_EQ(row.energy, std::stod(printed[0]));
            for (int c = 0; c < 6; ++c) {
                ++compared;
                const auto ours = test::column(row.values, c);
                if (ours == printed[c + 1])
                    ++equal;
                else
                    ADD_FAILURE() << printed[0] << " MeV, " << kColumns[c] << ": " << ours
                                  << ", ESTAR prints " << printed[c + 1];
            }
        }
    }
    std::cout << "published tables: " << equal << " of " << compared
              << " printed values equal (46 tables x 6 columns x 81 energies)\n";
    EXPECT_EQ(compared, 46u * 6 * 81);
}

// Between the grid energies at() starts from what the material keeps
// (L^2 of the density effect, the integrands and spline steps at ESTAR's
// energies): every value prints as the same computed from scratch, for
// each published material at energies spread over every interval, those
// just beside ESTAR's energies too, and differs by no more than rounding.
TEST(PublishedTables, SingleEnergiesEqualTheirComputationFromScratch)
{
    const auto tables = test::publishedTables();
    ASSERT_EQ(tables.size(), 46u);
    std::vector<double> energies;
    for (int i = 0; i < 1000; ++i)
        energies.push_back(kMinEnergy * std::pow(kMaxEnergy / kMinEnergy, (i + 0.37) / 1000));
    const auto grid = estar_data::energies();
    for (std::size_t k = 1; k < grid.size(); ++k)
        for (const double e : {std::nextafter(grid[k], 0.0), std::nextafter(grid[k - 1], 1e9),
                               std::sqrt(grid[k] * grid[k - 1])})
            if (e > kMinEnergy && e < kMaxEnergy)
                energies.push_back(e);
    std::size_t compared = 0;
    for (const auto &table : tables) {
        SCOPED_TRACE(table.file);
        auto made = Material::make(test::headerInput(table));
        ASSERT_TRUE(std::holds_alternative<Material>(made));
        const auto &material = std::get<Material>(made);
        for (const double e : energies) {
            const auto kept = material.at(e);
            const auto scratch = material.atFromScratch(e);
            ASSERT_TRUE(kept && scratch) << e;
            for (int c = 0; c < 6; ++c) {
                ++compared;
                ASSERT_EQ(test::column(kept->values, c), test::column(scratch->values, c))
                    << e << " MeV, " << kColumns[c];
            }
            const auto near = [](double a, double b) {
                return std::abs(a - b) <= 1e-13 * std::abs(b) + 1e-300;
            };
            EXPECT_TRUE(near(kept->values.collision, scratch->values.collision)) << e;
            EXPECT_TRUE(near(kept->values.radiative, scratch->values.radiative)) << e;
            EXPECT_TRUE(near(kept->values.csdaRange, scratch->values.csdaRange)) << e;
            EXPECT_TRUE(near(kept->values.radiationYield, scratch->values.radiationYield)) << e;
            EXPECT_TRUE(std::abs(kept->values.densityEffect - scratch->values.densityEffect) <=
                        1e-12 * (1 + scratch->values.densityEffect))
                << e;
        }
    }
    EXPECT_GT(compared, 46u * 6 * 1000);
}

// Conduction electrons exist only in a pure conducting element: delta is
// positive from the lowest energy on. In an insulator it is exactly zero up
// to a cut and positive above it.
TEST(PublishedTables, DensityEffectOfConductorsAndInsulators)
{
    const struct {
        const char *file;
        bool conductor;
    } cases[] = {{"13-Aluminum.estar", true},
                 {"82-Lead.estar", true},
                 {"29-Copper.estar", true},
                 {"Water, Liquid.estar", false},
                 {"Air, Dry.estar", false},
                 {"Lithium Fluoride.estar", false},
                 {"Bone, Compact (ICRU).estar", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        const auto table = test::readPublishedTable(test::estarPath("tables") / c.file);
        const auto material = std::get<Material>(Material::make(test::headerInput(table)));
        EXPECT_EQ(material.description().conductionElectrons, c.conductor);
        EXPECT_FALSE(material.description().conductorsTreatedAsBound);
        bool seenPositive = false;
        double previous = 0;
        for (int i = 0; i <= 4000; ++i) {
            const double energy = kMinEnergy * std::pow(kMaxEnergy / kMinEnergy, i / 4000.0);
            const double delta = material.at(energy)->values.densityEffect;
            if (c.conductor)
                ASSERT_GT(delta, 0) << energy;
            else if (seenPositive)
                ASSERT_GT(delta, 0) << energy << " MeV: zero again above the cut";
            else
                ASSERT_GE(delta, 0) << energy;
            ASSERT_GE(delta, previous) << energy << " MeV: delta falls";
            seenPositive = seenPositive || delta > 0;
            previous = delta;
        }
        if (!c.conductor) {
            EXPECT_EQ(material.grid().front().values.densityEffect, 0.0);
            EXPECT_EQ(test::column(material.grid().front().values, 5), "0.000E+00");
        }
    }
}

} // namespace
} // namespace velmarin::electrons
