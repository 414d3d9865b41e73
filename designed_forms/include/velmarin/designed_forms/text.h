// SPDX-License-Identifier: MIT
// The pure-C++ parts hand over UTF-8; the windows show QStrings.
#pragma once

#include <QString>

#include <string_view>

namespace velmarin::designed_forms {

inline QString qs(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

} // namespace velmarin::designed_forms
