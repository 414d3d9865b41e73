// SPDX-License-Identifier: MIT
#include "velmarin/collation/find_rules.h"

#include "velmarin/collation/folding.h"
#include "velmarin/collation/list_order.h"

namespace velmarin::collation {

material_search::TextRules findRules()
{
    material_search::TextRules rules;
    rules.fold = &foldCompatibilityAndCase;
    rules.list = [](std::vector<std::string> names) {
        std::vector<material_search::ListedFile> files;
        files.reserve(names.size());
        for (const std::size_t i : listOrder(names)) {
            const QString shown = listedName(QByteArray::fromStdString(names[i]));
            files.push_back({std::move(names[i]), shown.toStdU16String()});
        }
        return files;
    };
    return rules;
}

} // namespace velmarin::collation
