// SPDX-License-Identifier: MIT
// The cross sections built into the program are the TSV files of
// data/reference/xcom, cell for cell.
#include "xcom_files.h"

#include "velmarin/photon_processes/xcom_data.h"

#include <gtest/gtest.h>

namespace velmarin::photon_processes {
namespace {

using test::value;

TEST(XcomData, AtomicWeights)
{
    const auto rows = test::readTsvRows(test::xcomPath("atomic_weights.tsv"));
    ASSERT_EQ(rows.size(), 101u);
    for (std::size_t i = 1; i < rows.size(); ++i)
        EXPECT_EQ(xcom_data::atomicWeight(std::stoi(rows[i][0])), value(rows[i][2])) << rows[i][1];
    EXPECT_EQ(xcom_data::atomicWeight(0), 0.0);
    EXPECT_EQ(xcom_data::atomicWeight(101), 0.0);
}

TEST(XcomData, GridAsBothFiles)
{
    const auto barn = test::readTsvRows(test::xcomPath("xcom_barn.tsv"));
    const auto mev = test::readTsvRows(test::xcomPath("xcom.tsv"));
    ASSERT_EQ(barn.size(), mev.size());
    std::size_t row = 1;
    for (int z = 1; z <= xcom_data::kMaxZ; ++z) {
        for (const auto &built : xcom_data::grid(z)) {
            ASSERT_LT(row, barn.size());
            const auto &b = barn[row];
            const auto &m = mev[row++];
            ASSERT_EQ(std::stoi(b[0]), z);
            EXPECT_EQ(built.energy, value(m[3])) << "Z " << z << " row " << row;
            EXPECT_EQ(built.edge, b[2]) << "Z " << z << " at " << m[3];
            for (std::size_t p = 0; p < xcom_data::kProcesses; ++p)
                EXPECT_EQ(built.barn[p], value(b[4 + p])) << "Z " << z << " at " << m[3];
        }
    }
    EXPECT_EQ(row, barn.size()) << "the built-in grid lacks rows of the file";
    EXPECT_TRUE(xcom_data::grid(0).empty());
    EXPECT_TRUE(xcom_data::grid(101).empty());
}

TEST(XcomData, EdgesAndEdgeTables)
{
    const auto edges = test::readTsvRows(test::xcomPath("edges.tsv"));
    std::size_t row = 1;
    for (int z = 1; z <= xcom_data::kMaxZ; ++z) {
        for (const auto &edge : xcom_data::edges(z)) {
            ASSERT_LT(row, edges.size());
            const auto &r = edges[row++];
            ASSERT_EQ(std::stoi(r[0]), z);
            EXPECT_EQ(edge.name, r[2]);
            EXPECT_EQ(edge.energy, value(r[3])) << "Z " << z << " " << r[2];
            EXPECT_EQ(edge.rowBelow, std::stoul(r[5]));
            EXPECT_EQ(edge.rowAbove, std::stoul(r[6]));
        }
    }
    EXPECT_EQ(row, edges.size()) << "the built-in edges lack rows of the file";

    const auto tables = test::readTsvRows(test::xcomPath("edge_tables.tsv"));
    row = 1;
    for (int z = 1; z <= xcom_data::kMaxZ; ++z) {
        for (const auto &table : xcom_data::edgeTables(z)) {
            for (const auto &point : table.points) {
                ASSERT_LT(row, tables.size());
                const auto &r = tables[row++];
                ASSERT_EQ(std::stoi(r[0]), z);
                EXPECT_EQ(table.interval, r[2]);
                EXPECT_EQ(point.energy, value(r[3]));
                EXPECT_EQ(point.photoelectricBarn, value(r[4]));
            }
        }
    }
    EXPECT_EQ(row, tables.size()) << "the built-in edge tables lack rows of the file";
}

} // namespace
} // namespace velmarin::photon_processes
