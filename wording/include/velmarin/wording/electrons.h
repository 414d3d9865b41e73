// SPDX-License-Identifier: MIT
// The words of the electrons library's codes: its errors, the notes beside
// its values, the names of its sources and what the window and the command
// line say of an energy or an I.
#pragma once

#include "velmarin/electrons/electrons.h"

#include <QString>

#include <string>
#include <string_view>

namespace velmarin::wording {

QString say(const electrons::Error &error);
QString say(const electrons::Note &note);

// A source as the window names it: "ESTAR の方法 (ESTAR's method)".
QString say(electrons::Source source);
// What the tables' source column holds: the same words in the source
// language whatever the interface's, since scripts read them.
std::string sourceColumn(electrons::Source source);

// Said of a typed energy (its text with the unit, "5 keV") outside ESTAR's range.
QString noStoppingValue(std::string_view energyText);
// Said of a note that has the form of an I but not a plausible value
// (material::Composition::implausibleMeanExcitation): it is not used.
QString implausibleNote(std::string_view note);
// Said when a material is neither an ESTAR record nor has an I.
QString noMeanExcitation();
// "I = 75 eV（SRD 126）": the I used and, in full-width parentheses (a
// source may hold its own), where it comes from.
QString meanExcitationLine(const electrons::Description &description);

} // namespace velmarin::wording
