/*
 * Checks the messages the bulk assistant makes for each step of its address list and how it judges
 * incoming ones. A list is made first; requestNextBulk() or sendNextBulk() then works through it
 * and returns false once nothing is left or a write fails. Requests, dumps and the store go to the
 * recording output, while a parameter change comes from the model through its own bridge.
 */
#include "console/bulk/tests/BulkFixture.h"

#include "console/midi/SysExMessages.h"

#include "model/cma/trees/VoiceParameterModel.h"

namespace {

using namespace BulkTest;
using J7REditorMidi_vst_kelta_keltb::CBulkDump;

// The store for device 0: a message with no data whose address, 0x11 0x00 0x00, is the one of the
// list's store marker.
const Bytes kStoreToFlash = {0xF0, MM, 0x00, ID1, ID2, 0x00, 0x04, 0x00, 0x11, 0x00, 0x00, 0x6F, 0xF7};

class CJ7RBulkAssistantTest : public BulkFixture {};

TEST_F(CJ7RBulkAssistantTest, RequestsWaitForEachBlockButThePartVoices)
{
    ASSERT_TRUE(assistant->makeAddressList(Bulk_vst_kelta_keltb::kCurrentMulti));
    ASSERT_TRUE(assistant->requestNextBulk());
    EXPECT_EQ(output.written, std::vector<Bytes>{bulkRequest({0x0E, 0x5F, 0x00})});
    EXPECT_EQ(output.kinds, std::vector<Bulk_vst_kelta_keltb::BulkType>{Bulk_vst_kelta_keltb::kCurrentMulti});

    output.written.clear();
    ASSERT_TRUE(assistant->requestNextBulk());
    // Part voices do not end a step; the first other block does. The second step therefore holds
    // sixteen part voices and the first mixing voice.
    ASSERT_EQ(output.written.size(), 17u);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(output.written[i], bulkRequest({0x0E, 0x30, static_cast<unsigned char>(i)}));
    EXPECT_EQ(output.written.back(), bulkRequest({0x0E, 0x31, 0x00}));
    // The kind is reported when it changes, and the multi's blocks share one.
    EXPECT_EQ(output.kinds.size(), 1u);
    EXPECT_TRUE(assistant->isBulkReceive());
}

TEST_F(CJ7RBulkAssistantTest, TheStoreMarkerIsNeverRequested)
{
    ASSERT_TRUE(assistant->makeAddressList(Bulk_vst_kelta_keltb::kCurrentVoice));
    EXPECT_TRUE(assistant->requestNextBulk());
    output.written.clear();
    EXPECT_FALSE(assistant->requestNextBulk());
    EXPECT_TRUE(output.written.empty());
    // Taking the marker makes its plain kind the current one, although no request was written for
    // it.
    EXPECT_EQ(assistant->currentKind(), Bulk_vst_kelta_keltb::kPlainAddress);
    EXPECT_EQ(assistant->getPercent(), 100);
}

TEST_F(CJ7RBulkAssistantTest, KindsReportedAsTheyChangeExceptTheMixingVoice)
{
    assistant->makeAddressList(Bulk_vst_kelta_keltb::kAllVoiceNames);
    // Added behind the names so that the walk ends on a mixing voice.
    assistant->makeAddressList(ConsoleBulk_vst_kelta_keltb::TransferBank::kMixingVoice, 2);
    while (assistant->requestNextBulk()) {
    }
    // Sixteen name blocks give six reports, one for each change. kPresetFavoriteFlags appears
    // twice because the user banks lie between its blocks. The mixing voice is missing here, yet
    // its request below was written.
    EXPECT_EQ(output.kinds,
              (std::vector<Bulk_vst_kelta_keltb::BulkType>{
                  Bulk_vst_kelta_keltb::kPresetFavoriteFlags, Bulk_vst_kelta_keltb::kUserVoiceBank1,
                  Bulk_vst_kelta_keltb::kUserVoiceBank2, Bulk_vst_kelta_keltb::kUserVoiceBank3,
                  Bulk_vst_kelta_keltb::kPresetFavoriteFlags, Bulk_vst_kelta_keltb::kUserDrumVoices}));
    EXPECT_EQ(output.written.back(), bulkRequest({0x0E, 0x31, 0x02}));
}

TEST_F(CJ7RBulkAssistantTest, ThePartOneVoiceTypeChoosesTheCurrentVoiceBlock)
{
    // Has to come before the list is made, because that is when the block's address is chosen:
    // 0x2F for a drum voice and 0x0F otherwise.
    hub.getCoreModel().voice(0)->initialize(1, true);
    assistant->makeAddressList(Bulk_vst_kelta_keltb::kCurrentVoice);
    EXPECT_EQ(assistant->addressList().entries().front().getAddress(), Address(0x0E, 0x2F, 0x00));
}

TEST_F(CJ7RBulkAssistantTest, SendingMakesTheBlocksFromTheModelThenStoresToFlash)
{
    // Only the low four bits reach the message: 0x13 gives device 3, hence the 0x03 below.
    assistant->setDeviceNumber(0x13);
    assistant->makeAddressList(Bulk_vst_kelta_keltb::kCurrentVoice);
    ASSERT_TRUE(assistant->sendNextBulk());
    EXPECT_FALSE(assistant->isBulkReceive());
    // One step sends the whole voice, which takes several dumps, and the first one carries the
    // block's address.
    ASSERT_GT(output.written.size(), 2u);
    for (const Bytes& message : output.written)
        EXPECT_TRUE(CBulkDump::isBulkDump(static_cast<int>(message.size()), message.data()));
    EXPECT_EQ(CBulkDump().getAddress(static_cast<int>(output.written.front().size()), output.written.front().data()),
              Address(0x0E, 0x0F, 0x00));

    output.written.clear();
    ASSERT_TRUE(assistant->sendNextBulk());
    Bytes storeOnDevice3 = kStoreToFlash;
    // Nothing else depends on the device; the byte before 0xF7 stays 0x6F.
    storeOnDevice3[2] = 0x03;
    EXPECT_EQ(output.written, std::vector<Bytes>{storeOnDevice3});
    EXPECT_FALSE(assistant->sendNextBulk());
    EXPECT_TRUE(output.errors.empty());
}

TEST_F(CJ7RBulkAssistantTest, AFailedWriteIsOneBulkErrorAndNoStep)
{
    output.writable = false;
    assistant->makeAddressList(Bulk_vst_kelta_keltb::kCurrentVoice);
    EXPECT_FALSE(assistant->requestNextBulk());
    EXPECT_FALSE(assistant->sendStoreToFlash());
    // One error for each failed call: the first 3 is from the request, the second from the store.
    EXPECT_EQ(output.errors, (std::vector<Bulk_vst_kelta_keltb::Error>{3, 3}));
}

TEST_F(CJ7RBulkAssistantTest, StoreToFlashAndParameterRequestsAreWritten)
{
    // Neither call needs an address list.
    EXPECT_TRUE(assistant->sendStoreToFlash());
    EXPECT_TRUE(assistant->sendParameterRequest({0x00, 0x00, 0x0E}));
    EXPECT_EQ(output.written, (std::vector<Bytes>{kStoreToFlash, addressed(0x30, {0x00, 0x00, 0x0E})}));
}

TEST_F(CJ7RBulkAssistantTest, AParameterChangeIsTheModelAnsweringARequest)
{
    ASSERT_TRUE(assistant->sendParameterChange({0x00, 0x00, 0x02}));
    ASSERT_EQ(modelOutput.messages.size(), 1u);
    const auto& change = modelOutput.messages.front();
    ASSERT_GE(change.size(), 10u);
    // The low half of the status byte is masked off because it holds the device number.
    EXPECT_EQ(change[2] & 0xF0, 0x10);
    EXPECT_EQ(Address(change[6], change[7], change[8]), Address(0x00, 0x00, 0x02));
    // The change went through the model's bridge, so the assistant's own output stays empty.
    EXPECT_TRUE(output.written.empty());
}

TEST_F(CJ7RBulkAssistantTest, OnlyDumpsOfThisInstrumentAreReceived)
{
    CBulkDump dump;
    dump.setAddress({0x00, 0x50, 0x00});
    for (int i = 0; i < 4; ++i)
        dump.insertData(0);
    Bytes const valid(dump.data(), dump.data() + dump.size());
    Bytes corrupt = valid;
    // Flips one bit in the byte before 0xF7, the checksum, so the data is intact but no longer
    // matches it.
    corrupt[corrupt.size() - 2] ^= 0x01;
    Bytes const request = bulkRequest({0x0E, 0x0F, 0x00});

    EXPECT_TRUE(assistant->receiveBulk(valid.data(), static_cast<int>(valid.size())));
    EXPECT_FALSE(assistant->receiveBulk(corrupt.data(), static_cast<int>(corrupt.size())));
    EXPECT_FALSE(assistant->receiveBulk(request.data(), static_cast<int>(request.size())));
    // A null pointer is refused even though the length given is that of a dump without data.
    EXPECT_FALSE(assistant->receiveBulk(nullptr, 13));
    EXPECT_TRUE(output.written.empty());
}

} // namespace
