// SPDX-License-Identifier: MIT
// The rules the find field and --find share: the folding of what is typed
// and the order the file lists show.
#pragma once

#include "velmarin/material_search/search.h"

namespace velmarin::collation {

material_search::TextRules findRules();

} // namespace velmarin::collation
