#include "console/addresses/InsideAddresses.h"
#include "console/midi/AddressConstants.h"
#include "console/midi/tests/RecordingReceivePort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <thread>

namespace {

using namespace ReceiveTest;

using Runs = std::vector<std::vector<int>>;

// Records the values of each parameterChangesReceive emission, one list an
// emission, and calls alongside (when given) within each emission.
void recordRuns(CMidiReceive& dispatcher, Runs& runs, std::function<void()> alongside = {})
{
    QObject::connect(
        &dispatcher, &CMidiReceive::parameterChangesReceive, &dispatcher,
        [&runs, alongside](ReceivedChanges changes) {
            runs.emplace_back();
            for (const ReceivedChange& change : changes)
                runs.back().push_back(change.value);
            if (alongside)
                alongside();
        },
        Qt::DirectConnection);
}

class CMidiReceiveTest : public ::testing::Test {
protected:
    CMidiReceiveTest() { port.dispatcher = &dispatcher; }

    bool main(const std::vector<unsigned char>& m) { return dispatcher.midiReceive(int(m.size()), m.data(), false); }
    bool pre(const std::vector<unsigned char>& m) { return dispatcher.preMidiReceive(int(m.size()), m.data(), false); }
    std::size_t modeRequests() const
    {
        CParameterRequest request;
        request.setAddress(kModeChangeAdrs);
        return std::count_if(port.written.begin(), port.written.end(),
                             [&](const auto& m) { return request.compareAddress(int(m.size()), m.data()); });
    }

    RecordingReceivePort port;
    CMidiReceive dispatcher{port};
};

TEST_F(CMidiReceiveTest, FirstHeartbeatWhileOfflineConnectsAsksTheModeOnceAndOffersTheSyncDialog)
{
    EXPECT_TRUE(pre(parameterChange(kHeartBeatAdrs)));
    EXPECT_EQ(port.online(), 1);
    EXPECT_EQ(modeRequests(), 1u);
    EXPECT_EQ(dispatcher.getModeChangeCount(), 1);
    EXPECT_TRUE(port.saw("openSyncDialog 100"));

    EXPECT_TRUE(pre(parameterChange(kActiveSenseAdrs)));
    EXPECT_EQ(modeRequests(), 1u);
    EXPECT_EQ(port.heartBeats, 2);

    // Offline again: the notifier clears the bookkeeping, so the next
    // heartbeat asks for the mode again.
    port.setOnline(0);
    dispatcher.onlineStateChange(0);
    EXPECT_TRUE(pre(parameterChange(kHeartBeatAdrs)));
    EXPECT_EQ(modeRequests(), 2u);
}

TEST_F(CMidiReceiveTest, AnsweredModeIsNotAskedAgainAndActiveSenseWaitersAreTold)
{
    port.setOnline(1);
    main(parameterChange(kModeChangeAdrs, {3}));
    EXPECT_EQ(port.getIndParam(202, 2, 0), 3);
    port.setOnline(0);
    port.awaitingActiveSense = true;
    pre(parameterChange(kActiveSenseAdrs));
    EXPECT_EQ(modeRequests(), 0u);
    EXPECT_FALSE(port.saw("openSyncDialog 100"));
    EXPECT_TRUE(port.saw("recieveActiveSense"));
}

TEST_F(CMidiReceiveTest, ModeAnswersWhileReady)
{
    struct Case {
        int editorMode;
        unsigned char answer;
        int modeAfter;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {3, 4, 3, {"changeOffline", "cancelCompare"}},
        {3, 1, 3, {"changeOffline", "cancelCompare"}},
        {3, 2, 2, {"changeOffline", "openSyncDialog 000"}},
        {2, 2, 2, {}},
    };
    for (const Case& c : cases) {
        RecordingReceivePort port;
        CMidiReceive dispatcher(port);
        port.setOnline(2);
        port.setIndParam(202, 1, 0, c.editorMode);
        auto m = parameterChange(kModeChangeAdrs, {c.answer});
        EXPECT_TRUE(dispatcher.midiReceive(int(m.size()), m.data(), false));
        EXPECT_EQ(port.events(), c.expected) << int(c.answer);
        EXPECT_EQ(port.getIndParam(202, 1, 0), c.modeAfter);
        EXPECT_EQ(port.getIndParam(202, 2, 0), c.answer);
    }
}

TEST_F(CMidiReceiveTest, RepliesTriggerTheNextBatchExactlyWhenTheCountIsReached)
{
    const std::vector<unsigned char> ack = {0xF0, 0x7D, 0x60, 0x02, 0xF7};
    main(ack); // before any request: -1 is never reached
    dispatcher.setExpectedReplyNum(2);
    main(ack);
    EXPECT_FALSE(port.saw("sendNextBulk"));
    main(ack);
    main(ack);
    auto events = port.events();
    EXPECT_EQ(std::count(events.begin(), events.end(), "sendNextBulk"), 1);

    // The pre-receive thread counts system dumps but not the edit buffer's footer.
    dispatcher.setExpectedReplyNum(1);
    pre(bulkDump({0x0F, 0x30, 0x02}, {}));
    EXPECT_EQ(dispatcher.receivedCount(), 0);
    pre(bulkDump(kSystemMasterEQAdrs, {0}));
    EXPECT_TRUE(port.saw("requestNextBulk"));
}

// Acknowledges that arrived before a transmitting step went out answer
// none of its dumps, however late the main thread takes them: copies a lossy link repeated, or the answer to the step's earlier
// sending. Only those heard after it end the step, one per step.
TEST_F(CMidiReceiveTest, AnAcknowledgeHeardBeforeAStepWentOutDoesNotEndIt)
{
    const std::vector<unsigned char> ack = {0xF0, 0x7D, 0x60, 0x02, 0xF7};
    const std::vector<unsigned char> otherDevice = {0xF0, 0x7D, 0x65, 0x02, 0xF7};
    const auto steps = [this] {
        const auto events = port.events();
        return std::count(events.begin(), events.end(), "sendNextBulk");
    };
    struct Case {
        const char* what;
        int heardBefore;       // arrived before the step went out
        bool invalidBefore;    // those for another device
        int heardAfter;        // arrived after the step went out
        long steps;            // next steps triggered
    };
    const Case cases[] = {
        {"an answer of its own", 0, false, 1, 1},
        {"a copy repeated on the way", 1, false, 0, 0},
        {"a copy, then its own answer", 1, false, 1, 1},
        {"three copies, then its own answer", 3, false, 1, 1},
        {"another device's, then its own answer", 1, true, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const long before = steps();
        const auto arrive = [this](const std::vector<unsigned char>& m) {
            dispatcher.noteArrival(m.data(), int(m.size()));
            pre(m);
        };
        for (int i = 0; i < c.heardBefore; ++i)
            arrive(c.invalidBefore ? otherDevice : ack);
        dispatcher.stepGoesOut(false);
        dispatcher.setExpectedReplyNum(1);
        for (int i = 0; i < c.heardBefore; ++i)
            main(c.invalidBefore ? otherDevice : ack);
        for (int i = 0; i < c.heardAfter; ++i) {
            arrive(ack);
            main(ack);
        }
        EXPECT_EQ(steps() - before, c.steps);
    }
}

// A step sent again owes an acknowledge for each sending: once one ends
// it, the next step goes out only when all of them have arrived (one for
// the first sending that came late, after the copy went out, ends no later
// step) or when as many retry periods as it had sendings ran out. Steps: S the step goes out, C a
// copy of it, h an acknowledge arrives, t the main thread takes one, a
// both; r the retry period runs out, R runs out for a step that may not go
// out again.
TEST_F(CMidiReceiveTest, AStepSentAgainGoesOnOnceTheAcknowledgesOfAllItsSendingsArrived)
{
    const std::vector<unsigned char> ack = {0xF0, 0x7D, 0x60, 0x02, 0xF7};
    struct Case {
        const char* what;
        const char* steps;
        long nextSteps;
        std::vector<RetryTurn> turns;
    };
    const Case cases[] = {
        {"answered once", "Sa", 1, {}},
        {"answered, then its period runs out", "Sar", 1, {RetryTurn::Nothing}},
        {"unanswered, it goes out again", "Sr", 0, {RetryTurn::Repeat}},
        {"two sendings, both answered", "SCaa", 1, {}},
        {"three sendings, all answered", "SCCaaa", 1, {}},
        {"two sendings, one answer lost: two periods release it", "SCarr", 0,
         {RetryTurn::Wait, RetryTurn::NextStep}},
        {"released once", "SCarrr", 0, {RetryTurn::Wait, RetryTurn::NextStep, RetryTurn::Nothing}},
        {"three sendings, one answer: three periods", "SCCarrr", 0,
         {RetryTurn::Wait, RetryTurn::Wait, RetryTurn::NextStep}},
        {"waiting, the owed answer comes", "SCara", 1, {RetryTurn::Wait}},
        {"the first answer arrived before the copy went out", "SChat", 1, {}},
        {"the first answer taken after the copy went out, the copy's still owed", "ShCt", 0, {}},
        {"... and then the copy's", "ShCta", 1, {}},
        {"the last sending's period ran out: its answer ends it at once", "SCRa", 1, {RetryTurn::Nothing}},
        {"a new step owes nothing of the last", "SCaSa", 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingReceivePort port;
        CMidiReceive dispatcher(port);
        std::vector<RetryTurn> turns;
        for (const char* step = c.steps; *step != 0; ++step) {
            const char what = *step;
            if (what == 'S') {
                dispatcher.stepGoesOut(false);
                dispatcher.setExpectedReplyNum(1);
            } else if (what == 'C') {
                dispatcher.stepGoesOut(true);
            } else if (what == 'r' || what == 'R') {
                turns.push_back(dispatcher.retryTurn(what == 'r'));
            }
            if (what == 'h' || what == 'a') {
                dispatcher.noteArrival(ack.data(), int(ack.size()));
                dispatcher.preMidiReceive(int(ack.size()), ack.data(), false);
            }
            if (what == 't' || what == 'a')
                dispatcher.midiReceive(int(ack.size()), ack.data(), false);
        }
        const auto events = port.events();
        EXPECT_EQ(std::count(events.begin(), events.end(), "sendNextBulk"), c.nextSteps);
        EXPECT_EQ(turns, c.turns);
    }
}

// A step that awaits the answer to one request counts only that answer: a
// reply to an earlier request (one asked for again and answered twice)
// leaves the count as it is.
TEST_F(CMidiReceiveTest, AnAwaitedRequestIsEndedOnlyByItsOwnAnswer)
{
    struct Case {
        const char* what;
        Address request;
        // The set's header heard before the dump, if any.
        std::optional<Address> header;
        Address dump;
        bool counted;
    };
    const Case cases[] = {
        {"a voice's set ends with its footer", {0x0E, 0x0A, 0x05}, Address{0x0E, 0x0A, 0x05}, {0x0F, 0x0A, 0x05}, true},
        {"a voice's footer whose header was lost", {0x0E, 0x0A, 0x05}, std::nullopt, {0x0F, 0x0A, 0x05}, false},
        {"a voice's footer after another voice's header", {0x0E, 0x0A, 0x05}, Address{0x0E, 0x0A, 0x04},
         {0x0F, 0x0A, 0x05}, false},
        {"the footer of another voice", {0x0E, 0x0A, 0x05}, Address{0x0E, 0x0A, 0x04}, {0x0F, 0x0A, 0x04}, false},
        {"the footer of the voice 64 places on", {0x0E, 0x0A, 0x05}, Address{0x0E, 0x0A, 0x45}, {0x0F, 0x0A, 0x45},
         false},
        {"a part without mixing voice answers with the removal pair", {0x0E, 0x31, 0x02}, Address{0x0E, 0x31, 0x42},
         {0x0F, 0x31, 0x42}, true},
        {"a removal pair whose header was lost", {0x0E, 0x31, 0x02}, std::nullopt, {0x0F, 0x31, 0x42}, false},
        {"a system block answers with itself", kSystemMasterEQAdrs, std::nullopt, kSystemMasterEQAdrs, true},
        {"another system block", kSystemMasterEQAdrs, std::nullopt, {0x00, 0x21, 0x00}, false},
        {"favourite flags answer with themselves", {0x71, 0x0A, 0x00}, std::nullopt, {0x71, 0x0A, 0x00}, true},
    };
    const auto nextSteps = [this] {
        const auto events = port.events();
        return std::count(events.begin(), events.end(), "requestNextBulk");
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto before = nextSteps();
        dispatcher.setExpectedReplyNum(1);
        dispatcher.awaitAnswerTo(c.request);
        if (c.header)
            pre(bulkDump(*c.header, {}));
        // A footer carries no data.
        pre(bulkDump(c.dump, c.dump.high == 0x0F ? std::vector<unsigned char>{} : std::vector<unsigned char>{0}));
        EXPECT_EQ(nextSteps() - before, c.counted ? 1 : 0);
    }
    // Name blocks are counted on the main receive thread, by the same rule.
    std::vector<unsigned char> names(16 * 28 + 1, 0);
    for (unsigned char block : {0x06, 0x05}) {
        const auto before = nextSteps();
        dispatcher.setExpectedReplyNum(1);
        dispatcher.awaitAnswerTo({0x70, 0x20, 0x05});
        main(bulkDump({0x70, 0x20, block}, names));
        EXPECT_EQ(nextSteps() - before, block == 0x05 ? 1 : 0) << int(block);
    }
}

// A step of several requests (a multi's part voices and a mixing voice)
// ends when each of them was answered, whatever the order, each answer
// counted once: a part voice's answer lost on the way keeps the step open.
TEST_F(CMidiReceiveTest, AStepOfSeveralRequestsEndsOnlyWhenEachIsAnswered)
{
    const Address partVoice1{0x0E, 0x30, 0x00};
    const Address partVoice2{0x0E, 0x30, 0x01};
    const Address mixingVoice{0x0E, 0x31, 0x00};
    const auto answer = [this](const Address& set) {
        pre(bulkDump(set, {}));
        pre(bulkDump({0x0F, set.mid, set.low}, {}));
    };
    const auto nextSteps = [this] {
        const auto events = port.events();
        return std::count(events.begin(), events.end(), "requestNextBulk");
    };
    dispatcher.setExpectedReplyNum(3);
    for (const Address& request : {partVoice1, partVoice2, mixingVoice})
        dispatcher.awaitAnswerTo(request);
    answer(mixingVoice);
    answer(partVoice1);
    answer(partVoice1);
    answer(mixingVoice);
    EXPECT_EQ(nextSteps(), 0) << "part 2's voice is still awaited";
    answer(partVoice2);
    EXPECT_EQ(nextSteps(), 1);
}

TEST_F(CMidiReceiveTest, NameDumpsNameSixteenContentsFromTheirIndex)
{
    std::vector<unsigned char> names(16 * 28 + 1, 0);
    for (int i = 0; i < 16; ++i)
        names[i * 28] = static_cast<unsigned char>('A' + i);
    main(bulkDump({0x70, 0x20, 0x01}, names));
    main(bulkDump({0x70, 0x10, 0x01}, names));
    EXPECT_EQ(port.waveNames.begin()->first, 17);
    EXPECT_EQ(port.waveNames.rbegin()->first, 32);
    EXPECT_EQ(port.arpNames.begin()->first, 16);
    EXPECT_EQ(port.arpNames.rbegin()->first, 31);
    EXPECT_EQ(port.arpNames[31], "P");

    main(bulkDump({0x70, 0x20, 0x00}, std::vector<unsigned char>(100, 0x41)));
    EXPECT_TRUE(port.saw("bulkError 3"));
    auto broken = bulkDump({0x00, 0x00, 0x00}, {1, 2});
    broken[broken.size() - 2] ^= 1;
    main(broken);
    EXPECT_TRUE(port.saw("bulkError 2"));
    EXPECT_TRUE(port.bulks.empty());
}

TEST_F(CMidiReceiveTest, IgnoredChangesAreAnnouncedButDoNotReachTheModel)
{
    std::vector<int> announced;
    QObject::connect(
        &dispatcher, &CMidiReceive::parameterChangesReceive, &dispatcher,
        [&](ReceivedChanges changes) {
            for (const ReceivedChange& change : changes)
                announced.push_back(change.value);
        },
        Qt::DirectConnection);
    port.setOnline(2);
    Address const volume{0x37, 0x01, 0x0E};
    dispatcher.setIgnoreParameterChangeAddress(volume, true);
    dispatcher.setIgnoreParameterChangeAddress(volume, true);
    EXPECT_TRUE(main(parameterChange(volume, {90})));
    EXPECT_TRUE(port.received.empty());
    EXPECT_EQ(announced, std::vector<int>{90});

    dispatcher.setIgnoreParameterChangeAddress(volume, false);
    EXPECT_TRUE(main(parameterChange(volume, {91})));
    EXPECT_EQ(port.received.size(), 1u);
}

TEST_F(CMidiReceiveTest, UntilReadyOnlyConnectionMessagesAreHandled)
{
    port.setOnline(1);
    main(parameterChange({0x37, 0x01, 0x0E}, {5}));
    main(parameterChange(kTempoInternalExternalAdrs, {1}));
    main(parameterChange(kVoiceStoreAdrs, {1, 2, 3}));
    EXPECT_TRUE(port.received.empty());
    EXPECT_EQ(port.getIndParam(202, 4, 0), 1);

    port.setOnline(2);
    main(parameterChange(kVoiceStoreAdrs, {1, 2, 3}));
    EXPECT_TRUE(port.saw("voiceChange 1 63 2 3"));
    main(parameterChange(kQuickSetupAdrs, {2}));
    EXPECT_EQ(port.getIndParam(202, 12, 0), 3);
}

TEST_F(CMidiReceiveTest, ChangeNoticesRequestOneBulkAndWaitForTheRunningTransfer)
{
    port.setOnline(2);
    main(parameterChange(kMixChangeAdrs));
    EXPECT_TRUE(port.saw("prepareBulk 0"));
    // While that bulk runs, two notices collapse into one pending request.
    main(parameterChange(kMixVoiceChangeAdrs));
    main(parameterChange(kMixVoiceChangeAdrs));
    dispatcher.bulkEnded();
    auto events = port.events();
    EXPECT_EQ(std::count(events.begin(), events.end(), "prepareBulk 0"), 2);

    // Within 3 s after a synchronisation's parameter queue nothing is asked.
    dispatcher.bulkEnded();
    dispatcher.setReferenceTime();
    main(parameterChange(kVoiceChangeAdrs));
    EXPECT_FALSE(port.saw("prepareBulk 3"));
}

TEST_F(CMidiReceiveTest, VoiceNumberChangesPassOnlyWhenTheEditorDidNotJustChangeThePart)
{
    port.setOnline(2);
    port.executeVoiceChange = false;
    main(parameterChange({0x37, 0x03, 0x03}, {7}));
    EXPECT_TRUE(port.saw("isExecuteVoiceChange 3"));
    EXPECT_TRUE(port.received.empty());
    port.executeVoiceChange = true;
    main(parameterChange(kVoiceModeVoiceNumberAdrs, {7}));
    EXPECT_TRUE(port.saw("isExecuteVoiceChange 0"));
    EXPECT_EQ(port.received.size(), 1u);
}

TEST_F(CMidiReceiveTest, TakenMessagesKeepTheirOrderAndEachRunOfUnhandledChangesTakesTheLockOnce)
{
    // Two part pans, a stored voice (a handler's, which the model also
    // gets), a note, then one more pan: the pans go to the model under one
    // take a run, the others one by one, and every change is announced in
    // order once the lock is released, each run in one emission.
    port.setOnline(2);
    std::vector<std::vector<unsigned char>> const taken = {parameterChange({0x37, 0x01, 0x0F}, {10}),
                                                           parameterChange({0x37, 0x02, 0x0F}, {20}),
                                                           parameterChange(kVoiceStoreAdrs, {30, 2, 3}),
                                                           {0x90, 60, 100},
                                                           parameterChange({0x37, 0x03, 0x0F}, {40})};
    std::vector<int> modelGot, depthAtModel, depthAtAnnounce;
    Runs announced;
    port.onReceive = [&](int, const unsigned char* bytes) {
        modelGot.push_back(bytes[9]);
        depthAtModel.push_back(port.lockDepth);
    };
    recordRuns(dispatcher, announced, [&] { depthAtAnnounce.push_back(port.lockDepth); });
    std::vector<std::span<const unsigned char>> const messages(taken.begin(), taken.end());
    dispatcher.midiReceive(messages, dispatcher.senderCheck());

    EXPECT_EQ(modelGot, (std::vector<int>{10, 20, 30, 40}));
    EXPECT_EQ(depthAtModel, (std::vector<int>{1, 1, 0, 1}));
    EXPECT_EQ(announced, (Runs{{10, 20}, {30}, {40}}));
    EXPECT_EQ(depthAtAnnounce, (std::vector<int>(3, 0))) << "listeners run without the lock";
    EXPECT_EQ(port.lockTakes, 2);
    EXPECT_EQ(port.events(), (std::vector<std::string>{"stopSend", "voiceChange 30 63 2 3", "resumeSend",
                                                       "noteOn 0 60 100"}));
}

TEST(CMidiReceiveRuns, ARunOfUnhandledChangesIsAnnouncedInOrderInEmissionsOfAtMostTheLongestRun)
{
    // Part pans (which no handler reads) with values 0, 1, ...; a change is
    // held back from the model by ignoring its address.
    auto pan = [](int part, int value) {
        return parameterChange({0x37, static_cast<unsigned char>(part), 0x0F}, {static_cast<unsigned char>(value)});
    };
    struct Case {
        const char* reason;
        std::vector<std::vector<unsigned char>> taken;
        std::optional<Address> ignored;
        std::size_t toTheModel;
        Runs announced;
        // Not counted where the ignore list is looked up: that takes the lock as well.
        std::optional<int> lockTakes;
    };
    std::vector<std::vector<unsigned char>> longRun;
    Runs longRunAnnounced(2);
    for (int value = 0; value < int(CMidiReceive::kLongestRun) + 2; ++value) {
        longRun.push_back(pan(value % 16, value));
        longRunAnnounced[std::size_t(value) / CMidiReceive::kLongestRun].push_back(value);
    }
    std::vector<Case> const cases = {
        {"a change without a data byte reaches the model, is not announced and does not cut the run",
         {pan(1, 10), parameterChange({0x37, 0x02, 0x0F}, {}), pan(3, 20)},
         std::nullopt,
         3,
         {{10, 20}},
         1},
        {"an ignored change stays in its run and is announced, though the model does not get it",
         {pan(1, 10), pan(2, 20), pan(3, 30)},
         Address{0x37, 0x02, 0x0F},
         2,
         {{10, 20, 30}},
         std::nullopt},
        {"a run longer than the longest is announced in pieces, each under its own take of the lock",
         longRun,
         std::nullopt,
         longRun.size(),
         longRunAnnounced,
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        RecordingReceivePort port;
        CMidiReceive dispatcher{port};
        port.dispatcher = &dispatcher;
        port.setOnline(2);
        if (c.ignored)
            dispatcher.setIgnoreParameterChangeAddress(*c.ignored, true);
        int const takesBefore = port.lockTakes;
        Runs announced;
        recordRuns(dispatcher, announced);
        std::vector<std::span<const unsigned char>> const messages(c.taken.begin(), c.taken.end());
        dispatcher.midiReceive(messages, dispatcher.senderCheck());

        EXPECT_EQ(port.received.size(), c.toTheModel);
        EXPECT_EQ(announced, c.announced);
        if (c.lockTakes) {
            EXPECT_EQ(port.lockTakes - takesBefore, *c.lockTakes);
        }
    }
}

TEST(CMidiReceiveHandlers, ParameterChangesOfHandledAddressesReachTheirHandlerAndOthersGoStraightToTheModel)
{
    // Ready: 2; only online: 1. Transmitting: a bulk runs. Each case names
    // what only its handler does (empty: nothing beyond keeping the change
    // from the model) and whether the model gets the change.
    struct Case {
        Address address;
        std::vector<unsigned char> data;
        int online;
        bool transmitting;
        bool executeVoiceChange;
        std::string handled;
        bool reachesModel;
        const char* reason;
    };
    const Case cases[] = {
        {kModeChangeAdrs, {1}, 2, false, true, "cancelCompare", false, "the mode the instrument switched to"},
        {kModeWithoutChangeAdrs, {1}, 2, false, true, "cancelCompare", false, "the mode it answers with"},
        {kSoloAdrs, {1}, 1, true, true, "", true, "an extra parameter goes to the model during a bulk"},
        {kMuteAdrs, {1}, 1, true, true, "", true, "an extra parameter"},
        {kSequencerTempoAdrs, {1}, 1, true, true, "", true, "an extra parameter"},
        {kAssignableSwitchAdrs, {1}, 1, true, true, "", true, "an extra parameter"},
        {kVoiceModeVoiceBankMSBAdrs, {1}, 1, true, true, "", true, "an extra parameter"},
        {kVoiceModeVoiceBankLSBAdrs, {1}, 1, true, true, "", true, "an extra parameter"},
        {kVoiceModeVoiceNumberAdrs, {1}, 1, true, true, "", true, "an extra parameter"},
        {kMasterTuneAdrs, {1}, 1, true, true, "", true, "the system block goes to the model during a bulk"},
        {kQuickSetupAdrs, {2}, 2, false, true, "", false, "a quick setup is editor state"},
        {kCompareModeAdrs, {0}, 2, false, true, "selfCompare 0", false, "the instrument's compare"},
        {kTempoInternalExternalAdrs, {1}, 2, false, true, "", false, "the tempo source is editor state"},
        {kNormalVoicePreset1Adrs, {1}, 2, false, true, "allEdited", true, "favourites: all edited"},
        {kMixChangeAdrs, {0}, 2, false, true, "prepareBulk 0", false, "a new mix asks for the multi"},
        {kMixVoiceChangeAdrs, {0}, 2, false, true, "prepareBulk 0", false, "a mix's voice: the multi"},
        {kVoiceChangeAdrs, {0}, 2, false, true, "prepareBulk 3", false, "a new voice asks for it"},
        {kVoiceStoreAdrs, {1, 2, 3}, 2, false, true, "voiceChange 1 63 2 3", true, "voice stored"},
        {kOfflineAdrs, {0}, 2, false, true, "changeOffline", false, "the instrument went offline"},
        {kCurrentMultiStoreAdrs, {0}, 2, false, true, "initialMultiParam", true, "multi stored"},
        {{0x37, 0x05, 0x03}, {7}, 2, false, false, "isExecuteVoiceChange 5", false, "a part's voice number"},
        {kVoiceModeVoiceNumberAdrs, {7}, 2, false, false, "isExecuteVoiceChange 0", false, "voice mode's"},
        {{0x37, 0x05, 0x0E}, {7}, 2, false, true, "", true, "a part's volume is the model's alone"},
        {{0x37, 0x05, 0x0E}, {7}, 1, false, true, "", false, "nothing but the handlers' until ready"},
    };
    for (const Case& c : cases) {
        RecordingReceivePort port;
        CMidiReceive dispatcher{port};
        port.dispatcher = &dispatcher;
        port.setOnline(c.online);
        port.syncReady = !c.transmitting;
        port.executeVoiceChange = c.executeVoiceChange;
        auto const m = parameterChange(c.address, c.data);
        dispatcher.midiReceive(int(m.size()), m.data(), false);
        std::vector<std::string> seen = port.events();
        if (port.getIndParam(ConsoleAddresses_vst_kelta_keltb::EditFlag::element,
                             ConsoleAddresses_vst_kelta_keltb::EditFlag::kAll, 0) == 1)
            seen.push_back("allEdited");
        if (!c.handled.empty()) {
            EXPECT_NE(std::find(seen.begin(), seen.end(), c.handled), seen.end()) << c.reason;
        }
        EXPECT_EQ(port.received.size(), c.reachesModel ? 1u : 0u) << c.reason;
    }
}

TEST_F(CMidiReceiveTest, ShortMessagesAreNeverReadPastTheirEnd)
{
    // Each message ends right after its address: the handlers that read a
    // data byte must not match. The copies are exact, so a read past the
    // end is caught by the address sanitizer.
    port.setOnline(2);
    port.syncReady = false; // a bulk runs: the extra and system handlers are live
    const Address addresses[] = {kModeChangeAdrs, kCompareModeAdrs, kTempoInternalExternalAdrs,
                                 kQuickSetupAdrs, kVoiceStoreAdrs,  {0x00, 0x00, 0x01},
                                 {0x71, 0x00, 0x00}};
    for (const Address& address : addresses) {
        auto full = parameterChange(address, {});
        for (std::size_t length = 4; length <= full.size(); ++length) {
            std::vector<unsigned char> m(full.begin(), full.begin() + long(length));
            m.back() = 0xF7;
            auto* copy = new unsigned char[length];
            std::copy(m.begin(), m.end(), copy);
            dispatcher.midiReceive(int(length), copy, false);
            dispatcher.preMidiReceive(int(length), copy, false);
            delete[] copy;
        }
    }
    EXPECT_FALSE(port.saw("voiceChange 0 63 0 0"));
    EXPECT_EQ(port.getIndParam(202, 12, 0), 0);
    unsigned char note[] = {0x90, 60};
    EXPECT_TRUE(dispatcher.midiReceive(2, note, true));
    EXPECT_TRUE(port.events().empty());
}

TEST_F(CMidiReceiveTest, ForeignDeviceNumbersAndMissingPreferencesDropEverything)
{
    port.setOnline(2);
    auto m = parameterChange({0x37, 0x01, 0x0E}, {5});
    m[2] |= 0x03;
    EXPECT_TRUE(main(m));
    EXPECT_FALSE(pre(m));
    port.prefs = false;
    EXPECT_TRUE(main(parameterChange({0x37, 0x01, 0x0E}, {5})));
    EXPECT_TRUE(port.received.empty());
}

TEST_F(CMidiReceiveTest, NotesReachTheQtObject)
{
    const unsigned char on[] = {0x91, 60, 100}, silentOn[] = {0x91, 61, 0}, off[] = {0x82, 62, 10}, cc[] = {0xB0, 7, 1};
    for (const unsigned char* m : {on, silentOn, off, cc})
        EXPECT_TRUE(dispatcher.midiReceive(3, m, true));
    EXPECT_EQ(port.events(), (std::vector<std::string>{"noteOn 1 60 100", "noteOff 1 61 0", "noteOff 2 62 10"}));
}

TEST_F(CMidiReceiveTest, HeartbeatsAndModeWritersTakeTheTwoMutexesInOneOrder)
{
    // One thread keeps hearing the instrument come online (the heartbeat
    // writes a mode request); another writes mode changes the way the
    // memory API does (its mutex, then the dispatcher's count). With the
    // two locks taken in opposite orders this deadlocks.
    std::atomic<bool> done{false};
    std::thread writer([&] {
        while (!done) {
            port.lockMemAPI();
            dispatcher.modechangeCountInc();
            port.unlockMemAPI();
            dispatcher.clearModeChageCount();
        }
    });
    for (int i = 0; i < 2000; ++i) {
        port.setOnline(0);
        dispatcher.onlineStateChange(0);
        pre(parameterChange(kHeartBeatAdrs));
    }
    done = true;
    writer.join();
    EXPECT_GE(modeRequests(), 1u);
}

} // namespace
