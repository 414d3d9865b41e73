// SPDX-License-Identifier: MIT
#include "velmarin/composition_data/categories.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmarin::composition_data {
namespace {

struct Expected {
    CategoryId id;
    const char *folder;
};

// The captions are the main window's (tests/main_window).
const Expected kExpected[] = {
    {CategoryId::One, "Data-1"},
    {CategoryId::Two, "Data-2"},
    {CategoryId::Three, "Data-3"},
};

TEST(Categories, TableMatchesTheFixedFolders)
{
    ASSERT_EQ(kCategories.size(), std::size(kExpected));
    for (std::size_t i = 0; i < kCategories.size(); ++i) {
        SCOPED_TRACE(i);
        const CategoryInfo &c = kCategories[i];
        const Expected &e = kExpected[i];
        EXPECT_EQ(c.id, e.id);
        EXPECT_EQ(c.folder, e.folder);
        // Lookup by id must land on the same row.
        EXPECT_EQ(&category(e.id), &c);
    }
}

TEST(Categories, FirstCategoryIsTheStartUpOne)
{
    static_assert(category(CategoryId::One).folder == "Data-1");
    EXPECT_EQ(static_cast<int>(kCategories.front().id), 1);
}

} // namespace
} // namespace velmarin::composition_data
