// SPDX-License-Identifier: MIT
// The names of the export formats as people call them.
#pragma once

#include "velmarin/material_export/writers.h"

#include <QString>

namespace velmarin::wording {

// "MCNP", "Geant4"; the text form in the user's language ("テキスト").
QString formatLabel(material_export::Format format);

} // namespace velmarin::wording
