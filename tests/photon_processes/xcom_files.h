// SPDX-License-Identifier: MIT
// XCOM's files as data/reference/xcom/ holds them, read at test time so that
// the tests hold the program against the files, not against itself.
#pragma once

#include "tsv.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace velmarin::photon_processes::test {

inline std::filesystem::path xcomPath(const std::string &name)
{
    return std::filesystem::path(VELMARIN_SOURCE_DIR) / "data/reference/xcom" / name;
}

using test_support::readTsvRows;

inline double value(const std::string &text)
{
    return std::strtod(text.c_str(), nullptr);
}

} // namespace velmarin::photon_processes::test
