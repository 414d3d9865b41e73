// SPDX-License-Identifier: MIT
// The reference tables as the TSV files print them, read at test time so
// that the tests hold the built-in tables against the files, not against
// themselves.
#pragma once

#include "tsv.h"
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

using test_support::readTsvRecords;
inline std::string srd126Path(const char *name)
{
    return std::string(VELMARIN_SOURCE_DIR) + "/data/reference/srd126/" + name;
}

// Table 4 rows per material, in file order.
inline std::map<std::string, std::vector<Record>> table4ByMaterial()
{
    std::map<std::string, std::vector<Record>> out;
    for (auto &r : readTsvRecords(srd126Path("materials.tsv")))
        out[r["material"]].push_back(r);
    return out;
}

// The Table 2 compositions from the composition table, with each fraction
// printed as the data files print it (six decimals: "0.034000").
inline std::map<std::string, std::vector<material::Constituent>> table2Compositions()
{
    const auto table4 = table4ByMaterial();
    std::map<std::string, std::vector<material::Constituent>> out;
    for (auto &r :
         readTsvRecords(std::string(VELMARIN_SOURCE_DIR) + "/data/reference/materials.tsv")) {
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
