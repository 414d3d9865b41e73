// SPDX-License-Identifier: MIT
// The natural cubic spline NIST's ESTAR, PSTAR and ASTAR interpolate with,
// shared by the electrons' and the ions' tables.
#pragma once

#include <vector>

namespace velmarin::electrons {

// Natural cubic spline through (x, y), x increasing: the second derivatives.
std::vector<double> naturalSpline(const std::vector<double> &x, const std::vector<double> &y);

} // namespace velmarin::electrons
