// SPDX-License-Identifier: MIT
// An energy as people type it, in a window's box or after --energy: one
// grammar for the attenuation and the electrons alike.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "velmarin/material/error.h"

namespace velmarin::material {

enum class EnergyUnit { keV, MeV };
struct TypedEnergy {
    double mev = 0;
    std::string text; // the number as read, with its unit: "662 keV"
};
// A positive number as people type it (readTypedNumber), optionally followed
// by "keV" or "MeV" (any case or width), which overrides `unit`. The error
// (NotANumber, BadEnergy) when it is not one.
std::variant<TypedEnergy, Error> readEnergy(std::u16string_view typed, EnergyUnit unit);
std::variant<TypedEnergy, Error> readEnergy(std::string_view utf8, EnergyUnit unit);

} // namespace velmarin::material
