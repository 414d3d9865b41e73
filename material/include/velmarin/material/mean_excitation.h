// SPDX-License-Identifier: MIT
// The mean excitation energy I as the data files' notes give it, and the one
// rule for what is a plausible I, for a note and for a typed value alike.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "velmarin/material/composition.h"

namespace velmarin::material {

// ESTAR's elements run from 19.2 eV (hydrogen) to 966 eV (californium), and a
// compound's I lies between its elements'; half the lowest and twice the
// highest leave room for any published value, and keep out a slip of unit or
// digit that the stopping-power formula would turn into nonsense.
inline constexpr double kMinPlausibleMeanExcitationEV = 10;
inline constexpr double kMaxPlausibleMeanExcitationEV = 2000;
bool plausibleMeanExcitation(double eV);

// One note line, trimmed: "I = NUMBER eV" or "I = NUMBER keV", blanks around
// '=' optional, NUMBER a plain decimal as the tables print them ("75.0",
// "7.5e1"), then nothing or a source in parentheses ("(SRD 126)"). Empty
// when the line is not of that form; the value is not checked here.
std::optional<MeanExcitationEnergy> meanExcitationOfNote(std::string_view note);

struct NotesMeanExcitation {
    std::optional<MeanExcitationEnergy> energy; // the first plausible one
    std::string implausible; // without one: the first line of the form that is not
};
NotesMeanExcitation meanExcitationOfNotes(std::span<const std::string> notes);

// Sets composition.meanExcitation and implausibleMeanExcitation from its notes.
void readMeanExcitation(Composition &composition);

// The printed number in MeV, its digits kept: "75.0" eV is "75.0e-6",
// "7.5e1" eV "7.5e-5", "0.075" keV "0.075e-3".
std::string meanExcitationInMeV(const MeanExcitationEnergy &energy);

} // namespace velmarin::material
