// SPDX-License-Identifier: MIT
// Electron stopping powers of a 13-element tissue (ICRP soft tissue at 1.03
// g/cm3, where ESTAR has 1.00, so ESTAR's method): ESTAR's 81-energy
// table and 10,000 single energies, each against a bare loop over the same
// table look-ups (for each energy and element, a binary search in ESTAR's
// 113 energies and log-log interpolation of the element's radiative
// stopping power, nothing else) measured in the same run.
//
// Prints one line per figure: name|ours|floor|ratio|goal.
//   electrons_bench [RUNS]   (default 11)
#include "timing.h"
#include "tissue.h"
#include "velmarin/electrons/electrons.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

namespace el = velmarin::electrons;
using velmarin::bench::Clock;
using velmarin::bench::median;
using velmarin::bench::medianMicroseconds;
using velmarin::bench::ms;

const el::MaterialInput kTissue = {
    velmarin::bench::softTissue(),
    1.03,
    el::MeanExcitation{72.3, "ICRP soft tissue, ESTAR"},
};

volatile double sink = 0; // keeps the measured work from being optimised away

double bareLookups(const std::vector<double> &energies)
{
    const auto grid = el::estar_data::energies();
    double total = 0;
    for (const double e : energies) {
        double s = 0;
        for (const auto &c : kTissue.constituents) {
            const auto values = el::estar_data::radiative(c.z);
            auto it = std::upper_bound(grid.begin(), grid.end(), e);
            const auto k = static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(
                it - grid.begin() - 1, 0, static_cast<std::ptrdiff_t>(grid.size()) - 2));
            const double t = std::log(e / grid[k]) / std::log(grid[k + 1] / grid[k]);
            s += c.massFraction.value *
                 std::exp(std::log(values[k]) + t * std::log(values[k + 1] / values[k]));
        }
        total += s;
    }
    return total;
}

el::Material tissue()
{
    return std::get<el::Material>(el::Material::make(kTissue));
}

void line(const char *name, double ours, double floor, const char *unit, const char *goal)
{
    std::printf("%s|%.1f %s|%.1f %s|%.2f|%s\n", name, ours, unit, floor, unit, ours / floor, goal);
}

} // namespace

int main(int argc, char **argv)
{
    const int runs = argc > 1 ? std::max(3, std::atoi(argv[1])) : 11;

    // The table: making the material is computing it (113 energies, the
    // splines, the range and yield integrals, the 81 rows).
    const el::Material material = tissue();
    const std::vector<double> gridEnergies(el::standardEnergies().begin(),
                                           el::standardEnergies().end());
    const int gridRepeats = 20;
    const double grid = medianMicroseconds(runs,
                                           [&] {
                                               for (int i = 0; i < gridRepeats; ++i)
                                                   sink =
                                                       sink + tissue().grid().back().values.total;
                                           }) /
                        gridRepeats;
    const double gridFloor = medianMicroseconds(runs,
                                                [&] {
                                                    for (int i = 0; i < gridRepeats; ++i)
                                                        sink = sink + bareLookups(gridEnergies);
                                                }) /
                             gridRepeats;

    // 10,000 energies spread evenly in log E over 10 keV to 1 GeV.
    std::vector<double> energies;
    for (int i = 0; i < 10000; ++i)
        energies.push_back(el::kMinEnergy *
                           std::pow(el::kMaxEnergy / el::kMinEnergy, (i + 0.5) / 10000));
    // Ours, the floor and the same from scratch in turn within each run, so
    // that a change in the machine's load between them moves all three.
    std::vector<double> ours, floors, scratches;
    for (int r = 0; r < runs; ++r) {
        ours.push_back(medianMicroseconds(1, [&] {
            for (const double e : energies)
                sink = sink + material.at(e)->values.csdaRange;
        }));
        floors.push_back(medianMicroseconds(1, [&] { sink = sink + bareLookups(energies); }));
        // Without what the material keeps between calls.
        scratches.push_back(medianMicroseconds(1, [&] {
            for (const double e : energies)
                sink = sink + material.atFromScratch(e)->values.csdaRange;
        }));
    }
    const double single = median(ours), singleFloor = median(floors), scratch = median(scratches);

    line("electrons ESTAR table (13 elements, 81 energies)", grid, gridFloor, "us", "-");
    line("electrons 10,000 energies, Material::at (six values)", single, singleFloor, "us", "<= 2");
    line("electrons 10,000 energies, from scratch (six values)", scratch, singleFloor, "us", "-");
    return 0;
}
