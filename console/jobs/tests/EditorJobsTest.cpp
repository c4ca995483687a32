/*
 * Runs the editor's jobs against a recording host and a recording job runner, so that a test can
 * check a job's answer, the messages it wrote, the parameters it set and the order of its calls.
 * Each test gets fresh fakes and moves through its phases by changing their public switches and
 * clearing their records. A voice change that waits needs a confirmation, which comes from a
 * second thread or from the hook that the host calls when a part's program is set.
 */
#include "console/jobs/EditorJobs.h"

#include "console/midi/AddressConstants.h"

#include "framework/memapi/MemAPIResults.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace EditorJobsTest {
namespace {

using namespace ConsoleJobs_vst_kelta_keltb;
using namespace MemAPI_vst_kelta_keltb;
using J7REditorMidi_vst_kelta_keltb::Address;
using Key = std::tuple<short, short, short>;

// The memory API as the jobs see it: parameters in a map, every write and
// every call that has an effect recorded in order.
class FakeHost : public JobHost {
public:
    // A parameter that was never set reads as 0, so a test that must see a value change to 0 has
    // to seed another value first.
    int parameter(short e, short p, short c) const override
    {
        auto found = values.find({e, p, c});
        return found == values.end() ? 0 : found->second;
    }
    // The default is computed from the address, so that a job which resets a parameter to its
    // default can be recognised by the value: 1/21/0 gives 100 + 1 + 21 + 0 = 122.
    int parameterDefault(short e, short p, short c) const override { return 100 + e + p + c; }
    int setParameter(short e, short p, short c, int value) override
    {
        // With keepsPartVoice the write is still recorded in sets and answered as usual, only the
        // stored value stays; a job can notice this only by reading the parameter back.
        if (e != 35 || !keepsPartVoice)
            values[{e, p, c}] = value;
        sets.push_back({e, p, c});
        // Parameter 3, the program, is the last of the three voice writes. The hook runs inside
        // this call on the job's own thread, so a job that waits must have marked the part pending
        // before it sets the model.
        if (e == 35 && p == 3 && confirmOnModelVoice)
            confirmOnModelVoice(c);
        return setAnswer;
    }
    int writeMidi(const Message& message) override
    {
        // Recorded whatever the answer is, so written counts the attempts, including those
        // answered with an error.
        written.push_back(message);
        return writeAnswer;
    }
    bool writeBulk(const Message& message) override
    {
        bulks.push_back(message);
        return true;
    }
    std::optional<int> deviceNumber() const override { return device; }
    bool isVoiceMode() const override { return voiceMode; }
    bool isStopSendMidi() const override { return stopSendMidi; }
    void lock(bool on) const override { calls.push_back(on ? "lock" : "unlock"); }
    int initialMultiParam() override
    {
        calls.push_back("initialMulti");
        return 0;
    }
    int initialVoiceParam(int part) override
    {
        calls.push_back("initialVoice " + std::to_string(part));
        return 0;
    }
    void flushUndoBuffers() override { calls.push_back("flushUndo"); }
    bool initUserDataDir() override { return userDataDir; }
    bool initializeModeParam() override
    {
        calls.push_back("modeParam");
        return true;
    }
    void clearAllModeParamBuffer() override { calls.push_back("clearSaved"); }
    void eraseCurrentDocument() override { calls.push_back("erase"); }
    void setEditorDataInitializing(bool on) override { calls.push_back(on ? "initializing" : "initialized"); }
    void setStopSendMidi(bool stop) override { calls.push_back(stop ? "stop" : "go"); }
    bool isEditorReady() const override { return ready; }
    void emitWaitBulk(bool) override { calls.push_back("waitBulk"); }
    void parameterChangeSend(const Address& address) override
    {
        calls.push_back(address == J7REditorMidi_vst_kelta_keltb::kSoloAdrs ? "send solo" : "send mute");
    }
    void abortBulk() override { calls.push_back("abortBulk"); }
    void prepareBulk(Bulk_vst_kelta_keltb::BulkType type) override
    {
        calls.push_back("prepareBulk " + std::to_string(type));
    }
    void sendNextBulk() override { calls.push_back("sendNextBulk"); }

    bool ready = true;
    bool voiceMode = false;
    bool stopSendMidi = false;
    bool userDataDir = true;
    // Empty stands for an instrument without a known device number, which the jobs answer with
    // MemAPI_Failure.
    std::optional<int> device = 0;
    int writeAnswer = 0;
    int setAnswer = 0;
    // The model answers the writes of a part's voice but keeps its own.
    bool keepsPartVoice = false;
    // Called with the part; left empty, nothing confirms a voice change that goes to the model.
    std::function<void(int)> confirmOnModelVoice;
    std::map<Key, int> values;
    // Keeps order and repetitions, which the map of values loses.
    std::vector<Key> sets;
    std::vector<Message> written;
    std::vector<Message> bulks;
    // Mutable because lock is const in the interface but has to be recorded among the other calls.
    mutable std::vector<std::string> calls;
};

// Records the jobs it is asked to run and answers `succeed`.
class FakeRunner : public JobRunner {
public:
    bool storeMixVoice(int part, VoiceBank_vst_kelta_keltb::Bank bank, int program) override
    {
        return record("storeMixVoice " + std::to_string(part) + " " + std::to_string(bank) + " " +
                      std::to_string(program));
    }
    bool storeVoice(VoiceBank_vst_kelta_keltb::Bank bank, int program) override
    {
        return record("storeVoice " + std::to_string(bank) + " " + std::to_string(program));
    }
    bool mixInit(bool all, bool, bool, const bool*, const bool*) override
    {
        return record(all ? "mixInit all" : "mixInit");
    }
    bool voiceInitNormal(int part, bool, bool, bool, const bool* elements) override
    {
        // Only the flag of the last element is written into the record, which is enough to show
        // that the caller's array arrived.
        return record("voiceInitNormal " + std::to_string(part) + (elements[7] ? " 7" : ""));
    }
    bool voiceInitDrum(int part, bool, bool, bool, const bool* keys) override
    {
        return record("voiceInitDrum " + std::to_string(part) + (keys[72] ? " 72" : ""));
    }
    bool reflectInitialMulti(int number, bool) override { return record("template " + std::to_string(number)); }
    bool reflectSongMulti(int) override { return record("song"); }

    bool succeed = true;
    std::vector<std::string> jobs;

private:
    bool record(std::string job)
    {
        jobs.push_back(std::move(job));
        return succeed;
    }
};

class EditorJobsTest : public testing::Test {
protected:
    static constexpr std::chrono::milliseconds kShortWait{50};

    // The address of a part's voice edit flag, which the initialisation jobs write for the parts
    // they touched.
    Key editFlagVoice(short part) const { return {201, 4, part}; }
    // The calls of one complete resynchronisation in their order: sending is stopped and released,
    // solo and mute are sent, and a running bulk is aborted before the next one is prepared and
    // started.
    std::vector<std::string> resyncCalls() const
    {
        return {"stop", "go", "waitBulk", "send solo", "send mute", "abortBulk", "prepareBulk 13", "sendNextBulk"};
    }

    FakeHost host;
    FakeRunner runner;
    // The time-out is far longer than a test should take, so a job that wrongly waits shows up as
    // a long stall and a time-out answer.
    EditorJobs jobs{host, &runner, std::chrono::seconds(60)};
};

TEST_F(EditorJobsTest, VoiceChangeAsksTheInstrumentAndWaitsForTheConfirmation)
{
    std::thread confirmer([&] {
        // The confirmation must not come before the part is pending: confirm would find nothing to
        // clear, the job would then set the flag, and the wait would run into its time-out.
        while (!jobs.isVoiceChangePending(3))
            std::this_thread::yield();
        jobs.confirmVoiceChange(3);
    });
    EXPECT_EQ(jobs.voiceChange(3, 63, 9, 5, true, false), MemAPI_Success);
    confirmer.join();
    ASSERT_EQ(host.written.size(), 3u);
    // Index 8 is the last address byte, here 3 for the program, so the program goes out after the
    // two bank messages. Index 7 holds the part, which happens to be 3 as well.
    EXPECT_EQ(host.written[2][8], 0x03);
    // The job leaves the model alone here, because the voice is expected to arrive with the
    // instrument's answer.
    EXPECT_TRUE(host.sets.empty());
    EXPECT_FALSE(jobs.isVoiceChangePending(3));
}

// In voice mode the three changes are plain ones that the instrument does
// not answer: the model takes the voice itself, with sending held back so
// that the instrument is told once.
TEST_F(EditorJobsTest, AVoiceChosenInVoiceModeReachesTheInstrumentOnceAndTheModel)
{
    host.voiceMode = true;
    host.confirmOnModelVoice = [&](int part) { jobs.confirmVoiceChange(part); };
    EXPECT_EQ(jobs.voiceChange(0, 63, 0, 3, true, false), MemAPI_Success);
    ASSERT_EQ(host.written.size(), 3u);
    // From index 6 on: the voice mode address 0x65 0x00 0x02, the program 3 and the closing byte.
    // In multi mode the address would begin with 0x37 and carry the part.
    EXPECT_EQ(Message(host.written[2].begin() + 6, host.written[2].end()), (Message{0x65, 0x00, 0x02, 0x03, 0xF7}));
    EXPECT_EQ(host.sets, (std::vector<Key>{{35, 1, 0}, {35, 2, 0}, {35, 3, 0}}));
    EXPECT_EQ(host.values[(Key{35, 3, 0})], 3);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"stop", "go"})) << "the model's own sending held back";
    EXPECT_FALSE(jobs.isVoiceChangePending(0));
}

TEST_F(EditorJobsTest, UnansweredVoiceChangeTimesOutWith1460)
{
    // A second set of jobs on the same host with a 50 ms limit, since the fixture's own would
    // block for a minute.
    EditorJobs shortWait(host, &runner, kShortWait);
    EXPECT_EQ(shortWait.voiceChange(4, 63, 0, 1, true, false), MemAPI_TimeOut);
    // The flag outlives the time-out, so a confirmation that comes late still finds the part
    // pending.
    EXPECT_TRUE(shortWait.isVoiceChangePending(4));
    // Without waiting, the sent change answers the write's result.
    EXPECT_EQ(shortWait.voiceChange(4, 63, 0, 1, false, false), MemAPI_Success);
}

TEST_F(EditorJobsTest, VoiceChangeSetsTheModelWhenTheInstrumentIsNotAsked)
{
    host.confirmOnModelVoice = [&](int part) { jobs.confirmVoiceChange(part); };
    struct Case {
        const char* name;
        bool ready;
        bool stopSendMidi;
        bool force;
        size_t messages;
        bool model;
    };
    // The messages go out when the host is ready and not held back, or when forced. The model is
    // set when nothing was sent or the host is not ready, so the third case does both and the
    // fourth only sends.
    const Case cases[] = {
        {"not ready", false, false, false, 0, true},
        {"output held back", true, true, false, 0, true},
        {"forced while not ready", false, false, true, 3, true},
        {"forced while held back", true, true, true, 3, false},
    };
    for (const Case& c : cases) {
        host.ready = c.ready;
        host.stopSendMidi = c.stopSendMidi;
        // The records are cleared for each case but the values are not, so the check of the value
        // after the loop covers all the cases together.
        host.written.clear();
        host.sets.clear();
        // Only the cases that send nothing ask to wait, as they set the model and the hook
        // confirms them. The last case sets no model, so a wait there would have nobody to end it.
        EXPECT_EQ(jobs.voiceChange(7, 63, 2, 9, !c.messages, c.force), MemAPI_Success) << c.name;
        EXPECT_EQ(host.written.size(), c.messages) << c.name;
        const std::vector<Key> model{{35, 1, 7}, {35, 2, 7}, {35, 3, 7}};
        EXPECT_EQ(host.sets, c.model ? model : std::vector<Key>{}) << c.name;
    }
    EXPECT_EQ(host.values[(Key{35, 3, 7})], 9);
}

TEST_F(EditorJobsTest, VoiceChangeRefusals)
{
    EXPECT_EQ(jobs.voiceChange(16, 63, 0, 0, true, false), MemAPI_Failure);
    EXPECT_EQ(jobs.voiceChange(-1, 63, 0, 0, true, false), MemAPI_Failure);
    host.device.reset();
    EXPECT_EQ(jobs.voiceChange(0, 63, 0, 0, true, false), MemAPI_Failure);
    // A refused change must not leave its part pending, or a later wait on that part would block
    // for an answer to a message that was never sent.
    EXPECT_FALSE(jobs.isVoiceChangePending(0));
    EXPECT_TRUE(host.written.empty());
    // A write held back is answered without waiting for a confirmation.
    host.device = 0;
    host.writeAnswer = 1;
    EXPECT_EQ(jobs.voiceChange(0, 63, 0, 0, true, false), 1);
    // A model that kept another voice never confirms: the change is dropped
    // at once instead of waiting out the time-out.
    host.writeAnswer = 0;
    host.ready = false;
    host.keepsPartVoice = true;
    // Seeded because an unset parameter reads as 0, which is the very bank asked for below; with
    // 46 in place the model visibly holds another voice.
    host.values[{35, 2, 5}] = 46;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(jobs.voiceChange(5, 63, 0, 0, true, false), MemAPI_Failure);
    // Half of the fixture's 60 seconds: staying below it proves that the job did not sit out its
    // wait.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
    EXPECT_FALSE(jobs.isVoiceChangePending(5));
}

TEST_F(EditorJobsTest, ArpeggioChangeSendsWhenReadyElseSetsTheModel)
{
    ASSERT_EQ(jobs.arpeggioChange(2, 5, 300), MemAPI_Success);
    ASSERT_EQ(host.written.size(), 1u);
    const Message& sent = host.written[0];
    // Slot 5 of part 2 has the low address byte 0x3C + 2 * 5 = 0x46. The type goes out in two
    // 7-bit halves: 300 = 2 * 128 + 44, hence 0x02 and 0x2C.
    EXPECT_EQ(Message(sent.begin() + 6, sent.end()), (Message{0x38, 0x02, 0x46, 0x02, 0x2C, 0xF7}));

    host.voiceMode = true;
    // This value makes the job treat the voice as a drum voice, so the address starts with 0x46; a
    // normal voice in voice mode has 0x40.
    host.values[{48, 2, 0}] = 1;
    jobs.arpeggioChange(0, 0, 1);
    EXPECT_EQ(host.written.back()[6], 0x46);

    host.ready = false;
    EXPECT_EQ(jobs.arpeggioChange(2, 5, 300), MemAPI_Success);
    // In the model a slot's parameter is the slot number plus one, so slot 5 of part 2 is 44/6/2,
    // and the type is stored whole.
    EXPECT_EQ(host.sets, (std::vector<Key>{{44, 6, 2}}));
    EXPECT_EQ(host.values[(Key{44, 6, 2})], 300);
    // Slots run from 0 to 5; slot 6 is refused both here, where the model would be set, and below,
    // where a message would be sent.
    EXPECT_EQ(jobs.arpeggioChange(2, 6, 300), MemAPI_Failure);
    host.ready = true;
    EXPECT_EQ(jobs.arpeggioChange(2, 6, 300), MemAPI_Failure);
    host.device.reset();
    EXPECT_EQ(jobs.arpeggioChange(2, 0, 300), MemAPI_Failure);
    // Still the two messages from the start of the test: neither the model path nor a refusal
    // wrote anything.
    EXPECT_EQ(host.written.size(), 2u);

    short element = 0;
    short param = 0;
    EXPECT_EQ(EditorJobs::getArpeggioAssignTypeParam(5, &element, &param), MemAPI_Success);
    EXPECT_EQ(element, 44);
    EXPECT_EQ(param, 6);
    EXPECT_EQ(EditorJobs::getArpeggioAssignTypeParam(0, nullptr, &param), MemAPI_Failure);
}

TEST_F(EditorJobsTest, StoreCommandsClearTheirEditFlagOnlyWhenSent)
{
    host.ready = false;
    // A host that is not ready is no error for the store commands: they answer success, send
    // nothing and leave the edit flags as they are.
    EXPECT_EQ(jobs.storeSystem(), MemAPI_Success);
    EXPECT_EQ(jobs.storeCurrentMulti(), MemAPI_Success);
    EXPECT_TRUE(host.written.empty());
    EXPECT_TRUE(host.sets.empty());

    host.ready = true;
    // Without this seed the flag would read as 0 anyway and the check after the store would prove
    // nothing.
    host.values[{201, 2, 0}] = 1;
    EXPECT_EQ(jobs.storeSystem(), MemAPI_Success);
    EXPECT_EQ(host.values[(Key{201, 2, 0})], 0);
    EXPECT_EQ(jobs.storeCurrentMulti(), MemAPI_Success);
    EXPECT_EQ(host.sets.back(), (Key{201, 3, 0}));
    // Only the multi store refreshes the initial values; the system store before it adds no call.
    EXPECT_EQ(host.calls, std::vector<std::string>{"initialMulti"});
    EXPECT_EQ(host.written.size(), 2u);

    host.writeAnswer = 1;
    host.sets.clear();
    EXPECT_EQ(jobs.storeSystem(), 1);
    // The instrument did not take the command, so the data still counts as edited and the flag
    // must stay.
    EXPECT_TRUE(host.sets.empty());
    host.device.reset();
    EXPECT_EQ(jobs.storeSystem(), MemAPI_Failure);
}

TEST_F(EditorJobsTest, VoiceStoreRunsTheJobUnderTheLockThenSelectsTheSlot)
{
    host.confirmOnModelVoice = [&](int part) { jobs.confirmVoiceChange(part); };
    host.ready = false;
    EXPECT_EQ(jobs.storeMixVoice(3, VoiceBank_vst_kelta_keltb::US2, 5), MemAPI_Success);
    EXPECT_EQ(runner.jobs, std::vector<std::string>{"storeMixVoice 3 10 5"});
    // The lock is released before the initial voice is refreshed, and covers the store itself.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"lock", "unlock", "initialVoice 3"}));
    // US2 is bank 10, the same number the runner was given; selecting the slot writes it as the
    // part's bank LSB.
    EXPECT_EQ(host.values[(Key{35, 2, 3})], 10);

    // A refused store (GM takes no stored voice) still selects the slot.
    runner.succeed = false;
    host.calls.clear();
    EXPECT_EQ(jobs.storeVoice(VoiceBank_vst_kelta_keltb::GM, 5), MemAPI_Success);
    // No "initialVoice 0" follows a refused store: nothing was saved, so the part's initial values
    // keep their old state.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"lock", "unlock"}));
    EXPECT_EQ(host.values[(Key{35, 1, 0})], 0);
    EXPECT_EQ(host.values[(Key{35, 3, 0})], 5);

    EXPECT_EQ(jobs.storeVoice(static_cast<VoiceBank_vst_kelta_keltb::Bank>(17), 5), MemAPI_Failure);
    EXPECT_EQ(jobs.storeMixVoice(16, VoiceBank_vst_kelta_keltb::US1, 0), MemAPI_Failure);
    // The runner is optional; without one a store fails instead of selecting a slot.
    EditorJobs withoutJobs(host, nullptr);
    EXPECT_EQ(withoutJobs.storeVoice(VoiceBank_vst_kelta_keltb::US1, 0), MemAPI_Failure);
}

TEST_F(EditorJobsTest, MultiInitialisationClearsTheChosenPartsAndResynchronises)
{
    bool parts[16] = {};
    bool options[2] = {};
    parts[0] = parts[5] = true;
    ASSERT_EQ(jobs.mixInit(false, false, false, parts, options, false, 0), MemAPI_Success);
    // Only the two chosen parts lose their edit flag, in ascending order.
    EXPECT_EQ(host.sets, (std::vector<Key>{editFlagVoice(0), editFlagVoice(5)}));
    // The new initial values and the emptied undo buffers come before the resynchronisation.
    std::vector<std::string> expected{"initialMulti", "flushUndo"};
    for (const std::string& call : resyncCalls())
        expected.push_back(call);
    EXPECT_EQ(host.calls, expected);

    host.sets.clear();
    host.calls.clear();
    host.ready = false;
    ASSERT_EQ(jobs.mixInit(true, false, false, parts, options, true, 7), MemAPI_Success);
    EXPECT_EQ(runner.jobs.back(), "template 7");
    // With the first argument true, all 16 flags are cleared although the array names only two
    // parts.
    EXPECT_EQ(host.sets.size(), 16u);
    // The host is not ready, so the resynchronisation is left out while the rest of the job still
    // runs.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"initialMulti", "flushUndo"}));

    runner.succeed = false;
    host.sets.clear();
    host.calls.clear();
    EXPECT_EQ(jobs.mixInit(true, false, false, parts, options, false, 0), MemAPI_Failure);
    // A failed job must leave no trace: edit flags, initial values and undo buffers all stay.
    EXPECT_TRUE(host.sets.empty());
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(EditorJobsTest, VoiceInitialisationsPassTheirFlagsAndRefreshThePart)
{
    bool elements[8] = {};
    bool keys[73] = {};
    // The last entry of each array, 7 of 8 elements and 72 of 73 keys, so a copy that stops short
    // would lose it.
    elements[7] = keys[72] = true;
    host.ready = false;
    EXPECT_EQ(jobs.voiceInitNormal(2, true, false, true, elements), MemAPI_Success);
    EXPECT_EQ(jobs.voiceInitDrum(15, true, false, true, keys), MemAPI_Success);
    EXPECT_EQ(runner.jobs, (std::vector<std::string>{"voiceInitNormal 2 7", "voiceInitDrum 15 72"}));
    EXPECT_EQ(host.sets, (std::vector<Key>{editFlagVoice(2), editFlagVoice(15)}));
    EXPECT_EQ(host.calls,
              (std::vector<std::string>{"flushUndo", "initialVoice 2", "flushUndo", "initialVoice 15"}));
    EXPECT_EQ(jobs.voiceInitNormal(16, true, false, true, elements), MemAPI_Failure);
    runner.succeed = false;
    EXPECT_EQ(jobs.voiceInitDrum(1, true, false, true, keys), MemAPI_Failure);
    // Still the two flags of the successful runs; neither the bad part nor the failed job added
    // one.
    EXPECT_EQ(host.sets.size(), 2u);
}

TEST_F(EditorJobsTest, EditorDataInitialisationResetsDefaultsAndEndsItsFlagOnEveryPath)
{
    ASSERT_EQ(jobs.editorDataInit(), MemAPI_Success);
    std::vector<Key> expected;
    // The job resets parameters 13 to 21 in ascending order and then parameter 1, so the expected
    // list is built the same way.
    for (short param = 13; param <= 21; ++param)
        expected.push_back({1, param, 0});
    expected.push_back({1, 1, 0});
    EXPECT_EQ(host.sets, expected);
    EXPECT_EQ(host.values[(Key{1, 21, 0})], 122);
    // The initialising flag encloses all the other steps, so it is still on while the document is
    // erased.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"initializing", "modeParam", "clearSaved", "erase", "flushUndo",
                                                    "initialized"}));

    host.userDataDir = false;
    host.sets.clear();
    host.calls.clear();
    EXPECT_EQ(jobs.editorDataInit(), MemAPI_Failure);
    // The data directory is tried before anything is reset, and its failure still switches the
    // initialising flag off, which would otherwise stay on.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"initializing", "initialized"}));
    EXPECT_TRUE(host.sets.empty());
}

TEST_F(EditorJobsTest, InstrumentCommandsNeedTheDeviceNumberAndReportTheirWrite)
{
    EXPECT_EQ(jobs.sendStoreToFlash(), MemAPI_Success);
    ASSERT_EQ(host.bulks.size(), 1u);
    // The byte before the closing 0xF7. The store to flash goes out as a bulk message, so
    // writeAnswer has no influence on it.
    EXPECT_EQ(host.bulks[0][host.bulks[0].size() - 2], 0x6F);
    host.writeAnswer = MemAPI_Failure;
    EXPECT_EQ(jobs.sendCompareAuditionRequest(), MemAPI_Failure);
    // The request was handed over once; its failed answer is passed on without a second attempt.
    EXPECT_EQ(host.written.size(), 1u);
    host.ready = false;
    EXPECT_EQ(jobs.sendStoreToFlash(), 1);
    host.device.reset();
    EXPECT_EQ(jobs.sendCompareAuditionRequest(), MemAPI_Failure);
    EXPECT_EQ(host.bulks.size(), 1u);
}

TEST_F(EditorJobsTest, LateSynchronizerResendsOnlyWhenArmedAndReady)
{
    { LateSynchronizer synchronizer(host); }
    // The synchronizer works through its lifetime: the whole sequence has run once the braces end
    // it.
    EXPECT_EQ(host.calls, resyncCalls());
    host.calls.clear();
    {
        LateSynchronizer synchronizer(host);
        synchronizer.abort();
    }
    host.ready = false;
    LateSynchronizer::resynchronise(host);
    { LateSynchronizer synchronizer(host); }
    // Neither an aborted synchronizer nor a host that is not ready gets beyond stop and go. The
    // two are still paired, so sending is not left stopped.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"stop", "go", "stop", "go"}));
}

} // namespace
} // namespace EditorJobsTest
