// SPDX-License-Identifier: MIT
#include "velmarin/command_line/commands.h"

#include "velmarin/collation/find_rules.h"
#include "velmarin/composition_data/unicode.h"
#include "velmarin/material_search/search.h"

namespace velmarin::command_line {

int runFind(std::u16string_view text, std::ostream &out, std::ostream &err, const std::string &root)
{
    using material_search::Index;
    const Index index = Index::build(collation::findRules(), root);
    for (const composition_data::FileError &error : index.errors())
        err << fileErrorLine(error.path, error);

    const std::vector<std::size_t> found = index.find(text);
    for (const std::size_t i : found) {
        const material_search::Material &material = index.materials()[i];
        const std::string name = material.names.empty()
                                     ? std::string()
                                     : composition_data::toUtf8(material.names.front());
        // The path goes out as the folder holds its bytes, so it opens as printed.
        out << int(material.category) << '\t' << material.path << '\t' << name << '\n';
    }
    if (!index.errors().empty())
        return 2;
    return found.empty() ? 1 : 0;
}

} // namespace velmarin::command_line
