// SPDX-License-Identifier: MIT
// A composition as a data file of the bundled kind: the name column (names, a
// blank line, the notes, Z/A), the elements and the density in the panel's
// columns, code page 932 with CR LF, so that the viewer lists and reads it
// like the files it ships with.
#pragma once

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

#include "velmarin/material/composition.h"
#include "velmarin/material/error.h"

namespace velmarin::material {

// The file's lines, UTF-8, without line ends (the text form of the table: a
// composition without a density gets none); or why the composition cannot be
// laid out (a number too wide for its column; ErrorCode::NotWritable).
std::variant<std::vector<std::string>, Error> dataFileLines(const Composition &composition);

// The same lines in code page 932, each ended by CR LF; or the reason (no
// density, a character code page 932 has no code for).
std::variant<std::string, Error> dataFileBytes(const Composition &composition);

// A character the data file holds only as another one, so that it reads back
// as `to` where the composition has `from`: code page 932's look-alikes
// (〜 as ～, − as －, · as ・, ¥ as \) and a tab, which goes as a space.
struct CharacterChange {
    enum class Text { Name, Note };
    Text text;
    std::size_t line;     // index into the composition's nameLines or notes
    std::size_t position; // characters (code points) before it in that line
    char32_t from;
    char32_t to;
};

// Every change dataFileBytes() makes, names first, in the order of the text;
// empty when the file reads back as the composition has it. The characters
// code page 932 has no code for are not here: dataFileBytes() refuses them.
std::vector<CharacterChange> dataFileChanges(const Composition &composition);

} // namespace velmarin::material
