// SPDX-License-Identifier: MIT
// ESTAR's files as data/reference/estar/ holds them, read at test time so
// that the tests hold the program against the files, not against itself.
#pragma once

#include "tsv.h"
#include "velmarin/electrons/electrons.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmarin::electrons::test {

inline std::filesystem::path estarPath(const std::string &name)
{
    return std::filesystem::path(VELMARIN_SOURCE_DIR) / "data/reference/estar" / name;
}

using test_support::readTsvRows;
// One published table: its header (name, density, I, composition) and its
// 81 rows of seven printed numbers.
struct PublishedTable {
    std::string file;
    std::string name;
    std::string densityText;
    std::string meanExcitationText;
    std::vector<material::Constituent> composition;
    std::vector<std::vector<std::string>> rows;
};

inline PublishedTable readPublishedTable(const std::filesystem::path &path)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    PublishedTable table;
    table.file = path.filename().string();
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string &l = lines[i];
        if (l == "# Material Name" && i + 1 < lines.size())
            table.name = lines[i + 1];
        else if (l == "# Density (g/cm^3)" && i + 1 < lines.size())
            table.densityText = lines[i + 1];
        else if (l == "# Mean excitation energy (eV)" && i + 1 < lines.size())
            table.meanExcitationText = lines[i + 1];
        else if (l.rfind("# Material composition", 0) == 0) {
            for (std::size_t j = i + 1; j < lines.size() && !lines[j].empty() && lines[j][0] != '#';
                 ++j) {
                const auto colon = lines[j].find(':');
                std::string fraction = lines[j].substr(colon + 1);
                fraction.erase(0, fraction.find_first_not_of(' '));
                table.composition.push_back(
                    {std::stoi(lines[j].substr(0, colon)), {fraction, std::stod(fraction)}});
            }
        } else if (!l.empty() && l[0] != '#') {
            std::istringstream s(l);
            std::vector<std::string> cells;
            for (std::string cell; s >> cell;)
                cells.push_back(cell);
            if (cells.size() == 7)
                table.rows.push_back(std::move(cells));
        }
    }
    return table;
}

inline std::vector<PublishedTable> publishedTables()
{
    std::vector<std::filesystem::path> paths;
    for (const auto &entry : std::filesystem::directory_iterator(estarPath("tables")))
        if (entry.path().extension() == ".estar")
            paths.push_back(entry.path());
    std::sort(paths.begin(), paths.end());
    std::vector<PublishedTable> tables;
    for (const auto &p : paths)
        tables.push_back(readPublishedTable(p));
    return tables;
}

// What the header of a published table says, as a material to compute.
inline MaterialInput headerInput(const PublishedTable &table)
{
    MaterialInput input;
    input.constituents = table.composition;
    input.density = std::stod(table.densityText);
    input.meanExcitation = MeanExcitation{std::stod(table.meanExcitationText), table.file};
    return input;
}

inline std::string column(const Values &v, int c)
{
    const double values[] = {v.collision, v.radiative,      v.total,
                             v.csdaRange, v.radiationYield, v.densityEffect};
    return formatEstar(values[c]);
}

inline constexpr const char *kColumns[] = {"collision",  "radiative",       "total",
                                           "CSDA range", "radiation yield", "delta"};

} // namespace velmarin::electrons::test
