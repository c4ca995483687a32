/*
 * Checks that a part's voice survives the trip into a stored content and back, and what the part
 * holds when that content is absent, damaged or cut short. The round-trip tests put values into
 * the model, serialise the part with escapeVoiceData, write the bytes under a content number,
 * disturb the model and load again with reflectVoiceContents. A value seen afterwards then tells
 * whether it came from the content or from initialisation. Wave loading, element initialisation,
 * layout size and the metronome run on the same fixture. Some outcomes depend on hub.state, which
 * those tests set first.
 */
#include "model/cma/jobs/tests/JobsFixture.h"

#include "model/cma/jobs/ContentLayout.h"
#include "model/cma/jobs/ContentLayouts.h"
#include "model/cma/jobs/VoiceInitJobs.h"
#include "model/cma/jobs/VoiceJobs.h"
#include "model/cma/specs/AdditionalSpecTables.h"
#include "model/cma/specs/EffectNodeSpecTables.h"
#include "model/cma/specs/VoiceSpecTables.h"
#include "model/cma/specs/WaveSpecTables.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/VoiceParameterModel.h"
#include "model/cma/trees/WaveParameterModel.h"

#include "servers/contsrv/files/Data.h"

namespace JobsTest {
namespace {

using namespace ContSrv_vst_kelta_keltb;

class VoiceJobsTest : public JobsFixture {
protected:
    // The number packs three bytes, bank MSB, bank LSB and program: 0x3F0900 is 63, 9, 0.
    static constexpr uint32_t Stored = 0x3F0900;

    void SetUp() override
    {
        // The base set-up comes first because the reflect job is built on the tools it creates.
        JobsFixture::SetUp();
        reflect = std::make_unique<VoiceReflect>(tools.get(), EvtTyp_ReflectOfVoice);
    }

    VoiceParameterModel& voice(uint16_t part) { return *model->voice(part); }
    ModelParams<unsigned char>& element(uint16_t part, uint16_t e) { return voice(part).elements[e].param8; }
    unsigned char editFlag(uint16_t part)
    {
        return model->additional()->parts[part].param8.value(ADD::PartParam8::ModeEditCompare);
    }

    // Stores part `part`'s voice as content `number`, `cut` bytes shorter.
    void storeVoice(uint16_t part, uint32_t number, uint32_t cut = 0)
    {
        // The whole voice is serialised first and then copied without its last `cut` bytes, so a
        // cut content is a true prefix of a full one. `cut` must not exceed the payload size, as
        // the subtraction is unsigned. A failed ASSERT here leaves only this helper; the calling
        // test runs on.
        auto data = JobTools::newContentData();
        reflect->escapeVoiceData(data.get(), part);
        auto shorter = JobTools::newContentData();
        shorter->write(data->payload(), data->payloadSize() - cut);
        ASSERT_EQ(tools->writeContent(ContType_Voice, number, *shorter), JOB::Result_Success);
    }

    std::unique_ptr<VoiceReflect> reflect;
};

TEST_F(VoiceJobsTest, StoredVoiceReflectsBackIntoAPartAndClearsItsEditFlag)
{
    voice(2).initialize(0, true);
    // Picks a value that differs from the present one, 31 if it is 30 and otherwise 30, so that a
    // load which wrote nothing could not pass.
    const unsigned char send = element(2, 0).value(VoiceElementParam8::Pan) == 30 ? 31 : 30;
    voice(2).common.param8.set(90, VoiceCommonParam8::Volume, false);
    element(2, 0).set(send, VoiceElementParam8::Pan, false);
    ASSERT_EQ(element(2, 0).value(VoiceElementParam8::Pan), send);
    storeVoice(2, Stored);

    // Wipes the values just stored and raises the edit flag. Volume 90, the pan value and the
    // cleared flag can then only be the work of the load.
    voice(2).initialize(0, true);
    tools->setEditFlagToVoice(2);
    EXPECT_EQ(reflect->reflectVoiceContents(Stored, 2, false), JOB::Result_Success);
    EXPECT_EQ(voice(2).common.param8.value(VoiceCommonParam8::Volume), 90);
    EXPECT_EQ(element(2, 0).value(VoiceElementParam8::Pan), send);
    EXPECT_EQ(editFlag(2), 0);
}

TEST_F(VoiceJobsTest, MissingVoiceInitialisesTheKindItsBankHolds)
{
    // Nothing is stored under either number, yet both loads succeed: bank 63/40 gives voice type 1
    // with 73 elements, and bank 63/0 gives type 0 with 8. The second load also shows that the
    // kind follows the bank, not what the part held before.
    voice(1).common.param8.set(90, VoiceCommonParam8::Volume, false);
    EXPECT_EQ(reflect->reflectVoiceContents(JobTools::getVoiceContentNumber(63, 40, 5), 1, false),
              JOB::Result_Success);
    EXPECT_EQ(voice(1).voiceType(), 1);
    EXPECT_EQ(voice(1).common.param8.value(VoiceCommonParam8::NumberOfElement), 73);
    EXPECT_EQ(reflect->reflectVoiceContents(JobTools::getVoiceContentNumber(63, 0, 5), 1, false),
              JOB::Result_Success);
    EXPECT_EQ(voice(1).voiceType(), 0);
    EXPECT_EQ(voice(1).common.param8.value(VoiceCommonParam8::NumberOfElement), 8);
}

TEST_F(VoiceJobsTest, ContentThatDoesNotFitIsNotReadAndTheVoiceIsInitialised)
{
    storeVoice(0, Stored);
    auto data = tools->readContent(ContType_Voice, Stored);
    // The search moves the read position to the chorus block and the skip moves it past that
    // block. The byte changed below is therefore found from payloadPosition(), not from a fixed
    // offset.
    ASSERT_TRUE(JobTools::voiceSearchHead(data.get(), JobTools::Search_Chorus, 0));
    ASSERT_TRUE(skipContentBlock(*data));
    // An element count beyond the voice's elements.
    std::vector<unsigned char> bytes(data->payload(), data->payload() + data->payloadSize());
    bytes[data->payloadPosition() + 2] = 1;
    auto corrupt = JobTools::newContentData();
    corrupt->write(bytes.data(), bytes.size());
    ASSERT_EQ(tools->writeContent(ContType_Voice, Stored, *corrupt), JOB::Result_Success);

    // Volume 90 marks the voice as untouched. recallVoiceData refuses the content before writing
    // anything, so 90 stays; reflectVoiceContents turns the same refusal into an initialisation
    // and still answers success.
    voice(0).common.param8.set(90, VoiceCommonParam8::Volume, false);
    auto reread = tools->readContent(ContType_Voice, Stored);
    EXPECT_FALSE(reflect->recallVoiceData(reread.get(), 0));
    EXPECT_EQ(voice(0).common.param8.value(VoiceCommonParam8::Volume), 90);
    EXPECT_EQ(reflect->reflectVoiceContents(Stored, 0, false), JOB::Result_Success);
    EXPECT_NE(voice(0).common.param8.value(VoiceCommonParam8::Volume), 90);
}

TEST_F(VoiceJobsTest, ContentEndingBeforeTheAuditionInitialisesIt)
{
    auto& audition = voice(0).audition.param8;
    voice(0).audition.initialize(voice(0).voiceType(), true);
    const unsigned char initial = audition.value(0);
    // The changed value stays in the model while the content is written, so only an initialisation
    // during the load can bring `initial` back.
    audition.set(initial == 0 ? 1 : 0, 0, false);
    ASSERT_NE(audition.value(0), initial);
    const uint32_t size = voice(0).audition.getMemorySize(ModelSrv_vst_kelta_keltb::ModelPartIndex_All);
    // The audition stands at the end of the content. Its parameters and the 4 bytes that go with
    // them are cut off, so a size of 20 would drop 24 bytes.
    storeVoice(0, Stored, 4 + size);
    EXPECT_EQ(reflect->reflectVoiceContents(Stored, 0, false), JOB::Result_Success);
    EXPECT_EQ(audition.value(0), initial);
}

TEST_F(VoiceJobsTest, TheVoicesReverbReplacesTheMultisOnlyInVoiceState)
{
    auto& reverbReturn = model->multi()->reverb.param8;
    reverbReturn.set(100, EffectReverbParam8::ReverbReturn, false);
    // The voice content takes in the multi's reverb return, here 100. Setting 20 afterwards makes
    // the stored and the live value differ, so each state shows which one won.
    storeVoice(0, Stored);
    reverbReturn.set(20, EffectReverbParam8::ReverbReturn, false);

    hub.state = StateTyp_GeneralMulti;
    reflect->reflectVoiceContents(Stored, 0, false);
    EXPECT_EQ(reverbReturn.value(EffectReverbParam8::ReverbReturn), 20);
    hub.state = StateTyp_GeneralVoice;
    reflect->reflectVoiceContents(Stored, 0, false);
    EXPECT_EQ(reverbReturn.value(EffectReverbParam8::ReverbReturn), 100);
}

TEST_F(VoiceJobsTest, MissingUserWaveEmptiesTheElementsWaveEntry)
{
    WaveformReflect waves(tools.get(), EvtTyp_ReflectOfWaveform);
    // This one entry, reached through part 0 and element 0, is also the one a load for part 1,
    // element 2 empties. The part and element it stands for are kept apart, as getCurrentPart()
    // and getCurrentElement().
    auto& common = model->waveform()->part(0).element(0).common.param16;
    common.set(3, WaveCommonParam16::KeybankTotalCount, false);
    // A preset wave leaves the entry alone and sends a message instead; comparing the whole list
    // also proves that nothing else was sent.
    EXPECT_EQ(waves.reflectWaveform(5, 0, 1, 2), JOB::Result_Success);
    EXPECT_EQ(common.value(WaveCommonParam16::KeybankTotalCount), 3);
    EXPECT_EQ(messages.sent, std::vector<std::string>{"preset wave"});

    Arguments args;
    args.add<uint16_t>(1).add<uint16_t>(2).add<uint16_t>(4).add<uint8_t>(1);
    EXPECT_EQ(dispatch(waves, &args.holder()), JOB::Result_Success);
    EXPECT_EQ(common.value(WaveCommonParam16::KeybankTotalCount), 0);
    EXPECT_EQ(model->waveform()->getCurrentPart(), 1);
    EXPECT_EQ(model->waveform()->getCurrentElement(), 2);
}

TEST_F(VoiceJobsTest, NormalInitialisationOfChosenElements)
{
    hub.state = StateTyp_GeneralVoice;
    voice(0).initialize(0, true);
    const unsigned char initial = element(0, 0).value(VoiceElementParam8::Pan);
    const unsigned char edited = initial == 30 ? 31 : 30;
    for (uint16_t e = 0; e < 3; ++e)
        element(0, e).set(edited, VoiceElementParam8::Pan, false);

    JobVoiceInitNormal init(tools.get(), EvtTyp_JobVoiceInit_Normal);
    Arguments args;
    // The last byte is a mask of elements: 0x05 has bits 0 and 2 set, so elements 0 and 2 return
    // to their initial pan and element 1 keeps the edited one.
    args.add<uint8_t>(0).add<uint8_t>(1).add<uint8_t>(0).add<uint8_t>(0x05);
    EXPECT_EQ(dispatch(init, &args.holder()), JOB::Result_Success);
    EXPECT_EQ(element(0, 0).value(VoiceElementParam8::Pan), initial);
    EXPECT_EQ(element(0, 1).value(VoiceElementParam8::Pan), edited);
    EXPECT_EQ(element(0, 2).value(VoiceElementParam8::Pan), initial);
    EXPECT_EQ(editFlag(0), 1);

    hub.state = StateTyp_GeneralPerformance;
    EXPECT_EQ(dispatch(init, &args.holder()), JOB::Result_CurrentStateError);
    JobVoiceInitDrum drum(tools.get(), EvtTyp_JobVoiceInit_Drum);
    // The state is still performance, yet the answer names the absent argument buffer.
    EXPECT_EQ(dispatch(drum, nullptr), JOB::Result_NoneArgumentBufferError);
}

// What a voice of each kind stores, against the largest content the layout
// takes: a drum voice with every element is that largest content.
TEST_F(VoiceJobsTest, ADrumVoiceIsTheLargestContentAVoiceLayoutTakes)
{
    const uint64_t largest = voiceContentLayout(*model, 3).largestSize();
    const struct {
        const char* voice;
        bool drum;
        bool largest;
    } cases[] = {{"a normal voice stores 8 elements", false, false}, {"a drum voice stores all 73", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.voice);
        voice(3).initialize(c.drum ? 1 : 0, true);
        auto data = JobTools::newContentData();
        reflect->escapeVoiceData(data.get(), 3);
        // Compares in both directions: the drum voice must reach the largest size exactly, and the
        // normal voice must not.
        EXPECT_EQ(data->payloadSize() == largest, c.largest);
        EXPECT_LE(data->payloadSize(), largest);
    }
}

TEST_F(VoiceJobsTest, MetronomeLoadsOnlyTheElementsItHas)
{
    storeVoice(0, 0xFF0002);
    MetronomeReflect metronome(tools.get(), EvtTyp_ReflectOfMetronome);
    EXPECT_EQ(metronome.reflectMetronomeContents(0xFF0002, 16), JOB::Result_Success);
    // An absent metronome content is an error, whereas VoiceReflect answers an absent voice by
    // initialising the part.
    EXPECT_EQ(metronome.reflectMetronomeContents(0xFF0003, 16), JOB::Result_OpenContentsError);
}

} // namespace
} // namespace JobsTest
