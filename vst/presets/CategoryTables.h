#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace VstPresets_vst_kelta_keltb {

using Keywords = std::vector<std::string_view>;

// One host sub-category with its character (may be empty); the keywords
// that choose it (none for the first alternative of a table).
struct SubCategoryChoice {
    std::string_view subCategory;
    std::string_view character;
    Keywords keywords;
};
using SubCategoryTable = std::vector<SubCategoryChoice>;

// One host category and the keywords that choose it (none for the first).
struct CategoryChoice {
    std::string_view category;
    Keywords keywords;
};

inline constexpr std::size_t kSubCategoriesPerCategory = 6;

// One of the instrument's voice categories: its name, its sub-category
// names (empty where it has none), the host categories it may become, and
// by sub-category index the host sub-category table that every host
// category of it shares (none where the index has no counterpart).
struct InstrumentCategory {
    std::string_view name;
    std::array<std::string_view, kSubCategoriesPerCategory> subCategories;
    std::vector<CategoryChoice> hostCategories;
    std::array<std::optional<SubCategoryTable>, kSubCategoriesPerCategory> subCategoryTables;
};

// The instrument's eighteen voice categories in index order. Texts are the
// host's as they go into the meta information, "&amp;" included.
const std::vector<InstrumentCategory>& instrumentCategories();

} // namespace VstPresets_vst_kelta_keltb
