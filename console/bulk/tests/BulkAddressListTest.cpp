/*
 * Checks the list of blocks that a bulk transfer walks through. Appending a kind adds addresses,
 * each tagged with a kind and carrying a weight; taking entries off the front moves the
 * percentage, which is the weight taken as a share of the total. Order matters as much as the
 * counts, so the tests also compare positions. A plain address that stands for the store to flash
 * closes some of the lists and has to stay last when a mixing voice is added.
 */
#include "console/bulk/BulkAddressList.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace ConsoleBulk_vst_kelta_keltb;
using J7REditorMidi_vst_kelta_keltb::Address;

// Closes the lists whose walk ends with a store to flash; the store message carries the same
// address. Cases below whose last entry is something else, such as the quick setup tables, have no
// store step.
const AddressHasBulktype kMarker{0x11, 0x00, 0x00, Bulk_vst_kelta_keltb::kPlainAddress};

TEST(BulkAddressListTest, EachKindAppendsItsBlocksWithTheirWeights)
{
    // The weights follow from the entries: one entry weighs 10, but a part voice of the multi
    // weighs 1. The multi's 34 entries therefore make 16 * 1 + 18 * 10 = 196, and a user bank's
    // 130 make 1300.
    const struct {
        Bulk_vst_kelta_keltb::BulkType kind;
        // Selects the block of the current voice: its middle address byte is 0x0F without the flag
        // and 0x2F with it.
        bool drum;
        std::size_t entries;
        int weight;
        // An entry keeps the kind of the block it addresses, which can differ from the kind asked
        // for: kAllVoiceNames starts with a kPresetFavoriteFlags entry and ends with a
        // kUserDrumVoices one.
        AddressHasBulktype first;
        AddressHasBulktype last;
    } cases[] = {
        {Bulk_vst_kelta_keltb::kCurrentMulti,
         false,
         34,
         196,
         {0x0E, 0x5F, 0x00, Bulk_vst_kelta_keltb::kCurrentMulti},
         kMarker},
        {Bulk_vst_kelta_keltb::kQuickSetupTables,
         false,
         6,
         60,
         {0x00, 0x50, 0x00, Bulk_vst_kelta_keltb::kQuickSetupTables},
         {0x00, 0x55, 0x00, Bulk_vst_kelta_keltb::kQuickSetupTables}},
        {Bulk_vst_kelta_keltb::kSystemBlock,
         false,
         6,
         60,
         {0x00, 0x03, 0x00, Bulk_vst_kelta_keltb::kSystemBlock},
         kMarker},
        {Bulk_vst_kelta_keltb::kCurrentVoice,
         false,
         2,
         20,
         {0x0E, 0x0F, 0x00, Bulk_vst_kelta_keltb::kCurrentVoice},
         kMarker},
        {Bulk_vst_kelta_keltb::kCurrentVoice,
         true,
         2,
         20,
         {0x0E, 0x2F, 0x00, Bulk_vst_kelta_keltb::kCurrentVoice},
         kMarker},
        {Bulk_vst_kelta_keltb::kUserVoiceBank1,
         false,
         130,
         1300,
         {0x0E, 0x0A, 0x00, Bulk_vst_kelta_keltb::kUserVoiceBank1},
         kMarker},
        {Bulk_vst_kelta_keltb::kUserVoiceBank3,
         false,
         130,
         1300,
         {0x0E, 0x0C, 0x00, Bulk_vst_kelta_keltb::kUserVoiceBank3},
         kMarker},
        {Bulk_vst_kelta_keltb::kUserDrumVoices,
         false,
         34,
         340,
         {0x0E, 0x28, 0x00, Bulk_vst_kelta_keltb::kUserDrumVoices},
         kMarker},
        {Bulk_vst_kelta_keltb::kPresetFavoriteFlags,
         false,
         13,
         130,
         {0x71, 0x00, 0x00, Bulk_vst_kelta_keltb::kPresetFavoriteFlags},
         kMarker},
        {Bulk_vst_kelta_keltb::kAllVoiceNames,
         false,
         16,
         160,
         {0x71, 0x00, 0x00, Bulk_vst_kelta_keltb::kPresetFavoriteFlags},
         {0x71, 0x28, 0x00, Bulk_vst_kelta_keltb::kUserDrumVoices}},
        {Bulk_vst_kelta_keltb::kUserWaveNames,
         false,
         64,
         640,
         {0x70, 0x20, 0x00, Bulk_vst_kelta_keltb::kUserWaveNames},
         {0x70, 0x20, 0x3F, Bulk_vst_kelta_keltb::kUserWaveNames}},
        {Bulk_vst_kelta_keltb::kUserArpeggioNames,
         false,
         16,
         160,
         {0x70, 0x10, 0x00, Bulk_vst_kelta_keltb::kUserArpeggioNames},
         {0x70, 0x10, 0x0F, Bulk_vst_kelta_keltb::kUserArpeggioNames}},
    };
    for (const auto& c : cases) {
        BulkAddressList list;
        // A refused kind has to stop the test here, because front() and back() below need a list
        // that holds something.
        ASSERT_TRUE(list.append(c.kind, c.drum)) << c.kind;
        EXPECT_EQ(list.entries().size(), c.entries) << c.kind;
        EXPECT_EQ(list.totalWeight(), c.weight) << c.kind;
        EXPECT_EQ(list.entries().front(), c.first) << c.kind;
        EXPECT_EQ(list.entries().back(), c.last) << c.kind;
    }
}

TEST(BulkAddressListTest, TheMultiListRequestsThePartVoicesThenTheMixingVoices)
{
    BulkAddressList list;
    list.append(Bulk_vst_kelta_keltb::kCurrentMulti, false);
    // Copied so that blocks can be read by index: 0 is the multi's own block, 1 to 16 are the part
    // voices, 17 to 32 the mixing voices and 33 the marker.
    std::vector<AddressHasBulktype> const entries(list.entries().begin(), list.entries().end());
    for (int i = 0; i < 16; ++i) {
        auto const low = static_cast<unsigned char>(i);
        EXPECT_EQ(entries[1 + i], AddressHasBulktype(0x0E, 0x30, low, Bulk_vst_kelta_keltb::kCurrentMulti));
        EXPECT_EQ(BulkAddressList::weight(entries[1 + i]), 1);
        EXPECT_EQ(entries[17 + i], AddressHasBulktype(0x0E, 0x31, low, Bulk_vst_kelta_keltb::kCurrentMulti));
    }
}

TEST(BulkAddressListTest, KindsWithoutAListAppendNothing)
{
    // kCurrentModeData depends on the mode, which the list does not know; BulkTransfer resolves it
    // to the current voice or the multi before a list is made.
    for (Bulk_vst_kelta_keltb::BulkType kind :
         {Bulk_vst_kelta_keltb::kMixingVoice, Bulk_vst_kelta_keltb::kCurrentModeData,
          Bulk_vst_kelta_keltb::kPlainAddress}) {
        BulkAddressList list;
        EXPECT_FALSE(list.append(kind, false)) << kind;
        EXPECT_TRUE(list.empty());
        EXPECT_EQ(list.totalWeight(), 0);
    }
}

TEST(BulkAddressListTest, ProgressStaysBelowAHundredUntilTheListIsUsedUp)
{
    BulkAddressList list;
    // A list that has held nothing reports 0, while one that has been used up reports 100.
    EXPECT_EQ(list.percent(), 0);
    list.append(Bulk_vst_kelta_keltb::kUserVoiceBank1, false);
    // seen[n] is the percentage after n entries were taken, rounded down. Of 1300, 13 entries are
    // 130 or 10%, 128 are 1280 or 98.46%, and 129 are 1290 or 99.23%.
    std::vector<int> seen;
    while (!list.empty()) {
        seen.push_back(list.percent());
        list.takeFront();
    }
    EXPECT_EQ(seen.front(), 0);
    EXPECT_EQ(seen[13], 10);
    // Before the names block and before the store marker.
    EXPECT_EQ(seen[128], 98);
    EXPECT_EQ(seen[129], 99);
    EXPECT_EQ(list.percent(), 100);
    EXPECT_FALSE(list.takeFront());
}

TEST(BulkAddressListTest, OneVoiceOfABank)
{
    const struct {
        int bank;
        AddressHasBulktype entry;
    } cases[] = {
        {TransferBank::kUser1, {0x0E, 0x0A, 0x05, Bulk_vst_kelta_keltb::kUserVoiceBank1}},
        {TransferBank::kUser2, {0x0E, 0x0B, 0x05, Bulk_vst_kelta_keltb::kUserVoiceBank2}},
        {TransferBank::kUser3, {0x0E, 0x0C, 0x05, Bulk_vst_kelta_keltb::kUserVoiceBank3}},
        {TransferBank::kUserDrum, {0x0E, 0x28, 0x05, Bulk_vst_kelta_keltb::kUserDrumVoices}},
    };
    for (const auto& c : cases) {
        BulkAddressList list;
        ASSERT_TRUE(list.appendVoice(c.bank, 5)) << c.bank;
        ASSERT_EQ(list.entries().size(), 1u);
        EXPECT_EQ(list.entries().front(), c.entry) << c.bank;
        // A single voice brings no store marker, so the total is the 10 of its one entry.
        EXPECT_EQ(list.totalWeight(), 10);
    }
    BulkAddressList list;
    for (int bank : {0, 8, 12, 14, 17})
        EXPECT_FALSE(list.appendVoice(bank, 0)) << bank;
    EXPECT_TRUE(list.empty());
}

TEST(BulkAddressListTest, AMixingVoiceMovesTheStoreMarkerBehindIt)
{
    BulkAddressList list;
    list.append(Bulk_vst_kelta_keltb::kCurrentVoice, false);
    list.append(Bulk_vst_kelta_keltb::kSystemBlock, false);
    ASSERT_TRUE(list.appendVoice(TransferBank::kMixingVoice, 3));
    std::vector<AddressHasBulktype> const entries(list.entries().begin(), list.entries().end());
    // The two appended lists hold 2 and 6 entries with a marker each. One marker goes and the
    // mixing voice comes in, which leaves 8: the voice, five system blocks, the mixing voice and
    // the marker.
    ASSERT_EQ(entries.size(), 8u);
    EXPECT_EQ(std::count(entries.begin(), entries.end(), kMarker), 1);
    EXPECT_EQ(entries[6], AddressHasBulktype(0x0E, 0x31, 0x03, Bulk_vst_kelta_keltb::kMixingVoice));
    EXPECT_EQ(entries.back(), kMarker);
    EXPECT_EQ(list.totalWeight(), 80);
}

TEST(BulkAddressListTest, TheTotalCountsWhatIsLeftWhenMoreIsAppended)
{
    BulkAddressList list;
    list.append(Bulk_vst_kelta_keltb::kCurrentVoice, false);
    list.takeFront();
    EXPECT_EQ(list.percent(), 50);
    list.append(Bulk_vst_kelta_keltb::kQuickSetupTables, false);
    // The marker's 10 is left from the first list and six tables add 60. The 10 already taken
    // drops out of the total, so the percentage falls from 50 back to 0.
    EXPECT_EQ(list.totalWeight(), 70);
    EXPECT_EQ(list.percent(), 0);
    // Clearing differs from using up: the percentage goes to 0 and not to 100.
    list.clear();
    EXPECT_EQ(list.totalWeight(), 0);
    EXPECT_EQ(list.percent(), 0);
}

} // namespace
