// SPDX-License-Identifier: MIT
// Unicode folding for comparisons that should not care how a text was typed.
#pragma once

#include <string>
#include <string_view>

namespace velmarin::collation {

// Compatibility forms to their plain ones (NFKC: "ＰＭＭＡ" -> "PMMA", "０" ->
// "0", half-width "ｶﾞ" -> "ガ", U+3000 -> U+0020), then full case folding.
std::u16string foldCompatibilityAndCase(std::u16string_view text);

} // namespace velmarin::collation
