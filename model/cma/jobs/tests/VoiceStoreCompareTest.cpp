/*
 * Drives the jobs that store a part's voice and those that swap it for a stored one and bring the
 * edit back: compare, recall, audition and category search. Most tests mark the edit with a
 * volume, 90 against 50 in the stored content, dispatch a job with an argument buffer and read
 * volume, edit flag, voice numbers and sent messages. The swapping jobs work in pairs, where a
 * begin command saves the edit and an end command returns or drops it. A recall job can be linked
 * to a loading job and then receives the edit that the load replaces.
 */
#include "model/cma/jobs/tests/JobsFixture.h"

#include "model/cma/jobs/VoiceAuditionJobs.h"
#include "model/cma/jobs/VoiceCompareJobs.h"
#include "model/cma/jobs/VoiceStoreJobs.h"
#include "model/cma/specs/AdditionalSpecTables.h"
#include "model/cma/specs/VoiceSpecTables.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/VoiceParameterModel.h"

#include "servers/contsrv/clients/ContentTypes.h"
#include "servers/contsrv/files/Data.h"
#include "servers/contsrv/formats/Configuration.h"

namespace JobsTest {
namespace {

using namespace ContSrv_vst_kelta_keltb;

// These values open the buffer of a command. For JobVoiceRecall, 2 asks for the saved edit itself,
// and a first byte of 0 switches recalling off.
constexpr unsigned char Recall = 2;
constexpr unsigned char Escape = 3;

// The arguments of a command (2 end, 3 begin) of a compare job.
class Command {
public:
    // Writes the command before add() can be called, so it always stands first in the buffer.
    explicit Command(unsigned char command) { m_holder.write(command); }
    template <typename T> Command& add(T value)
    {
        // The type T sets the type that is written, so callers name it: add<uint16_t>(2), since a
        // bare 2 would be deduced as int.
        m_holder.write(value);
        return *this;
    }
    JOB::ArgumentMemory& holder() { return m_holder; }

private:
    JOB::ArgumentMemory m_holder;
};

class VoiceStoreCompareTest : public JobsFixture {
protected:
    static constexpr uint32_t User5 = 0x3F0905;
    static constexpr uint32_t User7 = 0x3F0907;
    // A read-only preset content standing at a user number: stores to it fail.
    static constexpr uint32_t ReadOnly = 0x3F0906;

    // Rebuilds the server side on top of the base set-up, so that the voice index holds one preset
    // entry at ReadOnly before any job runs.
    void SetUp() override
    {
        JobsFixture::SetUp();
        // Users go before what they use: the tools hold pointers to the model and the work, and
        // the server goes last.
        tools.reset();
        model.reset();
        work.reset();
        client.reset();
        server.reset();
        std::vector<_ContentInfo> presets{{ReadOnly, "272:Preset", "p0.vce", 0, {}}};
        const std::string index = base + "/contents/" + Interface::getConfigurationName(ContType_Voice);
        // The index is written while no server exists, so the new server starts with the entry on
        // disk.
        Configuration_vst_kelta_keltb(index.c_str(), OpenMode_Write, &presets).writeConfigurationFile();
        server = std::make_unique<ServerTest::TestServer>(manager.get(), base);
        client = std::make_unique<ServerTest::TestClient>(manager.get(), "Port_TestClient");
        work = std::make_unique<ContSrv_vst_kelta_keltb::Work>(manager.get(), "Port_JobsTest");
        model = std::make_unique<CoreModelServer>(manager.get(), CoreModelSpec::instrument());
        // The hub and messages objects are still those of the base fixture, so hub.state and
        // messages.sent in the tests reach the new tools.
        tools = std::make_unique<JobTools>(model.get(), &hub, &messages, work.get(), manager.get());
    }

    VoiceParameterModel& voice(uint16_t part) { return *model->voice(part); }
    unsigned char volume(uint16_t part) { return voice(part).common.param8.value(VoiceCommonParam8::Volume); }
    void setVolume(uint16_t part, unsigned char value)
    {
        voice(part).common.param8.set(value, VoiceCommonParam8::Volume, false);
    }
    ModelParams<unsigned char>& partFlags(uint16_t part) { return model->additional()->parts[part].param8; }
    unsigned char editFlag(uint16_t part) { return partFlags(part).value(ADD::PartParam8::ModeEditCompare); }
    ModelParams<unsigned char>& voiceNumbers() { return model->additional()->voice.param8; }
    void playInPart(uint16_t part, uint32_t number)
    {
        // Splits the content number into the part's three voice bytes: 0x3F0905 becomes 63, 9 and
        // 5. The casts keep the low 8 bits of each shift.
        auto& numbers = model->multi()->parts[part].voice;
        numbers.set(static_cast<unsigned char>(number >> 16), 0, false);
        numbers.set(static_cast<unsigned char>(number >> 8), 1, false);
        numbers.set(static_cast<unsigned char>(number), 2, false);
    }
    // A stored content `number` holding part `part`'s voice with volume `value`.
    void storeWithVolume(uint16_t part, uint32_t number, unsigned char value)
    {
        // The part's own volume is put back after the store, so the content differs from the live
        // voice in volume only. The store is called directly, without the argument checks of a
        // dispatched job.
        const unsigned char before = volume(part);
        setVolume(part, value);
        JobVoiceStore store(tools.get(), EvtTyp_StoreOfVoice);
        ASSERT_EQ(store.storeVoiceFile(number, part), JOB::Result_Success);
        setVolume(part, before);
    }
    bool sent(const std::string& message)
    {
        // Messages pile up over a test, so this tells whether one was sent at any time so far, not
        // whether it was the last.
        return std::find(messages.sent.begin(), messages.sent.end(), message) != messages.sent.end();
    }
};

TEST_F(VoiceStoreCompareTest, StoredVoiceBecomesCurrentAndReflectsBack)
{
    hub.state = StateTyp_GeneralVoice;
    setVolume(0, 90);
    tools->setEditFlagToVoice(0);
    JobVoiceStore store(tools.get(), EvtTyp_StoreOfVoice);
    Arguments args;
    args.add<uint8_t>(63).add<uint8_t>(9).add<uint8_t>(5).add<uint8_t>(0);
    EXPECT_EQ(dispatch(store, &args.holder()), JOB::Result_Success);
    EXPECT_EQ(editFlag(0), 0);
    EXPECT_TRUE(sent("store info"));
    EXPECT_EQ(voiceNumbers().value(ADD::VoiceParam8::BankSelectLSB), 9);
    EXPECT_EQ(voiceNumbers().value(ADD::VoiceParam8::CurrentNumber), 5);

    // Overwrites the live volume so that the 90 read below must come from the content.
    setVolume(0, 20);
    VoiceReflect reflect(tools.get(), EvtTyp_ReflectOfVoice);
    EXPECT_EQ(reflect.reflectVoiceContents(User5, 0, false), JOB::Result_Success);
    EXPECT_EQ(volume(0), 90);
}

TEST_F(VoiceStoreCompareTest, FailedStoreIsReportedAndChangesNothing)
{
    hub.state = StateTyp_GeneralVoice;
    // Current number 3 differs from the program 6 asked for below, so a job that updated its
    // numbers before the write had succeeded would be noticed.
    voiceNumbers().set(3, ADD::VoiceParam8::CurrentNumber, false);
    tools->setEditFlagToVoice(0);
    JobVoiceStore store(tools.get(), EvtTyp_StoreOfVoice);
    Arguments args;
    // 63, 9, 6 is the ReadOnly number 0x3F0906. The arguments are valid and the failure comes from
    // opening the content.
    args.add<uint8_t>(63).add<uint8_t>(9).add<uint8_t>(6).add<uint8_t>(0);
    EXPECT_EQ(dispatch(store, &args.holder()), JOB::Result_OpenContentsError);
    EXPECT_EQ(editFlag(0), 1);
    EXPECT_EQ(voiceNumbers().value(ADD::VoiceParam8::CurrentNumber), 3);
    EXPECT_FALSE(sent("store info"));
}

TEST_F(VoiceStoreCompareTest, BanksAndProgramsAreCheckedBeforeAnythingIsWritten)
{
    struct Case {
        uint8_t msb, lsb, program;
        uint32_t result;
    };
    // (63, 60) is the mixing-voice bank; (63, 40) holds 32 programs.
    const Case cases[] = {{63, 60, 0, JOB::Result_ArgumentError},
                          {63, 40, 32, JOB::Result_ArgumentError},
                          {63, 40, 31, JOB::Result_Success},
                          {1, 2, 3, JOB::Result_ArgumentError}};
    JobVoiceStore store(tools.get(), EvtTyp_StoreOfVoice);
    for (const Case& c : cases) {
        Arguments args;
        args.add(c.msb).add(c.lsb).add(c.program).add<uint8_t>(0);
        // The casts make a failure print numbers; a uint8_t would be streamed as a character.
        EXPECT_EQ(dispatch(store, &args.holder()), c.result) << int(c.lsb) << "/" << int(c.program);
    }
    EXPECT_EQ(dispatch(store, nullptr), JOB::Result_NoneArgumentBufferError);
}

TEST_F(VoiceStoreCompareTest, ShorterVoiceReplacesALongerOneWhole)
{
    // The drum voice goes in first because it has more elements and so leaves a longer content for
    // the normal voice to replace.
    voice(0).initialize(1, true);
    storeWithVolume(0, User5, 50);
    const size_t drumSize = storedBytes(ContType_Voice, User5).size();
    voice(0).initialize(0, true);
    JobVoiceStore store(tools.get(), EvtTyp_StoreOfVoice);
    ASSERT_EQ(store.storeVoiceFile(User5, 0), JOB::Result_Success);
    // Part 0 has not changed since the store, so serialising it again gives the exact bytes
    // expected. Bytes left over from the drum voice would break the comparison.
    auto expected = JobTools::newContentData();
    store.escapeVoiceData(expected.get(), 0);
    const std::vector<unsigned char> stored = storedBytes(ContType_Voice, User5);
    EXPECT_LT(stored.size(), drumSize);
    EXPECT_EQ(stored, std::vector<unsigned char>(expected->payload(), expected->payload() + expected->payloadSize()));
}

TEST_F(VoiceStoreCompareTest, PartVoiceStoreMarksOtherUneditedPartsPlayingIt)
{
    // Parts 3 and 5 play the number about to be stored, and part 6 plays another. After the store
    // part 3 matches its content and loses its flag. Part 5 still holds its former voice while the
    // content behind its numbers has changed, so it is marked as edited. Part 6 is left alone.
    playInPart(3, User5);
    playInPart(5, User5);
    playInPart(6, User7);
    tools->setEditFlagToVoice(3);
    JobMixVoiceStore store(tools.get(), EvtTyp_StoreOfMixVoice);
    Arguments args;
    // This job takes the part first, as 16 bits, and then the bank and program.
    args.add<uint16_t>(3).add<uint8_t>(63).add<uint8_t>(9).add<uint8_t>(5);
    EXPECT_EQ(dispatch(store, &args.holder()), JOB::Result_Success);
    EXPECT_EQ(editFlag(3), 0);
    EXPECT_EQ(editFlag(5), 1);
    EXPECT_EQ(editFlag(6), 0);
    EXPECT_FALSE(storedBytes(ContType_Voice, User5).empty());
}

TEST_F(VoiceStoreCompareTest, PartVoiceStoreRefusesABankOfTheOtherKindAndAFailedStoreKeepsTheFlag)
{
    JobMixVoiceStore store(tools.get(), EvtTyp_StoreOfMixVoice);
    auto run = [&](uint16_t part, uint8_t lsb, uint8_t program) {
        Arguments args;
        args.add(part).add<uint8_t>(63).add(lsb).add(program);
        return dispatch(store, &args.holder());
    };
    voice(1).initialize(1, true);
    // Each refused call has one thing wrong: a drum voice for a normal bank, a normal voice for
    // drum bank 40, and part 16. The last call, with program 6, is well formed and fails at the
    // read-only content, so the edit flag has to stay.
    EXPECT_EQ(run(1, 9, 5), JOB::Result_ArgumentError);
    EXPECT_EQ(run(2, 40, 5), JOB::Result_ArgumentError);
    EXPECT_EQ(run(16, 9, 5), JOB::Result_ArgumentError);
    tools->setEditFlagToVoice(2);
    EXPECT_EQ(run(2, 9, 6), JOB::Result_OpenContentsError);
    EXPECT_EQ(editFlag(2), 1);
    EXPECT_FALSE(sent("store info"));
}

TEST_F(VoiceStoreCompareTest, CompareLoadsTheStoredVoiceAndEndingBringsTheEditBack)
{
    storeWithVolume(2, User7, 50);
    playInPart(2, User7);
    setVolume(2, 90);
    VoiceRecallCompare compare(tools.get(), EvtTyp_RecallCompareOfVoice);
    // The command carries only the part; the content to compare with comes from the voice numbers
    // set by playInPart.
    Command begin(Escape);
    begin.add<uint16_t>(2);
    EXPECT_EQ(dispatch(compare, &begin.holder()), JOB::Result_Success);
    EXPECT_EQ(volume(2), 50);
    Command end(Recall);
    end.add<uint16_t>(2);
    EXPECT_EQ(dispatch(compare, &end.holder()), JOB::Result_Success);
    EXPECT_EQ(volume(2), 90);
    // Ending empties the buffer. That is why the second end below succeeds and leaves the volume
    // at 90: there is nothing left to bring back.
    EXPECT_TRUE(CompareBuffers::isEmpty(*compare.getCompareBuffer(2, true)));

    // An end without a begin, and an unknown command.
    EXPECT_EQ(dispatch(compare, &end.holder()), JOB::Result_Success);
    EXPECT_EQ(volume(2), 90);
    Command other(4);
    other.add<uint16_t>(2);
    EXPECT_EQ(dispatch(compare, &other.holder()), JOB::Result_ArgumentError);
}

TEST_F(VoiceStoreCompareTest, VoiceReflectSavesTheEditIntoTheRecallBufferOfItsType)
{
    hub.state = StateTyp_GeneralVoice;
    VoiceReflect reflect(tools.get(), EvtTyp_ReflectOfVoice);
    JobVoiceRecall recall(tools.get(), EvtTyp_JobVoiceRecall);
    // Links the recall job to the reflect job, which hands it the edit that a load is about to
    // replace.
    reflect.push_back(&recall);
    Command recallCommand(Recall);
    // Recalling with nothing saved yet is a success, not an error.
    EXPECT_EQ(dispatch(recall, &recallCommand.holder()), JOB::Result_Success);

    setVolume(0, 90);
    tools->setEditFlagToVoice(0);
    // Nothing is stored at User7 in this test, so the load initialises the voice. The edit with
    // volume 90 goes into the recall buffer first.
    reflect.reflectVoiceContents(User7, 0, true);
    EXPECT_NE(volume(0), 90);
    EXPECT_EQ(editFlag(0), 0);
    // A drum voice selected meanwhile keeps its own buffer.
    reflect.reflectVoiceContents(JobTools::getVoiceContentNumber(63, 40, 0), 0, true);
    EXPECT_EQ(voice(0).voiceType(), 1);
    // The part now holds a drum voice, so the recall looks at the drum buffer. The normal edit
    // stays where it is and the voice type remains 1.
    EXPECT_EQ(dispatch(recall, &recallCommand.holder()), JOB::Result_Success);
    EXPECT_EQ(voice(0).voiceType(), 1);
    // Back on a normal voice, the recall finds the edit from the first load: volume 90 returns and
    // the edit flag with it.
    reflect.reflectVoiceContents(User7, 0, true);
    EXPECT_EQ(dispatch(recall, &recallCommand.holder()), JOB::Result_Success);
    EXPECT_EQ(volume(0), 90);
    EXPECT_EQ(editFlag(0), 1);
    EXPECT_TRUE(sent("change voice"));

    // A single 0 switches recalling off, after which a recall is refused as a state error. Outside
    // voice state even this request is refused.
    Arguments disable;
    disable.add<uint8_t>(0);
    EXPECT_EQ(dispatch(recall, &disable.holder()), JOB::Result_Success);
    EXPECT_EQ(dispatch(recall, &recallCommand.holder()), JOB::Result_CurrentStateError);
    hub.state = StateTyp_GeneralMulti;
    EXPECT_EQ(dispatch(recall, &disable.holder()), JOB::Result_CurrentStateError);
}

TEST_F(VoiceStoreCompareTest, AuditionKeepsTheEditAndItsFlagUntilTheEnd)
{
    storeWithVolume(1, User7, 50);
    setVolume(1, 90);
    partFlags(1).set(0, ADD::PartParam8::ModeEditCompare, false);
    VoiceTryComparison audition(tools.get(), EvtTyp_TryComparisonOfVoice);
    Command begin(Escape);
    begin.add<uint16_t>(1);
    EXPECT_EQ(dispatch(audition, &begin.holder()), JOB::Result_Success);
    EXPECT_TRUE(model->additional()->common.param8.value(ADD::CommonParam8::CompareStateFlag) != 0);

    // Raised after the begin, so the 0 expected at the end must be the flag saved at the begin and
    // not the present one. The play in between leaves the flag at 1, unlike a normal load, which
    // clears it.
    tools->setEditFlagToVoice(1);
    Arguments play;
    // A play request has no command byte: its buffer starts with the bank, 63, where begin and end
    // start with 3 and 2.
    play.add<uint8_t>(63).add<uint8_t>(9).add<uint8_t>(7).add<uint16_t>(1);
    EXPECT_EQ(dispatch(audition, &play.holder()), JOB::Result_Success);
    EXPECT_EQ(volume(1), 50);
    EXPECT_EQ(editFlag(1), 1);

    Command end(Recall);
    end.add<uint16_t>(1);
    EXPECT_EQ(dispatch(audition, &end.holder()), JOB::Result_Success);
    EXPECT_EQ(volume(1), 90);
    EXPECT_EQ(editFlag(1), 0);
    EXPECT_EQ(model->additional()->common.param8.value(ADD::CommonParam8::CompareStateFlag), 0);
}

TEST_F(VoiceStoreCompareTest, CategorySearchKeptVoiceLeavesTheEditInTheRecallBuffer)
{
    hub.state = StateTyp_GeneralVoice;
    storeWithVolume(0, User7, 50);
    JobVoiceRecall recall(tools.get(), EvtTyp_JobVoiceRecall);
    VoiceTryComparisonOfCtgrySrch search(tools.get(), EvtTyp_TryComparisonOfVoiceCtgrySrch);
    search.push_back(&recall);
    setVolume(0, 90);
    tools->setEditFlagToVoice(0);

    Command begin(Escape);
    begin.add<uint16_t>(0).add<uint8_t>(1);
    EXPECT_EQ(dispatch(search, &begin.holder()), JOB::Result_Success);
    Command recallCommand(Recall);
    // While the search runs the recall job refuses to work. The keep command below makes it usable
    // again.
    EXPECT_EQ(dispatch(recall, &recallCommand.holder()), JOB::Result_CurrentStateError);
    Arguments play;
    play.add<uint32_t>(User7).add<uint16_t>(0).add<uint8_t>(1);
    EXPECT_EQ(dispatch(search, &play.holder()), JOB::Result_Success);
    EXPECT_EQ(volume(0), 50);

    Command keep(Recall);
    // With both closing bytes 0 the found voice stays, at volume 50. The edit is not lost, as the
    // recall job then brings back 90.
    keep.add<uint16_t>(0).add<uint8_t>(0).add<uint8_t>(0);
    EXPECT_EQ(dispatch(search, &keep.holder()), JOB::Result_Success);
    EXPECT_EQ(volume(0), 50);
    EXPECT_EQ(dispatch(recall, &recallCommand.holder()), JOB::Result_Success);
    EXPECT_EQ(volume(0), 90);
}

TEST_F(VoiceStoreCompareTest, CategorySearchReturnRestoresTheEditAndItsNumbers)
{
    hub.state = StateTyp_GeneralVoice;
    storeWithVolume(0, User7, 50);
    voiceNumbers().set(63, ADD::VoiceParam8::BankSelectMSB, false);
    voiceNumbers().set(9, ADD::VoiceParam8::BankSelectLSB, false);
    voiceNumbers().set(3, ADD::VoiceParam8::CurrentNumber, false);
    VoiceTryComparisonOfCtgrySrch search(tools.get(), EvtTyp_TryComparisonOfVoiceCtgrySrch);
    setVolume(0, 90);
    tools->setEditFlagToVoice(0);
    Command begin(Escape);
    begin.add<uint16_t>(0).add<uint8_t>(1);
    dispatch(search, &begin.holder());
    // Loads the voice by a direct call on the search job instead of a play buffer.
    search.reflectVoiceContents(User7, 0, true);
    ASSERT_EQ(volume(0), 50);

    Command back(Recall);
    // With both closing bytes 1 the search goes back to the voice it started from, with its edit,
    // edit flag and numbers.
    back.add<uint16_t>(0).add<uint8_t>(1).add<uint8_t>(1);
    EXPECT_EQ(dispatch(search, &back.holder()), JOB::Result_Success);
    EXPECT_EQ(volume(0), 90);
    EXPECT_EQ(editFlag(0), 1);
    // The program was set as CurrentNumber, but it is read back here from ProgramNumber.
    EXPECT_EQ(voiceNumbers().value(ADD::VoiceParam8::ProgramNumber), 3);
    EXPECT_TRUE(sent("change voice"));
}

TEST_F(VoiceStoreCompareTest, MultiPartSearchCopiesTheMixingVoiceBackOnlyWhenItRestoresTheEdit)
{
    storeWithVolume(4, User7, 50);
    playInPart(4, User5);
    setVolume(4, 90);
    tools->setEditFlagToVoice(4);
    MultiTryComparisonOfVoiceCtgrySrch search(tools.get(), EvtTyp_TryComparisonOfMultiVceCtgrySrch);
    // One whole search on part 4. The part's program byte goes from 5 to 7 with the play and back
    // to 5 at the end, whatever `restore` is; that argument only decides about the edit.
    auto run = [&](bool restore) {
        Command begin(Escape);
        begin.add<uint16_t>(4).add<uint8_t>(1);
        dispatch(search, &begin.holder());
        Arguments play;
        play.add<uint8_t>(63).add<uint8_t>(9).add<uint8_t>(7).add<uint16_t>(4);
        EXPECT_EQ(dispatch(search, &play.holder()), JOB::Result_Success);
        EXPECT_EQ(model->multi()->parts[4].voice.value(2), 7);
        Command back(Recall);
        back.add<uint16_t>(4).add<uint8_t>(1).add<uint8_t>(restore);
        dispatch(search, &back.holder());
        EXPECT_EQ(model->multi()->parts[4].voice.value(2), 5);
    };
    // The run without restoring has to come first. Sent messages are kept, so a "copy mix voice"
    // from the other run would spoil the check that none was sent.
    run(false);
    EXPECT_FALSE(sent("copy mix voice"));
    // Makes the edit anew, so that the second run has volume 90 and a raised flag to save and
    // bring back.
    setVolume(4, 90);
    tools->setEditFlagToVoice(4);
    run(true);
    EXPECT_TRUE(sent("copy mix voice"));
    EXPECT_EQ(volume(4), 90);
}

} // namespace
} // namespace JobsTest
