// SPDX-License-Identifier: MIT
// Tab-separated files as the reference folders hold them, read at test time.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmarin::test_support {

// The cells of a line; a tab at its end leaves an empty last cell.
inline std::vector<std::string> splitTabs(const std::string &line)
{
    std::vector<std::string> cells;
    std::stringstream in(line);
    std::string cell;
    while (std::getline(in, cell, '\t'))
        cells.push_back(cell);
    if (!line.empty() && line.back() == '\t')
        cells.emplace_back();
    return cells;
}

// Every line of the file split at tabs, the header first.
inline std::vector<std::vector<std::string>> readTsvRows(const std::filesystem::path &path)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    std::vector<std::vector<std::string>> rows;
    std::string line;
    while (std::getline(in, line))
        rows.push_back(splitTabs(line));
    return rows;
}

// The rows after the header, each by column name (a short row's missing
// cells empty).
inline std::vector<std::map<std::string, std::string>>
readTsvRecords(const std::filesystem::path &path)
{
    const std::vector<std::vector<std::string>> rows = readTsvRows(path);
    std::vector<std::map<std::string, std::string>> records;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        std::map<std::string, std::string> record;
        for (std::size_t i = 0; i < rows[0].size(); ++i)
            record[rows[0][i]] = i < rows[r].size() ? rows[r][i] : std::string();
        records.push_back(std::move(record));
    }
    return records;
}

} // namespace velmarin::test_support
