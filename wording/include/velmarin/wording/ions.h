// SPDX-License-Identifier: MIT
// The words for what the proton and helium-ion tables (ions/) refuse.
#pragma once

#include "velmarin/ions/ions.h"

#include <QString>

namespace velmarin::wording {

// One sentence for the error's reason, its values put in.
QString say(const ions::Error &error);

// Which materials have tables: the 74 by PSTAR's names, for when a
// composition is none of them.
QString sayTableMaterials();

} // namespace velmarin::wording
