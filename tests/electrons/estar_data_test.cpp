// SPDX-License-Identifier: MIT
// The data built into the program are the TSV files of
// data/reference/estar, cell for cell.
#include "estar_files.h"

#include "velmarin/electrons/estar_data.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace velmarin::electrons {
namespace {

double value(const std::string &text)
{
    return std::strtod(text.c_str(), nullptr);
}

TEST(EstarData, AtomicWeightsAndShells)
{
    const auto weights = test::readTsvRows(test::estarPath("atomic_weights.tsv"));
    ASSERT_EQ(weights.size(), 101u);
    for (std::size_t i = 1; i < weights.size(); ++i)
        EXPECT_EQ(estar_data::atomicWeight(std::stoi(weights[i][0])), value(weights[i][1]));
    EXPECT_EQ(estar_data::atomicWeight(0), 0.0);
    EXPECT_EQ(estar_data::atomicWeight(101), 0.0);

    const auto shells = test::readTsvRows(test::estarPath("shells.tsv"));
    std::size_t row = 1;
    for (int z = 1; z <= estar_data::kMaxZ; ++z) {
        for (const auto &shell : estar_data::shells(z)) {
            ASSERT_LT(row, shells.size());
            const auto &r = shells[row++];
            ASSERT_EQ(std::stoi(r[0]), z);
            EXPECT_EQ(shell.occupation, value(r[2])) << "Z " << z << " shell " << r[1];
            EXPECT_EQ(shell.bindingEV, value(r[3])) << "Z " << z << " shell " << r[1];
            EXPECT_EQ(shell.conduction, r[4] == "1") << "Z " << z << " shell " << r[1];
        }
    }
    EXPECT_EQ(row, shells.size()) << "the built-in shells lack rows of the file";
    EXPECT_TRUE(estar_data::shells(0).empty());
    EXPECT_TRUE(estar_data::shells(101).empty());
}

TEST(EstarData, RadiativeStoppingPowers)
{
    const auto file = test::readTsvRows(test::estarPath("radiative.tsv"));
    ASSERT_EQ(file.size(), 101u);
    ASSERT_EQ(estar_data::energies().size(), 113u);
    for (std::size_t k = 0; k < 113; ++k)
        EXPECT_EQ(estar_data::energies()[k], value(file[0][k + 1]));
    for (std::size_t i = 1; i < file.size(); ++i) {
        const int z = std::stoi(file[i][0]);
        const auto built = estar_data::radiative(z);
        ASSERT_EQ(built.size(), 113u) << "Z " << z;
        for (std::size_t k = 0; k < 113; ++k)
            EXPECT_EQ(built[k], value(file[i][k + 1])) << "Z " << z << " at " << file[0][k + 1];
    }
    EXPECT_TRUE(estar_data::radiative(101).empty());
    // The standard grid is the part of ESTAR's energies its tables print.
    ASSERT_EQ(standardEnergies().size(), 81u);
    EXPECT_EQ(standardEnergies().front(), 0.01);
    EXPECT_EQ(standardEnergies().back(), 1000.0);
}

TEST(EstarData, Materials)
{
    const auto file = test::readTsvRows(test::estarPath("materials.tsv"));
    const auto records = estar_data::records();
    ASSERT_EQ(records.size(), 279u);
    std::size_t row = 1;
    for (const auto &record : records) {
        SCOPED_TRACE(record.name);
        for (const auto &c : record.composition) {
            ASSERT_LT(row, file.size());
            const auto &r = file[row++];
            EXPECT_EQ(std::to_string(record.id), r[0]);
            EXPECT_EQ(record.name, r[1]);
            EXPECT_EQ(record.zOverA, value(r[2]));
            EXPECT_EQ(record.meanExcitationText, r[3]);
            EXPECT_EQ(record.meanExcitationEV, value(r[3]));
            EXPECT_EQ(record.densityText, r[4]);
            EXPECT_EQ(record.density, value(r[4]));
            EXPECT_EQ(std::to_string(c.z), r[5]);
            EXPECT_EQ(c.fractionText, r[6]);
            EXPECT_EQ(c.fraction, value(r[6]));
        }
    }
    EXPECT_EQ(row, file.size()) << "the built-in materials lack rows of the file";
}

} // namespace
} // namespace velmarin::electrons
