// SPDX-License-Identifier: MIT
// Arguments as the process got them (bytes) in QStrings and back, losslessly:
// a byte that is not part of valid UTF-8 becomes U+DC80..U+DCFF and comes
// back as that byte, so a file name in Shift_JIS or EUC-JP reaches the file
// system as it was typed.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace velmarin::command_line {

QString fromArgument(std::string_view bytes);
std::string toArgument(const QString &text);

} // namespace velmarin::command_line
