// SPDX-License-Identifier: MIT
#include "velmarin/attenuation/tables.h"

#include <algorithm>

namespace velmarin::attenuation {

void appendField(std::string &line, std::string_view text, char separator)
{
    if (!line.empty() && line.back() != '\n')
        line += separator;
    if (separator == ',' && text.find_first_of(",\"\n") != std::string_view::npos) {
        line += '"';
        for (const char c : text) {
            if (c == '"')
                line += '"';
            line += c;
        }
        line += '"';
    } else {
        line += text;
    }
}

namespace {

void row(std::string &out, const Material &material, std::string_view energyText,
         std::string_view edge, const Value &value, char separator, const SourceColumn &sources)
{
    appendField(out, energyText, separator);
    appendField(out, edge, separator);
    appendField(out, value.muRhoText, separator);
    appendField(out, value.muenRhoText, separator);
    if (const auto mu = material.linear(value.muRho)) {
        appendField(out, formatValue(*mu), separator);
        appendField(out, formatValue(1.0 / *mu), separator);
    } else {
        appendField(out, "", separator);
        appendField(out, "", separator);
    }
    appendField(out, sources(value, Coefficient::MuRho), separator);
    appendField(out, sources(value, Coefficient::MuenRho), separator);
    out += '\n';
}

} // namespace

std::string_view tableHeader(char separator)
{
    return separator == ','
               ? "energy_MeV,edge,mu_rho_cm2_g,muen_rho_cm2_g,mu_cm-1,mean_free_path_cm,"
                 "mu_rho_source,muen_rho_source\n"
               : "energy_MeV\tedge\tmu_rho_cm2_g\tmuen_rho_cm2_g\tmu_cm-1\tmean_free_path_cm\t"
                 "mu_rho_source\tmuen_rho_source\n";
}

std::string gridTable(const Material &material, char separator, const SourceColumn &sources)
{
    std::string out(tableHeader(separator));
    for (const auto &r : material.grid())
        row(out, material, r.energyText, r.edge, r.value, separator, sources);
    return out;
}

std::string pointTable(const Material &material, const Point &point, char separator,
                       const SourceColumn &sources)
{
    std::string out(tableHeader(separator));
    const std::string energy = formatEnergy(point.energy);
    // Both sides of an edge print the same energy digits: the label tells them apart.
    if (point.below) {
        row(out, material, energy, point.edge + " below", *point.below, separator, sources);
        row(out, material, energy, point.edge + " above", point.value, separator, sources);
    } else {
        row(out, material, energy, point.edge, point.value, separator, sources);
    }
    return out;
}

bool usesMixtureRuleMuen(const Material &material)
{
    const auto &grid = material.grid();
    return std::any_of(grid.begin(), grid.end(), [](const GridRow &r) {
        return r.value.muenRhoSource == Source::MixtureRule;
    });
}

bool usesMixtureRuleMuen(const Point &point)
{
    return point.value.muenRhoSource == Source::MixtureRule ||
           (point.below && point.below->muenRhoSource == Source::MixtureRule);
}

} // namespace velmarin::attenuation
