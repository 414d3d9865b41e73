// SPDX-License-Identifier: MIT
// The relative stopping power and the water-equivalent thickness, against
// the TSV's numbers and against water itself.
#include "pstar_files.h"

#include "velmarin/ions/therapy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace velmarin::ions {
namespace {

constexpr int kPmma = 223;
constexpr int kCorticalBone = 120;

// The TSV's row of a material at an energy of its grid.
std::map<std::string, std::string> tsvRow(const char *file, int id, const char *energy)
{
    for (auto &row : test::readTsvRecords(test::pstarPath(file)))
        if (row.at("id") == std::to_string(id) && row.at("energy_MeV") == energy)
            return row;
    throw std::runtime_error("no such row");
}

double cell(const std::map<std::string, std::string> &row, const char *column)
{
    return std::strtod(row.at(column).c_str(), nullptr);
}

TEST(StoppingPowerRatio, OfWaterToItselfIsOne)
{
    for (const Particle p : {Particle::Proton, Particle::Alpha}) {
        const Table water(ions::water(), p);
        const auto ratios = stoppingPowerRatios(water);
        ASSERT_EQ(ratios.size(), publishedEnergies(p).size());
        for (std::size_t i = 0; i < ratios.size(); ++i) {
            EXPECT_EQ(ratios[i].energy, publishedEnergies(p)[i]);
            EXPECT_EQ(ratios[i].ratio, 1.0) << ratios[i].energy;
        }
        for (const double e : {kDefaultRspEnergy, 0.0123, 7.77, 999.0})
            EXPECT_EQ(std::get<StoppingRatio>(stoppingPowerRatio(water, e)).ratio, 1.0) << e;
    }
}

TEST(StoppingPowerRatio, IsTheRatioOfLinearTotalStoppingPowers)
{
    const struct {
        int id;
        Particle particle;
        const char *file;
        const char *energy;
    } cases[] = {
        {kCorticalBone, Particle::Proton, "protons.tsv", "100"},
        {kPmma, Particle::Proton, "protons.tsv", "100"},
        {kPmma, Particle::Proton, "protons.tsv", "0.01"},
        {82, Particle::Proton, "protons.tsv", "250"},
        {222, Particle::Alpha, "alphas.tsv", "5"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " at " + c.energy);
        const pstar_data::Record &record = *recordById(c.id);
        const auto m = tsvRow(c.file, c.id, c.energy);
        const auto w = tsvRow(c.file, 276, c.energy);
        const double expected = (cell(m, "electronic") + cell(m, "nuclear")) * record.density /
                                (cell(w, "electronic") + cell(w, "nuclear"));
        const auto r = stoppingPowerRatio(Table(record, c.particle), std::stod(c.energy));
        ASSERT_TRUE(std::holds_alternative<StoppingRatio>(r));
        EXPECT_NEAR(std::get<StoppingRatio>(r).ratio, expected, 1e-6 * expected);
        const double water = cell(w, "electronic") + cell(w, "nuclear");
        EXPECT_NEAR(std::get<StoppingRatio>(r).waterStopping, water, 1e-6 * water);
    }
    // 100 MeV unless told otherwise.
    const Table pmma(*recordById(kPmma), Particle::Proton);
    EXPECT_EQ(std::get<StoppingRatio>(stoppingPowerRatio(pmma)).energy, 100.0);
    EXPECT_EQ(std::get<StoppingRatio>(stoppingPowerRatio(pmma)).ratio,
              std::get<StoppingRatio>(stoppingPowerRatio(pmma, 100.0)).ratio);
    const auto refused = stoppingPowerRatio(pmma, 20000.0);
    ASSERT_TRUE(std::holds_alternative<Error>(refused));
    EXPECT_EQ(std::get<Error>(refused).code, ErrorCode::EnergyOutOfRange);
}

// To another of the 74: water's table gives the RSP itself; any other is
// the quotient of the two RSPs, and a material is 1 to itself.
TEST(StoppingPowerRatio, ToAnotherMaterial)
{
    const Table pmma(*recordById(kPmma), Particle::Proton);
    const Table bone(*recordById(kCorticalBone), Particle::Proton);
    const Table water(ions::water(), Particle::Proton);
    const auto ratio = [](const std::variant<StoppingRatio, Error> &r) {
        return std::get<StoppingRatio>(r).ratio;
    };
    for (const double e : {0.01, 100.0, 123.4, 9000.0}) {
        SCOPED_TRACE(e);
        EXPECT_EQ(ratio(stoppingPowerRatio(pmma, water, e)), ratio(stoppingPowerRatio(pmma, e)));
        EXPECT_NEAR(ratio(stoppingPowerRatio(pmma, bone, e)),
                    ratio(stoppingPowerRatio(pmma, e)) / ratio(stoppingPowerRatio(bone, e)), 1e-12);
        EXPECT_EQ(ratio(stoppingPowerRatio(bone, bone, e)), 1.0);
        // The reference's linear stopping power, at its own density.
        const Row b = std::get<Row>(bone.at(e));
        EXPECT_DOUBLE_EQ(std::get<StoppingRatio>(stoppingPowerRatio(pmma, bone, e)).waterStopping,
                         b.values.total * recordById(kCorticalBone)->density);
    }
    const auto grid = stoppingPowerRatios(pmma, bone);
    const auto toWater = stoppingPowerRatios(pmma);
    ASSERT_EQ(grid.size(), publishedEnergies(Particle::Proton).size());
    for (std::size_t i = 0; i < grid.size(); ++i) {
        EXPECT_EQ(grid[i].energy, toWater[i].energy);
        EXPECT_NEAR(grid[i].ratio, toWater[i].ratio / stoppingPowerRatios(bone)[i].ratio, 1e-12);
    }
    const auto refused = stoppingPowerRatio(pmma, bone, 20000.0);
    ASSERT_TRUE(std::holds_alternative<Error>(refused));
    EXPECT_EQ(std::get<Error>(refused).code, ErrorCode::EnergyOutOfRange);
}

TEST(WaterEquivalentThickness, OfWaterIsItsThickness)
{
    const Table water(ions::water(), Particle::Proton);
    for (const double energy : {250.0, 150.0, 70.0, 10.0, 1.0})
        for (const double cm : {1e-4, 0.01, 0.5, 1.0, 5.0}) {
            const auto r = waterEquivalentThickness(water, energy, cm);
            if (std::holds_alternative<Error>(r)) {
                // Only where the beam does not get through.
                EXPECT_EQ(std::get<Error>(r).code, ErrorCode::BeamStops) << energy << " " << cm;
                EXPECT_GE(cm, water.smoothCsdaRange(energy) * 0.999);
                continue;
            }
            const WaterEquivalent &w = std::get<WaterEquivalent>(r);
            EXPECT_NEAR(w.wetCm, cm, 1e-9 * cm + 1e-13) << energy << " MeV, " << cm << " cm";
            EXPECT_EQ(w.wet, w.wetCm);
            EXPECT_LT(w.residualEnergy, energy);
        }
}

// 5 cm of PMMA in a 150 MeV beam, against the same definition worked out
// from the TSV's CSDA ranges with straight log-log lines between grid
// energies (they agree to the interpolation, a few 1e-4), and the thin-slab
// limit: WET / t is the RSP.
TEST(WaterEquivalentThickness, OfPmmaFromTheRanges)
{
    const auto rows = test::readTsvRecords(test::pstarPath("protons.tsv"));
    const auto rangeOf = [&](int id) {
        std::vector<std::pair<double, double>> r;
        for (const auto &row : rows)
            if (row.at("id") == std::to_string(id))
                r.emplace_back(std::log(cell(row, "energy_MeV")),
                               std::log(cell(row, "csda_range")));
        return r;
    };
    const auto interpolate = [](const std::vector<std::pair<double, double>> &r, double x,
                                bool inverse) {
        for (std::size_t k = 1; k < r.size(); ++k) {
            const auto [x0, y0] = inverse ? std::pair{r[k - 1].second, r[k - 1].first} : r[k - 1];
            const auto [x1, y1] = inverse ? std::pair{r[k].second, r[k].first} : r[k];
            if (x <= x1)
                return std::exp(y0 + (y1 - y0) * (x - x0) / (x1 - x0));
        }
        return std::nan("");
    };
    const auto pmmaRange = rangeOf(kPmma), waterRange = rangeOf(276);
    const double density = recordById(kPmma)->density;
    const double residualRange = interpolate(pmmaRange, std::log(150.0), false) - density * 5.0;
    const double residual = interpolate(pmmaRange, std::log(residualRange), true);
    const double expected = interpolate(waterRange, std::log(150.0), false) -
                            interpolate(waterRange, std::log(residual), false);

    const Table pmma(*recordById(kPmma), Particle::Proton);
    const auto r = waterEquivalentThickness(pmma, 150.0, 5.0);
    ASSERT_TRUE(std::holds_alternative<WaterEquivalent>(r));
    const WaterEquivalent &w = std::get<WaterEquivalent>(r);
    EXPECT_NEAR(w.wetCm, expected, 1e-3 * expected);
    EXPECT_NEAR(w.residualEnergy, residual, 1e-3 * residual);
    EXPECT_EQ(w.arealDensity, density * 5.0);
    // The ranges shown are the table's, as held in single precision.
    const double pmma150 = cell(tsvRow("protons.tsv", kPmma, "150"), "csda_range");
    const double water150 = cell(tsvRow("protons.tsv", 276, "150"), "csda_range");
    EXPECT_NEAR(w.materialRange, pmma150, 1e-6 * pmma150);
    EXPECT_NEAR(w.waterRange, water150, 1e-6 * water150);
    EXPECT_DOUBLE_EQ(w.materialRangeCm, w.materialRange / density);

    const auto thin = std::get<WaterEquivalent>(waterEquivalentThickness(pmma, 150.0, 1e-3));
    const double rsp = std::get<StoppingRatio>(stoppingPowerRatio(pmma, 150.0)).ratio;
    // The tabulated ranges are the integrals of the tabulated stopping
    // powers to a few 1e-5.
    EXPECT_NEAR(thin.wetCm / 1e-3, rsp, 1e-4 * rsp);
}

TEST(WaterEquivalentThickness, Errors)
{
    const Table pmma(*recordById(kPmma), Particle::Proton);
    const struct {
        double energy, cm;
        ErrorCode code;
        Reason reason;
    } cases[] = {
        {150.0, 0.0, ErrorCode::BadThickness, Reason::ThicknessNotPositive},
        {150.0, -1.0, ErrorCode::BadThickness, Reason::ThicknessNotPositive},
        {150.0, NAN, ErrorCode::BadThickness, Reason::ThicknessNotPositive},
        {150.0, INFINITY, ErrorCode::BadThickness, Reason::ThicknessNotPositive},
        {0.0001, 1.0, ErrorCode::EnergyOutOfRange, Reason::EnergyBelowTables},
        {20000.0, 1.0, ErrorCode::EnergyOutOfRange, Reason::EnergyAboveTables},
        {50.0, 5.0, ErrorCode::BeamStops, Reason::BeamStopsInSlab},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.energy) + " MeV, " + std::to_string(c.cm) + " cm");
        const auto r = waterEquivalentThickness(pmma, c.energy, c.cm);
        ASSERT_TRUE(std::holds_alternative<Error>(r));
        EXPECT_EQ(std::get<Error>(r).code, c.code);
        EXPECT_EQ(std::get<Error>(r).reason, static_cast<int>(c.reason));
    }
    const auto stops = std::get<Error>(waterEquivalentThickness(pmma, 50.0, 5.0));
    EXPECT_EQ(stops.values, (std::vector<std::string>{"5.95", "2.2864"}));
    // Just through: the range less a hair.
    const double range = pmma.smoothCsdaRange(50.0) / recordById(kPmma)->density;
    EXPECT_TRUE(std::holds_alternative<WaterEquivalent>(
        waterEquivalentThickness(pmma, 50.0, range * (1 - 1e-3))));
    EXPECT_TRUE(
        std::holds_alternative<Error>(waterEquivalentThickness(pmma, 50.0, range * 1.0001)));
}

TEST(WaterEquivalentThickness, RangeAndItsInverse)
{
    const Table bone(*recordById(kCorticalBone), Particle::Alpha);
    for (const double e : {0.001, 0.0137, 2.0, 22.5, 456.0, 1000.0}) {
        const double range = bone.smoothCsdaRange(e);
        const auto back = bone.energyOfCsdaRange(range);
        ASSERT_TRUE(back) << e;
        EXPECT_NEAR(*back, e, 1e-12 * e);
    }
    EXPECT_FALSE(bone.energyOfCsdaRange(bone.smoothCsdaRange(0.001) * 0.99));
    EXPECT_FALSE(bone.energyOfCsdaRange(bone.smoothCsdaRange(1000.0) * 1.01));
    EXPECT_FALSE(bone.energyOfCsdaRange(0.0));
    EXPECT_FALSE(bone.energyOfCsdaRange(NAN));
}

} // namespace
} // namespace velmarin::ions
