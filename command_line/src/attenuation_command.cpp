// SPDX-License-Identifier: MIT
#include "velmarin/command_line/commands.h"

#include "material_options.h"
#include "messages.h"

#include "velmarin/attenuation/comparison.h"
#include "velmarin/attenuation/tables.h"
#include "velmarin/material/names.h"
#include "velmarin/material/shown_table.h"
#include "velmarin/wording/attenuation.h"
#include "velmarin/wording/material.h"

namespace velmarin::command_line {
namespace {

using namespace velmarin::attenuation;

struct Loaded {
    Material material;
    std::string name;
};

// A made material, or the line that says why it has no attenuation.
std::variant<Loaded, std::string> load(const material::Composition &composition,
                                       std::string_view label)
{
    auto made = Material::fromComposition(composition);
    if (const auto *reason = std::get_if<attenuation::Error>(&made))
        return "velmarin: " + std::string(label) + ": " + wording::say(*reason).toStdString() +
               '\n';
    return Loaded{std::get<Material>(std::move(made)),
                  material::displayName(composition.nameLines)};
}

// The material of a data file, or the line that says why there is none.
std::variant<Loaded, std::string> load(const std::string &path)
{
    auto read = compositionOf(path);
    if (auto *why = std::get_if<std::string>(&read))
        return std::move(*why);
    const material::Composition &composition = std::get<material::Composition>(read);
    auto made = Material::fromComposition(composition);
    if (const auto *reason = std::get_if<attenuation::Error>(&made))
        return "velmarin: " + path + ": " + wording::say(*reason).toStdString() + '\n';
    return Loaded{std::get<Material>(std::move(made)),
                  material::displayName(composition.nameLines)};
}

bool mixtureRuleMuen(const Material &material, std::span<const double> energies)
{
    if (energies.empty())
        return usesMixtureRuleMuen(material);
    for (const double energy : energies)
        if (const auto point = material.at(energy); point && usesMixtureRuleMuen(*point))
            return true;
    return false;
}

} // namespace

int runAttenuation(const AttenuationRequest &request, std::ostream &out, std::ostream &err)
{
    // The energies and the thickness are checked first: usage errors whatever the files.
    std::vector<material::TypedEnergy> typed;
    std::vector<double> energies;
    for (const std::string &text : request.energies) {
        auto read = material::readEnergy(std::string_view(text), material::EnergyUnit::MeV);
        if (const auto *reason = std::get_if<material::Error>(&read)) {
            err << "velmarin: --energy: " << wording::say(*reason).toStdString() << '\n';
            return 2;
        }
        typed.push_back(std::get<material::TypedEnergy>(read));
        energies.push_back(typed.back().mev);
    }
    std::optional<Thickness> thickness;
    if (request.thickness) {
        auto read = readThickness(std::string_view(*request.thickness), ThicknessUnit::cm);
        if (const auto *reason = std::get_if<attenuation::Error>(&read)) {
            err << "velmarin: --thickness: " << wording::say(*reason).toStdString() << '\n';
            return 2;
        }
        thickness = std::get<Thickness>(read);
    }

    std::optional<Loaded> reference;
    if (request.ratioTo) {
        auto loaded = load(*request.ratioTo);
        if (const auto *line = std::get_if<std::string>(&loaded)) {
            err << *line;
            return 1;
        }
        reference = std::get<Loaded>(std::move(loaded));
    }

    // One file with neither option prints what it always printed: the table alone.
    const std::vector<std::string> titles =
        request.made ? std::vector<std::string>{request.madeLabel} : request.paths;
    const bool named = titles.size() > 1 || reference || thickness;
    int status = 0;
    bool caveat = false, noDensity = false, first = true;
    for (const std::string &path : titles) {
        auto loaded = request.made ? load(*request.made, path) : load(path);
        if (const auto *line = std::get_if<std::string>(&loaded)) {
            err << *line;
            status = 1;
            continue;
        }
        const Loaded &m = std::get<Loaded>(loaded);
        // The tables end at the same energies for every material.
        for (const material::TypedEnergy &energy : typed)
            if (!m.material.at(energy.mev)) {
                err << "velmarin: --energy: " << wording::noAttenuationValue(energy).toStdString()
                    << '\n';
                return 2;
            }
        if (!first)
            out << '\n';
        first = false;
        if (named) {
            out << "# " << path << ": " << m.name;
            if (reference)
                out << sentence(QT_TRANSLATE_NOOP("velmarin::command_line", " (基準: %1: %2)"),
                                {*request.ratioTo, reference->name});
            if (thickness)
                out << " (" << thickness->text << ")";
            out << '\n';
        }
        if (reference) {
            out << ratioTable(m.material, reference->material, energies, '\t',
                              wording::sourceColumn);
            caveat = caveat || mixtureRuleMuen(reference->material, energies);
        } else {
            out << shieldingTable(m.material, energies, thickness, '\t', wording::sourceColumn);
            if (thickness && !massThickness(*thickness, m.material.density()))
                noDensity = true;
        }
        caveat = caveat || mixtureRuleMuen(m.material, energies);
    }
    // The notes go beside the tables, not into them, so that the tables stay
    // plain tab-separated text for whatever reads them.
    if (caveat)
        err << sentence(QT_TRANSLATE_NOOP("velmarin::command_line", "velmarin: 注: %1\n"),
                        {wording::mixtureRuleCaveat().toStdString()});
    if (noDensity)
        err << sentence(QT_TRANSLATE_NOOP("velmarin::command_line", "velmarin: 注: %1\n"),
                        {wording::noDensity().toStdString()});
    if (thickness && !first)
        err << sentence(QT_TRANSLATE_NOOP("velmarin::command_line", "velmarin: 注: %1\n"),
                        {wording::narrowBeam().toStdString()});
    return status;
}

} // namespace velmarin::command_line
