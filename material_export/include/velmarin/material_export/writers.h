// SPDX-License-Identifier: MIT
// Writing a composition in the forms other programs read: the panel's text, a
// spreadsheet table and the material definitions of five Monte Carlo codes.
// Every number the file prints is written as printed.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "velmarin/material/composition.h"

namespace velmarin::material {
struct ParseResult; // shown_table.h
}

namespace velmarin::material_export {

enum class Format { Text, Tsv, Mcnp, Phits, Geant4, OpenMc, Egsnrc };

struct FormatInfo {
    Format format;
    std::string_view name;   // on the command line: "mcnp"; people's names: the front ends'
    std::string_view suffix; // a file's usual one, without the dot
    bool needsComposition;   // false only for the text form
    bool numbered;           // its blocks carry the material number (m1, mat[1], material_id=1)
};

// In the order the command line and the menus list them.
std::span<const FormatInfo> formats();
const FormatInfo &formatInfo(Format format);
std::optional<Format> formatByName(std::string_view name);
// "text, tsv, mcnp, phits, geant4, openmc, egsnrc"
std::string formatList();

// Whether the format's material definition holds the density itself (Geant4,
// OpenMC, EGSnrc), so that a composition without one cannot be written in it.
// The others write one and say the density is missing.
bool needsDensity(Format format);

// A composition with the material number it gets (m1, mat[1] ...).
struct NumberedComposition {
    int number;
    const material::Composition *composition;
};

// The shown lines, one per line, LF line ends, UTF-8.
std::string writeText(std::span<const std::string> shownLines);
// Material rows (name, notes, density, <Z/A> ...), then the element table.
std::string writeTsv(std::span<const NumberedComposition> materials);
std::string writeMcnp(std::span<const NumberedComposition> materials);
std::string writePhits(std::span<const NumberedComposition> materials);
std::string writeGeant4(std::span<const NumberedComposition> materials);
std::string writeOpenMc(std::span<const NumberedComposition> materials);
std::string writeEgsnrc(std::span<const NumberedComposition> materials);

// One of the writers above for the compositions (not for Format::Text).
std::string writeMaterials(Format format, std::span<const NumberedComposition> materials);

// A shown table in `format` as material `number`: the text form of any table,
// the others only of a composition (empty string otherwise).
std::string writeShown(Format format, const material::ParseResult &shown, int number = 1);

// A C++ / Python identifier from the ASCII name ("Water_Liquid"), never empty.
std::string identifierFor(const material::Composition &composition, int number);

// The EGSnrc medium name: the upper-case identifier when it fits EGSnrc's 24
// characters; otherwise its words shortened, and a 4-character tag computed
// from the name, the fractions and the density ("MUS_EQU_LIQ_SUC_ROS_T9MG"),
// so that it is the same in every export and differs from other materials'.
std::string egsnrcMediumName(const material::Composition &composition, int number);

} // namespace velmarin::material_export
