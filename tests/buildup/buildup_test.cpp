// SPDX-License-Identifier: MIT
// Buildup factors by the GP fit: the formula at its rows, the interpolation
// in energy, the K-edge pairs, the depth limits, the equivalent atomic
// number and the refusals.
#include "velmarin/buildup/buildup.h"
#include "velmarin/photon_processes/photon_processes.h"
#include "velmarin/photon_processes/xcom_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace velmarin::buildup {
namespace {

Result at(const char *name, double energy, double mfp)
{
    const auto *m = tableMaterial(name);
    EXPECT_NE(m, nullptr) << name;
    auto r = factor(*m, energy, mfp);
    EXPECT_TRUE(std::holds_alternative<Result>(r)) << name << " " << energy;
    return std::holds_alternative<Result>(r) ? std::get<Result>(r) : Result{};
}

std::vector<material::Constituent> element(int z)
{
    return {{z, {"1", 1.0}}};
}

double kEdge(int z)
{
    for (const auto &e : photon_processes::xcom_data::edges(z))
        if (e.name == "K")
            return e.energy;
    return 0;
}

// B(E, 1 mfp) = b at every tabulated energy, as the GP form is built.
TEST(Buildup, OneMeanFreePathIsB)
{
    std::size_t rows = 0;
    for (const auto &m : gp_data::materials()) {
        for (const auto &row : m.rows) {
            const auto r = factor(m, row.energy, 1.0);
            ASSERT_TRUE(std::holds_alternative<Result>(r)) << m.name << " " << row.energyText;
            EXPECT_NEAR(std::get<Result>(r).value, row.b, 1e-12 * row.b)
                << m.name << " " << row.energyText;
            ++rows;
        }
    }
    EXPECT_EQ(rows, 707u);
}

// METHOD.md's figures: ZapMeNot's MATLAB reference for air at 0.66 MeV and
// 10 mfp (Akima in ln E, 43.082281), and lead at 10 mfp on the two rows of
// its K-edge pair (1.18 at 0.088 MeV, 834 at 0.089 MeV).
TEST(Buildup, ValuesMethodGives)
{
    EXPECT_NEAR(at("air", 0.66, 10).value, 43.082281, 2e-7 * 43.082281);
    EXPECT_NEAR(at("lead", 0.088, 10).value, 1.18, 0.005);
    EXPECT_NEAR(at("lead", 0.089, 10).value, 834, 0.5);
    // A tabulated row is itself: air at 1 MeV and 10 mfp from its own coefficients.
    const auto *air = tableMaterial("air");
    for (const auto &row : air->rows) {
        if (row.energyText != "1.000")
            continue;
        unsigned flags = 0;
        EXPECT_EQ(at("air", 1.0, 10).value,
                  gpFormula({row.b, row.c, row.a, row.xk, row.d}, 10, flags));
    }
}

// The interpolated coefficients pass through the rows and lie between them
// continuously: a hair off a tabulated energy is that row's B.
TEST(Buildup, InterpolationInEnergy)
{
    for (const char *name : {"water", "iron", "lead", "concrete", "uranium"}) {
        const auto *m = tableMaterial(name);
        for (const auto &row : m->rows) {
            if (row.edge != gp_data::EdgeSide::None || row.energy <= 0.015 || row.energy >= 15.0)
                continue;
            for (double x : {1.0, 10.0, 40.0}) {
                const double b = at(name, row.energy, x).value;
                EXPECT_NEAR(at(name, row.energy * (1 + 1e-9), x).value, b, 1e-6 * b)
                    << name << " " << row.energyText;
                EXPECT_NEAR(at(name, row.energy * (1 - 1e-9), x).value, b, 1e-6 * b)
                    << name << " " << row.energyText;
            }
        }
    }
    // Between 0.6 and 0.8 MeV in iron: between the rows' values.
    const double b6 = at("iron", 0.6, 10).value, b8 = at("iron", 0.8, 10).value,
                 b662 = at("iron", 0.662, 10).value;
    EXPECT_GT(b662, std::min(b6, b8));
    EXPECT_LT(b662, std::max(b6, b8));
}

// Every K-edge pair: below XCOM's K edge the rows below, above it the rows
// above, never a curve through both (METHOD.md: across lead's pair a spline
// gives 41 at 0.0885 MeV, 10 mfp, where the rows are 1.18 and 834).
TEST(Buildup, KEdgePairsAreNotCrossed)
{
    int pairs = 0;
    for (const auto &m : gp_data::materials()) {
        for (std::size_t i = 0; i + 1 < m.rows.size(); ++i) {
            if (m.rows[i].edge != gp_data::EdgeSide::Below)
                continue;
            ++pairs;
            const double lo = m.rows[i].energy, hi = m.rows[i + 1].energy, edge = kEdge(m.z);
            ASSERT_GT(edge, lo) << m.name;
            ASSERT_LE(edge, hi) << m.name;
            const double bLo = std::get<Result>(factor(m, lo, 10)).value;
            const double bHi = std::get<Result>(factor(m, hi, 10)).value;
            const std::string name(m.name);
            for (double e : {std::sqrt(lo * edge), edge * (1 - 1e-6)}) {
                const auto r = at(name.c_str(), e, 10);
                EXPECT_LT(std::fabs(std::log(r.value / bLo)), std::fabs(std::log(r.value / bHi)))
                    << name << " " << e;
                EXPECT_TRUE(r.flags & BetweenEdgeRows) << name << " " << e;
            }
            for (double e : {edge, std::sqrt(edge * hi)}) {
                if (e >= hi)
                    continue;
                const auto r = at(name.c_str(), e, 10);
                EXPECT_LT(std::fabs(std::log(r.value / bHi)), std::fabs(std::log(r.value / bLo)))
                    << name << " " << e;
                EXPECT_TRUE(r.flags & BetweenEdgeRows) << name << " " << e;
            }
        }
    }
    EXPECT_EQ(pairs, 7);
    EXPECT_GT(at("lead", 0.0885, 10).value, 500);
}

// Depth: the fit to 40 mfp, Harima's extrapolation beyond (continuous at 40),
// held at 80 mfp beyond that; shallower than 0.5 mfp marked; x = 0 is 1.
TEST(Buildup, DepthLimits)
{
    const auto fit = at("iron", 1.0, 40);
    const auto past = at("iron", 1.0, 40 * (1 + 1e-9));
    EXPECT_EQ(fit.flags & Extrapolated, 0u);
    EXPECT_TRUE(past.flags & Extrapolated);
    EXPECT_NEAR(past.value, fit.value, 1e-6 * fit.value);
    EXPECT_GT(at("iron", 1.0, 60).value, fit.value);
    const auto held = at("iron", 1.0, 100);
    EXPECT_TRUE(held.flags & HeldAtMaximum);
    EXPECT_EQ(held.value, at("iron", 1.0, 80).value);
    EXPECT_EQ(at("iron", 1.0, 80).flags & HeldAtMaximum, 0u);
    // The branch where K falls towards 1 (K40 - 1 < K35 - 1): air at low energy.
    const auto *air = tableMaterial("air");
    for (double e : {0.033865, 0.02, 0.1, 2.9, 15.0}) {
        const double b40 = std::get<Result>(factor(*air, e, 40)).value;
        EXPECT_NEAR(std::get<Result>(factor(*air, e, 40.000001)).value, b40, 1e-5 * b40) << e;
    }
    EXPECT_EQ(at("water", 1.0, 0).value, 1.0);
    EXPECT_TRUE(at("water", 1.0, 0.3).flags & BelowFitDepth);
    EXPECT_EQ(at("water", 1.0, 0.5).flags & BelowFitDepth, 0u);
}

// The rows' own limits: placeholders, deviation near K edges, elsewhere.
TEST(Buildup, FitLimitsFlagged)
{
    struct Case {
        const char *material;
        double energy;
        unsigned set, clear;
    };
    const std::vector<Case> cases{
        {"lead", 0.02, Placeholder, 0},
        {"uranium", 0.025, Placeholder, 0},
        {"lead", 0.04, 0, Placeholder | NearKEdge | LargeFitDeviation},
        {"gadolinium", 0.058, NearKEdge | LargeFitDeviation, 0},
        {"lead", 0.089, NearKEdge | LargeFitDeviation, 0},
        {"lead", 0.095, NearKEdge | LargeFitDeviation, 0},
        {"lead", 0.088, 0, NearKEdge | LargeFitDeviation},
        {"lead", 6.0, LargeFitDeviation, NearKEdge},
        {"iron", 1.0, 0, ~0u},
        {"water", 0.662, 0, ~0u},
    };
    for (const auto &c : cases) {
        const auto r = at(c.material, c.energy, 5);
        EXPECT_EQ(r.flags & c.set, c.set) << c.material << " " << c.energy;
        EXPECT_EQ(r.flags & c.clear, 0u) << c.material << " " << c.energy;
    }
    EXPECT_NEAR(at("gadolinium", 0.058, 5).at.fitDeviationPct, 15.9, 1e-12);
    EXPECT_TRUE(std::isnan(at("lead", 0.015, 5).at.fitDeviationPct));
}

// Other materials by equivalent atomic number between two table elements.
TEST(Buildup, EquivalentAtomicNumber)
{
    // Iron written as two constituents is iron: Zeq 26, iron's coefficients.
    const std::vector<material::Constituent> iron{{26, {"0.5", 0.5}}, {26, {"0.5", 0.5}}};
    for (double e : {0.05, 0.662, 5.0}) {
        const auto r = std::get<Result>(factor(iron, e, 5));
        EXPECT_NEAR(r.at.zeq, 26, 1e-9) << e;
        EXPECT_TRUE(r.flags & EquivalentZ);
        EXPECT_EQ(r.flags & EquivalentZAmbiguous, 0u) << e;
        EXPECT_NEAR(r.value, at("iron", e, 5).value, 1e-9 * r.value) << e;
    }
    // A table element given as a composition is its own row.
    const auto lead = std::get<Result>(factor(element(82), 1.0, 5));
    EXPECT_EQ(lead.value, at("lead", 1.0, 5).value);
    EXPECT_EQ(lead.flags & EquivalentZ, 0u);
    // Titanium between calcium and iron, bismuth between lead and uranium.
    struct Case {
        int z;
        double energy;
        int z1, z2;
        double zeqLow, zeqHigh;
    };
    for (const auto &c : std::vector<Case>{{22, 0.662, 20, 26, 21, 23},
                                           {22, 5.0, 20, 26, 21, 23},
                                           {83, 0.662, 82, 92, 82.5, 84},
                                           {83, 0.05, 82, 92, 82, 92}}) {
        const auto r = std::get<Result>(factor(element(c.z), c.energy, 5));
        EXPECT_EQ(r.at.z1, c.z1) << c.z << " " << c.energy;
        EXPECT_EQ(r.at.z2, c.z2) << c.z << " " << c.energy;
        EXPECT_GT(r.at.zeq, c.zeqLow) << c.z << " " << c.energy;
        EXPECT_LT(r.at.zeq, c.zeqHigh) << c.z << " " << c.energy;
        const double b1 = at(c.z1 == 20 ? "calcium" : "lead", c.energy, 5).value;
        const double b2 = at(c.z2 == 26 ? "iron" : "uranium", c.energy, 5).value;
        EXPECT_GE(r.value, std::min(b1, b2) * (1 - 1e-12)) << c.z << " " << c.energy;
        EXPECT_LE(r.value, std::max(b1, b2) * (1 + 1e-12)) << c.z << " " << c.energy;
    }
    // Bismuth at 50 keV: both lie below their K edges like lead; a second
    // bracket among lighter elements whose K edges are passed is set aside.
    EXPECT_TRUE(std::get<Result>(factor(element(83), 0.05, 5)).flags & EquivalentZAmbiguous);
    // Water through Zeq lands near its own row (within 6 %), with Zeq about 7.5.
    const std::vector<material::Constituent> water{{1, {"0.111898", 0.111898}},
                                                   {8, {"0.888102", 0.888102}}};
    for (double e : {0.05, 0.662, 1.0}) {
        const auto r = std::get<Result>(factor(water, e, 5));
        EXPECT_NEAR(r.at.zeq, 7.5, 0.1) << e;
        EXPECT_NEAR(r.value, at("water", e, 5).value, 0.06 * r.value) << e;
    }
}

TEST(Buildup, Refusals)
{
    struct Case {
        std::vector<material::Constituent> constituents;
        double energy, mfp;
        ErrorCode code;
        Reason reason;
        std::size_t values;
    };
    const std::vector<Case> cases{
        {element(26), 0.01, 1, ErrorCode::BadEnergy, Reason::EnergyBelowRange, 2},
        {element(26), 20.0, 1, ErrorCode::BadEnergy, Reason::EnergyAboveRange, 2},
        {element(26), std::nan(""), 1, ErrorCode::BadEnergy, Reason::EnergyBelowRange, 2},
        {element(26), 1.0, -1, ErrorCode::BadDepth, Reason::NegativeDepth, 1},
        {element(26), 1.0, std::nan(""), ErrorCode::BadDepth, Reason::NegativeDepth, 1},
        // Hydrogen scatters more for its absorption than beryllium; plutonium less than uranium.
        {element(1), 1.0, 1, ErrorCode::NoEquivalent, Reason::RatioAboveLightest, 3},
        {element(94), 1.0, 1, ErrorCode::NoEquivalent, Reason::RatioBelowHeaviest, 3},
        {element(101), 1.0, 1, ErrorCode::BadComposition, Reason::ElementWithoutData, 1},
        {{{22, {"-1", -1}}, {8, {"1", 1}}},
         1.0,
         1,
         ErrorCode::BadComposition,
         Reason::BadFraction,
         2},
        {{}, 1.0, 1, ErrorCode::BadComposition, Reason::BadFraction, 0},
    };
    for (const auto &c : cases) {
        const auto r = factor(c.constituents, c.energy, c.mfp);
        ASSERT_TRUE(std::holds_alternative<Error>(r)) << static_cast<int>(c.reason);
        const auto &e = std::get<Error>(r);
        EXPECT_EQ(e.code, c.code) << c.energy;
        EXPECT_EQ(e.reason, static_cast<int>(c.reason)) << c.energy;
        EXPECT_EQ(e.values.size(), c.values);
    }
    EXPECT_EQ(tableMaterial("Lead"), nullptr);
    EXPECT_EQ(tableElement(22), nullptr);
    EXPECT_EQ(tableElement(0), nullptr);
    EXPECT_EQ(tableElement(82), tableMaterial("lead"));
}

// Depth in mfp of a layer: XCOM's mu without coherent scattering, times the
// density and thickness.
TEST(Buildup, MeanFreePaths)
{
    const auto lead = material::Composition::make(element(82), {"11.35", 11.35});
    const double pb = photon_processes::element(82, 1.0)->totalWithoutCoherent();
    EXPECT_NEAR(pb, 6.80281E-02, 1e-7); // xcom.tsv, Pb at 1 MeV
    EXPECT_NEAR(std::get<double>(meanFreePaths(lead, 1.0, 5)), pb * 11.35 * 5, 1e-12);
    EXPECT_EQ(std::get<double>(meanFreePaths(lead, 1.0, 0)), 0.0);
    const auto noDensity = material::Composition::make(element(82), {"", 0});
    EXPECT_EQ(std::get<Error>(meanFreePaths(noDensity, 1.0, 5)).reason,
              static_cast<int>(Reason::NoDensity));
    EXPECT_EQ(std::get<Error>(meanFreePaths(lead, 1.0, -5)).reason,
              static_cast<int>(Reason::NegativeDepth));
}

} // namespace
} // namespace velmarin::buildup
