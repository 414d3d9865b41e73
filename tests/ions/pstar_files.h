// SPDX-License-Identifier: MIT
// PSTAR's and ASTAR's files as data/reference/pstar/ holds them, read at test
// time so that the tests hold the program against the files, not against
// itself.
#pragma once

#include "tsv.h"
#include "velmarin/ions/ions.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmarin::ions::test {

inline std::filesystem::path pstarPath(const std::string &name)
{
    return std::filesystem::path(VELMARIN_SOURCE_DIR) / "data/reference/pstar" / name;
}

using test_support::readTsvRecords;
using test_support::readTsvRows;

// One published table: the material's number and particle from the file's
// name, the name printed above the table, and its rows as printed.
struct PublishedTable {
    std::string file;
    int id = 0;
    Particle particle = Particle::Proton;
    std::string name;
    std::vector<std::string> rows;
};

inline PublishedTable readPublishedTable(const std::filesystem::path &path)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    PublishedTable table;
    table.file = path.filename().string();
    table.id = std::stoi(table.file.substr(0, 3));
    table.particle = path.extension() == ".astar" ? Particle::Alpha : Particle::Proton;
    std::vector<std::string> comments;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.rfind("#", 0) == 0)
            comments.push_back(line);
        else if (!line.empty())
            table.rows.push_back(line);
    }
    // The name is the first comment after the first blank one: "# NAME".
    const auto blank = std::find(comments.begin(), comments.end(), "#");
    if (blank != comments.end() && blank + 1 != comments.end())
        table.name = blank[1].substr(std::min<std::size_t>(2, blank[1].size()));
    return table;
}

inline std::vector<PublishedTable> publishedTables()
{
    std::vector<std::filesystem::path> paths;
    for (const auto &entry : std::filesystem::directory_iterator(pstarPath("tables")))
        if (entry.path().extension() == ".pstar" || entry.path().extension() == ".astar")
            paths.push_back(entry.path());
    std::sort(paths.begin(), paths.end());
    std::vector<PublishedTable> tables;
    for (const auto &p : paths)
        tables.push_back(readPublishedTable(p));
    return tables;
}

} // namespace velmarin::ions::test
