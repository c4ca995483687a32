/*
 * Exercises the jobs that copy into the served multi from a stored multi, the edit itself, a
 * stored performance or a voice, plus the jobs that keep and recall a multi and look up a part's
 * voice. Tests write contents by serialising the served multi, so the usual path is to set values,
 * store them, change the model and then copy back. A value that differs between content and edit
 * shows which side won. While a comparison is open, each copy first returns to the kept multi, so
 * the order of begin, copies and end matters.
 */
#include "model/cma/jobs/tests/JobsFixture.h"

#include "model/cma/jobs/MultiCopyJobs.h"
#include "model/cma/specs/AdditionalSpecTables.h"
#include "model/cma/specs/ArpeggioSpecTables.h"
#include "model/cma/specs/AudioInputPartParam8.h"
#include "model/cma/specs/EffectNodeSpecTables.h"
#include "model/cma/specs/MultiSpecTables.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/ArpeggioParameterModel.h"
#include "model/cma/trees/ModelLeafStr.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/SystemParameterModel.h"

#include "servers/contsrv/clients/ContentTypes.h"
#include "servers/contsrv/files/Data.h"

#include <string>

namespace JobsTest {
namespace {

using namespace ContSrv_vst_kelta_keltb;

// The served multi in multi state over the in-memory content server, with
// the copy and recall jobs and writers of stored multis and performances.
class MultiCopyTest : public JobsFixture {
protected:
    void SetUp() override
    {
        JobsFixture::SetUp();
        hub.state = StateTyp_GeneralMulti;
        multi().initialize(true);
        copyPartJob = std::make_unique<JobMixCopyPart>(tools.get(), EvtTyp_JobMixCopy_Part);
        copyPerfJob = std::make_unique<JobMixCopyPerf>(tools.get(), EvtTyp_JobMixCopy_Perf);
    }

    // The jobs were built on the tools pointer, so they are released before the base class
    // releases the tools.
    void TearDown() override
    {
        copyPartJob.reset();
        copyPerfJob.reset();
        JobsFixture::TearDown();
    }

    MultiParameterModel& multi() { return *model->multi(); }
    ArpeggioParameterModel& arpeggio() { return *model->arpeggio(); }
    ModelParams<unsigned char>& part(uint16_t p) { return multi().parts[p].param8; }
    ModelParams<unsigned char>& common() { return multi().common.param8; }
    ModelParams<unsigned char>& audioPart(uint16_t a) { return multi().audioInputParts[a].param8; }
    unsigned char arpeggioLimit(uint16_t p) { return arpeggio().parts[p].param8.value(ArpeggioPartParam8::NoteLimitLow); }
    void setArpeggioLimit(uint16_t p, unsigned char value)
    {
        arpeggio().parts[p].param8.set(value, ArpeggioPartParam8::NoteLimitLow, false);
    }
    std::string name()
    {
        // Zeroed and one longer than twenty characters, so a name of up to twenty still ends in a
        // zero.
        char text[21] = {};
        multi().common.name.getFromServer(text, ModelSrv_vst_kelta_keltb::ModelPartIndex_All, &multi(), false);
        return text;
    }

    // The served multi as a stored content of `parts` parts.
    void store(uint32_t type, uint32_t number, uint32_t parts)
    {
        // The place in the tables has to exist before writeContent can fill it.
        addContent(type, number, "Stored");
        auto data = JobTools::newContentData();
        // Serves as a writer for its escapeMultiData and is not run as a job. Multis are written
        // with 16 parts and performances with 4.
        MultiReflect writer(tools.get(), EvtTyp_ReflectOfMulti);
        writer.escapeMultiData(data.get(), parts);
        // A failed assertion leaves this helper but not the test that called it, which would go on
        // without the content.
        ASSERT_EQ(tools->writeContent(type, number, *data), JOB::Result_Success);
    }

    // Source and destination share one numbering: 0 is the common block, 1 to 16 are the parts,
    // and 17 and 18 are the two audio inputs. Part 3 is therefore part(2) in the model. With
    // fromStored at 0 the source is the edit, and the tests pass 0 as the number.
    uint32_t copyPart(uint8_t fromStored, uint8_t number, uint8_t source, uint8_t destination)
    {
        Arguments args;
        args.add(fromStored).add(number).add(source).add(destination);
        return dispatch(*copyPartJob, &args.holder());
    }

    // Unlike copyPart, the destination counts from zero, so 8 means part(8).
    uint32_t copyPerformance(uint8_t program, bool insertion, uint16_t destination)
    {
        Arguments args;
        args.add<uint8_t>(0).add(program);
        // Six one-byte flags in slot order; the insertion flag is the fifth and the others stay
        // off.
        for (bool flag : {false, false, false, false, insertion, false})
            args.add<uint8_t>(flag);
        // Written as 16 bits because add() takes its width from the argument's type, so changing
        // the parameter's type would change the layout the job reads.
        args.add(destination);
        return dispatch(*copyPerfJob, &args.holder());
    }

    // Sends a bare command byte. For the part copy, 3 opens the comparison and 2 ends it; for the
    // recall, 3 keeps the multi and 2 brings it back.
    static uint32_t command(JobReceiver& job, uint8_t value)
    {
        JOB::ArgumentMemory args;
        args.write(value);
        return dispatch(job, &args);
    }

    std::unique_ptr<JobMixCopyPart> copyPartJob;
    std::unique_ptr<JobMixCopyPerf> copyPerfJob;
};

TEST_F(MultiCopyTest, PartsCopyFromAStoredMultiOrTheEditOntoTheirOwnChannel)
{
    // Volume 40 and note limit 30 go into the content. The volume 70 set after the store belongs
    // to the edit alone, so reading 40 later proves the copy.
    part(2).set(40, MultiPartParam8::Volume, false);
    setArpeggioLimit(2, 30);
    store(ContType_MultiTemplate, 1, 16);
    part(2).set(70, MultiPartParam8::Volume, false);
    // Channel 9 is neither the stored nor the expected value. The copy must set the channel to the
    // destination's own index, 2 here and 7 for part 8.
    part(2).set(9, MultiPartParam8::ReceiveChannel, false);

    // The stored part 3 over the edited one.
    EXPECT_EQ(copyPart(1, 1, 3, 3), JOB::Result_Success);
    EXPECT_EQ(part(2).value(MultiPartParam8::Volume), 40);
    EXPECT_EQ(part(2).value(MultiPartParam8::ReceiveChannel), 2);
    EXPECT_EQ(messages.sent.back(), "change multi");

    // From the edit, part 3 to part 8 with its arpeggio.
    part(2).set(55, MultiPartParam8::Volume, false);
    EXPECT_EQ(copyPart(0, 0, 3, 8), JOB::Result_Success);
    EXPECT_EQ(part(7).value(MultiPartParam8::Volume), 55);
    EXPECT_EQ(part(7).value(MultiPartParam8::ReceiveChannel), 7);
    EXPECT_EQ(arpeggioLimit(7), 30);
}

TEST_F(MultiCopyTest, PairsOutsideTheCopyTableAreRefusedAndStillTellTheInstrument)
{
    store(ContType_MultiTemplate, 1, 16);
    // The pairs mix a common block with a part, mix a part with an audio input, or use 19, which
    // lies past the last audio input.
    const struct {
        uint8_t source, destination;
    } refused[] = {{0, 5}, {5, 0}, {1, 17}, {17, 1}, {17, 19}, {19, 18}, {16, 0}};
    for (const auto& pair : refused) {
        messages.sent.clear();
        EXPECT_EQ(copyPart(1, 1, pair.source, pair.destination), JOB::Result_ArgumentError)
            << int(pair.source) << "->" << int(pair.destination);
        // A refused pair still sends exactly one change message; the list is cleared before each
        // pair so that this can be counted.
        EXPECT_EQ(messages.sent, std::vector<std::string>{"change multi"});
    }
    // A part of the edit onto itself is refused before anything is made.
    messages.sent.clear();
    EXPECT_EQ(copyPart(0, 0, 3, 3), JOB::Result_ArgumentError);
    EXPECT_TRUE(messages.sent.empty());

    hub.state = StateTyp_GeneralPerformance;
    // Both the state and the arguments are wrong here, and the state error wins, so the state is
    // checked first.
    EXPECT_EQ(dispatch(*copyPartJob, nullptr), JOB::Result_CurrentStateError);
    hub.state = StateTyp_GeneralMulti;
    EXPECT_EQ(dispatch(*copyPartJob, nullptr), JOB::Result_NoneArgumentBufferError);
}

TEST_F(MultiCopyTest, CommonCopyTakesTheNameAndSettingsButKeepsTheAdInputInsertion)
{
    constexpr uint16_t connect = MultiCommonParam8::ADInputInsertionConnectType;
    writeText(multi().common.name, "Stored Multi", false);
    common().set(60, MultiCommonParam8::Volume, false);
    // Stored as 1 and edited to 2, so the value after a copy shows whether the connection came
    // along.
    common().set(1, connect, false);
    audioPart(0).set(50, AudioInputPartParam8::Volume, false);
    audioPart(1).set(35, AudioInputPartParam8::Volume, false);
    store(ContType_MultiTemplate, 1, 16);

    writeText(multi().common.name, "Edit", false);
    common().set(100, MultiCommonParam8::Volume, false);
    common().set(2, connect, false);
    ASSERT_EQ(common().value(connect), 2);
    auto& insertion = multi().adInsertion.blocks[0].param16;
    // Read after the connection type is changed, so this is the edit's insertion value that the
    // common copy has to leave alone.
    const unsigned short editedInsertion = insertion.value(0);

    // 0 to 0 copies the common block: name and volume come from the content, while connection 2
    // and the insertion stay as edited.
    EXPECT_EQ(copyPart(1, 1, 0, 0), JOB::Result_Success);
    EXPECT_EQ(name(), "Stored Multi");
    EXPECT_EQ(common().value(MultiCommonParam8::Volume), 60);
    EXPECT_EQ(common().value(connect), 2);
    EXPECT_EQ(insertion.value(0), editedInsertion);

    // The audio parts: the stored A/D input part into the second input, the
    // second input into the A/D part, and the A/D part with its connection.
    EXPECT_EQ(copyPart(1, 1, 17, 18), JOB::Result_Success);
    EXPECT_EQ(audioPart(1).value(AudioInputPartParam8::Volume), 50);
    EXPECT_EQ(copyPart(1, 1, 18, 17), JOB::Result_Success);
    EXPECT_EQ(audioPart(0).value(AudioInputPartParam8::Volume), 35);
    // The stored A/D part onto itself is the copy that also brings its connection, which turns
    // from the edited 2 to the stored 1. The previous copy left the volume at 35, so the 50 is
    // newly loaded as well.
    EXPECT_EQ(copyPart(1, 1, 17, 17), JOB::Result_Success);
    EXPECT_EQ(audioPart(0).value(AudioInputPartParam8::Volume), 50);
    EXPECT_EQ(common().value(connect), 1);
}

TEST_F(MultiCopyTest, WhileComparedEveryCopyStartsFromTheMultiBeforeItAndTheEndBringsThatBack)
{
    part(2).set(40, MultiPartParam8::Volume, false);
    store(ContType_MultiTemplate, 1, 16);
    part(2).set(70, MultiPartParam8::Volume, false);
    // Marks the later destination with its own value, so the end of the comparison can be seen to
    // undo the second copy.
    part(8).set(10, MultiPartParam8::Volume, false);
    // Flags the multi as edited before it is kept; the end must bring this flag back along with
    // the values.
    tools->setEditFlagToMulti();

    EXPECT_EQ(command(*copyPartJob, 3), JOB::Result_Success);
    EXPECT_EQ(model->additional()->common.param8.value(ADD::CommonParam8::CompareStateFlag), 1);
    EXPECT_EQ(copyPart(1, 1, 3, 3), JOB::Result_Success);
    EXPECT_EQ(part(2).value(MultiPartParam8::Volume), 40);
    // Updates of the part are switched off while the comparison is open and switched on again by
    // its end.
    EXPECT_FALSE(multi().parts[2].param8.isUpdateEnabled());

    // The second copy starts again from the multi before the first.
    EXPECT_EQ(copyPart(0, 0, 3, 9), JOB::Result_Success);
    // The first copy had left part(2) at 40. Both parts read 70 because the kept multi was put
    // back before this copy took its source; copying on top of the first result would give 40 in
    // both.
    EXPECT_EQ(part(2).value(MultiPartParam8::Volume), 70);
    EXPECT_EQ(part(8).value(MultiPartParam8::Volume), 70);

    // Ends the comparison and drops the kept multi, so the same command sent once more finds
    // nothing to do.
    EXPECT_EQ(command(*copyPartJob, 2), JOB::Result_Success);
    EXPECT_EQ(part(8).value(MultiPartParam8::Volume), 10);
    EXPECT_EQ(model->additional()->common.param8.value(ADD::CommonParam8::CompareStateFlag), 0);
    EXPECT_EQ(model->additional()->common.param8.value(ADD::CommonParam8::ModeEditCompare), 1);
    EXPECT_TRUE(multi().parts[2].param8.isUpdateEnabled());
    // Nothing kept any more.
    EXPECT_EQ(command(*copyPartJob, 2), JOB::Result_DoNothing);
}

TEST_F(MultiCopyTest, VoiceCopyTakesTheVoicesEffectsAndTheSystemsMasterEq)
{
    JobMixCopyVoice job(tools.get(), EvtTyp_JobMixCopy_Voice);
    // The slots are bank, program, chorus, reverb, one flag left at 0 and the master EQ. The
    // program is 5, matching the voice stored below.
    auto copy = [&job](uint8_t bank, bool chorus, bool reverb, bool masterEq) {
        Arguments args;
        args.add(bank).add<uint8_t>(5).add<uint8_t>(chorus).add<uint8_t>(reverb).add<uint8_t>(0).add<uint8_t>(masterEq);
        return dispatch(job, &args.holder());
    };
    auto& reverb = multi().reverb.param8;
    // The voice is written while the multi's reverb return is 33, and that value ends up in the
    // content. Setting it to 10 afterwards shows whether a copy has taken place.
    reverb.set(33, EffectReverbParam8::ReverbReturn, false);
    auto voice = JobTools::newContentData();
    job.escapeVoiceData(voice.get(), 0);
    ASSERT_EQ(tools->writeContent(ContType_Voice, JobTools::getVoiceContentNumber(0, 5), *voice),
              JOB::Result_Success);
    reverb.set(10, EffectReverbParam8::ReverbReturn, false);

    // With every effect flag off the job succeeds and leaves the reverb at 10.
    EXPECT_EQ(copy(0, false, false, false), JOB::Result_Success);
    EXPECT_EQ(reverb.value(EffectReverbParam8::ReverbReturn), 10);
    // Bank 16 is refused even though a valid effect is asked for.
    EXPECT_EQ(copy(16, false, true, false), JOB::Result_ArgumentError);

    auto& systemEq = model->system()->masterEq.param8;
    // Moves the system's gain away from its former value, so the multi's gain has to be taken from
    // the current system setting to match.
    systemEq.set(systemEq.value(MasterEqParam8::EQLowGain) + 3, MasterEqParam8::EQLowGain, false);
    EXPECT_EQ(copy(0, false, true, true), JOB::Result_Success);
    EXPECT_EQ(reverb.value(EffectReverbParam8::ReverbReturn), 33);
    EXPECT_EQ(multi().masterEq.param8.value(MasterEqParam8::EQLowGain), systemEq.value(MasterEqParam8::EQLowGain));
    // Unlike the part copy, the voice copy sends no change message, even when it succeeds.
    EXPECT_TRUE(messages.sent.empty());
}

// A stored performance (bank index 0, program 2) whose parts 1 and 3 are
// on with volumes 50 and 60 and arpeggio note limits 20 and 21.
class PerformanceCopyTest : public MultiCopyTest {
protected:
    void SetUp() override
    {
        MultiCopyTest::SetUp();
        common().set(77, MultiCommonParam8::Volume, false);
        common().set(2, MultiCommonParam8::ADInputInsertionConnectType, false);
        audioPart(0).set(44, AudioInputPartParam8::Volume, false);
        // Even indices are switched on. The volumes become 50, 55, 60 and 65 and the note limits
        // 20 to 23, so each value names the part it came from.
        for (uint16_t p = 0; p < 4; ++p) {
            part(p).set(p % 2 == 0 ? 1 : 0, MultiPartParam8::PartSwitch, false);
            part(p).set(50 + 5 * p, MultiPartParam8::Volume, false);
            setArpeggioLimit(p, 20 + p);
        }
        // Written with four parts, the size of a performance, from the first four parts of the
        // served multi.
        store(ContType_Performance, JobTools::getPerfContentNumber(0, 2), 4);

        // Clears the values just stored. Connection 1 and volume 100 in all sixteen parts then
        // mark what belongs to the multi, and anything else was copied.
        multi().initialize(true);
        common().set(1, MultiCommonParam8::ADInputInsertionConnectType, false);
        for (uint16_t p = 0; p < 16; ++p)
            part(p).set(100, MultiPartParam8::Volume, false);
        before = audioPart(0).value(AudioInputPartParam8::Volume);
    }

    // The multi's own A/D input volume, which a copy without the insertion flag must leave
    // unchanged.
    unsigned char before = 0;
};

TEST_F(PerformanceCopyTest, PartsThatAreOnReplaceTheMultisFromTheDestinationOn)
{
    // Performance parts 0 and 2 are on and land at 8 + 0 and 8 + 2; their positions are kept and
    // the gaps are not closed.
    EXPECT_EQ(copyPerformance(2, false, 8), JOB::Result_Success);
    EXPECT_EQ(common().value(MultiCommonParam8::Volume), 77);
    for (uint16_t p : {8, 10}) {
        EXPECT_EQ(part(p).value(MultiPartParam8::PartSwitch), 1) << p;
        // Both parts receive on channel 8, the destination, and not on their own index as after a
        // part copy. They can thus be played together.
        EXPECT_EQ(part(p).value(MultiPartParam8::ReceiveChannel), 8) << p;
        EXPECT_EQ(arpeggioLimit(p), 20 + p - 8) << p;
    }
    EXPECT_EQ(part(8).value(MultiPartParam8::Volume), 50);
    EXPECT_EQ(part(10).value(MultiPartParam8::Volume), 60);
    // Parts 9 and 11 face switched-off performance parts, and 12 lies behind the four copied
    // positions, so they keep 100.
    for (uint16_t p : {9, 11, 12})
        EXPECT_EQ(part(p).value(MultiPartParam8::Volume), 100) << p;
    // Without the insertion flag the A/D input keeps its connection and part.
    EXPECT_EQ(common().value(MultiCommonParam8::ADInputInsertionConnectType), 1);
    EXPECT_EQ(audioPart(0).value(AudioInputPartParam8::Volume), before);

    // With the insertion flag set, the stored connection 2 and the A/D input volume 44 come along
    // too.
    EXPECT_EQ(copyPerformance(2, true, 0), JOB::Result_Success);
    EXPECT_EQ(common().value(MultiCommonParam8::ADInputInsertionConnectType), 2);
    EXPECT_EQ(audioPart(0).value(AudioInputPartParam8::Volume), 44);
}

TEST_F(PerformanceCopyTest, ACopyThatWouldReachBeyondTheSixteenPartsChangesNothing)
{
    // The limit counts the full four parts: 12 + 4 is 16 and fits, 13 + 4 is 17 and does not. From
    // 13 the switched-on parts would land on 13 and 15, which exist, yet the copy is refused.
    const struct {
        uint16_t destination;
        uint32_t result;
    } cases[] = {{12, JOB::Result_Success}, {13, JOB::Result_ArgumentError}, {15, JOB::Result_ArgumentError},
                 {16, JOB::Result_ArgumentError}};
    for (const auto& c : cases) {
        // Set to 1 before each case, so a refused copy can be seen to leave the common block alone
        // while a good one brings 77.
        common().set(1, MultiCommonParam8::Volume, false);
        EXPECT_EQ(copyPerformance(2, false, c.destination), c.result) << c.destination;
        const bool copied = c.result == JOB::Result_Success;
        EXPECT_EQ(common().value(MultiCommonParam8::Volume), copied ? 77 : 1) << c.destination;
        // After a copy to 12, part 12 holds 50 and part 14 holds 60, while 13 and 15 stay at 100.
        // In the refused cases all four stay at 100.
        for (uint16_t p = 12; p < 16; ++p)
            EXPECT_EQ(part(p).value(MultiPartParam8::Volume), copied && p % 2 == 0 ? 50 + 5 * (p - 12) : 100)
                << c.destination << " part " << p;
        // Undoes the copied volumes so that the next case starts from 100 again.
        for (uint16_t p = 12; p < 16; ++p)
            part(p).set(100, MultiPartParam8::Volume, false);
    }
    // Program numbers end at 127, so 128 is refused even with a destination that fits.
    EXPECT_EQ(copyPerformance(128, false, 0), JOB::Result_ArgumentError);
}

TEST_F(MultiCopyTest, StoredMultiPartAnswersItsVoice)
{
    // The answer packs the three voice numbers into one value: 63, 1 and 10 are 0x3F, 0x01 and
    // 0x0A, giving 0x3F010A.
    auto& voice = multi().parts[3].voice;
    voice.set(63, MultiPartVoice::BankSelectMsb, false);
    voice.set(1, MultiPartVoice::BankSelectLsb, false);
    voice.set(10, MultiPartVoice::ProgramNumber, false);
    store(ContType_MultiTemplate, 1, 16);
    GetVceContNumberFromMltCont job(tools.get(), EvtTyp_GetProgramNumberForAppointPart);
    auto ask = [&job](uint32_t type, uint16_t part, uint32_t& number) {
        Arguments args;
        // The widths matter: a 32-bit type, a 32-bit number and a 16-bit part, which here counts
        // from zero.
        args.add(type).add<uint32_t>(1).add(part);
        MemoryHolder reply(MemoryHolder::PayloadSize_Default);
        const uint32_t result = dispatch(job, &args.holder(), &reply);
        reply.rewind();
        // The first read takes the result that dispatch puts in the reply's first field, and the
        // second read replaces it with the number behind it.
        reply.read(number);
        reply.read(number);
        return result;
    };
    uint32_t number = 0;
    EXPECT_EQ(ask(ContType_MultiTemplate, 3, number), JOB::Result_Success);
    EXPECT_EQ(number, 0x3F010Au);
    EXPECT_EQ(ask(4, 3, number), JOB::Result_ArgumentError);
    // A refused request still writes its number field, with every bit set, so the caller does not
    // read a leftover value.
    EXPECT_EQ(number, 0xFFFFFFFFu);
    // Sixteen is one past the last part, since parts run from 0 to 15.
    EXPECT_EQ(ask(ContType_MultiTemplate, 16, number), JOB::Result_ArgumentError);
    EXPECT_EQ(number, 0xFFFFFFFFu);
    Arguments args;
    // Passes no reply holder, so there is no place for the answer, and the job reports a missing
    // buffer.
    EXPECT_EQ(dispatch(job, &args.holder(), nullptr), JOB::Result_NoneArgumentBufferError);
}

TEST_F(MultiCopyTest, RecallBringsBackTheKeptMultiAsOftenAsAsked)
{
    JobMixRecall recall(tools.get(), EvtTyp_JobMixRecall);
    // Nothing has been kept yet. The recall still answers success, but it sends no change message.
    EXPECT_EQ(command(recall, 2), JOB::Result_Success);
    EXPECT_TRUE(messages.sent.empty());

    common().set(90, MultiCommonParam8::Volume, false);
    EXPECT_EQ(command(recall, 3), JOB::Result_Success);
    // Two rounds show that a recall does not use up the kept multi, unlike the end of a copy
    // comparison.
    for (int round = 0; round < 2; ++round) {
        common().set(20, MultiCommonParam8::Volume, false);
        // Cleared in each round, so the edit flag read as 1 afterwards was set by the recall.
        tools->clearEditFlagToMulti();
        EXPECT_EQ(command(recall, 2), JOB::Result_Success);
        EXPECT_EQ(common().value(MultiCommonParam8::Volume), 90);
        EXPECT_EQ(model->additional()->common.param8.value(ADD::CommonParam8::ModeEditCompare), 1);
        EXPECT_EQ(messages.sent.back(), "change multi");
    }
}

} // namespace
} // namespace JobsTest
