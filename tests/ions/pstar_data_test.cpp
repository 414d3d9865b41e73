// SPDX-License-Identifier: MIT
// The tables built into the program are the TSV files of
// data/reference/pstar, cell for cell.
#include "pstar_files.h"

#include "velmarin/ions/pstar_data.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace velmarin::ions {
namespace {

double value(const std::string &text)
{
    return std::strtod(text.c_str(), nullptr);
}

void expectTable(const char *file, std::span<const double> energies,
                 pstar_data::Columns (*columns)(int))
{
    SCOPED_TRACE(file);
    const auto rows = test::readTsvRecords(test::pstarPath(file));
    const auto records = pstar_data::records();
    ASSERT_EQ(rows.size(), records.size() * energies.size());
    std::size_t r = 0;
    for (const auto &record : records) {
        SCOPED_TRACE(record.name);
        const pstar_data::Columns c = columns(record.tableIndex);
        ASSERT_EQ(c.electronic.size(), energies.size());
        ASSERT_EQ(c.nuclear.size(), energies.size());
        ASSERT_EQ(c.csdaRange.size(), energies.size());
        ASSERT_EQ(c.detour.size(), energies.size());
        for (std::size_t k = 0; k < energies.size(); ++k, ++r) {
            const auto &row = rows[r];
            ASSERT_EQ(row.at("id"), std::to_string(record.id));
            ASSERT_EQ(row.at("name"), record.name);
            EXPECT_EQ(energies[k], value(row.at("energy_MeV")));
            EXPECT_EQ(c.electronic[k], value(row.at("electronic"))) << row.at("energy_MeV");
            EXPECT_EQ(c.nuclear[k], value(row.at("nuclear"))) << row.at("energy_MeV");
            EXPECT_EQ(c.csdaRange[k], value(row.at("csda_range"))) << row.at("energy_MeV");
            EXPECT_EQ(c.detour[k], value(row.at("detour_factor"))) << row.at("energy_MeV");
        }
    }
    EXPECT_TRUE(columns(0).electronic.empty());
    EXPECT_TRUE(columns(75).electronic.empty());
}

TEST(PstarData, ProtonTables)
{
    ASSERT_EQ(pstar_data::protonEnergies().size(), 133u);
    expectTable("protons.tsv", pstar_data::protonEnergies(), &pstar_data::protons);
}

TEST(PstarData, AlphaTables)
{
    ASSERT_EQ(pstar_data::alphaEnergies().size(), 122u);
    expectTable("alphas.tsv", pstar_data::alphaEnergies(), &pstar_data::alphas);
}

TEST(PstarData, Materials)
{
    const auto file = test::readTsvRecords(test::pstarPath("materials.tsv"));
    const auto records = pstar_data::records();
    ASSERT_EQ(records.size(), pstar_data::kMaterialCount);
    std::size_t row = 0;
    for (const auto &record : records) {
        SCOPED_TRACE(record.name);
        EXPECT_EQ(record.tableIndex, static_cast<int>(&record - records.data()) + 1);
        for (const auto &c : record.composition) {
            ASSERT_LT(row, file.size());
            const auto &r = file[row++];
            EXPECT_EQ(std::to_string(record.id), r.at("id"));
            EXPECT_EQ(std::to_string(record.tableIndex), r.at("table_index"));
            EXPECT_EQ(std::to_string(record.estarId), r.at("estar_id"));
            EXPECT_EQ(record.name, r.at("name"));
            EXPECT_EQ(record.estarName, r.at("estar_name"));
            EXPECT_EQ(record.zOverA, value(r.at("Z_A")));
            EXPECT_EQ(record.meanExcitationText, r.at("I_eV"));
            EXPECT_EQ(record.meanExcitationEV, value(r.at("I_eV")));
            EXPECT_EQ(record.densityText, r.at("density"));
            EXPECT_EQ(record.density, value(r.at("density")));
            EXPECT_EQ(std::to_string(c.z), r.at("Z"));
            EXPECT_EQ(c.fractionText, r.at("w"));
            EXPECT_EQ(c.fraction, value(r.at("w")));
        }
    }
    EXPECT_EQ(row, file.size()) << "the built-in materials lack rows of the file";
}

} // namespace
} // namespace velmarin::ions
