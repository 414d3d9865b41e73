// SPDX-License-Identifier: MIT
// The published PSTAR and ASTAR tables, every printed digit: each of the 108
// tables in data/reference/pstar/tables through the library, row for row as
// the web program prints it.
#include "pstar_files.h"

#include <gtest/gtest.h>

#include <iostream>

namespace velmarin::ions {
namespace {

TEST(PublishedTables, EveryRowAsTheWebProgramPrintsIt)
{
    const auto tables = test::publishedTables();
    ASSERT_EQ(tables.size(), 108u);
    std::size_t protons = 0, alphas = 0, rows = 0, equal = 0;
    for (const auto &table : tables) {
        SCOPED_TRACE(table.file);
        const pstar_data::Record *record = recordById(table.id);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->name, table.name);
        (table.particle == Particle::Proton ? protons : alphas) += 1;
        const Table t(*record, table.particle);
        const auto ours = t.published();
        ASSERT_EQ(table.rows.size(), table.particle == Particle::Proton ? 132u : 121u);
        ASSERT_EQ(ours.size(), table.rows.size());
        for (std::size_t i = 0; i < ours.size(); ++i) {
            ++rows;
            const std::string line = formatPublishedRow(ours[i]);
            if (line == table.rows[i])
                ++equal;
            else
                ADD_FAILURE() << "ours:      " << line << "\npublished: " << table.rows[i];
            // at() on the same energy gives the same row.
            const auto at = t.at(ours[i].energy);
            ASSERT_TRUE(std::holds_alternative<Row>(at));
            EXPECT_EQ(formatPublishedRow(std::get<Row>(at)), table.rows[i]);
        }
    }
    EXPECT_EQ(protons, 54u);
    EXPECT_EQ(alphas, 54u);
    std::cout << "published tables: " << equal << " of " << rows << " rows equal (" << rows * 7
              << " printed values)\n";
}

// The data file's 22.5 MeV is held like every other energy, but not printed.
TEST(PublishedTables, DefaultEnergiesLeaveOutTwentyTwoAndAHalfMeV)
{
    for (const Particle p : {Particle::Proton, Particle::Alpha}) {
        const auto data = dataEnergies(p);
        const auto printed = publishedEnergies(p);
        ASSERT_EQ(data.size(), p == Particle::Proton ? 133u : 122u);
        ASSERT_EQ(printed.size() + 1, data.size());
        EXPECT_NE(std::find(data.begin(), data.end(), 22.5), data.end());
        EXPECT_EQ(std::find(printed.begin(), printed.end(), 22.5), printed.end());
        EXPECT_EQ(data.front(), kMinEnergy);
        EXPECT_EQ(data.back(), maxEnergy(p));
        // Its values are there all the same.
        const Table water(ions::water(), p);
        const auto k = std::find(data.begin(), data.end(), 22.5) - data.begin();
        const pstar_data::Columns c =
            p == Particle::Proton ? pstar_data::protons(72) : pstar_data::alphas(72);
        const Values v = std::get<Row>(water.at(22.5)).values;
        EXPECT_NEAR(v.electronic, c.electronic[k], 1e-6 * c.electronic[k]);
        EXPECT_NEAR(v.csdaRange, c.csdaRange[k], 1e-6 * c.csdaRange[k]);
    }
}

// Why the values go through single precision (METHOD.md): the data end in
// an exact decimal half at the fifth and sixth digits, and the binary value
// the program holds decides the fourth. Each case is one the plain rounding
// of the six-digit value gets wrong, or a half that goes up.
TEST(PublishedTables, HalvesPrintAsTheHeldBinaryValue)
{
    const struct {
        int id;
        double energy;
        double tabulated;
        const char *printed;
    } cases[] = {
        {4, 1500.0, 1.64850, "1.648E+00"},  // beryllium, electronic
        {106, 0.225, 396.450, "3.965E+02"}, // aluminium oxide, electronic
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id);
        const Table t(*recordById(c.id), Particle::Proton);
        const auto k = std::find(dataEnergies(Particle::Proton).begin(),
                                 dataEnergies(Particle::Proton).end(), c.energy) -
                       dataEnergies(Particle::Proton).begin();
        ASSERT_EQ(pstar_data::protons(t.record().tableIndex).electronic[k], c.tabulated);
        EXPECT_EQ(formatStopping(std::get<Row>(t.at(c.energy)).values.electronic), c.printed);
    }
}

} // namespace
} // namespace velmarin::ions
