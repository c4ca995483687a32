/*
 * Drives the engine's real header and footer executers with whole bulk messages, while probes take
 * the place of the data blocks. A header settles where a set is read from or written to, the
 * served models or the temporary set, and which part its voice belongs to. The footer closes the
 * set and, for a stored content, writes it to the content server. The tests pass requests and
 * dumps through the assistant, then check the recorded messages, the shown ids and the state the
 * header left behind.
 */
#include "model/bda/tests/BdaTestSupport.h"

#include "model/cma/core/TemporaryCoreModel.h"
#include "model/cma/trees/VoiceParameterModel.h"

#include "servers/contsrv/clients/ContentTypes.h"
#include "servers/contsrv/files/Data.h"

#include <gtest/gtest.h>

namespace {

using namespace BdaTest;
using CMA_vst_kelta_keltb::JobTools;

class BulkControlTest : public BdaFixture {
protected:
    // Returns the base type because the header and footer executers are not probes, so the cast in
    // probeAt would give null for them.
    BulkExecuter* executerAt(unsigned char hi, unsigned char mid, unsigned char lo)
    {
        BulkBlock* block = assistant->table().getBulkBlockForBulkDump(Address(hi, mid, lo));
        return block == nullptr ? nullptr : block->getExecuter();
    }

    // A stored voice of the bank-select pair and program with the served
    // voice of part 0 as its content.
    void storeVoice(unsigned char msb, unsigned char lsb, unsigned char program)
    {
        std::unique_ptr<JobTools::Data> data = JobTools::newContentData();
        // A failed assertion leaves just this helper; the calling test goes on without the stored
        // voice.
        ASSERT_EQ(JobTools::serializeVoiceDataFromTemporaryModel(model.get(), data.get(), 0),
                  CMA_vst_kelta_keltb::JOB::Result_Success);
        ASSERT_EQ(tools->writeContent(ContSrv_vst_kelta_keltb::ContType_Voice,
                                      JobTools::getVoiceContentNumber(msb, lsb, program), *data),
                  CMA_vst_kelta_keltb::JOB::Result_Success);
    }
};

TEST_F(BulkControlTest, HeaderAndFooterDumpsAreThirteenBytes)
{
    hub.state = JobsTest::FakeHub::Master;
    ASSERT_EQ(request(0x0E, 0x7F, 0x00), BulkCode_Request);
    ASSERT_EQ(bridge->sent.size(), 7u);
    // The count 0x04 covers the 0x00 before the address and the three address bytes. The checksum
    // 0x73 brings the address sum to 0x0E + 0x7F + 0x73 = 0x100, whose low seven bits are zero.
    const std::vector<unsigned char> header{0xF0, CMA_vst_kelta_keltb::sysExManufacturerId, 0x00,
                                            CMA_vst_kelta_keltb::sysExModelId1, CMA_vst_kelta_keltb::sysExModelId2,
                                            0x00, 0x04, 0x00, 0x0E, 0x7F, 0x00, 0x73, 0xF7};
    EXPECT_EQ(bridge->sent.front(), header);
    EXPECT_EQ(bridge->sent.back(), makeDump(0x0F, 0x7F, 0x00));
}

TEST_F(BulkControlTest, AnEditBufferIsSentFromTheServedModelsAStoredContentFromTheTemporarySet)
{
    ASSERT_EQ(request(0x0E, 0x0F, 0x00), BulkCode_Request);
    BulkExecuter* header = executerAt(0x0E, 0x0F, 0x00);
    ASSERT_NE(header, nullptr);
    EXPECT_TRUE(header->isServerModel());

    hub.state = CMA_vst_kelta_keltb::StateTyp_GeneralMulti;
    storeVoice(0x3F, 0x09, 5);
    bridge->sent.clear();
    ASSERT_EQ(request(0x0E, 0x0A, 0x05), BulkCode_Request);
    EXPECT_EQ(bridge->sent.size(), 26u);
    // The pointer was fetched for the edit buffer's header, yet it now reports the stored request:
    // the flag and the part number follow the latest header.
    EXPECT_FALSE(header->isServerModel());
    EXPECT_EQ(header->getVoicePartNum(), 0);
}

TEST_F(BulkControlTest, AStoredContentThatCannotBeLoadedSendsNoHeader)
{
    hub.state = CMA_vst_kelta_keltb::StateTyp_GeneralMulti;
    EXPECT_EQ(request(0x0E, 0x20, 0x03), BulkCode_RequestProducedNothing);
    EXPECT_TRUE(bridge->sent.empty());
    EXPECT_EQ(shown->ids.back(), BdaMsg_Failed);
}

TEST_F(BulkControlTest, APartVoiceHeaderPreparesThePartsVoiceOfItsType)
{
    hub.state = CMA_vst_kelta_keltb::StateTyp_GeneralMulti;
    setPartBank(5, 0x7F, 0x00);
    model->voice(5)->initialize(1, true);
    ASSERT_EQ(receive(makeDump(0x0E, 0x30, 0x05)), BulkCode_Dump);
    BulkExecuter* header = executerAt(0x0E, 0x30, 0x05);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->getVoicePartNum(), 5);
    EXPECT_FALSE(header->isServerModel());
    // The bank type found by the header decides which data addresses resolve, so the two lookups
    // below must run while this header is still open.
    EXPECT_EQ(assistant->table().currentHeader().getMixPartBankType(), MixPartBank_Drum);
    EXPECT_NE(probeAt(0x47, 0x10, 0x00), nullptr) << "drum keys are taken";
    EXPECT_EQ(probeAt(0x41, 0x00, 0x00), nullptr) << "elements are not";
}

TEST_F(BulkControlTest, AFooterStoresIntoWritableBanksOnly)
{
    hub.state = CMA_vst_kelta_keltb::StateTyp_GeneralMulti;
    const uint32_t user = JobTools::getVoiceContentNumber(0x3F, 0x09, 6);
    for (const std::vector<unsigned char>& message : {makeDump(0x0E, 0x0A, 0x06), makeDump(0x0F, 0x0A, 0x06)})
        ASSERT_EQ(receive(message), BulkCode_Dump);
    // Both receives answer BulkCode_Dump whether or not the store works, so the outcome shows in
    // the last message id and in the content server.
    EXPECT_EQ(shown->ids.back(), BdaMsg_ReceivingStoreEnd) << "the store succeeded";
    EXPECT_FALSE(storedBytes(ContSrv_vst_kelta_keltb::ContType_Voice, user).empty());

    shown->ids.clear();
    for (const std::vector<unsigned char>& message : {makeDump(0x0E, 0x05, 0x10), makeDump(0x0F, 0x05, 0x10)})
        ASSERT_EQ(receive(message), BulkCode_Dump);
    EXPECT_EQ(shown->ids.back(), BdaMsg_Failed) << "a preset bank cannot be written";
    EXPECT_EQ(assistant->table().currentHeader().getType(), BulkBlock_None);
}

} // namespace
