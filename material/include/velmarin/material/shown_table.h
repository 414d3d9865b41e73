// SPDX-License-Identifier: MIT
// Reading the table a data file shows as a composition.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "velmarin/composition_data/reader.h"
#include "velmarin/material/composition.h"
#include "velmarin/material/reason.h"

namespace velmarin::material {

// What reading a shown table gives: the composition, or why there is none.
struct ParseResult {
    std::optional<Composition> composition;
    // Why the table is not a composition (ErrorCode::NotATable, or
    // FileNotRead with fileError), set when composition is empty.
    Error error;
    // The lines as the panel draws them (a lone LF starts a new one), UTF-8,
    // without the space the panel puts before each: the text form,
    // composition or not.
    std::vector<std::string> shownLines;
    // Set when the file could not be read to its end; shownLines then holds
    // what was read before the failure and composition stays empty.
    std::optional<composition_data::FileError> fileError;
    // Where text of the file was first left out, empty when none was.
    Note cut;
    explicit operator bool() const { return composition.has_value(); }
};

// The display lines of a data file (each with its added space), in file
// order, as the reader hands them over. Fills shownLines in any case, and the
// composition or the reason why the table is not one.
ParseResult parseDisplayLines(std::span<const std::u16string> displayLines);

// What was read of a data file: its display lines, the error that stopped the
// reading (if any), and whether text was left out (a line too long, too many lines). A
// file that was not read to its end, or lost text, is not taken as a composition.
ParseResult parseReadLines(std::span<const std::u16string> displayLines,
                           const std::optional<composition_data::FileError> &error,
                           bool linesCut = false);

// What of a data file is kept to be read as a table and given as text: the
// same bounds for the panel and the command line, so that both come to the
// same verdict and neither holds a huge file in memory. A table is a few
// hundred lines; past the bounds a file is not taken as a composition.
struct KeptLines {
    static constexpr std::size_t kMaxLines = 4096;
    static constexpr std::size_t kMaxUnits = std::size_t(1) << 20;

    std::vector<std::u16string> lines;
    std::size_t units = 0; // UTF-16 units in `lines`
    std::size_t seen = 0;  // lines offered to keep()
    bool cut = false;      // some text was left out
    bool full = false;     // nothing more is kept
    Note cutNote;          // where text was first left out

    // Keeps the reader's next line if the bounds allow; false once full.
    bool keep(const composition_data::DisplayLine &line);
};

// The kept lines of a file and the read error, if any, parsed (the cut note
// goes to ParseResult::cut).
ParseResult parseKeptLines(const KeptLines &kept,
                           const std::optional<composition_data::FileError> &error);

// Reads the data file at `path` and parses its display lines. A read error
// goes to fileError (with the lines read so far in shownLines).
ParseResult readMaterialFile(const std::string &path);

// Why a density is none any material has (above 100 g/cm³, below 1e-30), as
// an error (ErrorCode::BadDensity); nothing for one that may be real. Every
// density read or made is held to it, so that what is written can be read back.
std::optional<Error> implausibleDensity(const PrintedNumber &density);

} // namespace velmarin::material
