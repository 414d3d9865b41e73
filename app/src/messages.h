// SPDX-License-Identifier: MIT
// Lines the commands write to standard error.
#pragma once

#include "velmarin/material/shown_table.h"

#include <ostream>
#include <string>
#include <string_view>

namespace velmarin::app {

// "velmarin: a.txt: <why it is not a composition> (<where text was left out>)".
std::string notACompositionLine(std::string_view path, const material::ParseResult &result);

// The system's reason for an error number, UTF-8 (strerror in the locale's
// language, decoded from its codeset).
std::string systemReason(int sysErrno);

// Between UTF-8 and the locale's codeset (nl_langinfo(CODESET)); the same
// bytes under a UTF-8 locale. Bytes that do not convert pass as they are.
std::string toLocaleCodeset(std::string_view utf8);
std::string fromLocaleCodeset(std::string_view bytes);

} // namespace velmarin::app
