// SPDX-License-Identifier: MIT
// Between the energies of the data file: NIST's interpolation (METHOD.md),
// a natural cubic spline of ln(value) against ln(T) through every energy of
// the data file, each of the four tabulated columns on its own, the values
// held as the program holds them; total and projected range from the
// interpolated values. The reference here builds the spline another way
// (the moment equations, solved as a tridiagonal system), from the TSV's
// numbers, and the two must print alike at every midpoint of every table.
#include "pstar_files.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <iostream>

namespace velmarin::ions {
namespace {

// ln of a tabulated value as the web program holds it, and back.
double held(double v)
{
    return static_cast<float>(std::log(static_cast<double>(static_cast<float>(v))));
}
float back(double lnValue)
{
    return static_cast<float>(std::exp(static_cast<double>(static_cast<float>(lnValue))));
}

// The natural cubic spline through (x, y), evaluated at t: moments M with
// M_0 = M_n = 0 from h_{i-1} M_{i-1} + 2 (h_{i-1} + h_i) M_i + h_i M_{i+1}
// = 6 (d_i - d_{i-1}), d_i the slope of interval i.
struct Spline {
    std::vector<double> x, y, m;
    Spline(std::vector<double> xs, std::vector<double> ys) : x(std::move(xs)), y(std::move(ys))
    {
        const std::size_t n = x.size();
        std::vector<double> diag(n, 1.0), upper(n, 0.0), lower(n, 0.0), rhs(n, 0.0);
        for (std::size_t i = 1; i + 1 < n; ++i) {
            const double h0 = x[i] - x[i - 1], h1 = x[i + 1] - x[i];
            lower[i] = h0;
            diag[i] = 2 * (h0 + h1);
            upper[i] = h1;
            rhs[i] = 6 * ((y[i + 1] - y[i]) / h1 - (y[i] - y[i - 1]) / h0);
        }
        for (std::size_t i = 1; i < n; ++i) { // Thomas: eliminate below the diagonal
            const double f = lower[i] / diag[i - 1];
            diag[i] -= f * upper[i - 1];
            rhs[i] -= f * rhs[i - 1];
        }
        m.assign(n, 0.0);
        for (std::size_t i = n; i-- > 0;)
            m[i] = (rhs[i] - (i + 1 < n ? upper[i] * m[i + 1] : 0.0)) / diag[i];
    }
    double operator()(double t) const
    {
        std::size_t i = 1;
        while (i + 1 < x.size() && t > x[i])
            ++i;
        const double h = x[i] - x[i - 1], a = x[i] - t, b = t - x[i - 1];
        return m[i - 1] * a * a * a / (6 * h) + m[i] * b * b * b / (6 * h) +
               (y[i - 1] / h - m[i - 1] * h / 6) * a + (y[i] / h - m[i] * h / 6) * b;
    }
};

std::string printed(const Values &v)
{
    return formatStopping(v.electronic) + formatStopping(v.nuclear) + formatStopping(v.total) +
           formatStopping(v.csdaRange) + formatStopping(v.projectedRange) + formatDetour(v.detour);
}

TEST(Interpolation, NaturalLogLogSplineAtEveryMidpoint)
{
    const struct {
        Particle particle;
        const char *file;
    } particles[] = {{Particle::Proton, "protons.tsv"}, {Particle::Alpha, "alphas.tsv"}};
    const char *columns[] = {"electronic", "nuclear", "csda_range", "detour_factor"};
    std::size_t compared = 0, differFromLinear = 0;
    for (const auto &p : particles) {
        const auto rows = test::readTsvRecords(test::pstarPath(p.file));
        const std::size_t n = dataEnergies(p.particle).size();
        for (const auto &record : pstar_data::records()) {
            SCOPED_TRACE(std::string(p.file) + " " + std::string(record.name));
            const Table table(record, p.particle);
            std::vector<double> lnT;
            std::vector<std::vector<double>> lnV(4);
            const std::size_t first = (record.tableIndex - 1) * n;
            for (std::size_t k = 0; k < n; ++k) {
                lnT.push_back(
                    std::log(std::strtod(rows[first + k].at("energy_MeV").c_str(), nullptr)));
                for (int c = 0; c < 4; ++c)
                    lnV[c].push_back(
                        held(std::strtod(rows[first + k].at(columns[c]).c_str(), nullptr)));
            }
            std::vector<Spline> splines;
            for (int c = 0; c < 4; ++c)
                splines.emplace_back(lnT, lnV[c]);
            for (std::size_t k = 1; k < n; ++k) {
                const double energy =
                    std::sqrt(dataEnergies(p.particle)[k - 1] * dataEnergies(p.particle)[k]);
                const double t = std::log(energy);
                float v[4], linear[4];
                for (int c = 0; c < 4; ++c) {
                    v[c] = back(splines[c](t));
                    linear[c] = back(0.5 * (lnV[c][k - 1] + lnV[c][k]));
                }
                const auto valuesOf = [](const float(&h)[4]) {
                    return Values{h[0],
                                  h[1],
                                  static_cast<float>(h[0] + h[1]),
                                  h[2],
                                  static_cast<float>(h[2] * h[3]),
                                  h[3]};
                };
                const auto ours = table.at(energy);
                ASSERT_TRUE(std::holds_alternative<Row>(ours)) << energy;
                ++compared;
                EXPECT_EQ(printed(std::get<Row>(ours).values), printed(valuesOf(v)))
                    << energy << " MeV";
                differFromLinear += printed(valuesOf(v)) != printed(valuesOf(linear));
            }
        }
    }
    EXPECT_EQ(compared, 74u * (132 + 121));
    // Interpolation that is not the spline would show: straight lines in
    // log-log space print otherwise at a good share of the midpoints.
    EXPECT_GT(differFromLinear, compared / 5);
    std::cout << "midpoints: " << compared << " compared, " << differFromLinear
              << " where straight log-log lines would print otherwise\n";
}

// An energy of the data file gives its tabulated value however it is
// reached, and the values beside it are close: the spline passes through
// the held values.
TEST(Interpolation, PassesThroughTheTabulatedValues)
{
    const Table water(ions::water(), Particle::Proton);
    for (const double e : dataEnergies(Particle::Proton)) {
        if (e == kMinEnergy || e == kMaxProtonEnergy)
            continue;
        const Values on = std::get<Row>(water.at(e)).values;
        for (const double beside : {e * (1 - 1e-9), e * (1 + 1e-9)}) {
            const Values near = std::get<Row>(water.at(beside)).values;
            EXPECT_NEAR(near.electronic / on.electronic, 1, 1e-6) << beside;
            EXPECT_NEAR(near.csdaRange / on.csdaRange, 1, 1e-6) << beside;
        }
    }
}

TEST(Interpolation, EnergiesOutsideTheTablesAreRefused)
{
    const struct {
        Particle particle;
        double energy;
        Reason reason;
        std::vector<std::string> values;
    } cases[] = {
        {Particle::Proton, 0.0009999, Reason::EnergyBelowTables, {"0.0009999", "0.001"}},
        {Particle::Proton, 0.0, Reason::EnergyBelowTables, {"0", "0.001"}},
        {Particle::Proton, -5.0, Reason::EnergyBelowTables, {"-5", "0.001"}},
        {Particle::Proton, 10000.001, Reason::EnergyAboveTables, {"10000.001", "10000"}},
        {Particle::Proton, INFINITY, Reason::EnergyAboveTables, {"inf", "10000"}},
        {Particle::Alpha, 1000.5, Reason::EnergyAboveTables, {"1000.5", "1000"}},
        {Particle::Alpha, 0.0005, Reason::EnergyBelowTables, {"5e-04", "0.001"}},
        {Particle::Proton, NAN, Reason::EnergyNotANumber, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.energy);
        const Table table(ions::water(), c.particle);
        const auto result = table.at(c.energy);
        ASSERT_TRUE(std::holds_alternative<Error>(result));
        const Error &e = std::get<Error>(result);
        EXPECT_EQ(e.code, ErrorCode::EnergyOutOfRange);
        EXPECT_EQ(e.reason, static_cast<int>(c.reason));
        EXPECT_EQ(e.values, c.values);
    }
    // The ends themselves are in; a proton energy above ASTAR's end too.
    for (const auto &[particle, energy] :
         {std::pair{Particle::Proton, kMinEnergy}, std::pair{Particle::Proton, kMaxProtonEnergy},
          std::pair{Particle::Proton, 5000.0}, std::pair{Particle::Alpha, kMaxAlphaEnergy}})
        EXPECT_TRUE(std::holds_alternative<Row>(Table(ions::water(), particle).at(energy)))
            << energy;
}

} // namespace
} // namespace velmarin::ions
