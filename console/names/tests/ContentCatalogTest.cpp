/*
 * Checks the content catalogue over an in-memory content source and a mirror that records its
 * writes. The tests seed contents, ask the catalogue, then look at the answer, the stored flags
 * and the mirrored bytes. The last test leaves the catalogue out and runs the model mirror against
 * a hub, counting the messages it sends.
 */
#include "console/names/ModelFavoriteMirror.h"
#include "console/names/tests/NamesFakes.h"

#include "model/cma/hub/tests/HubTestSupport.h"
#include "model/cma/trees/AdditionalParameterModel.h"

#include <gtest/gtest.h>

using namespace NamesTest;

namespace {

class ContentCatalogTest : public ::testing::Test {
protected:
    FakeContents contents;
    RecordingMirror mirror;
    // Declared last because it is built from the two members above, which must exist first.
    ContentCatalog catalog{contents, mirror};
};

} // namespace

TEST_F(ContentCatalogTest, VoiceListWalksEveryBankSlotWithItsContentNumber)
{
    contents.add(ContType_Voice, kUs2Program5, "Brass Pad");
    std::map<uint32_t, std::string> const list = catalog.voiceList();
    // Nine preset banks, three user banks, the preset and user drums, GM, GM drums and the mixing voices.
    EXPECT_EQ(list.size(), 12u * 128 + 72 + 32 + 128 + 1 + 16);
    EXPECT_EQ(list.at(kUs2Program5), "Brass Pad");
    // The last of the 16 mixing voices has no record, yet it is listed: an empty slot keeps its
    // place. The number after it is not listed.
    EXPECT_EQ(list.at(0x3F3C0F), "Empty");
    EXPECT_EQ(list.count(0x3F3C10), 0u);
    EXPECT_EQ(list.count(0x7F0001), 0u);
    EXPECT_EQ(catalog.voiceName(kUs2Program5), "Brass Pad");
}

TEST_F(ContentCatalogTest, ArpeggioAndWaveListsNumberTheirRecordsByKind)
{
    contents.add(ContType_PresetArpeggio, 0, "Pre A");
    contents.add(ContType_PresetArpeggio, 1, "Pre B");
    contents.add(ContType_Arpeggio, 0, "User A");
    contents.add(ContType_PresetWaveform, 0, "Dummy");
    contents.add(ContType_PresetWaveform, 1, "Wave 1");
    contents.add(ContType_Waveform, 3, "Sample");
    contents.add(ContType_InitialMultiTemplate, 0, "Init");
    contents.add(ContType_InitialMultiTemplate, 1, "GM");

    using List = std::map<uint32_t, std::string>;
    // Preset record 0 gets key 1, and user arpeggios start at 8192. Preset wave 0 is left out. The
    // user wave is record 3 but gets key 8193, so its key does not come from its record number.
    EXPECT_EQ(catalog.arpeggioList(), (List{{1, "Pre A"}, {2, "Pre B"}, {8192, "User A"}}));
    EXPECT_EQ(catalog.waveList(), (List{{1, "Wave 1"}, {8193, "Sample"}}));
    EXPECT_EQ(catalog.initializeList(), (List{{0, "Init"}, {1, "GM"}}));
    // Name lookups take the record number below 8192: 1 answers "Pre B", which the list carries
    // under 2.
    EXPECT_EQ(catalog.arpeggioName(8192), "User A");
    EXPECT_EQ(catalog.arpeggioName(1), "Pre B");
    EXPECT_EQ(catalog.waveName(1, 3), "Sample");
    EXPECT_EQ(catalog.waveName(2, 3), "");

    contents.refuseLists = true;
    EXPECT_TRUE(catalog.arpeggioList().empty());
}

TEST_F(ContentCatalogTest, FavouriteFlagsReadAsMarksAndUnknownOnesAreRefused)
{
    struct Case {
        uint32_t flag;
        bool answered;
        bool marked;
    };
    // Flags 1 and 2 read as marked, 0 and 3 as unmarked. Flag 4 is refused and leaves the output
    // at the true it started with.
    for (const Case& c : {Case{0, true, false}, Case{1, true, true}, Case{2, true, true}, Case{3, true, false},
                          Case{4, false, true}}) {
        contents.add(ContType_Voice, kUs2Program5, "V", c.flag);
        bool marked = true;
        EXPECT_EQ(catalog.voiceFavoritesFlag(kUs2Program5, marked), c.answered) << c.flag;
        EXPECT_EQ(marked, c.marked) << c.flag;
    }
    bool marked = true;
    EXPECT_FALSE(catalog.voiceFavoritesFlag(0x3F0B00, marked));
}

TEST_F(ContentCatalogTest, AStoredMarkIsMirroredAndARefusedOneIsReportedAndNotSent)
{
    contents.add(ContType_Voice, kUs2Program5, "V");
    EXPECT_TRUE(catalog.setVoiceFavoritesFlag(kUs2Program5, true));
    EXPECT_EQ(contents.records.at({ContType_Voice, kUs2Program5}).favoriteFlag, 1u);
    ASSERT_EQ(mirror.writes.size(), 1u);
    // The content number 0x3F0A05 goes out split into its three bytes, followed by the flag.
    EXPECT_EQ(mirror.writes[0], (std::array<uint8_t, 4>{0x3F, 0x0A, 0x05, 1}));

    EXPECT_FALSE(catalog.setVoiceFavoritesFlag(0x3F0B00, true));
    EXPECT_EQ(mirror.writes.size(), 1u);
}

TEST_F(ContentCatalogTest, ClearingAllMarksRewritesTheFileOnceAndMirrorsOnlyWhenAsked)
{
    contents.add(ContType_Voice, 0x3F0900, "A", 1);
    contents.add(ContType_Voice, kUs2Program5, "B", 2);
    EXPECT_TRUE(catalog.clearAllVoiceFavoritesFlag(false));
    EXPECT_TRUE(mirror.writes.empty());
    // Two voices were cleared but only one call asked for the rewrite, so the file is not written
    // once per voice.
    EXPECT_EQ(contents.rewrites, 1);
    EXPECT_EQ(contents.records.at({ContType_Voice, kUs2Program5}).favoriteFlag, 0u);

    EXPECT_TRUE(catalog.clearAllVoiceFavoritesFlag(true));
    // Both marks were already clear, and both are still sent.
    EXPECT_EQ(mirror.writes.size(), 2u);

    contents.refuseFlags = true;
    EXPECT_FALSE(catalog.clearAllVoiceFavoritesFlag(true));
    contents.refuseLists = true;
    EXPECT_FALSE(catalog.clearAllVoiceFavoritesFlag(true));
}

TEST(ModelFavoriteMirrorTest, EachMirroredMarkSendsOneFavouriteMessage)
{
    HubTest::HubFixture hub;
    hub.hub->getCoreModel().additional()->favorite.param8.set(5, 2, false);
    ModelFavoriteMirror mirror(*hub.hub->getCoreModel().additional());
    // Drops what the setup sent, so that only the mirror's own messages are counted.
    hub.bridge.messages.clear();
    mirror.write(0x3F, 0x0A, 0x05, 1);
    mirror.write(0x3F, 0x0A, 0x05, 1);
    // The second write repeats the same mark and must not be swallowed as unchanged.
    EXPECT_EQ(hub.bridge.messages.size(), 2u);
}
