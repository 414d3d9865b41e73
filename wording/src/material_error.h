// SPDX-License-Identifier: MIT
// A material error that an attenuation or electrons error passes along (a
// typed number that is none): said as the model's own error is said.
#pragma once

#include "velmarin/material/error.h"
#include "velmarin/wording/material.h"

#include <QString>

namespace velmarin::wording::detail {

inline QString materialSentence(const material::Error &error)
{
    return say(error);
}

} // namespace velmarin::wording::detail
