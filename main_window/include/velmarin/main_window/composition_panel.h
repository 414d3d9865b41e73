// SPDX-License-Identifier: MIT
// Printing a data file into the composition panel.
#pragma once

#include <QByteArray>

#include <optional>
#include <string>
#include <vector>

#include "velmarin/composition_data/errors.h"
#include "velmarin/material/shown_table.h"

namespace velmarin::designed_forms {
class PictureBox;
}

namespace velmarin::main_window {

// Clears `panel`, prints four empty lines (below the header) and then the
// display lines of the file at `path`. A lone LF inside a line is drawn as a
// line break followed by one space, so LF-only files show like their CR LF
// twins. Returns the read error, if any; what was printed stays.
//
// With `read`, the display lines are also kept there, past what the panel can
// show, within the material model's bounds (material::KeptLines), the same
// as the command line's.
using ReadLines = material::KeptLines;
std::optional<composition_data::FileError>
printDataFile(designed_forms::PictureBox &panel, const QByteArray &path, ReadLines *read = nullptr);

} // namespace velmarin::main_window
