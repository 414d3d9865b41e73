// SPDX-License-Identifier: MIT
// A material error that an attenuation or electrons error passes along (a
// typed number that is none): said as the model's own error is said.
#pragma once

#include "velmarin/material/error.h"

#include <QString>

namespace velmarin::wording::detail {

// The model still carries its sentence; once it returns only its reason and
// values, this says them through the model's own wording.
inline QString materialSentence(const material::Error &error)
{
    return QString::fromStdString(error.message);
}

} // namespace velmarin::wording::detail
