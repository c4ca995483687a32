/*
 * Checks the two jobs that swap an edited multi for another one and later bring it back. The
 * fixture stores one voice and one multi, then changes the served model so that stored, edited and
 * merely altered values all differ. Tests send a begin command (3) and an end command (2) and read
 * the volumes to see which source each value came from. The two jobs treat voices differently at
 * the end: the compare returns edited voices, while the audition reloads the stored ones.
 */
#include "model/cma/jobs/tests/JobsFixture.h"

#include "model/cma/jobs/MultiAuditionJobs.h"
#include "model/cma/jobs/MultiCompareJobs.h"
#include "model/cma/specs/AdditionalSpecTables.h"
#include "model/cma/specs/MultiSpecTables.h"
#include "model/cma/specs/VoiceSpecTables.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/VoiceParameterModel.h"

#include "servers/contsrv/clients/ContentTypes.h"
#include "servers/contsrv/files/Data.h"

namespace JobsTest {
namespace {

using namespace ContSrv_vst_kelta_keltb;

// A stored multi 1 of volume 60 whose parts play voice 0x3F0907 (stored
// with volume 50); the edit has multi volume 100, parts 0 and 5 edited to
// voice volume 90, and the other parts' voices at 20.
class MultiCompareTest : public JobsFixture {
protected:
    // The three bytes are the part's voice numbers in order: 0x3F is 63, 0x09 is 9 and 0x07 is 7,
    // as SetUp writes them into slots 0, 1 and 2.
    static constexpr uint32_t Voice = 0x3F0907;

    void SetUp() override
    {
        JobsFixture::SetUp();
        addContent(ContType_MultiTemplate, 1, "Stored");
        for (uint16_t part = 0; part < 16; ++part) {
            auto& numbers = model->multi()->parts[part].voice;
            numbers.set(63, 0, false);
            numbers.set(9, 1, false);
            numbers.set(7, 2, false);
        }
        // The volume has to be set before escapeVoiceData takes the bytes, and likewise the multi
        // volume before escapeMultiData. The edits further down come after both writes and so stay
        // out of the contents.
        setVoiceVolume(0, 50);
        auto voice = JobTools::newContentData();
        // This job is never run here; it serves for its escape methods, which write the layout the
        // jobs load again.
        MixRecallCompare writer(tools.get(), EvtTyp_RecallCompareOfMulti);
        writer.escapeVoiceData(voice.get(), 0);
        ASSERT_EQ(tools->writeContent(ContType_Voice, Voice, *voice), JOB::Result_Success);
        setMultiVolume(60);
        auto multi = JobTools::newContentData();
        writer.escapeMultiData(multi.get(), 16);
        ASSERT_EQ(tools->writeContent(ContType_MultiTemplate, 1, *multi), JOB::Result_Success);
        // The compare command carries no number, so the stored multi must be named as the current
        // one.
        model->additional()->multi.param8.set(1, ADD::MultiParam8::CurrentNumber, false);

        setMultiVolume(100);
        // 20 differs from the stored 50 and the edited 90, so a later reading tells which of the
        // three a part holds.
        for (uint16_t part = 0; part < 16; ++part)
            setVoiceVolume(part, 20);
        for (uint16_t part : {0, 5}) {
            setVoiceVolume(part, 90);
            tools->setEditFlagToVoice(part);
        }
    }

    unsigned char multiVolume() { return model->multi()->common.param8.value(MultiCommonParam8::Volume); }
    void setMultiVolume(unsigned char value) { model->multi()->common.param8.set(value, MultiCommonParam8::Volume, false); }
    unsigned char voiceVolume(uint16_t part)
    {
        return model->voice(part)->common.param8.value(VoiceCommonParam8::Volume);
    }
    void setVoiceVolume(uint16_t part, unsigned char value)
    {
        model->voice(part)->common.param8.set(value, VoiceCommonParam8::Volume, false);
    }
    unsigned char editFlag(uint16_t part)
    {
        return model->additional()->parts[part].param8.value(ADD::PartParam8::ModeEditCompare);
    }
    // Writes the value as the first byte, without the command 1 that Arguments puts in front.
    // Dispatch therefore takes it as the command, and values above 1 go to execOther.
    uint32_t command(JobReceiver& job, unsigned char value)
    {
        JOB::ArgumentMemory args;
        args.write(value);
        return dispatch(job, &args);
    }
};

TEST_F(MultiCompareTest, CompareLoadsTheStoredMultiAndTheEndBringsBackTheEditedVoices)
{
    MixRecallCompare compare(tools.get(), EvtTyp_RecallCompareOfMulti);
    EXPECT_EQ(command(compare, 3), JOB::Result_Success);
    EXPECT_EQ(multiVolume(), 60);
    EXPECT_EQ(voiceVolume(0), 50);

    EXPECT_EQ(command(compare, 2), JOB::Result_Success);
    EXPECT_EQ(multiVolume(), 100);
    for (uint16_t part : {0, 5}) {
        EXPECT_EQ(voiceVolume(part), 90) << part;
        EXPECT_EQ(editFlag(part), 1) << part;
    }
    // Part 1 held 20 but had no edit flag, so its voice comes back from the store with 50 and the
    // 20 is lost.
    EXPECT_EQ(voiceVolume(1), 50);
    EXPECT_EQ(editFlag(1), 0);

    // Nothing kept: the end does nothing.
    EXPECT_EQ(command(compare, 2), JOB::Result_DoNothing);
    EXPECT_EQ(command(compare, 4), JOB::Result_ArgumentError);
}

TEST_F(MultiCompareTest, AuditionBeginsOnceAndItsEndReloadsEveryPartsStoredVoice)
{
    MultiTryComparison audition(tools.get(), EvtTyp_TryComparisonOfMulti);
    // Ending an audition that never began answers success and changes nothing, whereas the compare
    // job answers that it did nothing.
    EXPECT_EQ(command(audition, 2), JOB::Result_Success);
    EXPECT_EQ(multiVolume(), 100);

    model->additional()->multi.tryComparison.set(1, false);
    Arguments play;
    // Sends the bytes 1 and 7, which reach execEvent. With the try switch on, this alone opens the
    // comparison, so the begin command after it finds one already running.
    play.add<uint8_t>(7);
    EXPECT_EQ(dispatch(audition, &play.holder()), JOB::Result_Success);
    EXPECT_EQ(model->additional()->multi.param8.value(ADD::MultiParam8::ProgramNumber), 7);
    EXPECT_NE(model->additional()->common.param8.value(ADD::CommonParam8::CompareStateFlag), 0);
    EXPECT_EQ(command(audition, 3), JOB::Result_Success);
    // A change made during the audition, which the end has to discard in favour of the kept 100.
    setMultiVolume(30);

    EXPECT_EQ(command(audition, 2), JOB::Result_Success);
    EXPECT_EQ(multiVolume(), 100);
    // Part 0 was flagged as edited with 90, yet it gets the stored 50.
    EXPECT_EQ(voiceVolume(0), 50);
    EXPECT_EQ(model->additional()->common.param8.value(ADD::CommonParam8::CompareStateFlag), 0);
}

} // namespace
} // namespace JobsTest
