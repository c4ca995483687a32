/*
 * Checks the mapping from the instrument's category names to the host's words, once by example and
 * once over the tables themselves. One loop runs the example rows through mapVoiceCategory. The
 * second test looks only at the shape the tables must have: lists with entries, of which the first
 * needs no keyword. That shape is what gives a voice without a matching keyword its words.
 */
#include "vst/presets/CategoryMapping.h"
#include "vst/presets/CategoryTables.h"

#include <gtest/gtest.h>

using namespace VstPresets_vst_kelta_keltb;

namespace {

// One call and its expected answer. The rows below are filled by position, so a new or moved field
// has to be followed in each of them.
struct MappingCase {
    const char* voiceName;
    const char* category;
    const char* subCategory;
    bool keywordSearch;
    // Category, sub-category and character, in this order; {} leaves all three empty, the answer
    // for names the instrument does not have.
    HostCategories expected;
};

// Some rows differ in a single input to show its effect: "Tp Section" gives "Trumpet" with the
// search and "Other" without it, and "tp section" gives "Other" even with it. The "&amp;" is
// expected as it stands, since the words are already escaped for the XML.
const MappingCase kMappingCases[] = {
    // A keyword picks the sub-category alternative; without the search the first one stands.
    {"Tp Section", "Brass", "Solo", true, {"Brass", "Trumpet", ""}},
    {"Tp Section", "Brass", "Solo", false, {"Brass", "Other", ""}},
    // The category's alternative shares the category's sub-category tables.
    {"Harp Gliss", "Strings", "Solo", true, {"Guitar/Plucked", "Other", "Acoustic"}},
    {"Harp Gliss", "Strings", "Pizzicato", true, {"Guitar/Plucked", "Harp", ""}},
    {"Harp Gliss", "Strings", "Pizzicato", false, {"Strings", "Other", ""}},
    // The first alternative in list order wins when several keywords occur.
    {"GM Kit", "Drum / Percussion", "Drums", true, {"Drum&amp;Perc", "GM Drum", ""}},
    {"Rock Kit", "Drum / Percussion", "Drums", true, {"Drum&amp;Perc", "Drumset", ""}},
    // Keywords are case-sensitive.
    {"tp section", "Brass", "Solo", true, {"Brass", "Other", ""}},
    {"Old Harpsicohord", "Keyboard", "Clavi", true, {"Keyboard", "Harpsichord", ""}},
    {"Big Pad", "Keyboard", "FM Piano", false, {"Keyboard", "E. Piano", "Electric"}},
    {"Crunch", "Guitar", "Electric Distortion", false, {"Guitar/Plucked", "E. Guitar", "Electric|Distorted"}},
    {"Blues Harmonica", "Sax / Woodwind", "Reed / Pipe", true, {"Accordion", "Harmonica", ""}},
    {"Sitar MW", "Ethnic", "Plucked", true, {"Ethnic", "Asian", ""}},
    {"Hit", "Musical Effect", "Hit", false, {"Musical FX", "Hits&amp;Stabs", ""}},
    // A sub-category without a table gives the category alone.
    {"Jazz Organ", "Organ", "No Assign", true, {"Organ", "", ""}},
    {"Talker", "Vocoder", "", false, {"Other", "", ""}},
    {"Bass 5", "Bass", "", false, {"Bass", "", ""}},
    // Names the instrument does not have give nothing.
    {"Anything", "Kazoo", "Solo", true, {}},
    {"Anything", "Brass", "Kazoo", true, {}},
    {"Anything", "brass", "Solo", true, {}},
};

} // namespace

TEST(CategoryMappingTest, VoiceCategoriesBecomeTheHostsWordsWithKeywordsChoosingAlternatives)
{
    for (const MappingCase& c : kMappingCases) {
        // All rows share one expectation, so the trace is what tells which row failed.
        SCOPED_TRACE(std::string(c.voiceName) + " / " + c.category + " / " + c.subCategory);
        EXPECT_EQ(mapVoiceCategory(c.voiceName, c.category, c.subCategory, c.keywordSearch), c.expected);
    }
}

TEST(CategoryMappingTest, EveryInstrumentCategoryHasAHostCategoryAndItsFirstSubCategoryATable)
{
    const auto& categories = instrumentCategories();
    // A category added to or taken from the tables has to be counted here too.
    ASSERT_EQ(categories.size(), 18u);
    for (const InstrumentCategory& category : categories) {
        SCOPED_TRACE(category.name);
        // A fatal check, because front() on an empty list is undefined.
        ASSERT_FALSE(category.hostCategories.empty());
        // The first entry is the one that stands when no keyword is found, so a keyword of its own
        // would have no meaning.
        EXPECT_TRUE(category.hostCategories.front().keywords.empty());
        // The first slot must have a table; later slots may be empty and are passed over below.
        ASSERT_TRUE(category.subCategoryTables[0].has_value());
        for (const auto& table : category.subCategoryTables)
            if (table) {
                ASSERT_FALSE(table->empty());
                EXPECT_TRUE(table->front().keywords.empty());
            }
    }
}
