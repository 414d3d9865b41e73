// SPDX-License-Identifier: MIT
// The words for what reading a file or a folder returns: the run-time error
// descriptions users know, and why a path that opened is not read.
#pragma once

#include "velmarin/composition_data/errors.h"

#include <QString>

namespace velmarin::reading_errors {

// "ファイルが見つかりません。" ...: the description of a run-time error number.
QString describe(composition_data::ErrorNumber number);

// "フォルダで、通常のファイルではありません。" ...; empty for a regular file.
QString notRegular(composition_data::FileKind kind);

} // namespace velmarin::reading_errors
