/*
 * Checks the multi model: its limit of eight insertion switches, its value tables and its bank and
 * program handling. Parts and audio inputs draw on one shared insertion count, which the tests
 * follow through single writes, a loaded memory image and writes from a client. Other cases show
 * values that depend on stored neighbours, such as a sub category on its main category or the
 * voice type on the selected bank. Dependent values are written after the value they depend on.
 */
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/tests/TreeTestSupport.h"

#include "servers/evtsrv/MemoryPool.h"

#include <gtest/gtest.h>

using namespace CMA_vst_kelta_keltb;
using ModelSrv_vst_kelta_keltb::ModelPartIndex_All;
using ModelSrv_vst_kelta_keltb::StringFormat_Void;
using ModelSrv_vst_kelta_keltb::StringFormat_WithUnit;
using TreeTest::ServedTree;

namespace {

constexpr uint16_t receiveChannel = MultiPartParam8::ReceiveChannel;
constexpr uint16_t insertion = MultiPartParam8::InsertionSwitch;

// Each test gets its own served model, in which the insertion switches start off.
class Multi : public testing::Test {
protected:
    ModelParams<unsigned char>& part(uint16_t id) { return multi->parts[id].param8; }
    ModelParams<unsigned char>& audioInput(uint16_t id) { return multi->audioInputParts[id].param8; }

    ServedTree<MultiParameterModel> multi{MultiModelSpec{16, 2, 2}};
};

} // namespace

TEST_F(Multi, InitializeGivesEightPartsAnInsertion)
{
    multi->initialize(false);
    for (uint16_t id = 0; id < 16; ++id) {
        EXPECT_EQ(part(id).value(receiveChannel), id);
        // The first eight parts use up the whole limit, so the remaining parts start with the
        // switch off.
        EXPECT_EQ(part(id).value(insertion), id < 8 ? 1 : 0) << id;
        EXPECT_EQ(multi->parts[id].voice.value(MultiPartVoice::BankSelectMsb), 63);
    }
    EXPECT_EQ(multi->getInsCount(), 8);
    EXPECT_EQ(multi->common.param8.value(MultiCommonParam8::PerformanceCategory1Main), 7);
    EXPECT_EQ(multi->audioInputParts[0].param8.value(AudioInputPartParam8::Mode), 3);
}

TEST_F(Multi, NinthInsertionSwitchIsRefused)
{
    for (uint16_t id = 0; id < 8; ++id)
        part(id).set(1, insertion, false);
    EXPECT_EQ(multi->getInsCount(), 8);
    part(8).set(1, insertion, false);
    // Parts and audio inputs share the count, so with eight parts switched on an audio input is
    // refused as well, and both refused switches keep reading 0.
    audioInput(0).set(1, AudioInputPartParam8::InsertionSwitch, false);
    EXPECT_EQ(part(8).value(insertion), 0);
    EXPECT_EQ(audioInput(0).value(AudioInputPartParam8::InsertionSwitch), 0);
    EXPECT_EQ(multi->getInsCount(), 8);

    // Switching part 3 off lowers the count to 7, which frees one place; the first audio input
    // takes it and the second is refused again.
    part(3).set(0, insertion, false);
    EXPECT_EQ(multi->getInsCount(), 7);
    audioInput(0).set(1, AudioInputPartParam8::InsertionSwitch, false);
    EXPECT_EQ(audioInput(0).value(AudioInputPartParam8::InsertionSwitch), 1);
    EXPECT_EQ(multi->getInsCount(), 8);

    audioInput(1).set(1, AudioInputPartParam8::InsertionSwitch, false);
    EXPECT_EQ(audioInput(1).value(AudioInputPartParam8::InsertionSwitch), 0);

    multi->insertionSwitchAllOff();
    EXPECT_EQ(multi->getInsCount(), 0);
    EXPECT_EQ(part(0).value(insertion), 0);
}

TEST_F(Multi, StoredInsertionSwitchesLoadUnchanged)
{
    // The source has parts 8 to 15 switched on and the target parts 0 to 7, so the load has to
    // replace the whole selection while the count stands at its limit.
    ServedTree<MultiParameterModel> stored{MultiModelSpec{16, 2, 2}};
    for (uint16_t id = 8; id < 16; ++id)
        stored->parts[id].param8.set(1, insertion, false);
    for (uint16_t id = 0; id < 8; ++id)
        part(id).set(1, insertion, false);
    uint32_t size = 0;
    // The size is filled in by this call and passed on with the image, which has to be released by
    // destroyMemoryImage afterwards.
    void* image = stored->createMemoryImage(size, nullptr, ModelPartIndex_All);
    multi->setMemoryImage(image, size, false, ModelPartIndex_All);
    ModelSrv_vst_kelta_keltb::ModelPart::destroyMemoryImage(image);
    for (uint16_t id = 0; id < 16; ++id)
        EXPECT_EQ(part(id).value(insertion), id >= 8 ? 1 : 0) << id;
    EXPECT_EQ(multi->getInsCount(), 8);
    // The limit applies again to single writes after the load: with eight switches on, part 0 is
    // refused.
    part(0).set(1, insertion, false);
    EXPECT_EQ(part(0).value(insertion), 0);
}

TEST(MultiClient, ClientWritesKeepTheInsertionLimit)
{
    // The manager is declared first and so destroyed last, after both models that hold a pointer
    // to it.
    auto manager = TreeTest::makeManager();
    MultiParameterModel server(manager.get(), MultiModelSpec{16, 2, 2});
    ASSERT_EQ(
        server.startAsServer("Model_MultiParameter", false, EvtSrv_vst_kelta_keltb::MemoryPool::HeapMemory()),
        ModelSrv_vst_kelta_keltb::ModelRes_Success);
    MultiParameterModel client(manager.get(), MultiModelSpec{16, 2, 2});
    // The client names the model that the server has started, so the server comes first; a failed
    // start ends the test, since the writes below need both.
    ASSERT_EQ(client.startAsClient("Model_MultiParameter",
                                   ModelSrv_vst_kelta_keltb::ModelRoot::CachePeriod_Stop, 0),
              ModelSrv_vst_kelta_keltb::ModelRes_Success);
    // Nine client writes meet the limit at the server: the first eight are taken and part 8 stays
    // off.
    for (uint16_t id = 0; id < 9; ++id)
        client.parts[id].param8.set(1, insertion, false);
    EXPECT_EQ(server.getInsCount(), 8);
    EXPECT_EQ(server.parts[8].param8.value(insertion), 0);
    // Freeing a place first lets the next write through, so the count ends at 8 again.
    client.parts[2].param8.set(0, insertion, false);
    client.parts[8].param8.set(1, insertion, false);
    EXPECT_EQ(server.parts[8].param8.value(insertion), 1);
    EXPECT_EQ(server.getInsCount(), 8);
    client.stop(true);
    server.stop(true);
}

TEST_F(Multi, ReceiveChannelStepsThroughItsTable)
{
    ModelParams<unsigned char>& leaf = part(2);
    leaf.set(15, receiveChannel, false);
    // 16 is not in the table, so the write leaves 15 in place; the table goes from 15 straight to
    // 127.
    leaf.set(16, receiveChannel, false);
    EXPECT_EQ(leaf.value(receiveChannel), 15);
    leaf.inc(receiveChannel, false);
    EXPECT_EQ(leaf.value(receiveChannel), 127);
    leaf.inc(receiveChannel, false);
    EXPECT_EQ(leaf.value(receiveChannel), 127);
    leaf.dec(receiveChannel, false);
    EXPECT_EQ(leaf.value(receiveChannel), 15);
    // Channels 0 to 15 and the value 127, shown as off, make 17 entries.
    EXPECT_EQ(multi->parts[2].spec8.sum(receiveChannel), 17u);
    EXPECT_STREQ(multi->parts[2].spec8.nameFromValue(receiveChannel, 255, StringFormat_Void, 127), "off");
}

TEST_F(Multi, SubCategoryFollowsTheMainCategory)
{
    ModelParams<unsigned char>& common = multi->common.param8;
    common.set(5, MultiCommonParam8::PerformanceCategory1Main, false);
    common.set(11, MultiCommonParam8::PerformanceCategory1Sub, false);
    EXPECT_EQ(common.value(MultiCommonParam8::PerformanceCategory1Sub), 11);
    // Main category 7 has just the sub category 0, so the 3 written next is stored as 0 and the
    // number of values is 1, while category 5 accepted 11.
    common.set(7, MultiCommonParam8::PerformanceCategory1Main, false);
    common.set(3, MultiCommonParam8::PerformanceCategory1Sub, false);
    EXPECT_EQ(common.value(MultiCommonParam8::PerformanceCategory1Sub), 0);
    EXPECT_EQ(multi->common.spec8.sum(MultiCommonParam8::PerformanceCategory1Sub), 1u);
}

TEST_F(Multi, BankLookupsAndNames)
{
    uint16_t index = 0, size = 0;
    // A failed search sets the index to 0xFFFF but still reports the size of the table searched.
    EXPECT_FALSE(MultiParameterModel::getBankSelectIndx(1, 1, index, size, false));
    EXPECT_EQ(index, 0xFFFF);
    EXPECT_EQ(size, 16);
    EXPECT_TRUE(MultiParameterModel::getPerfBankSelectIndx(63, 66, index, size));
    EXPECT_EQ(index, 2);
    unsigned char msb = 0, lsb = 0;
    // Valid indexes end at 15 in the table of sixteen banks; the true flag adds a seventeenth at
    // index 16, (63, 60).
    EXPECT_FALSE(MultiParameterModel::getBankSelectMsbLsb(msb, lsb, 16, false));
    EXPECT_TRUE(MultiParameterModel::getBankSelectMsbLsb(msb, lsb, 16, true));
    EXPECT_EQ(msb, 63);
    EXPECT_EQ(lsb, 60);
    EXPECT_FALSE(MultiParameterModel::getPerfBankSelectMsbLsb(msb, lsb, 4));
    EXPECT_TRUE(MultiParameterModel::checkBankSelect(0, 0, false));

    MultiParameterModel::PartNode& first = multi->parts[0];
    // The resulting pair is in no voice bank, so the part reports index 0, unlike the static
    // lookup above, which fails.
    first.voice.set(1, MultiPartVoice::BankSelectMsb, false);
    EXPECT_EQ(first.currentBankSelectIndx(size, true), 0);
    EXPECT_EQ(size, 17);
    EXPECT_STREQ(first.voiceSpec.nameFromIndex(MultiPartVoice::ProgramNumber, 255, StringFormat_WithUnit, 0),
                 "001(A01)");
    EXPECT_STREQ(first.voiceSpec.nameFromIndex(MultiPartVoice::ProgramNumber, 255, StringFormat_Void, 0),
                 "001");

    first.voice.set(127, MultiPartVoice::BankSelectMsb, false);
    first.voice.set(0, MultiPartVoice::BankSelectLsb, false);
    // The voice type is read from the bank held in the voice leaf: LSB stays 0 and MSB alone turns
    // the answer from true to false.
    EXPECT_TRUE(first.spec8.voiceType());
    first.voice.set(0, MultiPartVoice::BankSelectMsb, false);
    EXPECT_FALSE(first.spec8.voiceType());
}

TEST_F(Multi, PartProgramStepsUseTheVoiceLeaf)
{
    MultiParameterModel::PartNode& node = multi->parts[4];
    node.voice.set(63, MultiPartVoice::BankSelectMsb, false);
    node.voice.set(11, MultiPartVoice::BankSelectLsb, false);
    node.voice.set(120, MultiPartVoice::ProgramNumber, false);
    // 120 + 10 = 130 runs 2 past the 128 programs of bank (63, 11), and the part writes both the
    // new bank and the new program back into its voice leaf.
    EXPECT_TRUE(node.incrementProgramNumber(10, false, true));
    EXPECT_EQ(node.voice.value(MultiPartVoice::BankSelectLsb), 32);
    EXPECT_EQ(node.voice.value(MultiPartVoice::ProgramNumber), 2);
    EXPECT_TRUE(node.decrementBankSelect(false, true));
    EXPECT_EQ(node.voice.value(MultiPartVoice::BankSelectLsb), 11);
}
