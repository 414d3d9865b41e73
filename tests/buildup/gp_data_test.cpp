// SPDX-License-Identifier: MIT
// The GP coefficients built into the program are data/reference/buildup/gp.tsv,
// cell for cell.
#include "tsv.h"
#include "velmarin/buildup/gp_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace velmarin::buildup {
namespace {

double value(const std::string &text)
{
    return std::strtod(text.c_str(), nullptr);
}

void expectCell(double built, const std::string &text, const std::string &what)
{
    if (text.empty())
        EXPECT_TRUE(std::isnan(built)) << what;
    else
        EXPECT_EQ(built, value(text)) << what;
}

TEST(GpData, RowsAsTheFile)
{
    const auto rows = test_support::readTsvRows(std::filesystem::path(VELMARIN_SOURCE_DIR) /
                                                "data/reference/buildup/gp.tsv");
    ASSERT_EQ(rows.size(), 708u);
    std::size_t row = 1;
    for (const auto &m : gp_data::materials()) {
        for (const auto &built : m.rows) {
            ASSERT_LT(row, rows.size());
            const auto &r = rows[row++];
            const std::string what = r[0] + " " + r[2];
            EXPECT_EQ(m.name, r[0]);
            EXPECT_EQ(m.z, r[1].empty() ? 0 : std::stoi(r[1])) << what;
            EXPECT_EQ(built.energyText, r[2]);
            EXPECT_EQ(built.energy, value(r[2])) << what;
            EXPECT_EQ(built.b, value(r[3])) << what;
            EXPECT_EQ(built.c, value(r[4])) << what;
            EXPECT_EQ(built.a, value(r[5])) << what;
            EXPECT_EQ(built.xk, value(r[6])) << what;
            EXPECT_EQ(built.d, value(r[7])) << what;
            expectCell(built.fitMaxDeviationPct, r[9], what);
            expectCell(built.fitMaxDeviationAt, r[10], what);
            expectCell(built.fitStandardDeviationPct, r[11], what);
            EXPECT_EQ(built.note, r[12]) << what;
            EXPECT_EQ(built.copied, r[12].rfind("row copied from", 0) == 0) << what;
            const auto edge =
                r[12] == "K-edge pair: energy just below the K edge"   ? gp_data::EdgeSide::Below
                : r[12] == "K-edge pair: energy just above the K edge" ? gp_data::EdgeSide::Above
                                                                       : gp_data::EdgeSide::None;
            EXPECT_EQ(built.edge, edge) << what;
        }
    }
    EXPECT_EQ(row, rows.size()) << "the built-in table lacks rows of the file";
    EXPECT_EQ(gp_data::materials().size(), 26u);
}

} // namespace
} // namespace velmarin::buildup
