/*
 * Tests the executers for favourite flags, editor name lists and the screen capture. Content is
 * added to the store first, then blocks are built from it or received into it through the
 * fixture's helpers. Favourites travel both ways, whereas name lists and the screen capture can be
 * built but refuse received data. The name blocks also have to cope with slots that hold no
 * content and with block addresses beyond the table.
 */
#include "model/bda/tests/BlockFixture.h"

#include "model/bda/EditorNameBlocks.h"
#include "model/bda/FavoriteBlocks.h"
#include "model/bda/ScreenCaptureBlock.h"

#include "model/cma/transmit/SysExIds.h"

#include "servers/contsrv/clients/ContentTypes.h"

#include <algorithm>

namespace BlockTest {
namespace {

using namespace ContSrv_vst_kelta_keltb;

// Favourite flags, name lists and the screen capture: blocks of the content
// store or of nothing at all.
class ContentBlocksTest : public BlockFixture {
protected:
    void SetUp() override
    {
        // A whole name block of each: user waveforms 1-16, arpeggios 0-15.
        capacities = {17, 16};
        // The capacities are set before this call so that the base set-up can use them. Waveforms
        // count from 1, so sixteen of them need 17 places, while arpeggios count from 0 and need
        // 16.
        BlockFixture::SetUp();
    }

    static constexpr uint32_t UserBank9 = 0x3F0900;
};

TEST_F(ContentBlocksTest, FavouriteFlagsOfABankTravelBothWays)
{
    // Content exists at offsets 1 and 2 only, and just the second is marked. The other 126 flags
    // have nothing behind them and must still read back as 0.
    add(ContType_Voice, UserBank9 + 1, "One", "1");
    add(ContType_Voice, UserBank9 + 2, "Two", "2");
    BulkExecuterFavorite favorites(context, 128, work.get(), ContType_Voice, UserBank9, UserBank9 + 128);
    Bytes flags(128, 0);
    flags[2] = 1;
    EXPECT_EQ(receiveData(favorites, {0x71, 0x0A, 0}, Favorite_User, 0, flags), BDA_SUCCESS_RECEIVED_1BLOCK_BULK);
    const Bytes read = build(favorites, {0x71, 0x0A, 0}, Favorite_User);
    EXPECT_EQ(read, flags);

    EXPECT_EQ(receiveData(favorites, {0x71, 0x0A, 0}, Favorite_User, 0, Bytes(127)), BDA_ERROR_MSG_SIZE)
        << "no other flag with a wrong length";
    // The range holds a single entry, so low address byte 1 starts beyond it. The result carries
    // the error and the success flag together, so comparing it with BDA_ERROR_ALL alone would miss
    // this failure.
    BulkExecuterFavorite single(context, 1, work.get(), ContType_Voice, 0x7F0000, 0x7F0001);
    EXPECT_EQ(receiveData(single, {0x71, 0x21, 1}, Favorite_DrumGm, 0, Bytes(1)),
              BDA_ERROR_ALL | BDA_SUCCESS_RECEIVED_1BLOCK_BULK)
        << "a low address byte that starts past the bank";
}

TEST_F(ContentBlocksTest, NameBlocksAreBuiltOnRequestOnly)
{
    add(ContType_MultiTemplate, 3, "Twenty Letters Multi", "m");
    BulkExecuterEditorMultiName names(context, EDITOR_MULTI_NAME_SIZE);
    const Bytes data = build(names, {0x70, 0x30, 0}, EditorName_Multi);
    ASSERT_EQ(data.size(), EDITOR_MULTI_NAME_SIZE);
    // Names take 20 bytes each, so entry 3 starts at byte 60. This name uses its whole slot,
    // leaving no zero before the next one.
    EXPECT_EQ(std::string(data.begin() + 60, data.begin() + 80), "Twenty Letters Multi");
    EXPECT_EQ(receiveData(names, {0x70, 0x30, 0}, EditorName_Multi, 0, data), BDA_ERROR_ALL);

    BulkExecuterEditorWaveName waves(context, EDITOR_WAVEARP_NAME_SIZE);
    // 448 bytes is sixteen slots of 28. With the right length the block is refused as such, while
    // 447 bytes gives the size error, so the length is judged first.
    EXPECT_EQ(receiveData(waves, {0x70, 0x20, 0}, EditorName_Wave, 0, Bytes(448)), BDA_ERROR_ALL);
    EXPECT_EQ(receiveData(waves, {0x70, 0x20, 0}, EditorName_Wave, 0, Bytes(447)), BDA_ERROR_MSG_SIZE);
}

TEST_F(ContentBlocksTest, NameBlocksNameEmptySlotsTooAndStopPastTheTable)
{
    // Waveform 16 lands in the last slot, 15, because numbering starts at 1; arpeggio 0 lands in
    // the first. Each block thus has one end filled and the other empty.
    add(ContType_Waveform, 16, "Strings", "");
    add(ContType_Arpeggio, 0, "Arp Up", "");
    BulkExecuterEditorWaveName waves(context, EDITOR_WAVEARP_NAME_SIZE);
    BulkExecuterEditorArpName arpeggios(context, EDITOR_WAVEARP_NAME_SIZE);
    auto slot = [](const Bytes& data, unsigned i) {
        // The text ends at the first zero, or after 28 bytes if the slot is full.
        const auto first = data.begin() + 28 * i;
        return std::string(first, std::find(first, first + 28, 0));
    };
    struct Case {
        BulkExecuter& executer;
        unsigned char mid;
        BulkBlockType type;
        std::string first;
        std::string last;
    };
    // An empty slot still gets a number and a colon. Numbers start at 256 by slot, so slot 0 reads
    // "256:" and slot 15 reads "271:".
    for (const Case& c : {Case{waves, 0x20, EditorName_Wave, "256:", "Strings"},
                          Case{arpeggios, 0x10, EditorName_Arp, "Arp Up", "271:"}}) {
        const Bytes data = build(c.executer, {0x70, c.mid, 0}, c.type);
        ASSERT_EQ(data.size(), EDITOR_WAVEARP_NAME_SIZE) << c.type;
        EXPECT_EQ(slot(data, 0), c.first) << c.type;
        EXPECT_EQ(slot(data, 15), c.last) << c.type;

        // Low byte 1 asks for the next sixteen names, which lie past the capacities set above, so
        // building fails instead of giving a block of empty names.
        c.executer.set({0x70, c.mid, 1}, c.type, 0);
        std::vector<Bytes> messages;
        EXPECT_TRUE(isBdaError(c.executer.getBulkDumpMessage(messages))) << "a block past the table, " << c.type;
    }
}

TEST_F(ContentBlocksTest, TheScreenCaptureGivesTheDisplaySizeAndNoPixels)
{
    BulkExecuterScreenCap screen(context, SCREEN_CAP_BLOCK_SIZE);
    screen.set({0x51, 0, 0}, ScreenCapture, 0);
    std::vector<Bytes> messages{{1}, {2}};
    EXPECT_EQ(screen.getBulkDumpMessage(messages), BDA_SUCCESS);
    ASSERT_EQ(messages.size(), 1u);
    // The count 0x0B is seven data bytes plus four, far less than the block size the executer was
    // created with. With the nine uncounted bytes this makes the 20 checked below.
    const Bytes expected{0xF0, CMA_vst_kelta_keltb::sysExManufacturerId, 0x00, CMA_vst_kelta_keltb::sysExModelId1,
                         CMA_vst_kelta_keltb::sysExModelId2, 0x00, 0x0B, 0x00, 0x51, 0x00, 0x00, 0x00, 0x00, 0x01,
                         0x20, 0x00, 0x40, 0x00};
    ASSERT_EQ(messages[0].size(), 20u);
    EXPECT_EQ(Bytes(messages[0].begin(), messages[0].begin() + 18), expected);
    EXPECT_TRUE(Utility_vst_kelta_keltb::isCorrectCheckSum(messages[0].data(), 20));
    // Building again into the same list must replace the earlier message, not add a second.
    EXPECT_EQ(screen.getBulkDumpMessage(messages), BDA_SUCCESS);
    EXPECT_EQ(messages.size(), 1u);
    // Offset 11 skips the frame and address, leaving the seven data bytes. Even its own output is
    // refused when received.
    EXPECT_EQ(screen.setBulkDumpMessage(messages[0].data() + 11, 7), BDA_ERROR_ALL);
}

} // namespace
} // namespace BlockTest
