// SPDX-License-Identifier: MIT
// The tables built into the program are the TSV files, cell for cell.
#include "reference_tables.h"

#include "velmarin/attenuation/srd126.h"
#include "velmarin/material/elements.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace velmarin::attenuation {
namespace {

using test::readTsvRecords;
using test::srd126Path;

void expectSameRow(const srd126::Row &built, test::Record &file, const std::string &where)
{
    EXPECT_EQ(built.energyText, file["energy_MeV"]) << where;
    EXPECT_EQ(built.edge, file["edge"]) << where;
    EXPECT_EQ(built.muRhoText, file["mu_rho_cm2_g"]) << where;
    EXPECT_EQ(built.muenRhoText, file["muen_rho_cm2_g"]) << where;
    // The doubles are what the printed text means.
    EXPECT_EQ(built.energy, std::strtod(file["energy_MeV"].c_str(), nullptr)) << where;
    EXPECT_EQ(built.muRho, std::strtod(file["mu_rho_cm2_g"].c_str(), nullptr)) << where;
    if (!file["muen_rho_cm2_g"].empty()) {
        EXPECT_EQ(built.muenRho, std::strtod(file["muen_rho_cm2_g"].c_str(), nullptr)) << where;
    }
}

TEST(Srd126Tables, ElementsAreTheTsvRowForRow)
{
    auto file = readTsvRecords(srd126Path("elements.tsv"));
    ASSERT_EQ(file.size(), 4479u);
    std::size_t next = 0;
    for (int z = 1; z <= srd126::kMaxZ; ++z) {
        for (const auto &row : srd126::elementRows(z)) {
            ASSERT_LT(next, file.size());
            auto &r = file[next++];
            ASSERT_EQ(std::stoi(r["Z"]), z) << "row " << next + 1;
            EXPECT_EQ(srd126::elementSymbol(z), r["symbol"]);
            expectSameRow(row, r, "Z " + std::to_string(z) + " " + r["energy_MeV"]);
        }
    }
    EXPECT_EQ(next, file.size()) << "the built-in table lacks rows of the file";
    EXPECT_TRUE(srd126::elementRows(0).empty());
    EXPECT_TRUE(srd126::elementRows(93).empty());
}

TEST(Srd126Tables, RowsPerElement)
{
    const struct {
        int z;
        std::size_t rows;
    } cases[] = {{1, 36}, {8, 36}, {20, 38}, {53, 48}, {55, 52}, {82, 58}, {92, 66}};
    for (const auto &c : cases)
        EXPECT_EQ(srd126::elementRows(c.z).size(), c.rows) << "Z " << c.z;
    // Table 3's symbols are the program's one element table's.
    for (int z = 1; z <= srd126::kMaxZ; ++z)
        EXPECT_EQ(srd126::elementSymbol(z), material::elements()[std::size_t(z - 1)].symbol) << z;
    ASSERT_EQ(srd126::standardEnergies().size(), 36u);
    EXPECT_EQ(srd126::standardEnergies().front(), 1.0e-3);
    EXPECT_EQ(srd126::standardEnergies().back(), 20.0);
}

TEST(Srd126Tables, Table4IsTheTsvRowForRow)
{
    auto byMaterial = test::table4ByMaterial();
    ASSERT_EQ(byMaterial.size(), 48u);
    ASSERT_EQ(srd126::table4().size(), 48u);
    std::size_t rows = 0;
    for (const auto &material : srd126::table4()) {
        auto &file = byMaterial[std::string(material.name)];
        ASSERT_EQ(material.rows.size(), file.size()) << material.name;
        for (std::size_t i = 0; i < file.size(); ++i)
            expectSameRow(material.rows[i], file[i],
                          std::string(material.name) + " row " + std::to_string(i));
        rows += file.size();
    }
    EXPECT_EQ(rows, 2200u);
}

TEST(Srd126Tables, Table2CompositionsAreTheCompositionTable)
{
    const auto compositions = test::table2Compositions();
    for (const auto &material : srd126::table4()) {
        const auto &file = compositions.at(std::string(material.name));
        ASSERT_EQ(material.composition.size(), file.size()) << material.name;
        double sum = 0;
        for (std::size_t i = 0; i < file.size(); ++i) {
            EXPECT_EQ(material.composition[i].z, file[i].z) << material.name;
            EXPECT_NEAR(material.composition[i].fraction, file[i].massFraction.value, 5e-7)
                << material.name;
            sum += material.composition[i].fraction;
        }
        EXPECT_NEAR(sum, 1.0, 2e-3) << material.name;
    }
    // The densities as the composition table prints them, one per material.
    std::map<std::string, std::string> densities;
    for (auto &r :
         test::readTsvRecords(std::string(VELMARIN_SOURCE_DIR) + "/data/reference/materials.tsv"))
        densities.emplace(r["material"], r["density_g_cm3"]);
    for (const auto &material : srd126::table4()) {
        EXPECT_EQ(material.densityText, densities.at(std::string(material.name))) << material.name;
        EXPECT_DOUBLE_EQ(material.density, std::stod(densities.at(std::string(material.name))));
    }
}

} // namespace
} // namespace velmarin::attenuation
