// SPDX-License-Identifier: MIT
// The system's reason for an error number, as the user's locale words it.
#pragma once

#include <QString>

namespace velmarin::saving {

// strerror() in the locale's language, turned from the locale's codeset.
QString systemErrorText(int sysErrno);

} // namespace velmarin::saving
