// SPDX-License-Identifier: MIT
// The geometric-progression coefficients of exposure (air-response) buildup
// of ANSI/ANS-6.4.3-1991 for a point isotropic source, built into the program
// from data/reference/buildup/gp.tsv by tools/gen_buildup.py: 23 elements,
// air, water and concrete, 15 keV to 15 MeV. The formula is in buildup.h.
#pragma once

#include <span>
#include <string_view>

namespace velmarin::buildup::gp_data {

// Which row of a K-edge pair a row is: the one just below the edge or just above.
enum class EdgeSide { None, Below, Above };

struct Row {
    double energy; // MeV
    double b;      // B at 1 mfp
    double c;
    double a;
    double xk; // mfp
    double d;
    // The standard's fit deviation over 0.5 to 40 mfp, in per cent, where it
    // occurs (mfp), and the standard deviation in per cent; NaN where the
    // standard has none.
    double fitMaxDeviationPct;
    double fitMaxDeviationAt;
    double fitStandardDeviationPct;
    EdgeSide edge;
    bool copied; // a row the standard lacks, copied from 30 keV: a placeholder
    std::string_view energyText;
    std::string_view note;
};

struct Material {
    std::string_view name;     // "lead", "water" ...
    int z;                     // 0 for air, water and concrete
    std::span<const Row> rows; // in energy order
};

// In the file's order: the elements by Z, then air, water, concrete.
std::span<const Material> materials();

} // namespace velmarin::buildup::gp_data
