// SPDX-License-Identifier: MIT
#include "velmarin/material/mean_excitation.h"

#include "velmarin/material/numbers.h"

#include <charconv>
#include <cmath>

namespace velmarin::material {

namespace {

std::string_view trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

} // namespace

bool plausibleMeanExcitation(double eV)
{
    return std::isfinite(eV) && eV >= kMinPlausibleMeanExcitationEV &&
           eV <= kMaxPlausibleMeanExcitationEV;
}

std::optional<MeanExcitationEnergy> meanExcitationOfNote(std::string_view note)
{
    std::string_view rest = trimmed(note);
    if (!rest.starts_with('I'))
        return std::nullopt;
    rest = trimmed(rest.substr(1));
    if (!rest.starts_with('='))
        return std::nullopt;
    rest = trimmed(rest.substr(1));
    // The number ends at the unit, with or without a blank before it.
    const std::size_t unit = rest.find("eV");
    if (unit == std::string_view::npos || unit == 0)
        return std::nullopt;
    const bool keV = rest[unit - 1] == 'k';
    const std::string_view number = trimmed(rest.substr(0, unit - (keV ? 1 : 0)));
    const std::optional<double> value = parseNumber(number);
    if (!value)
        return std::nullopt;
    rest = trimmed(rest.substr(unit + 2));
    MeanExcitationEnergy energy{{std::string(number), *value}, keV, *value * (keV ? 1e3 : 1), {}};
    if (rest.empty())
        return energy;
    if (rest.size() < 2 || rest.front() != '(' || rest.back() != ')')
        return std::nullopt;
    energy.source = std::string(trimmed(rest.substr(1, rest.size() - 2)));
    return energy;
}

NotesMeanExcitation meanExcitationOfNotes(std::span<const std::string> notes)
{
    NotesMeanExcitation found;
    for (const std::string &note : notes) {
        std::optional<MeanExcitationEnergy> energy = meanExcitationOfNote(note);
        if (!energy)
            continue;
        if (plausibleMeanExcitation(energy->eV)) {
            found.energy = std::move(energy);
            found.implausible.clear();
            return found;
        }
        if (found.implausible.empty())
            found.implausible = std::string(trimmed(note));
    }
    return found;
}

void readMeanExcitation(Composition &composition)
{
    NotesMeanExcitation found = meanExcitationOfNotes(composition.notes);
    composition.meanExcitation = std::move(found.energy);
    composition.implausibleMeanExcitation = std::move(found.implausible);
}

std::string meanExcitationInMeV(const MeanExcitationEnergy &energy)
{
    const std::string &text = energy.number.text;
    const std::size_t e = text.find_first_of("eE");
    const std::string mantissa = text.substr(0, e);
    long long exponent = 0;
    if (e != std::string::npos) {
        std::string_view digits = std::string_view(text).substr(e + 1);
        if (digits.starts_with('+'))
            digits.remove_prefix(1);
        // A plausible I has a small exponent; one past long long is no I.
        if (std::from_chars(digits.data(), digits.data() + digits.size(), exponent).ec !=
            std::errc())
            return {};
    }
    exponent -= energy.keV ? 3 : 6;
    return mantissa + "e" + std::to_string(exponent);
}

} // namespace velmarin::material
