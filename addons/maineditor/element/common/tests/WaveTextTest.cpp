// The wave strip's texts and the information text, over the instrument's
// bank and category names with the stored wave names of a test.
#include "addons/maineditor/element/common/WaveText.h"

#include "addons/maineditor/partcommon/tests/RecordingPartPageWindow.h"

#include <QMap>

#include <gtest/gtest.h>

namespace {

using namespace ElementPages_vst_kelta_keltb;

// The instrument's bank and category names with stored wave names; a wave
// without one fails as an unknown wave does.
class StoredWaveNames : public MemAPIWaveNames {
public:
    using MemAPIWaveNames::MemAPIWaveNames;
    int waveName(unsigned, unsigned number, QString* name) const override
    {
        if (!stored.contains(number))
            return static_cast<int>(0x80000008);
        *name = stored.value(number);
        return 0;
    }
    QMap<unsigned, QString> stored;
};

class WaveTextNames : public ::testing::Test {
protected:
    static void SetUpTestSuite() { sharedInstrument = std::make_unique<PartCommonTest::PartPageInstrument>(); }
    static void TearDownTestSuite() { sharedInstrument.reset(); }

    static inline std::unique_ptr<PartCommonTest::PartPageInstrument> sharedInstrument;
    StoredWaveNames names{*sharedInstrument->memapi};
};

TEST_F(WaveTextNames, StoredNamesBecomeCategoryAndDisplayName)
{
    names.stored = {{1, "18:Name"}, {2, "Plain"},       {3, ":Lead"},  {4, "7:word:Second"},
                    {5, "abc:Q"},   {6, "<b>Bold</b>"}, {0, "32:Abc"}, {7, "272:High"}};
    struct Case {
        int number;
        const char* category;
        const char* name;
    };
    const Case cases[] = {
        {1, "Kb", "Name"},           // 18 >> 4 is category 1
        {2, "--", "Plain"},          // no code: no category
        {3, "Ap", "Lead"},           // an empty code counts as 0
        {4, "Ap", "Second"},         // the last piece is the name
        {5, "Ap", "Q"},              // a code that is no number counts as 0
        {6, "--", "<b>Bold</b>"},    // content names stay plain text
        {0, "Cp", "Abc"},            // the wave number shows as stored
        {7, "", "High"},             // category 17 has no name: left empty
        {9, "--", ""},               // the lookup fails: no name
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        const WaveText text = waveText(names, 0, c.number);
        EXPECT_EQ(text.bank, "Preset");
        EXPECT_EQ(text.category, c.category);
        EXPECT_EQ(text.number, QString::number(c.number));
        EXPECT_EQ(text.name, c.name);
    }
    EXPECT_EQ(waveText(names, 99, 1).bank, "") << "an unknown bank leaves its name empty";
}

TEST_F(WaveTextNames, TheInformationTextNamesPartAndElementOrDrumKey)
{
    names.stored = {{123, "32:Abc"}};
    const WaveText text = waveText(names, 0, 123);
    EXPECT_EQ(waveInformationText(waveHeader(false, false, 0, 2), text), "Part1 - Element3\n  Cp\n  Preset : 123\n  Abc\n");

    struct Header {
        bool voiceMode;
        bool drum;
        int part;
        int element;
        const char* text;
    };
    const Header headers[] = {
        {true, false, 0, 2, "Element3\n"},
        {false, false, 1, 2, "Part2 - Element3\n"},
        {false, false, 15, 7, "Part16 - Element8\n"},
        {true, true, 0, 0, "Drum Key C0\n"},
        {true, true, 0, 11, "Drum Key B0\n"},
        {true, true, 0, 12, "Drum Key C1\n"},
        {false, true, 3, 13, "Part4 - Drum Key C#1\n"},
        {true, true, 0, 72, "Drum Key C6\n"},
    };
    for (const Header& h : headers)
        EXPECT_EQ(waveHeader(h.voiceMode, h.drum, h.part, h.element), h.text) << h.text;
}

} // namespace
