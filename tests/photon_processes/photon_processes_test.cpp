// SPDX-License-Identifier: MIT
// XCOM's partials by process: the stored values at grid energies and edges
// (xcom.tsv's digits), the interpolation between them, the mixture rule and
// the refusals.
#include "xcom_files.h"

#include "velmarin/photon_processes/photon_processes.h"
#include "velmarin/photon_processes/xcom_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>

namespace velmarin::photon_processes {
namespace {

using test::value;

double part(const Partials &p, int column)
{
    switch (column) {
    case 4:
        return p.coherent;
    case 5:
        return p.incoherent;
    case 6:
        return p.photoelectric;
    case 7:
        return p.pairNuclear;
    case 8:
        return p.pairElectron;
    case 9:
        return p.totalWithCoherent();
    default:
        return p.totalWithoutCoherent();
    }
}

// xcom.tsv prints 6 digits.
void expectPrinted(double computed, const std::string &text, const std::string &what)
{
    const double printed = value(text);
    EXPECT_NEAR(computed, printed, 5.1e-6 * std::fabs(printed) + 1e-300) << what << ": " << text;
}

// Every grid and edge row of every element, in cm2/g: the stored value, not
// an interpolation; at an edge the lower row's photoelectric value from below.
TEST(PhotonProcesses, GridEnergiesGiveXcomTsvDigits)
{
    const auto rows = test::readTsvRows(test::xcomPath("xcom.tsv"));
    std::size_t row = 1;
    for (int z = 1; z <= xcom_data::kMaxZ; ++z) {
        const auto grid = xcom_data::grid(z);
        std::map<std::size_t, double> lowerRowEdge;
        for (const auto &edge : xcom_data::edges(z))
            lowerRowEdge[edge.rowBelow] = edge.energy;
        for (std::size_t i = 0; i < grid.size(); ++i, ++row) {
            const auto &r = rows[row];
            const std::string what = "Z " + r[0] + " at " + r[3];
            if (lowerRowEdge.count(i)) {
                const auto below = element(z, lowerRowEdge[i], Side::Below);
                ASSERT_TRUE(below) << what;
                expectPrinted(below->photoelectric, r[6], what + " below the edge");
                continue;
            }
            const auto p = element(z, value(r[3]), Side::Above);
            ASSERT_TRUE(p) << what;
            for (int column = 4; column <= 10; ++column)
                expectPrinted(part(*p, column), r[column], what + " column " + rows[0][column]);
        }
    }
}

// The mixture rule with XCOM's weights: water at grid energies against
// xcom.tsv's H and O rows.
TEST(PhotonProcesses, WaterAndLeadAgainstXcomTsv)
{
    const double wH = 2 * 1.00794 / (2 * 1.00794 + 15.9994);
    EXPECT_NEAR(wH, 0.111898, 5e-7);
    const std::vector<material::Constituent> water{{1, {"0.111898", wH}}, {8, {"", 1 - wH}}};
    const auto rows = test::readTsvRows(test::xcomPath("xcom.tsv"));
    std::map<std::pair<int, double>, std::vector<std::string>> byEnergy;
    for (std::size_t i = 1; i < rows.size(); ++i)
        if (rows[i][2].empty())
            byEnergy[{std::stoi(rows[i][0]), value(rows[i][3])}] = rows[i];
    for (double e : {0.02, 0.1, 1.0, 10.0}) {
        const auto &h = byEnergy.at({1, e});
        const auto &o = byEnergy.at({8, e});
        const auto mix = mixture(water, e);
        ASSERT_TRUE(std::holds_alternative<Partials>(mix)) << e;
        for (int column = 4; column <= 10; ++column) {
            const double expected = wH * value(h[column]) + (1 - wH) * value(o[column]);
            EXPECT_NEAR(part(std::get<Partials>(mix), column), expected, 1e-5 * expected + 1e-300)
                << "water at " << e << " column " << rows[0][column];
        }
    }
    // Lead, as the file prints it, and the same through a Composition.
    const auto lead = material::Composition::make({{82, {"1", 1.0}}}, {"11.35", 11.35});
    const std::vector<std::pair<double, std::vector<double>>> leadRows{
        {0.1, {2.12751E-01, 9.89351E-02, 5.23740E+00, 0, 0, 5.54909E+00, 5.33633E+00}},
        {0.06, {4.90025E-01, 9.73366E-02, 4.43232E+00, 0, 0, 5.01968E+00, 4.52965E+00}},
    };
    for (const auto &[energy, expected] : leadRows) {
        const auto p = std::get<Partials>(mixture(lead, energy));
        for (int column = 4; column <= 10; ++column)
            EXPECT_NEAR(part(p, column), expected[column - 4], 5.1e-6 * expected[column - 4])
                << "Pb at " << energy << " column " << column;
    }
}

// Off the grid: the splines go through their nodes (a hair off a grid
// energy is the grid value), the photoelectric value keeps to its side of
// the K edge, and pair production is zero up to its threshold.
TEST(PhotonProcesses, InterpolationBetweenGridEnergies)
{
    for (int z : {1, 8, 26, 50, 82, 92}) {
        const auto grid = xcom_data::grid(z);
        std::vector<bool> lower(grid.size());
        for (const auto &edge : xcom_data::edges(z))
            lower[edge.rowBelow] = true;
        for (std::size_t i = 1; i + 1 < grid.size(); ++i) {
            const double e = grid[i].energy;
            // The points next to an edge, the ends and the two thresholds
            // (which XCOM moves to their exact energies) have a side; the
            // rest are continuous through the node.
            if (e == 1.022 || e == 2.044 || lower[i] || lower[i - 1] || lower[i + 1] ||
                !grid[i].edge.empty() || !grid[i + 1].edge.empty() || e < 2e-3 || e > 5e4)
                continue;
            const auto at = *elementBarn(z, e);
            for (double f : {1 - 1e-7, 1 + 1e-7}) {
                const auto near = *elementBarn(z, e * f);
                EXPECT_NEAR(near.coherent, at.coherent, 1e-5 * at.coherent) << z << " " << e;
                EXPECT_NEAR(near.incoherent, at.incoherent, 1e-5 * at.incoherent) << z << " " << e;
                EXPECT_NEAR(near.photoelectric, at.photoelectric, 1e-4 * at.photoelectric)
                    << z << " " << e;
                if (e > 1.1) {
                    EXPECT_NEAR(near.pairNuclear, at.pairNuclear, 1e-4 * at.pairNuclear)
                        << z << " " << e;
                }
                if (e > 2.2) {
                    EXPECT_NEAR(near.pairElectron, at.pairElectron, 1e-4 * at.pairElectron)
                        << z << " " << e;
                }
            }
        }
    }
    // Between two grid energies the value is the smooth curve's: within a
    // few per cent of log-log linear interpolation of oxygen's neighbours.
    const std::vector<std::pair<double, std::pair<double, double>>> between{
        {0.025, {0.02, 0.03}}, {0.662, {0.6, 0.8}}, {1.1, {1.022, 1.25}}, {7.0, {6.0, 8.0}}};
    for (const auto &[e, around] : between) {
        const auto p = *element(8, e), lo = *element(8, around.first),
                   hi = *element(8, around.second);
        const double t = std::log(e / around.first) / std::log(around.second / around.first);
        const auto loglog = [t](double a, double b) {
            return std::exp(std::log(a) + t * std::log(b / a));
        };
        EXPECT_NEAR(p.incoherent, loglog(lo.incoherent, hi.incoherent), 0.01 * p.incoherent) << e;
        EXPECT_NEAR(p.photoelectric, loglog(lo.photoelectric, hi.photoelectric),
                    0.05 * p.photoelectric)
            << e;
        EXPECT_NEAR(p.coherent, loglog(lo.coherent, hi.coherent), 0.03 * p.coherent) << e;
    }
    const auto below = *elementBarn(82, 0.088, Side::Above);
    const auto above = *elementBarn(82, 0.0881, Side::Above);
    EXPECT_NEAR(below.photoelectric, 1.547E+00 * 207.2 / kAvogadroPerBarn,
                2e-3 * below.photoelectric);
    EXPECT_NEAR(above.photoelectric, 7.321 * 207.2 / kAvogadroPerBarn, 5e-3 * above.photoelectric);
    // At the edge itself, XCOM's two printed rows.
    const auto edgeBelow = *element(82, 0.0880045, Side::Below);
    const auto edgeAbove = *element(82, 0.0880045, Side::Above);
    EXPECT_NEAR(edgeBelow.totalWithCoherent(), 1.90985, 1e-5);
    EXPECT_NEAR(edgeAbove.totalWithCoherent(), 7.68378, 1e-5);
    EXPECT_EQ(edgeBelow.coherent, edgeAbove.coherent);
    // Pair production: nothing at or below its threshold, the cube factor just above.
    EXPECT_EQ(element(82, 1.0)->pairNuclear, 0.0);
    EXPECT_EQ(element(82, 2.0)->pairElectron, 0.0);
    const double nearThreshold = element(82, 1.03)->pairNuclear;
    EXPECT_GT(nearThreshold, 0.0);
    EXPECT_LT(nearThreshold, 1e-3 * element(82, 1.25)->pairNuclear);
    const double mid = element(82, 1.1)->pairNuclear;
    EXPECT_GT(mid, nearThreshold);
    EXPECT_LT(mid, element(82, 1.25)->pairNuclear);
}

TEST(PhotonProcesses, Refusals)
{
    struct Case {
        std::vector<material::Constituent> constituents;
        double energy;
        ErrorCode code;
        Reason reason;
        std::vector<std::string> values;
    };
    const std::vector<Case> cases{
        {{{101, {"1", 1}}}, 1.0, ErrorCode::NoData, Reason::ElementOutsideTables, {"101"}},
        {{{0, {"1", 1}}}, 1.0, ErrorCode::NoData, Reason::ElementOutsideTables, {"0"}},
        {{{1, {"0.5", 0.5}}, {8, {"-0.1", -0.1}}},
         1.0,
         ErrorCode::BadFraction,
         Reason::NegativeFraction,
         {"8", "-0.1"}},
        {{{1, {"0", 0}}, {8, {"0", 0}}},
         1.0,
         ErrorCode::BadFraction,
         Reason::NoPositiveFraction,
         {}},
        {{}, 1.0, ErrorCode::BadFraction, Reason::NoPositiveFraction, {}},
        {{{8, {"1", 1}}}, 5e-4, ErrorCode::BadEnergy, Reason::EnergyBelowGrid, {"0.0005", "0.001"}},
        {{{8, {"1", 1}}}, 2e5, ErrorCode::BadEnergy, Reason::EnergyAboveGrid, {"200000", "100000"}},
        {{{8, {"1", 1}}},
         std::nan(""),
         ErrorCode::BadEnergy,
         Reason::EnergyBelowGrid,
         {"nan", "0.001"}},
    };
    for (const auto &c : cases) {
        const auto result = mixture(c.constituents, c.energy);
        ASSERT_TRUE(std::holds_alternative<Error>(result)) << c.energy;
        const auto &e = std::get<Error>(result);
        EXPECT_EQ(e.code, c.code);
        EXPECT_EQ(e.reason, static_cast<int>(c.reason));
        EXPECT_EQ(e.values, c.values);
    }
    EXPECT_FALSE(element(8, 0.9e-3));
    EXPECT_FALSE(element(101, 1.0));
    // The grid's ends are in it.
    EXPECT_TRUE(element(8, 1e-3));
    EXPECT_TRUE(element(8, 1e5));
}

} // namespace
} // namespace velmarin::photon_processes
