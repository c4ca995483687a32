/*
 * Drives the performance jobs of a running hub by sending events and reading the model afterwards.
 * Jobs with several steps share one pattern: Begin keeps what is there, Run loads or changes
 * something, and End keeps the result or puts the former state back, so the order of the events
 * matters. They work on common ground: the hub's state, the edit flag, the selected performance
 * and the recall buffer. The helpers write real voice and performance contents first, so that the
 * reflects have something to load, and use distinct volumes to show where a value came from.
 */
#include "model/cma/jobs/tests/HubJobsFixture.h"

#include "model/cma/jobs/JobTools.h"
#include "model/cma/jobs/VoiceJobs.h"
#include "model/cma/specs/ArpeggioSpecTables.h"
#include "model/cma/specs/AudioInputPartParam8.h"
#include "model/cma/specs/EffectNodeSpecTables.h"
#include "model/cma/specs/MultiSpecTables.h"
#include "model/cma/specs/VoiceSpecTables.h"
#include "model/cma/trees/ArpeggioParameterModel.h"
#include "model/cma/trees/SystemParameterModel.h"

#include "servers/contsrv/clients/ContentTypes.h"
#include "servers/contsrv/files/Data.h"
#include "servers/modelsrv/ModelConstants.h"

#include <functional>
#include <string>

namespace JobsTest {
namespace {

using ContSrv_vst_kelta_keltb::ContType_Performance;
using ContSrv_vst_kelta_keltb::ContType_Voice;

// A running hub in performance state. The content server has room for the
// performances 63/64 programs 0 to 2 (content numbers 0 to 2); voices are
// stored directly.
class PerformanceJobsHubTest : public HubJobsFixture {
protected:
    static constexpr uint8_t Msb = 63;
    static constexpr uint8_t Lsb = 64;
    // A voice number packs bank MSB, bank LSB and program into one byte each: 0x3F0901 stands for
    // 63, 9 and 1. The two voices share their bank and differ only in the last byte.
    static constexpr uint32_t StoredVoice = 0x3F0901;
    static constexpr uint32_t OtherVoice = 0x3F0902;

    void SetUp() override
    {
        HubJobsFixture::SetUp();
        // The state is entered after the base set-up has made the hub, because many of the
        // requests tested here are refused in any other state.
        hub->changeState(StateTyp_GeneralPerformance, 0);
    }

    unsigned char multiVolume() { return multi().common.param8.value(MultiCommonParam8::Volume); }
    void setMultiVolume(unsigned char value) { multi().common.param8.set(value, MultiCommonParam8::Volume, false); }
    unsigned char voiceVolume(uint16_t part) { return voice(part).common.param8.value(VoiceCommonParam8::Volume); }
    void setVoiceVolume(uint16_t part, unsigned char value)
    {
        voice(part).common.param8.set(value, VoiceCommonParam8::Volume, false);
    }
    ModelParams<unsigned char>& part(uint16_t index) { return multi().parts[index].param8; }
    ModelParams<unsigned char>& performance() { return additional().performance.param8; }
    ModelParams<unsigned char>& common() { return additional().common.param8; }
    unsigned char multiEditFlag() { return common().value(ADD::CommonParam8::ModeEditCompare); }
    void setMultiEditFlag(unsigned char value) { common().set(value, ADD::CommonParam8::ModeEditCompare, false); }
    void selectPerformance(uint8_t msb, uint8_t lsb, uint8_t number)
    {
        performance().set(msb, ADD::PerfParam8::BankSelectMSB, false);
        performance().set(lsb, ADD::PerfParam8::BankSelectLSB, false);
        performance().set(number, ADD::PerfParam8::CurrentNumber, false);
    }
    // Collects the values into one vector, so that a single comparison covers them all and a
    // failure prints them together.
    std::vector<unsigned char> numbersOf(ModelParams<unsigned char>& leaf, std::initializer_list<uint16_t> indexes)
    {
        std::vector<unsigned char> values;
        for (uint16_t index : indexes)
            values.push_back(leaf.value(index));
        return values;
    }
    std::vector<unsigned char> performanceNumbers()
    {
        return numbersOf(performance(), {ADD::PerfParam8::BankSelectMSB, ADD::PerfParam8::BankSelectLSB,
                                         ADD::PerfParam8::CurrentNumber});
    }
    // The three bytes are in the order of a packed voice number, so a part playing 0x3F0902 gives
    // 63, 9, 2.
    std::vector<unsigned char> partVoice(uint16_t index) { return numbersOf(multi().parts[index].voice, {0, 1, 2}); }
    // The part plays the voice content (its program change loads it).
    void playVoice(uint16_t index, uint32_t number)
    {
        // The bytes go out from high to low. For 0x3F0902 the shifts are 16, 8 and 0, and the cast
        // keeps the low byte of each result: 63, then 9, then 2.
        for (uint16_t p = 0; p < 3; ++p)
            multi().parts[index].voice.set(static_cast<unsigned char>(number >> (16 - 8 * p)), p, true);
    }
    std::string multiName()
    {
        std::string name(21, '\0');
        multi().common.name.getFromServer(name.data(), ModelSrv_vst_kelta_keltb::ModelPartIndex_All, &multi(),
                                          false);
        // The return value is a new string that ends at the first zero, so the unused rest of the
        // 21 bytes does not take part in comparisons.
        return name.c_str();
    }
    // Stores part 15's voice, with the volume and the arpeggio tempo, as
    // the voice content `number`.
    void storeVoice(uint32_t number, unsigned char volume, unsigned short tempo = 120)
    {
        // Part 15 serves as scratch space, since the performance parts are 0 to 3. Its volume is
        // not put back afterwards. The voice content also takes the multi's reverb as it stands at
        // this moment, which the voice copy test relies on.
        setVoiceVolume(15, volume);
        auto& arpeggio = hub->getCoreModel().arpeggio()->common.param16;
        // The tempo belongs to the arpeggio settings that all parts share. It is changed only
        // while the voice is captured and then put back, so a later tempo equal to the stored one
        // must come from loading the content.
        const unsigned short kept = arpeggio.value(ArpeggioCommonParam16::Tempo);
        arpeggio.set(tempo, ArpeggioCommonParam16::Tempo, false);
        auto data = JobTools::newContentData();
        VoiceRecallBase(hub->getJobTools(), 0).escapeVoiceData(data.get(), 15);
        arpeggio.set(kept, ArpeggioCommonParam16::Tempo, false);
        // A failed ASSERT leaves only this helper; the test that called it goes on with its
        // failure recorded.
        ASSERT_EQ(hub->getJobTools()->writeContent(ContType_Voice, number, *data), JOB::Result_Success);
    }
    // A stored performance of multi volume 90 whose part 1 plays the
    // stored voice (volume 50), selected as the editor's performance.
    void storePerformance(uint8_t program)
    {
        // The voice content has to exist before part 1 is told to play it, and the store comes
        // last because it takes the model as it stands. Afterwards the model still holds volume
        // 90, so the tests change it before they check a load.
        storeVoice(StoredVoice, 50);
        playVoice(1, StoredVoice);
        setMultiVolume(90);
        // The last argument of 0 leaves ProgramNumber as it is. With 1 the store also moves it to
        // the stored program, as the end of the first test shows.
        ASSERT_EQ(send(EvtTyp_JobPerformanceStore, Run, Msb, Lsb, program, uint8_t{0}), JOB::Result_Success);
    }
    unsigned short arpeggioTempo()
    {
        return hub->getCoreModel().arpeggio()->common.param16.value(ArpeggioCommonParam16::Tempo);
    }
};

TEST_F(PerformanceJobsHubTest, StoredPerformanceIsWhatTheReflectLoadsWithItsPartsVoices)
{
    // A value that no request in this test uses, so finding 7 after the store proves that
    // ProgramNumber was not touched.
    performance().set(7, ADD::PerfParam8::ProgramNumber, false);
    setMultiEditFlag(1);
    storePerformance(2);
    EXPECT_EQ(outcome(), 1);
    EXPECT_EQ(multiEditFlag(), 0);
    EXPECT_EQ(performanceNumbers(), (std::vector<unsigned char>{Msb, Lsb, 2}));
    EXPECT_EQ(performance().value(ADD::PerfParam8::ProgramNumber), 7);
    // Program 2 of this bank is content number 2. It is read straight from the server, so the
    // store is confirmed without help from the reflect.
    std::unique_ptr<JobTools::Data> stored = hub->getJobTools()->readContent(ContType_Performance, 2);
    ASSERT_NE(stored, nullptr);

    // Both volumes are moved away from the stored ones. The 90 then has to come from the
    // performance and the 50 from the voice content that part 1 names.
    setMultiVolume(20);
    setVoiceVolume(1, 10);
    EXPECT_EQ(send(EvtTyp_ReflectOfPerf, Run, Msb, Lsb, uint8_t{2}), JOB::Result_Success);
    EXPECT_EQ(multiVolume(), 90);
    EXPECT_EQ(voiceVolume(1), 50);

    EXPECT_EQ(send(EvtTyp_JobPerformanceStore, Run, Msb, Lsb, uint8_t{1}, uint8_t{1}), JOB::Result_Success);
    EXPECT_EQ(performance().value(ADD::PerfParam8::ProgramNumber), 1);
}

TEST_F(PerformanceJobsHubTest, FailedStoreIsReportedAndKeepsTheEditAndTheCurrentPerformance)
{
    // A selection and a set edit flag are put in place first, so that a failed store which still
    // changed either of them would be seen.
    selectPerformance(Msb, Lsb, 1);
    setMultiEditFlag(1);
    // Program 5 lies beyond the server's room for performances.
    EXPECT_EQ(send(EvtTyp_JobPerformanceStore, Run, Msb, Lsb, uint8_t{5}, uint8_t{1}),
              JOB::Result_OpenContentsError);
    // The outcome is 1 after a store that worked and 2 after one that failed, so the failure is
    // reported there as well as in the result.
    EXPECT_EQ(outcome(), 2);
    EXPECT_EQ(multiEditFlag(), 1);
    EXPECT_EQ(performanceNumbers(), (std::vector<unsigned char>{Msb, Lsb, 1}));
    EXPECT_NE(performance().value(ADD::PerfParam8::ProgramNumber), 5);
}

TEST_F(PerformanceJobsHubTest, RequestsOutsideTheirStateOrWithBadArgumentsAreRefused)
{
    struct Case {
        const char* name;
        uint32_t state;
        // Held as a function because the request must run after the loop has set the row's state,
        // not while the table is being built.
        std::function<uint32_t()> request;
        uint32_t expected;
    };
    // Rows that break two rules also show which check comes first: without arguments in multi
    // state, the reflect reports the state, while the initialise job reports the missing buffer. A
    // performance has parts 0 to 3, so part 4 is refused, but 16 is accepted as the end of a
    // series of part loads.
    const std::vector<Case> cases{
        {"reflect in multi state, even without arguments", StateTyp_GeneralMulti,
         [&] { return sendWithoutArguments(EvtTyp_ReflectOfPerf); }, JOB::Result_CurrentStateError},
        {"reflect without arguments", StateTyp_GeneralPerformance,
         [&] { return sendWithoutArguments(EvtTyp_ReflectOfPerf); }, JOB::Result_NoneArgumentBufferError},
        {"common block in voice state", StateTyp_GeneralVoice,
         [&] { return send(EvtTyp_ReflectOfPerfCommonBlock, Run, Msb, Lsb, uint8_t{0}, uint8_t{0}); },
         JOB::Result_CurrentStateError},
        {"fifth part", StateTyp_GeneralPerformance,
         [&] { return send(EvtTyp_ReflectOfPerfPartBlock, Run, uint8_t{4}, uint8_t{0}); }, JOB::Result_ArgumentError},
        {"end of the part loads", StateTyp_GeneralPerformance,
         [&] { return send(EvtTyp_ReflectOfPerfPartBlock, Run, uint8_t{16}, uint8_t{0}); }, JOB::Result_Success},
        {"store into a bank that is no performance bank", StateTyp_GeneralPerformance,
         [&] { return send(EvtTyp_JobPerformanceStore, Run, Msb, uint8_t{68}, uint8_t{0}, uint8_t{0}); },
         JOB::Result_ArgumentError},
        {"store in multi state", StateTyp_GeneralMulti,
         [&] { return send(EvtTyp_JobPerformanceStore, Run, Msb, Lsb, uint8_t{0}, uint8_t{0}); },
         JOB::Result_CurrentStateError},
        {"initialise without arguments, before the state", StateTyp_GeneralMulti,
         [&] { return sendWithoutArguments(EvtTyp_JobPerfInit); }, JOB::Result_NoneArgumentBufferError},
        {"initialise in multi state", StateTyp_GeneralMulti,
         [&] { return send(EvtTyp_JobPerfInit, Run, uint8_t{1}); }, JOB::Result_CurrentStateError},
        {"recall switch outside voice state", StateTyp_GeneralPerformance,
         [&] { return send(EvtTyp_JobPerfRecall, Run, uint8_t{0}); }, JOB::Result_CurrentStateError},
        {"compare command other than begin and end", StateTyp_GeneralPerformance,
         [&] { return send(EvtTyp_RecallCompareOfPerf, uint8_t{5}); }, JOB::Result_ArgumentError},
        {"part voice search outside performance state", StateTyp_GeneralMulti,
         [&] { return send(EvtTyp_TryComparisonOfPerfVceCtgrySrch, Begin, uint8_t{1}, uint8_t{0}, uint8_t{0},
                           uint8_t{2}, uint8_t{0}); },
         JOB::Result_CurrentStateError},
        {"part voice search on a fifth part", StateTyp_GeneralPerformance,
         [&] { return send(EvtTyp_TryComparisonOfPerfVceCtgrySrch, Begin, uint8_t{1}, uint8_t{4}, uint8_t{0},
                           uint8_t{2}, uint8_t{0}); },
         JOB::Result_ArgumentError},
    };
    for (const Case& c : cases) {
        // Each row gets its own state and the same selection, so nothing carries over from the row
        // before, and a request that moves the selection is named in the failure.
        hub->changeState(c.state, 0);
        selectPerformance(Msb, Lsb, 1);
        EXPECT_EQ(c.request(), c.expected) << c.name;
        EXPECT_EQ(performanceNumbers(), (std::vector<unsigned char>{Msb, Lsb, 1})) << c.name;
    }
}

TEST_F(PerformanceJobsHubTest, PerformanceThatIsNotStoredIsInitialised)
{
    // The switches are set against the expected result, with part 2 on and part 0 off, so that the
    // initialised pattern of only part 0 on cannot be left over from before.
    part(2).set(1, MultiPartParam8::PartSwitch, false);
    part(0).set(0, MultiPartParam8::PartSwitch, false);
    EXPECT_EQ(send(EvtTyp_ReflectOfPerf, Run, Msb, Lsb, uint8_t{1}), JOB::Result_Success);
    EXPECT_EQ(multiName(), "InitializedPerform");
    EXPECT_EQ(part(0).value(MultiPartParam8::PartSwitch), 1);
    for (uint16_t index : {1, 2, 3})
        EXPECT_EQ(part(index).value(MultiPartParam8::PartSwitch), 0) << index;
}

TEST_F(PerformanceJobsHubTest, InitialisationTakesTheChosenBlocksOnly)
{
    // One row holds the seven switches of the request and which of the three watched volumes
    // should be initialised by them.
    struct Case {
        std::vector<uint8_t> flags; // all, common, part 1 to 4, audio part
        bool audio0;
        bool audio1;
        bool part3;
    };
    // The audio flag reaches audio input 0 alone, while the first flag covers both inputs. The
    // flag at index 4 is part 3 counted from 1, which is part(2) in the model.
    const std::vector<Case> cases{
        {{0, 0, 0, 0, 0, 0, 1}, true, false, false},
        {{0, 0, 0, 0, 1, 0, 0}, false, false, true},
        {{1, 0, 0, 0, 0, 0, 0}, true, true, true},
    };
    auto& audio = multi().audioInputParts;
    auto initialVolume = [&](uint16_t a) {
        // initial() takes no index, so the leaf is first pointed at the volume through
        // currentIndex.
        audio[a].param8.currentIndex = AudioInputPartParam8::Volume;
        return audio[a].param8.initial();
    };
    for (const Case& c : cases) {
        // Flipping the lowest bit gives a neighbour of the initial value, 100 becoming 101 or 101
        // becoming 100, so the volume is sure to differ before the request.
        for (uint16_t a : {0, 1})
            audio[a].param8.set(initialVolume(a) ^ 1, AudioInputPartParam8::Volume, false);
        part(2).set(7, MultiPartParam8::Volume, false);
        // Cleared for each row, so the 1 expected afterwards shows that even a partial
        // initialisation counts as an edit.
        setMultiEditFlag(0);
        EXPECT_EQ(send(EvtTyp_JobPerfInit, Run, c.flags[0], c.flags[1], c.flags[2], c.flags[3], c.flags[4],
                       c.flags[5], c.flags[6]),
                  JOB::Result_Success);
        EXPECT_EQ(audio[0].param8.value(AudioInputPartParam8::Volume) == initialVolume(0), c.audio0);
        EXPECT_EQ(audio[1].param8.value(AudioInputPartParam8::Volume) == initialVolume(1), c.audio1);
        EXPECT_EQ(part(2).value(MultiPartParam8::Volume) != 7, c.part3);
        EXPECT_EQ(multiEditFlag(), 1);
    }
    // The last row initialised everything, so the name and the part switches are now those of a
    // new performance.
    EXPECT_EQ(multiName(), "InitializedPerform");
    EXPECT_EQ(part(0).value(MultiPartParam8::PartSwitch), 1);
    for (uint16_t index : {1, 2, 3})
        EXPECT_EQ(part(index).value(MultiPartParam8::PartSwitch), 0) << index;
}

TEST_F(PerformanceJobsHubTest, EditOverwrittenByACommonReflectOrLeftBehindComesBackFromTheRecallJob)
{
    storePerformance(0);
    // The edit differs from the stored volume of 90, and the edit flag marks it as worth keeping.
    // The common block reflect then puts it into the recall buffer before loading over it.
    setMultiVolume(33);
    setMultiEditFlag(1);
    EXPECT_EQ(send(EvtTyp_ReflectOfPerfCommonBlock, Run, Msb, Lsb, uint8_t{0}, uint8_t{0}), JOB::Result_Success);
    EXPECT_EQ(multiVolume(), 90);
    EXPECT_EQ(multiEditFlag(), 0);
    // Recalling does not use up the buffer: the second round writes 5 over the volume again and
    // still gets 33 back.
    for (int twice = 0; twice < 2; ++twice) {
        setMultiVolume(5);
        EXPECT_EQ(send(EvtTyp_JobPerfRecall, End), JOB::Result_Success);
        EXPECT_EQ(multiVolume(), 33);
        EXPECT_EQ(multiEditFlag(), 1);
    }

    // Leaving performance state keeps an edit there too.
    setMultiVolume(44);
    // The recall in the loop left the edit flag set, so leaving the state replaces the kept 33
    // with the present edit of 44.
    hub->changeState(StateTyp_GeneralMulti, 0);
    EXPECT_EQ(multiEditFlag(), 0);
    hub->changeState(StateTyp_GeneralPerformance, 0);
    setMultiVolume(5);
    EXPECT_EQ(send(EvtTyp_JobPerfRecall, End), JOB::Result_Success);
    EXPECT_EQ(multiVolume(), 44);

    // Switched off in voice state, the job neither keeps nor recalls.
    hub->changeState(StateTyp_GeneralVoice, 0);
    // The switch is taken in voice state only; the table of refused requests sends the same event
    // in performance state and gets a state error.
    EXPECT_EQ(send(EvtTyp_JobPerfRecall, Run, uint8_t{0}), JOB::Result_Success);
    EXPECT_EQ(send(EvtTyp_JobPerfRecall, Begin), JOB::Result_CurrentStateError);
    EXPECT_EQ(send(EvtTyp_JobPerfRecall, End), JOB::Result_CurrentStateError);
}

TEST_F(PerformanceJobsHubTest, CompareLoadsTheStoredPerformanceAndTheEndBringsBackTheEdit)
{
    storePerformance(0);
    // The edit differs from the stored volumes of 90 and 50 in both places, so each later value
    // tells whether it comes from the edit or from the contents.
    setMultiVolume(20);
    setVoiceVolume(1, 10);
    EXPECT_EQ(send(EvtTyp_RecallCompareOfPerf, Begin), JOB::Result_Success);
    EXPECT_EQ(multiVolume(), 90);
    setMultiVolume(5); // the stored performance is locked while compared
    EXPECT_EQ(multiVolume(), 90);
    EXPECT_EQ(send(EvtTyp_RecallCompareOfPerf, End), JOB::Result_Success);
    EXPECT_EQ(multiVolume(), 20);
    // Voices come back from their contents: their edits are not kept.
    EXPECT_EQ(voiceVolume(1), 50);
    // The End above used up what Begin had kept. A second End has nothing to bring back and
    // reports Void rather than an error.
    EXPECT_EQ(send(EvtTyp_RecallCompareOfPerf, End), JOB::Result_Void);

    // Numbers that name no stored performance: the edit is kept, nothing loads.
    selectPerformance(Msb, 68, 0);
    EXPECT_EQ(send(EvtTyp_RecallCompareOfPerf, Begin), JOB::Result_Success);
    EXPECT_EQ(multiVolume(), 20);
    EXPECT_EQ(send(EvtTyp_RecallCompareOfPerf, End), JOB::Result_Success);
    EXPECT_EQ(multiVolume(), 20);
}

TEST_F(PerformanceJobsHubTest, AuditionSelectsPerformancesAndTheEndReturnsToTheEdit)
{
    storePerformance(0);
    setMultiVolume(20);
    // An End without a Begin succeeds and leaves the edit alone, so a stray End cannot overwrite
    // volume 20 with the stored 90.
    EXPECT_EQ(send(EvtTyp_TryComparisonOfPerf, End), JOB::Result_Success);
    EXPECT_EQ(multiVolume(), 20);

    EXPECT_EQ(send(EvtTyp_TryComparisonOfPerf, Begin), JOB::Result_Success);
    EXPECT_EQ(common().value(ADD::CommonParam8::CompareStateFlag), 1);
    // Neither program is stored in this test. Each Run still succeeds and moves both the bank and
    // the ProgramNumber to what was asked for.
    for (uint8_t program : {1, 2}) {
        EXPECT_EQ(send(EvtTyp_TryComparisonOfPerf, Run, Msb, uint8_t{65}, program), JOB::Result_Success);
        EXPECT_EQ(performance().value(ADD::PerfParam8::ProgramNumber), program);
        EXPECT_EQ(performance().value(ADD::PerfParam8::BankSelectLSB), 65);
    }
    // A change made during the audition is dropped: the End returns to the 20 from before Begin.
    setMultiVolume(70);
    EXPECT_EQ(send(EvtTyp_TryComparisonOfPerf, End), JOB::Result_Success);
    EXPECT_EQ(multiVolume(), 20);
    EXPECT_EQ(performanceNumbers(), (std::vector<unsigned char>{Msb, Lsb, 0}));
    // The selection goes back to 64 and 0, but ProgramNumber stays at 2, the last program
    // auditioned.
    EXPECT_EQ(performance().value(ADD::PerfParam8::ProgramNumber), 2);
    EXPECT_EQ(common().value(ADD::CommonParam8::CompareStateFlag), 0);

    // Begun outside performance state nothing is kept: the end selects the
    // stored performance again.
    hub->changeState(StateTyp_GeneralMulti, 0);
    EXPECT_EQ(send(EvtTyp_TryComparisonOfPerf, Begin), JOB::Result_Success);
    hub->changeState(StateTyp_GeneralPerformance, 0);
    EXPECT_EQ(send(EvtTyp_TryComparisonOfPerf, Run, Msb, Lsb, uint8_t{2}), JOB::Result_Success);
    EXPECT_EQ(send(EvtTyp_TryComparisonOfPerf, End), JOB::Result_Success);
    // With nothing kept, the End selects the stored performance itself, so ProgramNumber goes to 0
    // here, unlike after the first audition.
    EXPECT_EQ(performance().value(ADD::PerfParam8::ProgramNumber), 0);
}

TEST_F(PerformanceJobsHubTest, CategorySearchEndsInTheFoundPerformanceOrBackInTheEdit)
{
    storePerformance(0);
    // The stored performance is program 0, while the edit with volume 33 belongs to program 1.
    // Volume and selection therefore both tell which of the two is present.
    selectPerformance(Msb, Lsb, 1);
    setMultiVolume(33);
    setMultiEditFlag(1);
    EXPECT_EQ(send(EvtTyp_TryComparisonOfPerfCtgrySrch, Begin, uint8_t{1}), JOB::Result_Success);
    EXPECT_EQ(send(EvtTyp_TryComparisonOfPerfCtgrySrch, Run, Msb, Lsb, uint8_t{0}), JOB::Result_Success);
    EXPECT_EQ(multiVolume(), 90);
    // The first End argument chooses between keeping what was found, with 0, and returning, with
    // 1. The second asks for the edit to be restored on return.
    EXPECT_EQ(send(EvtTyp_TryComparisonOfPerfCtgrySrch, End, uint8_t{0}, uint8_t{0}), JOB::Result_Success);
    EXPECT_EQ(multiVolume(), 90);
    // The edit from before the search waits in the recall buffer.
    EXPECT_EQ(send(EvtTyp_JobPerfRecall, End), JOB::Result_Success);
    EXPECT_EQ(multiVolume(), 33);

    // The recall has put volume 33 back, so the second search starts from the edit again. This
    // time both End arguments are 1, and the edit returns without the recall job.
    setMultiEditFlag(1);
    EXPECT_EQ(send(EvtTyp_TryComparisonOfPerfCtgrySrch, Begin, uint8_t{1}), JOB::Result_Success);
    EXPECT_EQ(send(EvtTyp_TryComparisonOfPerfCtgrySrch, Run, Msb, Lsb, uint8_t{0}), JOB::Result_Success);
    EXPECT_EQ(send(EvtTyp_TryComparisonOfPerfCtgrySrch, End, uint8_t{1}, uint8_t{1}), JOB::Result_Success);
    EXPECT_EQ(multiVolume(), 33);
    EXPECT_EQ(multiEditFlag(), 1);
    EXPECT_EQ(performanceNumbers(), (std::vector<unsigned char>{Msb, Lsb, 1}));
}

TEST_F(PerformanceJobsHubTest, PartVoiceAuditionKeepsOrReturnsToThePartsVoice)
{
    // The volumes identify the source: 70 is the voice the part starts with, 50 the one found by
    // the search, and 33 below is the unsaved edit.
    storeVoice(StoredVoice, 70);
    storeVoice(OtherVoice, 50);
    struct Case {
        const char* name;
        uint8_t returning;
        uint8_t restore;
        uint32_t voiceAfter;
        unsigned char volumeAfter;
        unsigned char editFlagAfter;
    };
    // Returning without restoring loads the voice content again, which loses the edit: the volume
    // is then 70 and not 33, and the part's edit flag is cleared.
    const std::vector<Case> cases{
        {"back to the edit", 1, 1, StoredVoice, 33, 1},
        {"back to the stored voice", 1, 0, StoredVoice, 70, 0},
        {"keeping the found voice", 0, 0, OtherVoice, 50, 0},
    };
    auto& editFlag = additional().parts[1].param8;
    for (const Case& c : cases) {
        // The voice is loaded before the volume is set, because loading it afterwards would
        // replace the 33 with the stored 70.
        playVoice(1, StoredVoice);
        setVoiceVolume(1, 33);
        editFlag.set(1, ADD::PartParam8::ModeEditCompare, false);
        // After the command come a flag, the part, the way a part is to be created, with 0 for
        // none, another value, and the target part. The tests below use 1, 2 and 3 for a layer, a
        // split and a drum part.
        EXPECT_EQ(send(EvtTyp_TryComparisonOfPerfVceCtgrySrch, Begin, uint8_t{1}, uint8_t{1}, uint8_t{0},
                       uint8_t{2}, uint8_t{1}),
                  JOB::Result_Success)
            << c.name;
        // Run names the voice by its bank and program, followed by the split point and the split
        // side, which are 0 where no split is being built.
        EXPECT_EQ(send(EvtTyp_TryComparisonOfPerfVceCtgrySrch, Run, uint8_t{63}, uint8_t{9}, uint8_t{2}, uint8_t{0},
                       uint8_t{0}),
                  JOB::Result_Success)
            << c.name;
        EXPECT_EQ(voiceVolume(1), 50) << c.name;
        EXPECT_EQ(send(EvtTyp_TryComparisonOfPerfVceCtgrySrch, End, c.returning, c.restore), JOB::Result_Success)
            << c.name;
        // Both voices lie in bank 63/9, so only the low byte of the expected number varies: 1 for
        // the stored voice and 2 for the found one.
        EXPECT_EQ(partVoice(1), (std::vector<unsigned char>{63, 9, static_cast<unsigned char>(c.voiceAfter & 0xFF)}))
            << c.name;
        EXPECT_EQ(voiceVolume(1), c.volumeAfter) << c.name;
        EXPECT_EQ(editFlag.value(ADD::PartParam8::ModeEditCompare), c.editFlagAfter) << c.name;
    }
}

TEST_F(PerformanceJobsHubTest, PartAddedToThePerformanceIsTheFirstFreeOne)
{
    struct Case {
        uint8_t creation;
        unsigned char current;
        std::vector<unsigned char> switches;
        unsigned char target;
    };
    // With parts 0 and 1 in use, a layer takes part 2, the first that is off, and a drum part
    // takes part 3. With all four in use, a layer from part 3 takes part 2. In the last row part 3
    // is in use, so the drum part goes to part 1, the only one that is off.
    const std::vector<Case> cases{
        {1, 1, {1, 1, 0, 0}, 2},
        {3, 1, {1, 1, 0, 0}, 3},
        {1, 3, {1, 1, 1, 1}, 2},
        {3, 0, {1, 0, 1, 1}, 1},
    };
    for (const Case& c : cases) {
        for (uint16_t index = 0; index < 4; ++index)
            part(index).set(c.switches[index], MultiPartParam8::PartSwitch, false);
        // ParamWithVoice and the arpeggio switch start at 0, so a 1 found after Begin was set by
        // the job.
        part(c.target).set(0, MultiPartParam8::ParamWithVoice, false);
        common().set(c.current, ADD::CommonParam8::CurrentSelectPart, false);
        hub->getCoreModel().arpeggio()->common.param8.set(0, ArpeggioCommonParam8::Switch, false);
        // The target given does not matter where the job chooses it.
        EXPECT_EQ(send(EvtTyp_TryComparisonOfPerfVceCtgrySrch, Begin, uint8_t{0}, c.current, c.creation, uint8_t{2},
                       uint8_t{0xFF}),
                  JOB::Result_Success);
        EXPECT_EQ(common().value(ADD::CommonParam8::CurrentSelectPart), c.target) << int(c.creation);
        EXPECT_EQ(part(c.target).value(MultiPartParam8::PartSwitch), 1);
        EXPECT_EQ(part(c.target).value(MultiPartParam8::ParamWithVoice), 1);
        EXPECT_EQ(part(c.current).value(MultiPartParam8::PartSwitch), 1);
        // Only the drum part switches the common arpeggio on; a layer leaves it at the 0 set
        // above.
        EXPECT_EQ(hub->getCoreModel().arpeggio()->common.param8.value(ArpeggioCommonParam8::Switch),
                  c.creation == 3 ? 1 : 0);
        // The search is closed before the next row, so that each Begin starts with none open.
        EXPECT_EQ(send(EvtTyp_TryComparisonOfPerfVceCtgrySrch, End, uint8_t{0}, uint8_t{0}), JOB::Result_Success);
    }
}

TEST_F(PerformanceJobsHubTest, LayerFromTheEditedVoiceBuildsANewPerformanceThatReturnCanUndo)
{
    storeVoice(StoredVoice, 70, 90);
    auto& editedVoice = additional().voice.param8;
    // These numbers name the stored voice 0x3F0901 as the one being edited. Begin takes them from
    // here, since its own arguments carry no voice number.
    editedVoice.set(63, ADD::VoiceParam8::BankSelectMSB, false);
    editedVoice.set(9, ADD::VoiceParam8::BankSelectLSB, false);
    editedVoice.set(1, ADD::VoiceParam8::CurrentNumber, false);
    for (uint8_t returning : {0, 1}) {
        // Bank 66 with program 9 is neither the new performance's 64 and 0 nor anything stored, so
        // both the change at Begin and the return at End can be seen.
        selectPerformance(Msb, 66, 9);
        EXPECT_EQ(send(EvtTyp_TryComparisonOfPerfVceCtgrySrch, Begin, uint8_t{0}, uint8_t{0}, uint8_t{1}, uint8_t{1},
                       uint8_t{0}),
                  JOB::Result_Success);
        EXPECT_EQ(multiName(), "New Performance");
        EXPECT_EQ(performanceNumbers(), (std::vector<unsigned char>{Msb, Lsb, 0}));
        // Part 0 receives the edited voice, whose volume of 70 and tempo of 90 come with it. Part
        // 1 is the layer being searched for, and so it is the part left selected.
        EXPECT_EQ(partVoice(0), (std::vector<unsigned char>{63, 9, 1}));
        EXPECT_EQ(voiceVolume(0), 70);
        EXPECT_EQ(arpeggioTempo(), 90);
        EXPECT_EQ(part(0).value(MultiPartParam8::Volume), 127);
        EXPECT_EQ(common().value(ADD::CommonParam8::CurrentSelectPart), 1);
        EXPECT_EQ((std::vector<unsigned char>{part(0).value(MultiPartParam8::PartSwitch),
                                              part(1).value(MultiPartParam8::PartSwitch),
                                              part(2).value(MultiPartParam8::PartSwitch),
                                              part(3).value(MultiPartParam8::PartSwitch)}),
                  (std::vector<unsigned char>{1, 1, 0, 0}));
        EXPECT_EQ(send(EvtTyp_TryComparisonOfPerfVceCtgrySrch, End, returning, uint8_t{0}), JOB::Result_Success);
        // Returning brings back the selection from before Begin, 66 and 9. Without it the new
        // performance stays selected at 64 and 0.
        EXPECT_EQ(performanceNumbers(),
                  returning ? (std::vector<unsigned char>{Msb, 66, 9}) : (std::vector<unsigned char>{Msb, Lsb, 0}));
    }
}

TEST_F(PerformanceJobsHubTest, DrumPartPlaysTheAuditionedVoicesArpeggioAndTempo)
{
    // The tempo of 150 is held only by the stored voice, because storeVoice puts the model's own
    // tempo back. Finding it after Run shows that the voice's tempo was loaded.
    storeVoice(OtherVoice, 50, 150);
    EXPECT_EQ(send(EvtTyp_TryComparisonOfPerfVceCtgrySrch, Begin, uint8_t{0}, uint8_t{0}, uint8_t{3}, uint8_t{1},
                   uint8_t{0}),
              JOB::Result_Success);
    EXPECT_EQ(common().value(ADD::CommonParam8::CurrentSelectPart), 3);
    EXPECT_EQ(send(EvtTyp_TryComparisonOfPerfVceCtgrySrch, Run, uint8_t{63}, uint8_t{9}, uint8_t{2}, uint8_t{0},
                   uint8_t{0}),
              JOB::Result_Success);
    // The audition loads into part 3, the one Begin selected for the drum part, although Run
    // itself names no part.
    EXPECT_EQ(partVoice(3), (std::vector<unsigned char>{63, 9, 2}));
    EXPECT_EQ(voiceVolume(3), 50);
    EXPECT_EQ(arpeggioTempo(), 150);
    auto& arpeggio = hub->getCoreModel().arpeggio()->parts[3].param8;
    // Switch, hold and note mute of the part's arpeggio are compared together, since the drum part
    // needs all three set.
    EXPECT_EQ((std::vector<unsigned char>{arpeggio.value(ArpeggioPartParam8::Switch),
                                          arpeggio.value(ArpeggioPartParam8::Hold),
                                          arpeggio.value(ArpeggioPartParam8::ARPNoteMute)}),
              (std::vector<unsigned char>{1, 2, 1}));
    EXPECT_EQ(send(EvtTyp_TryComparisonOfPerfVceCtgrySrch, End, uint8_t{0}, uint8_t{0}), JOB::Result_Success);
}

TEST_F(PerformanceJobsHubTest, SplitKeepsTheTwoPartsOnOppositeSidesUntilTheSearchEnds)
{
    EXPECT_EQ(send(EvtTyp_TryComparisonOfPerfVceCtgrySrch, Begin, uint8_t{0}, uint8_t{0}, uint8_t{2}, uint8_t{1},
                   uint8_t{0}),
              JOB::Result_Success);
    EXPECT_EQ(multi().common.param8.value(MultiCommonParam8::SplitSwitch), 1);
    // The last two bytes are the split point, 60, and the side of the new part, 2. Part 0 has to
    // take the other side, which is 1.
    EXPECT_EQ(send(EvtTyp_TryComparisonOfPerfVceCtgrySrch, Run, uint8_t{63}, uint8_t{9}, uint8_t{2}, uint8_t{60},
                   uint8_t{2}),
              JOB::Result_Success);
    EXPECT_EQ(multi().common.param8.value(MultiCommonParam8::SplitPoint), 60);
    EXPECT_EQ(part(1).value(MultiPartParam8::SplitHiLo), 2);
    EXPECT_EQ(part(0).value(MultiPartParam8::SplitHiLo), 1);
    // While the search is open, the two sides are coupled: moving part 1 to side 1 pushes part 0
    // to side 2.
    part(1).set(1, MultiPartParam8::SplitHiLo, false);
    EXPECT_EQ(part(0).value(MultiPartParam8::SplitHiLo), 2);
    EXPECT_EQ(send(EvtTyp_TryComparisonOfPerfVceCtgrySrch, End, uint8_t{0}, uint8_t{0}), JOB::Result_Success);
    // After the End the coupling is gone. If it were still there, side 2 on part 1 would turn part
    // 0 to 1, but it stays at 2.
    part(1).set(2, MultiPartParam8::SplitHiLo, false);
    EXPECT_EQ(part(0).value(MultiPartParam8::SplitHiLo), 2);
}

TEST_F(PerformanceJobsHubTest, PartCopiesComeFromAStoredPerformanceOrTheEdit)
{
    auto& audio = multi().audioInputParts;
    // These values go into the stored performance, 40 for the part and 44 for the audio input. The
    // edit then gets 70 and 10, so every copied value shows its source.
    part(1).set(40, MultiPartParam8::Volume, false);
    audio[0].param8.set(44, AudioInputPartParam8::Volume, false);
    storePerformance(0);
    part(1).set(70, MultiPartParam8::Volume, false);
    audio[0].param8.set(10, AudioInputPartParam8::Volume, false);
    // The bank MSB and program 0 are fixed, so fromEdit and the LSB decide where the copy comes
    // from. Source and destination count from 1: 1 to 4 are the parts, 5 and 6 the two audio
    // inputs, so 2 means part(1).
    auto copy = [this](uint8_t fromEdit, uint8_t lsb, uint8_t source, uint8_t destination) {
        return send(EvtTyp_JobPerfCopy_Part, Run, fromEdit, Msb, lsb, uint8_t{0}, source, destination);
    };
    // Refused in turn: copying a part of the edit onto itself, a bank that is no performance bank,
    // a source beyond 6, and copying a part to an audio input. The volume checked afterwards shows
    // that none of them wrote to part 1.
    EXPECT_EQ(copy(1, Lsb, 2, 2), JOB::Result_ArgumentError);
    EXPECT_EQ(copy(0, 68, 2, 3), JOB::Result_ArgumentError);
    EXPECT_EQ(copy(0, Lsb, 7, 5), JOB::Result_ArgumentError);
    EXPECT_EQ(copy(0, Lsb, 1, 5), JOB::Result_ArgumentError);
    EXPECT_EQ(part(1).value(MultiPartParam8::Volume), 70);

    EXPECT_EQ(copy(1, Lsb, 2, 3), JOB::Result_Success);
    EXPECT_EQ(part(2).value(MultiPartParam8::Volume), 70);
    // Source and destination may be the same number here, because the source is the stored
    // performance and not the edit.
    EXPECT_EQ(copy(0, Lsb, 2, 2), JOB::Result_Success);
    EXPECT_EQ(part(1).value(MultiPartParam8::Volume), 40);
    EXPECT_EQ(copy(0, Lsb, 5, 6), JOB::Result_Success);
    EXPECT_EQ(audio[1].param8.value(AudioInputPartParam8::Volume), 44);
    // The source input keeps its edited 10: the 44 came from the stored performance and went to
    // the destination only.
    EXPECT_EQ(audio[0].param8.value(AudioInputPartParam8::Volume), 10);

    // While compared, each copy starts from the performance before it, and
    // the end brings that back.
    part(2).set(20, MultiPartParam8::Volume, false);
    part(3).set(25, MultiPartParam8::Volume, false);
    // Cleared so that two things can be seen below: the copies set the flag, and the end of the
    // comparison takes it back to 0.
    setMultiEditFlag(0);
    EXPECT_EQ(send(EvtTyp_JobPerfCopy_Part, Begin), JOB::Result_Success);
    EXPECT_EQ(common().value(ADD::CommonParam8::CompareStateFlag), 1);
    EXPECT_EQ(copy(0, Lsb, 2, 3), JOB::Result_Success);
    EXPECT_EQ(part(2).value(MultiPartParam8::Volume), 40);
    // Before the 40 goes to part(3), the first copy is undone, which returns part(2) from 40 to
    // its own 20. Without that step the copies would pile up while the user compares destinations.
    EXPECT_EQ(copy(0, Lsb, 2, 4), JOB::Result_Success);
    EXPECT_EQ(multiEditFlag(), 1);
    EXPECT_EQ(part(2).value(MultiPartParam8::Volume), 20);
    EXPECT_EQ(part(3).value(MultiPartParam8::Volume), 40);
    EXPECT_EQ(send(EvtTyp_JobPerfCopy_Part, End), JOB::Result_Success);
    EXPECT_EQ(part(3).value(MultiPartParam8::Volume), 25);
    EXPECT_EQ(part(2).value(MultiPartParam8::Volume), 20);
    // The edit flag from before the comparison comes back too.
    EXPECT_EQ(multiEditFlag(), 0);
    EXPECT_EQ(common().value(ADD::CommonParam8::CompareStateFlag), 0);
}

TEST_F(PerformanceJobsHubTest, VoiceCopyTakesTheVoicesEffectsAndTheSystemsMasterSettings)
{
    auto& reverb = multi().reverb.param8;
    // The multi's reverb is captured along with the voice, so it is 33 only while the voice is
    // stored. The edit then gets 10, and a later 33 can come only from the content.
    reverb.set(33, EffectReverbParam8::ReverbReturn, false);
    storeVoice(StoredVoice, 70);
    reverb.set(10, EffectReverbParam8::ReverbReturn, false);
    auto& systemEq = hub->getCoreModel().system()->masterEq.param8;
    // The system's gain is moved by three from where it stood, so that matching it afterwards
    // takes a real copy into the multi.
    systemEq.set(systemEq.value(MasterEqParam8::EQLowGain) + 3, MasterEqParam8::EQLowGain, false);
    // Of the four flags after the voice number, only the second, for the reverb, and the fourth,
    // for the master EQ, vary here; the other two stay 0.
    auto copy = [this](uint8_t lsb, uint8_t reverbFlag, uint8_t masterEq) {
        return send(EvtTyp_JobPerfCopy_Voice, Run, uint8_t{63}, lsb, uint8_t{1}, uint8_t{0}, reverbFlag, uint8_t{0},
                    masterEq);
    };
    // With no flag nothing is done, and an unknown bank does not matter.
    EXPECT_EQ(copy(200, 0, 0), JOB::Result_Void);
    // The reverb comes from the voice, so an unknown bank is an error as soon as this flag is set,
    // and the edit keeps its 10.
    EXPECT_EQ(copy(200, 1, 0), JOB::Result_ArgumentError);
    EXPECT_EQ(reverb.value(EffectReverbParam8::ReverbReturn), 10);
    // The master EQ comes from the system settings and not from the voice, so the same unknown
    // bank does no harm.
    EXPECT_EQ(copy(200, 0, 1), JOB::Result_Success);
    EXPECT_EQ(multi().masterEq.param8.value(MasterEqParam8::EQLowGain), systemEq.value(MasterEqParam8::EQLowGain));
    EXPECT_EQ(copy(9, 1, 0), JOB::Result_Success);
    EXPECT_EQ(reverb.value(EffectReverbParam8::ReverbReturn), 33);

    hub->changeState(StateTyp_GeneralMulti, 0);
    // The same request succeeded just above, so only the change of state can account for the
    // refusal.
    EXPECT_EQ(copy(9, 1, 0), JOB::Result_CurrentStateError);
}

} // namespace
} // namespace JobsTest
