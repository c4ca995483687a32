/*
 * Tests the helpers that jobs share, together with a few small jobs that rest on them: content
 * numbers and names, whole-content writes, edit flags, message suspension, bulk target checks,
 * model information and the master lock. The jobs are built on the fixture's tools and called
 * through dispatch, without a running hub; a fake hub supplies the state and message source that
 * several checks depend on. Some tests are sequences in which a call relies on what earlier ones
 * left behind, so their lines cannot be reordered.
 */
#include "model/cma/jobs/tests/JobsFixture.h"

#include "model/cma/jobs/BulkJobBases.h"
#include "model/cma/jobs/InformationJobs.h"
#include "model/cma/jobs/SwitchJobs.h"
#include "model/cma/specs/AdditionalSpecTables.h"
#include "model/cma/specs/MasterSpecTables.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/MasterParameterModel.h"

#include "servers/contsrv/files/Data.h"

namespace JobsTest {
namespace {

using namespace ContSrv_vst_kelta_keltb;

using JobToolsTest = JobsFixture;

// A voice number has one byte each for bank MSB, bank LSB and program: 63, 1 and 10 are 0x3F, 0x01
// and 0x0A. A performance number counts 128 programs to a bank, so bank LSB 66, which is bank 2,
// with program 5 gives 2 * 128 + 5 = 261. Banks outside the performance banks give the temporary
// number, as LSB 68 and MSB 0 do here.
TEST_F(JobToolsTest, ContentNumbers)
{
    EXPECT_EQ(JobTools::getVoiceContentNumber(63, 1, 10), 0x3F010Au);
    EXPECT_EQ(JobTools::getVoiceContentNumber(1, 10), 0x3F010Au);
    EXPECT_EQ(JobTools::getPerfContentNumber(63, 66, 5), 261u);
    EXPECT_EQ(JobTools::getPerfContentNumber(2, 5), 261u);
    EXPECT_EQ(JobTools::getPerfContentNumber(63, 68, 5), ContentNumber_Temporary);
    EXPECT_EQ(JobTools::getPerfContentNumber(0, 64, 5), ContentNumber_Temporary);
}

TEST_F(JobToolsTest, RemoteContentNameFillsZerosWithSpaces)
{
    // The characters not listed are zero, and it is these that must come out as spaces.
    const char templateName[13] = {'A', 'B'};
    const char vstiName[12] = {'C'};
    // The names are joined at their full widths of 13 and 12 characters. The closing zero is part
    // of the returned string, so it is appended here to be counted in the comparison.
    EXPECT_EQ(JobTools::remoteContentName(templateName, vstiName),
              std::string("AB           C           ") + '\0');
}

// A stored content and an empty slot both have a name; a number past the
// table or an unknown bank has none.
TEST_F(JobToolsTest, WaveformAndArpeggioNamesOfStoredContentsAndEmptySlots)
{
    addContent(ContType_Waveform, 1, "Strings");
    addContent(ContType_Arpeggio, 0, "Arp Up");
    using Getter = uint32_t (*)(JobTools&, uint32_t, std::string&);
    // One row of the table: the getter to call, its number, and the result and name it must give.
    struct Case {
        const char* what;
        Getter get;
        uint32_t number;
        uint32_t result;
        std::string name;
    };
    // The lambdas capture nothing and so convert to the plain function pointer type, which lets
    // one table cover getters with different parameters.
    const Getter userWave = [](JobTools& t, uint32_t n, std::string& name) {
        return t.getWaveformContentName(n, 1, name);
    };
    const Getter userArp = [](JobTools& t, uint32_t n, std::string& name) {
        return t.getArpeggioContentName(n, 1, name);
    };
    const Getter numberedArp = [](JobTools& t, uint32_t n, std::string& name) {
        return t.getArpeggioContentName(n, name);
    };
    const Getter thirdBankWave = [](JobTools& t, uint32_t n, std::string& name) {
        return t.getWaveformContentName(n, 2, name);
    };
    // The tables end early here: waveform 8 and arpeggio 2 are already past them, while waveform 2
    // and arpeggio 1 are empty slots that still answer a name. List number 8192 leads to user
    // arpeggio 0, hence the same name as the stored one.
    const Case cases[] = {
        {"stored waveform", userWave, 1, JOB::Result_Success, "Strings"},
        {"empty waveform slot", userWave, 2, JOB::Result_Success, "256:"},
        {"waveform past the table", userWave, 8, JOB::Result_UnknownError, ""},
        {"waveform of a third bank", thirdBankWave, 1, JOB::Result_ArgumentError, ""},
        {"stored arpeggio", userArp, 0, JOB::Result_Success, "Arp Up"},
        {"empty arpeggio slot", userArp, 1, JOB::Result_Success, "271:"},
        {"user arpeggio by its list number", numberedArp, 8192, JOB::Result_Success, "Arp Up"},
        {"arpeggio past the table", userArp, 2, JOB::Result_UnknownError, ""},
    };
    for (const Case& c : cases) {
        // A fresh string for each row, so a name from the row before cannot pass for an answer
        // when the getter fails.
        std::string name;
        EXPECT_EQ(c.get(*tools, c.number, name), c.result) << c.what;
        EXPECT_EQ(name, c.name) << c.what;
    }
}

// Writes 100 bytes, then 10 to the same content. Were the content only overwritten from its start,
// 90 bytes of 0xAA would remain after the new ones.
TEST_F(JobToolsTest, ShorterContentDoesNotKeepTheOlderTail)
{
    addContent(ContType_Master, 1, "M");
    auto longer = JobTools::newContentData();
    const std::vector<unsigned char> many(100, 0xAA);
    longer->write(many.data(), many.size());
    ASSERT_EQ(tools->writeContent(ContType_Master, 1, *longer), JOB::Result_Success);
    auto shorter = JobTools::newContentData();
    const std::vector<unsigned char> few(10, 0x55);
    shorter->write(few.data(), few.size());
    ASSERT_EQ(tools->writeContent(ContType_Master, 1, *shorter), JOB::Result_Success);
    EXPECT_EQ(storedBytes(ContType_Master, 1), few);
}

TEST_F(JobToolsTest, EditFlags)
{
    auto& common = model->additional()->common.param8;
    // Starting from 2 shows that setting the flag writes 1 whatever nonzero value was there.
    common.set(2, ADD::CommonParam8::ModeEditCompare, false);
    tools->setEditFlagToMulti();
    EXPECT_EQ(common.value(ADD::CommonParam8::ModeEditCompare), 1);
    tools->clearEditFlagToMulti();
    EXPECT_EQ(common.value(ADD::CommonParam8::ModeEditCompare), 0);
    tools->setEditFlagToVoice(3);
    EXPECT_EQ(model->additional()->parts[3].param8.value(ADD::PartParam8::ModeEditCompare), 1);
}

TEST_F(JobToolsTest, SuspensionsNestAndReturn)
{
    // Without an argument the suspension uses the job-write source.
    tools->suspendOutputMidi();
    EXPECT_EQ(tools->currentGroupId(), MessageSource_JobWrite);
    tools->suspendOutputMidi(MessageSource_Load);
    EXPECT_EQ(tools->currentGroupId(), MessageSource_Load);
    // Two suspensions need two resumes; after the second, the source is the ordinary edit source
    // again.
    tools->resumeOutputMidi();
    tools->resumeOutputMidi();
    EXPECT_EQ(tools->currentGroupId(), MessageSource_Edit);
}

TEST_F(JobToolsTest, GeneralOperateMessagesKeepToTheirConditions)
{
    // With job-write as the current source the store message must be held back; once it is popped,
    // the same call goes through.
    hub.sources.push_back(MessageSource_JobWrite);
    tools->sendSysExGeneralOperateStoreSystem();
    hub.sources.pop_back();
    tools->sendSysExGeneralOperateStoreSystem();
    hub.state = StateTyp_GeneralDemo;
    tools->sendSysExGeneralOperateChangeMulti();
    hub.state = StateTyp_GeneralVoice;
    tools->sendSysExGeneralOperateChangeMulti();
    // Four calls leave two messages: one for the two system stores and one for the two multi
    // changes.
    EXPECT_EQ(messages.sent, (std::vector<std::string>{"store system", "change demo"}));
}

// The answer depends on bank, number and hub state together. The rows sit on the limits: bank 3
// takes number 127 but not 128, and bank 96 takes 49 but not 50. Bank 15 needs voice state and
// bank 127 master state, and bank 13 is not known in any case tried here.
TEST_F(JobToolsTest, BulkTargets)
{
    struct Case {
        uint32_t state;
        unsigned char bank;
        unsigned char number;
        uint32_t expected;
    };
    const Case cases[] = {
        {StateTyp_GeneralMulti, 3, 127, JOB::Result_Success},
        {StateTyp_GeneralMulti, 3, 128, JOB::Result_IllegalContentsNumberError},
        {StateTyp_GeneralVoice, 15, 0, JOB::Result_Success},
        {StateTyp_GeneralMulti, 15, 0, JOB::Result_CurrentStateError},
        {StateTyp_GeneralVoice, 47, 0, JOB::Result_VoiceTypeError},
        {StateTyp_GeneralMulti, 48, 16, JOB::Result_IllegalContentsNumberError},
        {StateTyp_GeneralMulti, 95, 0, JOB::Result_Success},
        {StateTyp_GeneralMulti, 96, 49, JOB::Result_Success},
        {StateTyp_GeneralMulti, 96, 50, JOB::Result_IllegalContentsNumberError},
        {StateTyp_GeneralMulti, 127, 0, JOB::Result_CurrentStateError},
        {FakeHub::Master, 127, 0, JOB::Result_Success},
        {StateTyp_GeneralMulti, 13, 0, JOB::Result_UnknownError},
    };
    for (const Case& c : cases) {
        // The state is set for every row, as the hub is shared by the whole loop.
        hub.state = c.state;
        EXPECT_EQ(tools->checkBulkCtrlTarget(c.bank, c.number), c.expected) << int(c.bank) << " " << int(c.number);
    }
}

// The tools remember the target named by a header between calls. Block 0x36 is refused until
// header 0x0E has named one, whereas 0x40 passes without it.
TEST_F(JobToolsTest, ReceivedBulkBlocksFollowTheirHeader)
{
    EXPECT_EQ(tools->checkModeForReceivedSysExBulk(nullptr, 0x36, 0, 0), JOB::Result_UnknownError);
    EXPECT_EQ(tools->checkModeForReceivedSysExBulk(nullptr, 0x40, 0, 0), JOB::Result_Success);
    EXPECT_EQ(tools->checkModeForReceivedSysExBulk(nullptr, 0x0E, 95, 0), JOB::Result_Success);
    EXPECT_EQ(tools->checkModeForReceivedSysExBulk(nullptr, 0x36, 0, 0), JOB::Result_Success);
    // While the compare flag is set, the same block is refused even though its header is still
    // pending; clearing the flag lets the footer be tested on its own.
    model->additional()->common.param8.set(1, ADD::CommonParam8::CompareStateFlag, false);
    EXPECT_EQ(tools->checkModeForReceivedSysExBulk(nullptr, 0x36, 0, 0), JOB::Result_EditCompareModeError);
    model->additional()->common.param8.set(0, ADD::CommonParam8::CompareStateFlag, false);
    // A footer that names another target fails and clears the pending one.
    EXPECT_EQ(tools->checkModeForReceivedSysExBulk(nullptr, 0x0F, 96, 0), JOB::Result_ArgumentError);
    // The same call that passed after the header fails again, which proves that the pending target
    // is gone.
    EXPECT_EQ(tools->checkModeForReceivedSysExBulk(nullptr, 0x36, 0, 0), JOB::Result_UnknownError);
}

TEST_F(JobToolsTest, InformationJobsAnswerTheModelSizesInSlots)
{
    GetMultiModelInfo multi(tools.get(), EvtTyp_GetInfoFromMultiModel);
    MemoryHolder reply(MemoryHolder::PayloadSize_Default);
    ASSERT_EQ(dispatch(multi, nullptr, &reply), JOB::Result_Success);
    reply.rewind();
    uint32_t result = 0;
    uint16_t parts = 0;
    uint16_t audioParts = 0;
    // The reply starts with the 32-bit result, followed by the values in the job's order; reading
    // them in another order or width would give wrong numbers.
    reply.read(result);
    reply.read(parts);
    reply.read(audioParts);
    EXPECT_EQ(result, JOB::Result_Success);
    EXPECT_EQ(parts, 16);
    EXPECT_EQ(audioParts, 2);
    // Without a reply holder there is nowhere to put the sizes, so the job reports an error.
    EXPECT_EQ(dispatch(multi, nullptr), JOB::Result_UnknownError);

    GetRemoteModelInfo remote(tools.get(), EvtTyp_GetInfoFromRemoteModel);
    MemoryHolder remoteReply(MemoryHolder::PayloadSize_Default);
    dispatch(remote, nullptr, &remoteReply);
    remoteReply.rewind();
    uint16_t controllers = 0;
    // This read is there to step over the result and reach the controller count.
    remoteReply.read(result);
    remoteReply.read(controllers);
    EXPECT_EQ(controllers, 12);
}

// Tries the same edit locked and unlocked. The first attempt must leave the program number alone,
// and the second must change it, so the lock and not the edit itself is what stopped the first.
TEST_F(JobToolsTest, LockedMasterDropsEdits)
{
    LockStateOfMasterModel lock(tools.get(), EvtTyp_ChangeLockStateOfMasterModel);
    auto& common = model->master()->common.param8;
    const unsigned char program = common.value(MasterCommonParam8::ProgramNumber);
    Arguments on;
    on.add<uint8_t>(1);
    EXPECT_EQ(dispatch(lock, &on.holder()), JOB::Result_Success);
    common.set(program + 1, MasterCommonParam8::ProgramNumber, false);
    EXPECT_EQ(common.value(MasterCommonParam8::ProgramNumber), program);
    // Unlocks by a direct call, where the locking above went through dispatch and an argument.
    EXPECT_EQ(lock.changeLockState(false), JOB::Result_Success);
    common.set(program + 1, MasterCommonParam8::ProgramNumber, false);
    EXPECT_EQ(common.value(MasterCommonParam8::ProgramNumber), program + 1);
    EXPECT_EQ(dispatch(lock, nullptr), JOB::Result_NoneArgumentBufferError);
}

TEST_F(JobToolsTest, BulkBasesAndSubReceivers)
{
    JobMixBulkBase mix(tools.get());
    JobMasterBulkBase master(tools.get());
    JobAllBulkBase all(tools.get());
    Arguments command;
    // Cleared first so that the command is the only thing in the holder.
    command.holder().clear();
    command.holder().write(static_cast<uint8_t>(3));
    EXPECT_EQ(dispatch(mix, nullptr), JOB::Result_Void);
    EXPECT_EQ(dispatch(mix, &command.holder()), JOB::Result_Void);
    EXPECT_EQ(mix.eventId(), EvtTyp_JobMixBulk);
    mix.push_back(&master);
    master.push_back(&all);
    // The receiver searched for hangs below master, not directly below mix, so the search has to
    // go down through sub-receivers. One that was never added gives null.
    EXPECT_EQ(mix.getSubReceiver(EvtTyp_JobAllBulk), &all);
    EXPECT_EQ(mix.getSubReceiver(EvtTyp_JobPerfBulk), nullptr);
}

TEST_F(JobToolsTest, CurrentVoiceContentNumber)
{
    JobMixBulkBase job(tools.get());
    hub.state = StateTyp_GeneralMulti;
    // LSB 12 is refused under MSB 63, and under LSB 32 the programs end at 71.
    EXPECT_EQ(job.setCurrentVoiceContentNumber(2, 63, 12, 0, false), JOB::Result_ArgumentError);
    EXPECT_EQ(job.setCurrentVoiceContentNumber(2, 63, 32, 72, false), JOB::Result_ArgumentError);
    EXPECT_EQ(job.setCurrentVoiceContentNumber(2, 63, 32, 71, false), JOB::Result_Success);
    // 63, 32 and 71 are 0x3F, 0x20 and 0x47.
    EXPECT_EQ(job.getCurrentVoiceContentNumber(2), 0x3F2047u);
    hub.state = FakeHub::Master;
    // Starting at 1 shows that the getter writes zeros even when it fails; the sum is 0 only if
    // all three are.
    unsigned char msb = 1, lsb = 1, program = 1;
    EXPECT_EQ(job.getCurrentVoiceContentNumber(2, msb, lsb, program), JOB::Result_CurrentStateError);
    EXPECT_EQ(msb + lsb + program, 0);
}

} // namespace
} // namespace JobsTest
