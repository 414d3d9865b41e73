// SPDX-License-Identifier: MIT
// Compositions built by hand for the attenuation tests: water and cortical
// bone as NIST SRD 126 Table 2 prints them, and any other mixture.
#pragma once

#include "velmarin/material/composition.h"
#include "velmarin/material/elements.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace velmarin::attenuation::test {

inline material::Composition
composition(std::initializer_list<std::pair<const char *, const char *>> elements,
            const char *density)
{
    std::vector<material::Constituent> constituents;
    for (const auto &[symbol, fraction] : elements)
        constituents.push_back(
            {material::elementBySymbol(symbol)->z, {fraction, std::stod(fraction)}});
    material::Composition c =
        material::Composition::make(std::move(constituents), {density, std::stod(density)});
    c.nameLines = {"test"};
    return c;
}

inline const material::Composition &water()
{
    static const auto c = composition({{"H", "0.111898"}, {"O", "0.888102"}}, "1.0");
    return c;
}

inline const material::Composition &corticalBone()
{
    static const auto c = composition({{"H", "0.034000"},
                                       {"C", "0.155000"},
                                       {"N", "0.042000"},
                                       {"O", "0.435000"},
                                       {"Na", "0.001000"},
                                       {"Mg", "0.002000"},
                                       {"P", "0.103000"},
                                       {"S", "0.003000"},
                                       {"Ca", "0.225000"}},
                                      "1.92");
    return c;
}

} // namespace velmarin::attenuation::test
