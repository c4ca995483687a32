#pragma once

#include <string>
#include <string_view>

namespace VstPresets_vst_kelta_keltb {

// The host's words for a voice, as a preset's meta information carries them.
// Empty where the instrument's category has no counterpart.
struct HostCategories {
    std::string category;
    std::string subCategory;
    std::string character;

    bool operator==(const HostCategories&) const = default;
};

// Maps the instrument's category and sub-category names of a voice (as the
// instrument names them) to the host's category, sub-category and character.
// With keywordSearch, words in the voice name choose among the alternatives
// of a category and of a sub-category (the first alternative whose keyword
// occurs, case-sensitive); without it the first alternative is taken. An
// unknown category or sub-category name gives empty results; a sub-category
// without a table gives the category only.
HostCategories mapVoiceCategory(std::string_view voiceName, std::string_view category,
                                std::string_view subCategory, bool keywordSearch);

} // namespace VstPresets_vst_kelta_keltb
