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
    EXPECT_EQ(assistant->table().currentHeader().getMixPartBankType(), MixPartBank_Drum);
    EXPECT_NE(probeAt(0x47, 0x10, 0x00), nullptr) << "drum keys are taken";
    EXPECT_EQ(probeAt(0x41, 0x00, 0x00), nullptr) << "elements are not";
}

// A set's footer that comes after some of the set's data blocks while
// another did not arrive (lost on the way) stores nothing and tells so; a
// set complete, with a block repeated, or with no data at all is stored as
// it comes, and so is the complete answer after a refused one.
TEST_F(BulkControlTest, AFooterAfterASetCutShortStoresNothing)
{
    hub.state = CMA_vst_kelta_keltb::StateTyp_GeneralMulti;
    constexpr std::size_t kNone = SIZE_MAX;
    constexpr std::size_t kLast = SIZE_MAX - 1;
    struct Case {
        const char* what;
        std::size_t lost;     // the data block that does not arrive
        std::size_t repeated; // the data block that arrives twice
        bool empty;           // no data block at all
        bool stored;
    };
    const Case cases[] = {
        {"complete", kNone, kNone, false, true},
        {"a block repeated", kNone, 3, false, true},
        {"the first block lost", 0, kNone, false, false},
        {"a middle block lost", 5, kNone, false, false},
        {"the last block lost", kLast, kNone, false, false},
        {"a block lost, another repeated", 5, 3, false, false},
        {"header and footer alone", kNone, kNone, true, true},
    };
    unsigned char number = 0x10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const uint32_t content = JobTools::getVoiceContentNumber(0x3F, 0x09, number);
        const auto answer = [&](std::size_t lost, std::size_t repeated, bool empty) {
            ASSERT_EQ(receive(makeDump(0x0E, 0x0A, number)), BulkCode_Dump);
            const BulkTable::Holder blocks = assistant->table().currentSetBlocks();
            ASSERT_GT(blocks.size(), 6u);
            for (std::size_t i = 0; i < blocks.size() && !empty; ++i) {
                if (i == lost || (lost == kLast && i + 1 == blocks.size()))
                    continue;
                const std::vector<unsigned char> dump =
                    makeDump(blocks[i]->getHi(), blocks[i]->getMid(), blocks[i]->getLo(),
                             std::vector<unsigned char>(blocks[i]->getBulkBlockSize(), 0));
                for (int copy = 0; copy < (i == repeated ? 2 : 1); ++copy)
                    ASSERT_EQ(receive(dump), BulkCode_Dump);
            }
        };
        answer(c.lost, c.repeated, c.empty);
        EXPECT_EQ(receive(makeDump(0x0F, 0x0A, number)), c.stored ? BulkCode_Dump : BulkCode_SetIncomplete);
        EXPECT_EQ(storedBytes(ContSrv_vst_kelta_keltb::ContType_Voice, content).empty(), !c.stored);
        EXPECT_EQ(assistant->table().currentHeader().getType(), BulkBlock_None);
        if (!c.stored) {
            answer(kNone, kNone, false);
            EXPECT_EQ(receive(makeDump(0x0F, 0x0A, number)), BulkCode_Dump);
            EXPECT_FALSE(storedBytes(ContSrv_vst_kelta_keltb::ContType_Voice, content).empty());
        }
        ++number;
    }
}

TEST_F(BulkControlTest, AFooterStoresIntoWritableBanksOnly)
{
    hub.state = CMA_vst_kelta_keltb::StateTyp_GeneralMulti;
    const uint32_t user = JobTools::getVoiceContentNumber(0x3F, 0x09, 6);
    for (const std::vector<unsigned char>& message : {makeDump(0x0E, 0x0A, 0x06), makeDump(0x0F, 0x0A, 0x06)})
        ASSERT_EQ(receive(message), BulkCode_Dump);
    EXPECT_EQ(shown->ids.back(), BdaMsg_ReceivingStoreEnd) << "the store succeeded";
    EXPECT_FALSE(storedBytes(ContSrv_vst_kelta_keltb::ContType_Voice, user).empty());

    shown->ids.clear();
    for (const std::vector<unsigned char>& message : {makeDump(0x0E, 0x05, 0x10), makeDump(0x0F, 0x05, 0x10)})
        ASSERT_EQ(receive(message), BulkCode_Dump);
    EXPECT_EQ(shown->ids.back(), BdaMsg_Failed) << "a preset bank cannot be written";
    EXPECT_EQ(assistant->table().currentHeader().getType(), BulkBlock_None);
}

} // namespace
