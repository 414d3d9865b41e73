// SPDX-License-Identifier: MIT
// The translation context every sentence of this library is said in.
#pragma once

namespace velmarin::wording {

inline constexpr char kContext[] = "velmarin::wording";

} // namespace velmarin::wording
