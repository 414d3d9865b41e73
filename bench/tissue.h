// SPDX-License-Identifier: MIT
// The material the benchmarks measure with: ICRP soft tissue, 13 elements at
// 1.03 g/cm3, its fractions as printed.
#pragma once

#include "velmarin/material/composition.h"

#include <vector>

namespace velmarin::bench {

inline const std::vector<material::Constituent> &softTissue()
{
    static const std::vector<material::Constituent> constituents = {
        {1, {"0.104472", 0.104472}},  {6, {"0.232190", 0.232190}},  {7, {"0.024880", 0.024880}},
        {8, {"0.630238", 0.630238}},  {11, {"0.001130", 0.001130}}, {12, {"0.000130", 0.000130}},
        {15, {"0.001330", 0.001330}}, {16, {"0.001990", 0.001990}}, {17, {"0.001340", 0.001340}},
        {19, {"0.001990", 0.001990}}, {20, {"0.000230", 0.000230}}, {26, {"0.000050", 0.000050}},
        {30, {"0.000030", 0.000030}},
    };
    return constituents;
}

// As a data file would show it: density 1.03, named 軟組織.
inline material::Composition softTissueComposition()
{
    material::Composition c = material::Composition::make(softTissue(), {"1.03", 1.03});
    c.nameLines = {"軟組織"};
    return c;
}

} // namespace velmarin::bench
