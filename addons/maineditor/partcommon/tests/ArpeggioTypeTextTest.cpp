// The name row of an arpeggio type and the information text, over the
// instrument's names with the stored names of a test.
#include "addons/maineditor/partcommon/ArpeggioTypeText.h"
#include "addons/maineditor/partcommon/tests/RecordingPartPageWindow.h"

#include <QMap>

#include <gtest/gtest.h>

namespace {

using namespace PartCommon_vst_kelta_keltb;

// The instrument's bank and category names with stored names of the test;
// a type without one fails as an unknown arpeggio does.
class StoredArpeggioNames : public MemAPIArpeggioNames {
public:
    using MemAPIArpeggioNames::MemAPIArpeggioNames;
    int storedName(unsigned type, QString* name) const override
    {
        if (!stored.contains(type))
            return static_cast<int>(0x80000008);
        *name = stored.value(type);
        return 0;
    }
    QMap<unsigned, QString> stored;
};

class ArpeggioTypeTextNames : public ::testing::Test {
protected:
    static void SetUpTestSuite() { sharedInstrument = std::make_unique<PartCommonTest::PartPageInstrument>(); }
    static void TearDownTestSuite() { sharedInstrument.reset(); }

    static inline std::unique_ptr<PartCommonTest::PartPageInstrument> sharedInstrument;
    StoredArpeggioNames names{*sharedInstrument->memapi};
};

TEST_F(ArpeggioTypeTextNames, TypesBecomeBankNumberCategoryAndName)
{
    names.stored = {{8200, "35:N"},       {8191, "35:x:Last"}, {12, "Plain"}, {13, "35:"},
                    {14, ""},             {15, "abc:Q"},       {16, "<b>Bold</b>"}};
    struct Case {
        int type;
        const char* bank;
        const char* category;
        const char* subCategory;
        const char* number;
        const char* name;
    };
    const Case cases[] = {
        {0, "Preset", "---", "---", "-", "Off"},
        {8200, "User", "GtPl", "HipHp", "9", "N"},
        {8192, "User", "", "", "1", ""},           // no stored arpeggio: the lookup fails
        {8191, "Preset", "GtPl", "HipHp", "8191", "Last"},
        {12, "Preset", "---", "---", "12", "Plain"},
        {13, "Preset", "GtPl", "HipHp", "13", "---"},
        {14, "Preset", "---", "---", "14", "---"},
        {15, "Preset", "ApKb", "Rock", "15", "Q"}, // a code that is no number counts as 0
        {16, "Preset", "---", "---", "16", "<b>Bold</b>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const std::optional<ArpeggioTypeText> text = arpeggioTypeText(names, c.type);
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(text->bank, c.bank);
        EXPECT_EQ(text->category, c.category);
        EXPECT_EQ(text->subCategory, c.subCategory);
        EXPECT_EQ(text->number, c.number);
        EXPECT_EQ(text->name, c.name);
    }
    EXPECT_FALSE(arpeggioTypeText(names, -1).has_value());
}

TEST_F(ArpeggioTypeTextNames, TheInformationTextCountsPartAndSelectionFromOne)
{
    names.stored = {{8200, "35:N"}};
    const ArpeggioTypeText text = *arpeggioTypeText(names, 8200);
    EXPECT_EQ(arpeggioInformationText(text, false, 2, 1), "Part3 - ARP2\n  GtPl\n  User : 9\n  N\n");
    EXPECT_EQ(arpeggioInformationText(text, true, 2, 1), "ARP2\n  GtPl\n  User : 9\n  N\n");
}

} // namespace
