/*
 * Turns a voice's category and sub-category names into the host's words by two exact lookups in
 * the instrumentCategories table, then picks among the alternatives found there. Host category and
 * host sub-category are chosen independently, each by its own keywords against the same voice
 * name.
 */
#include "vst/presets/CategoryMapping.h"

#include "vst/presets/CategoryTables.h"

#include <algorithm>

namespace VstPresets_vst_kelta_keltb {

namespace {

bool anyKeywordIn(const Keywords& keywords, std::string_view text)
{
    // An empty keyword is skipped because find reports it at position 0 of any text, so it would
    // match every voice.
    return std::any_of(keywords.begin(), keywords.end(), [text](std::string_view keyword) {
        return !keyword.empty() && text.find(keyword) != std::string_view::npos;
    });
}

// The first alternative whose keywords occur in the name; the first one
// when none does or without keyword search.
template <typename Choice>
const Choice& chosen(const std::vector<Choice>& choices, std::string_view voiceName, bool keywordSearch)
{
    if (keywordSearch) {
        for (const Choice& choice : choices)
            if (anyKeywordIn(choice.keywords, voiceName))
                return choice;
    }
    // Needs a non-empty list; the tables give at least one alternative everywhere.
    return choices.front();
}

} // namespace

HostCategories mapVoiceCategory(std::string_view voiceName, std::string_view category,
                                std::string_view subCategory, bool keywordSearch)
{
    const auto& categories = instrumentCategories();
    const auto found = std::find_if(categories.begin(), categories.end(),
                                    [category](const InstrumentCategory& c) { return c.name == category; });
    if (found == categories.end())
        return {};
    const auto& names = found->subCategories;
    const auto subFound = std::find(names.begin(), names.end(), subCategory);
    if (subFound == names.end())
        return {};

    HostCategories host;
    host.category = chosen(found->hostCategories, voiceName, keywordSearch).category;
    // Names and tables run in parallel: "Pipe" in "Organ" is index 2, and with keyword search a
    // voice "Accordion 1" there gets category and sub-category "Accordion".
    const auto& table = found->subCategoryTables[static_cast<std::size_t>(subFound - names.begin())];
    if (!table)
        return host;
    const SubCategoryChoice& choice = chosen(*table, voiceName, keywordSearch);
    host.subCategory = choice.subCategory;
    host.character = choice.character;
    return host;
}

} // namespace VstPresets_vst_kelta_keltb
