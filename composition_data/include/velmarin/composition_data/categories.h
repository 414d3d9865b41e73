// SPDX-License-Identifier: MIT
// The fixed table of the three material categories and where their data live.
// Their captions are the main window's (its design), in the user's language.
#pragma once

#include <array>
#include <string_view>

namespace velmarin::composition_data {

// Category 1 is the one selected at start-up.
enum class CategoryId : int { One = 1, Two = 2, Three = 3 };

struct CategoryInfo {
    CategoryId id;
    std::string_view folder; // data folder, relative to the working directory
};

inline constexpr std::array<CategoryInfo, 3> kCategories{{
    {CategoryId::One, "Data-1"},
    {CategoryId::Two, "Data-2"},
    {CategoryId::Three, "Data-3"},
}};

constexpr const CategoryInfo &category(CategoryId id)
{
    return kCategories[static_cast<std::size_t>(static_cast<int>(id) - 1)];
}

} // namespace velmarin::composition_data
