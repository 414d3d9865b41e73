// SPDX-License-Identifier: MIT
#include "velmarin/electrons/from_composition.h"

#include "velmarin/composition_data/unicode.h"
#include "velmarin/material/mean_excitation.h"
#include "velmarin/material/names.h"
#include "velmarin/material/numbers.h"

#include <cmath>

namespace velmarin::electrons {

MaterialInput inputFromComposition(const material::Composition &composition,
                                   const std::optional<MeanExcitation> &typed)
{
    MaterialInput input;
    input.constituents = composition.components();
    input.density = composition.density().value;
    if (composition.meanExcitation)
        input.meanExcitation =
            MeanExcitation{composition.meanExcitation->eV, composition.meanExcitation->source};
    if (typed) {
        input.meanExcitation = typed;
        input.meanExcitation->typed = true;
    }
    return input;
}

namespace {

// The model's reason a typed number is none, passed along as it is.
Error notANumber(const material::Error &no)
{
    return Error{ErrorCode::NotANumber, no.position, no.reason, no.values};
}

} // namespace

std::variant<double, Error> readMeanExcitation(std::u16string_view typed)
{
    std::u16string text(typed);
    // "75 eV", "75eV", "７５ ｅＶ", "0.075 keV"; eV without a unit.
    const std::optional<std::size_t> unit = material::takeTypedUnit(text, {u"kev", u"ev"});
    const auto number = material::readTypedNumber(std::u16string_view(text));
    if (const auto *no = std::get_if<material::Error>(&number)) {
        // The message quotes the text it read; the user should see what was typed.
        if (unit && !material::trimmedBlanks(text).empty()) {
            const auto whole = material::readTypedNumber(typed);
            if (const auto *reason = std::get_if<material::Error>(&whole))
                return notANumber(*reason);
        }
        return notANumber(*no);
    }
    const material::TypedNumber &n = std::get<material::TypedNumber>(number);
    const bool keV = unit == std::size_t(0);
    const double eV = n.value * (keV ? 1e3 : 1);
    if (!(eV > 0) || !std::isfinite(eV))
        return Error{ErrorCode::BadMeanExcitation,
                     0,
                     int(Reason::TypedNotPositive),
                     {n.text + (keV ? " keV" : " eV")}};
    if (!material::plausibleMeanExcitation(eV))
        return Error{ErrorCode::BadMeanExcitation,
                     0,
                     int(Reason::TypedImplausible),
                     {n.text + (keV ? " keV" : " eV"),
                      std::to_string(int(material::kMinPlausibleMeanExcitationEV)),
                      std::to_string(int(material::kMaxPlausibleMeanExcitationEV))}};
    return eV;
}

std::variant<double, Error> readMeanExcitation(std::string_view utf8)
{
    return readMeanExcitation(std::u16string_view(composition_data::fromUtf8(utf8)));
}

std::string formatKineticEnergy(double mev)
{
    for (int decimals = 3; decimals < 9; ++decimals) {
        const std::string text = material::formatScientific(mev, decimals);
        if (const auto back = material::parseNumber(text);
            back && std::abs(*back - mev) <= 1e-12 * mev)
            return text;
    }
    return material::formatScientific(mev, 9);
}

std::string stoppingTable(const Description &description, std::span<const Row> rows, char separator,
                          std::string_view source)
{
    const char s = separator;
    std::string out = std::string("kinetic_energy_MeV") + s + "collision_MeV_cm2_g" + s +
                      "radiative_MeV_cm2_g" + s + "total_MeV_cm2_g" + s + "csda_range_g_cm2" + s +
                      "radiation_yield" + s + "density_effect_delta" + s + "csda_range_cm" + s +
                      "source\n";
    for (const Row &row : rows) {
        const Values &v = row.values;
        out += formatKineticEnergy(row.energy);
        for (const double value :
             {v.collision, v.radiative, v.total, v.csdaRange, v.radiationYield, v.densityEffect})
            out += s + formatEstar(value);
        out += s;
        if (description.density > 0)
            out += formatEstar(v.csdaRange / description.density);
        out += s;
        out += source;
        out += '\n';
    }
    return out;
}

} // namespace velmarin::electrons
