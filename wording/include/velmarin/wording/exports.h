// SPDX-License-Identifier: MIT
// The names of the export formats as people call them.
#pragma once

#include "velmarin/material_export/writers.h"

#include <QString>

namespace velmarin::wording {

// "MCNP", "Geant4"; the text form in the user's language ("テキスト").
QString formatLabel(material_export::Format format);

// Why the material cannot be written in `format`, as one sentence without a
// full stop: "Tc (Z = 43) には天然の同位体組成がなく、OpenMC の天然元素の形では書けません".
QString refusalReason(material_export::Format format, const material_export::Refused &refused);

} // namespace velmarin::wording
