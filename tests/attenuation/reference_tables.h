// SPDX-License-Identifier: MIT
// The reference tables as the TSV files print them, read at test time so
// that the tests hold the built-in tables against the files, not against
// themselves.
#pragma once

#include "velmarin/attenuation/attenuation.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmarin::attenuation::test {

using Record = std::map<std::string, std::string>;

inline std::vector<Record> readTsv(const std::string &path)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    const auto split = [](const std::string &line) {
        std::vector<std::string> cells;
        std::string cell;
        std::istringstream s(line);
        while (std::getline(s, cell, '\t'))
            cells.push_back(cell);
        if (!line.empty() && line.back() == '\t')
            cells.emplace_back();
        return cells;
    };
    std::string line;
    std::getline(in, line);
    const auto header = split(line);
    std::vector<Record> records;
    while (std::getline(in, line)) {
        const auto cells = split(line);
        Record r;
        for (std::size_t i = 0; i < header.size(); ++i)
            r[header[i]] = i < cells.size() ? cells[i] : std::string();
        records.push_back(std::move(r));
    }
    return records;
}

inline std::string srd126Path(const char *name)
{
    return std::string(VELMARIN_SOURCE_DIR) + "/data/reference/srd126/" + name;
}

// Table 4 rows per material, in file order.
inline std::map<std::string, std::vector<Record>> table4ByMaterial()
{
    std::map<std::string, std::vector<Record>> out;
    for (auto &r : readTsv(srd126Path("materials.tsv")))
        out[r["material"]].push_back(r);
    return out;
}

// The Table 2 compositions from the composition table, with each fraction
// printed as the data files print it (six decimals: "0.034000").
inline std::map<std::string, std::vector<material::Constituent>> table2Compositions()
{
    const auto table4 = table4ByMaterial();
    std::map<std::string, std::vector<material::Constituent>> out;
    for (auto &r : readTsv(std::string(VELMARIN_SOURCE_DIR) + "/data/reference/materials.tsv")) {
        if (!table4.count(r["material"]))
            continue;
        const double fraction = std::stod(r["mass_fraction"]);
        char text[32];
        std::snprintf(text, sizeof text, "%.6f", fraction);
        out[r["material"]].push_back({std::stoi(r["Z"]), {text, std::stod(text)}});
    }
    return out;
}

} // namespace velmarin::attenuation::test
