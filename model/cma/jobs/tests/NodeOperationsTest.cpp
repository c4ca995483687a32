/*
 * Checks how the toolbox turns model nodes into blocks of content data and loads them back,
 * without a running hub. SetUp serializes one initialised multi with 16 parts and one voice into
 * two data objects, and the tests search, load or damage blocks there and compare them with the
 * same model. A successful head search leaves the data at the size field of the block, so a size
 * read or a load has to follow it before the position moves again.
 */
#include "model/cma/jobs/tests/JobsFixture.h"

#include "model/cma/core/TemporaryCoreModel.h"
#include "model/cma/specs/VoiceSpecTables.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/VoiceParameterModel.h"
#include "model/cma/trees/tests/TreeTestSupport.h"

#include "servers/contsrv/files/Data.h"

namespace JobsTest {
namespace {

// The toolbox over scratch trees and a multi and a voice content of them.
class NodeOperationsTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The trees are initialised before they are serialized, because the blocks are images of
        // the values the nodes hold at that moment.
        model.multi()->initialize(true);
        model.voice(0)->initialize(0, true);
        JobTools::serializeMultiDataFromTemporaryModel(&model, multi.get(), 16);
        JobTools::serializeVoiceDataFromTemporaryModel(&model, voice.get(), 0);
    }

    // The size field of the block at the position, read without moving.
    static uint32_t sizeAtPosition(JobTools::Data& data)
    {
        const unsigned char* at = data.payload() + data.payloadPosition();
        // The first byte is the highest: 00 00 01 2C reads as 256 + 44 = 300. It is widened to
        // unsigned before the shift by 24, which could otherwise leave the range of int.
        return uint32_t(at[0]) << 24 | at[1] << 16 | at[2] << 8 | at[3];
    }

    // Declared first because members are built in this order and both the model and the toolbox
    // are given this manager.
    std::unique_ptr<EvtSrv_vst_kelta_keltb::EventPortManager> manager = ServerTest::makeLocalManager();
    TemporaryCoreModel model{manager.get(), CoreModelSpec::instrument()};
    FakeHub hub;
    RecordingMessages messages;
    JobTools tools{&model, &hub, &messages, nullptr, manager.get()};
    std::unique_ptr<JobTools::Data> multi = JobTools::newContentData();
    std::unique_ptr<JobTools::Data> voice = JobTools::newContentData();
};

TEST_F(NodeOperationsTest, BlockSizesAreBigEndianImageSizes)
{
    const uint32_t common = model.multi()->common.getMemorySize(ModelSrv_vst_kelta_keltb::ModelPartIndex_All);
    EXPECT_EQ(sizeAtPosition(*multi), common);
    // Byte 3 is the last of the size field and so carries the low eight bits: a size of 300, or
    // 0x12C, would leave 0x2C there.
    EXPECT_EQ(multi->payload()[3], common & 0xFF);
}

TEST_F(NodeOperationsTest, SearchHeadsFindTheBlocksOfTheirContent)
{
    // A multi has audio inputs 0 and 1, so index 2 is the first that finds no block.
    EXPECT_FALSE(JobTools::multiSearchHead(multi.get(), JobTools::Search_AudioPart, 2));
    ASSERT_TRUE(JobTools::multiSearchHead(multi.get(), JobTools::Search_AudioPart, 1));
    EXPECT_EQ(sizeAtPosition(*multi),
              model.multi()->audioInputParts[1].getMemorySize(ModelSrv_vst_kelta_keltb::ModelPartIndex_All));
    EXPECT_FALSE(JobTools::multiSearchHead(multi.get(), JobTools::Search_PartEq, 0));
    EXPECT_TRUE(JobTools::multiSearchHead(multi.get(), JobTools::Search_ArpeggioPart, 15));
    EXPECT_FALSE(JobTools::multiSearchHead(multi.get(), JobTools::Search_ArpeggioPart, 16));

    ASSERT_TRUE(JobTools::voiceSearchHead(voice.get(), JobTools::Search_Reverb, 0));
    EXPECT_EQ(sizeAtPosition(*voice), model.multi()->reverb.getMemorySize(ModelSrv_vst_kelta_keltb::ModelPartIndex_All));
    // The number of element blocks follows the voice's own setting, so the limit is read from the
    // model: with 8 elements, index 7 is found and 8 is not.
    const unsigned elements = model.voice(0)->common.param8.value(VoiceCommonParam8::NumberOfElement);
    EXPECT_TRUE(JobTools::voiceSearchHead(voice.get(), JobTools::Search_Element, elements - 1));
    EXPECT_FALSE(JobTools::voiceSearchHead(voice.get(), JobTools::Search_Element, elements));
    EXPECT_TRUE(JobTools::voiceSearchHead(voice.get(), JobTools::Search_ArpeggioPart, 0));
    EXPECT_FALSE(JobTools::voiceSearchHead(voice.get(), JobTools::Search_Part, 0));
}

TEST_F(NodeOperationsTest, ElementBlocksLoadAndMisfitsAreRefusedUntouched)
{
    auto& element = model.voice(0)->elements[0].param8;
    ASSERT_TRUE(JobTools::voiceSearchHead(voice.get(), JobTools::Search_Element, 0));
    const uint32_t at = voice->payloadPosition();
    // The block was made from this very node, so a correct load leaves the value as it was.
    const unsigned char level = element.value(VoiceElementParam8::WaveSelect);
    EXPECT_TRUE(tools.deserializeDataToVoiceElementNode(voice.get(), 0, 0));
    EXPECT_EQ(element.value(VoiceElementParam8::WaveSelect), level);

    // A block that names another size is not taken and not consumed.
    voice->payload()[at + 3] ^= 0x01;
    // Flipping the lowest bit put the size off by one. The position goes back to the size field,
    // since the load before this may have moved past the block.
    voice->seekPayload(at);
    EXPECT_FALSE(tools.deserializeDataToVoiceElementNode(voice.get(), 0, 0));
    EXPECT_EQ(voice->payloadPosition(), at);
}

TEST_F(NodeOperationsTest, SkippingWithoutDataAnnouncesTheReverbAgain)
{
    std::vector<std::string> log;
    model.multi()->reverb.param8.subscribe(new TreeTest::RecordingUpdater<unsigned char>(log), false,
                                           ModelSrv_vst_kelta_keltb::ModelPartIndex_All);
    // There is no data to step over, yet the subscriber still logs two entries: the call matters
    // for what it announces, not only for what it skips.
    tools.skipDataToMultiReverbNode(nullptr, 0);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(NodeOperationsTest, ElementInitialisationKeepsTheWaveUnlessAsked)
{
    auto& element = model.voice(0)->elements[1];
    element.param16.set(7, 0, false);
    // The last argument decides whether the wave goes too. The keeping call comes first, because
    // the second call replaces the 7 that both checks look for.
    tools.initializeDataToVoiceElementNode(0, 1, 0);
    EXPECT_EQ(element.param16.value(0), 7);
    tools.initializeDataToVoiceElementNode(0, 1, 1);
    EXPECT_NE(element.param16.value(0), 7);
}

} // namespace
} // namespace JobsTest
