// SPDX-License-Identifier: MIT
#include "pstar_files.h"
