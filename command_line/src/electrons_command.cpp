// SPDX-License-Identifier: MIT
#include "velmarin/command_line/commands.h"

#include "material_options.h"
#include "messages.h"

#include "velmarin/electrons/energy_range.h"
#include "velmarin/electrons/from_composition.h"
#include "velmarin/material/energy.h"
#include "velmarin/material/shown_table.h"
#include "velmarin/wording/electrons.h"
#include "velmarin/wording/material.h"

namespace velmarin::command_line {

namespace {

// The file's composition or a made one; `label` names it in messages.
int electronsOf(const material::Composition *composition, const std::string &path,
                std::string_view label, const std::optional<std::string> &energyText,
                const std::optional<std::string> &meanExcitationText, std::ostream &out,
                std::ostream &err)
{
    namespace el = velmarin::electrons;
    // The arguments are checked first: a usage error whatever the file.
    std::optional<material::TypedEnergy> energy;
    if (energyText) {
        // The grammar of --energy with --attenuation: MeV unless it ends in keV.
        auto read = material::readEnergy(std::string_view(*energyText), material::EnergyUnit::MeV);
        if (const auto *reason = std::get_if<material::Error>(&read)) {
            err << "velmarin: --energy: " << wording::say(*reason).toStdString() << '\n';
            return 2;
        }
        energy = std::get<material::TypedEnergy>(read);
        if (!el::energyInRange(energy->mev)) {
            err << "velmarin: --energy: " << wording::noStoppingValue(energy->text).toStdString()
                << '\n';
            return 2;
        }
    }
    std::optional<el::MeanExcitation> typedI;
    if (meanExcitationText) {
        const auto read = el::readMeanExcitation(std::string_view(*meanExcitationText));
        if (const auto *reason = std::get_if<el::Error>(&read)) {
            err << "velmarin: --mean-excitation: " << wording::say(*reason).toStdString() << '\n';
            return 2;
        }
        typedI = el::MeanExcitation{std::get<double>(read), "--mean-excitation"};
    }

    std::variant<material::Composition, std::string> read;
    if (!composition) {
        read = compositionOf(path);
        if (const auto *why = std::get_if<std::string>(&read)) {
            err << *why;
            return 1;
        }
        composition = &std::get<material::Composition>(read);
    }
    // Said first: it may be why an I is missing below.
    if (!typedI && !composition->meanExcitation && !composition->implausibleMeanExcitation.empty())
        err << sentence(
            QT_TRANSLATE_NOOP("velmarin::command_line", "velmarin: 注: %1\n"),
            {wording::implausibleNote(composition->implausibleMeanExcitation).toStdString()});
    const el::MaterialInput input = el::inputFromComposition(*composition, typedI);
    const auto made = el::Material::make(input);
    if (const auto *error = std::get_if<el::Error>(&made)) {
        err << "velmarin: " << label << ": ";
        if (error->code == el::ErrorCode::MeanExcitationNeeded)
            err << wording::noMeanExcitation().toStdString() << " (--mean-excitation=EV)\n";
        else
            err << wording::say(*error).toStdString() << '\n';
        return 1;
    }
    const el::Material &material = std::get<el::Material>(made);
    const el::Description &description = material.description();
    if (energy) {
        std::optional<el::Row> row = material.at(*el::energyInRange(energy->mev));
        if (!row) {
            err << "velmarin: --energy: " << wording::noStoppingValue(energy->text).toStdString()
                << '\n';
            return 2;
        }
        out << el::stoppingTable(description, std::span(&*row, 1), '\t',
                                 wording::sourceColumn(description.source));
    } else {
        out << el::stoppingTable(description, material.grid(), '\t',
                                 wording::sourceColumn(description.source));
    }
    // Notes beside the table, so that it stays plain TSV for whatever reads it.
    err << sentence(QT_TRANSLATE_NOOP("velmarin::command_line", "velmarin: 注: %1\n"),
                    {wording::meanExcitationLine(description).toStdString()});
    for (const el::Note &note : description.notes)
        err << sentence(QT_TRANSLATE_NOOP("velmarin::command_line", "velmarin: 注: %1\n"),
                        {wording::say(note).toStdString()});
    return 0;
}

} // namespace

int runElectrons(const std::string &path, const std::optional<std::string> &energyText,
                 const std::optional<std::string> &meanExcitationText, std::ostream &out,
                 std::ostream &err)
{
    return electronsOf(nullptr, path, path, energyText, meanExcitationText, out, err);
}

int runElectronsOf(const material::Composition &composition, std::string_view label,
                   const std::optional<std::string> &energy,
                   const std::optional<std::string> &meanExcitation, std::ostream &out,
                   std::ostream &err)
{
    return electronsOf(&composition, {}, label, energy, meanExcitation, out, err);
}

} // namespace velmarin::command_line
