// SPDX-License-Identifier: MIT
#include "velmarin/wording/wording.h"
