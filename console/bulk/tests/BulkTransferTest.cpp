/*
 * Drives whole bulk transfers step by step against a real assistant and a faked host and protocol.
 * A transfer is prepared first, which fills the address list; each request or send then takes one
 * step off it, and repeatStep() acts when no answer has come. Steps return 0 while the transfer
 * goes on, 1 when there is nothing more to do, and a failure code when something needed is absent.
 * The fakes record progress, timer, lock depth and awaited answers, so the tests can check the
 * side effects of each step.
 */
#include "console/bulk/BulkTransfer.h"
#include "console/bulk/BulkProtocolPort.h"
#include "console/bulk/tests/BulkFixture.h"

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

namespace {

using namespace BulkTest;
using BulkTest::Bytes;
using namespace ConsoleBulk_vst_kelta_keltb;
using namespace std::chrono_literals;

// As an int this is -2147483640, so it cannot be mistaken for the results 0 and 1.
constexpr int kBulkFailure = static_cast<int>(0x80000008);

class FakeProtocol : public BulkProtocolPort {
public:
    bool hasReceiveDispatcher() const override { return dispatcher; }
    void setExpectedReplyCount(int count) override
    {
        // A new count starts a new step, so awaited holds the requests of the latest step only.
        // The count therefore has to be set before the step's requests are registered.
        expected = count;
        awaited.clear();
    }
    void awaitAnswerTo(const J7REditorMidi_vst_kelta_keltb::Address& request) override { awaited.push_back(request); }
    void processAllReceived() override { ++processed; }
    // Counts a step sent for the first time apart from one sent again.
    void stepGoesOut(bool again) override { ++(again ? copies : steps); }
    // As the dispatcher answers while the step's answer is awaited, unless told otherwise.
    J7REditorMidi_vst_kelta_keltb::RetryTurn retryTurn(bool mayRepeat) override
    {
        using J7REditorMidi_vst_kelta_keltb::RetryTurn;
        // A test can fix the turn; otherwise the step repeats for as long as mayRepeat allows and
        // then nothing goes out.
        return turn.value_or(mayRepeat ? RetryTurn::Repeat : RetryTurn::Nothing);
    }
    void beginProcessAllReceived() override { ++processed; }
    bool isAllReceivedProcessed() override { return true; }
    int startSynchronousBulkSend() override { return 7; }
    void bulkEnded(bool) override {}

    bool dispatcher = true;
    int expected = 0;
    std::vector<J7REditorMidi_vst_kelta_keltb::Address> awaited;
    int processed = 0;
    int steps = 0;
    int copies = 0;
    std::optional<J7REditorMidi_vst_kelta_keltb::RetryTurn> turn;
};

// The memory API as the bulk operations see it: its stack, preferences,
// mode, Qt object and flag as plain values.
class FakeBulkHost : public BulkTransferHost {
public:
    explicit FakeBulkHost(CJ7RBulkAssistant* assistant) : m_assistant(assistant) {}

    // Goes up on lock and down on unlock, so a balance of 0 shows that the paths taken, refusals
    // included, released what they locked.
    void lock(bool on) override { depth += on ? 1 : -1; }
    CJ7RBulkAssistant* bulkAssistant() override { return withAssistant ? m_assistant : nullptr; }
    BulkProtocolPort* bulkProtocol() override { return &protocol; }
    std::optional<int> deviceNumber() const override { return device; }
    bool isVoiceMode() const override { return voiceMode; }
    bool isSyncReady() const override { return syncReady; }
    void emitBulkProgress(int percent) override { progress.push_back(percent); }
    void startBulkTimer() override { timerRunning = true; }
    void stopBulkTimer() override { timerRunning = false; }

    FakeProtocol protocol;
    bool withAssistant = true;
    std::optional<int> device = 0;
    bool voiceMode = true;
    // Atomic because the waiting test sets it from a second thread while waitBulk() reads it.
    std::atomic<bool> syncReady{true};
    std::vector<int> progress;
    bool timerRunning = false;
    int depth = 0;

private:
    CJ7RBulkAssistant* m_assistant;
};

class BulkTransferTest : public BulkFixture {
protected:
    // The base class constructor has already made the assistant, and host stands before transfer
    // because transfer is built on it.
    FakeBulkHost host{assistant.get()};
    // 300ms is the limit that the waiting test measures, kept short so that the test ends soon.
    BulkTransfer transfer{host, BulkWaitLimits{10ms, 300ms}};
};

TEST_F(BulkTransferTest, TheMultiIsRequestedBlockByBlockWithItsProgress)
{
    ASSERT_EQ(transfer.prepareBulk(Bulk_vst_kelta_keltb::kCurrentMulti), 0);
    EXPECT_EQ(assistant->addressList().entries().size(), 34u);
    EXPECT_EQ(assistant->addressList().totalWeight(), 196);

    ASSERT_EQ(transfer.requestNextBulk(), 0);
    EXPECT_EQ(output.written, std::vector<Bytes>{bulkRequest({0x0E, 0x5F, 0x00})});
    EXPECT_TRUE(host.timerRunning);
    EXPECT_EQ(host.protocol.expected, 1);
    EXPECT_EQ(host.protocol.awaited,
              (std::vector<J7REditorMidi_vst_kelta_keltb::Address>{{0x0E, 0x5F, 0x00}}));

    output.written.clear();
    ASSERT_EQ(transfer.requestNextBulk(), 0);
    EXPECT_EQ(output.written.size(), 17u);
    // The step waits for the answer to each of its requests, the part
    // voices' and the mixing voice's after them; sent again, all seventeen
    // go out once more, at most three times.
    EXPECT_EQ(host.protocol.expected, 17);
    ASSERT_EQ(host.protocol.awaited.size(), 17u);
    EXPECT_EQ(host.protocol.awaited.front(), (J7REditorMidi_vst_kelta_keltb::Address{0x0E, 0x30, 0x00}));
    EXPECT_EQ(host.protocol.awaited.back(), (J7REditorMidi_vst_kelta_keltb::Address{0x0E, 0x31, 0x00}));
    // Three repeats are allowed for each step. The fourth call returns 1 and writes nothing, which
    // leaves the first sending plus three copies: 4 * 17 = 68 messages.
    for (int again = 0; again < 3; ++again)
        EXPECT_EQ(transfer.repeatStep(), 0);
    EXPECT_EQ(transfer.repeatStep(), 1);
    EXPECT_EQ(output.written.size(), 4 * 17u);
    // Drops the three copies so that the record again holds the step once.
    output.written.resize(17);
    ASSERT_EQ(transfer.requestNextBulk(), 0);
    // Each step reports what was taken before it. Of 196, the first block's 10 is 5.1%; sixteen
    // part voices at 1 and a mixing voice at 10 bring it to 36, or 18.4%.
    EXPECT_EQ(host.progress, (std::vector<int>{0, 5, 18}));
    EXPECT_EQ(host.depth, 0);

    // The last mixing voice, then the store marker ends the walk.
    while (transfer.requestNextBulk() == 0) {
    }
    EXPECT_EQ(output.written.back(), bulkRequest({0x0E, 0x31, 0x0F}));
    EXPECT_EQ(host.progress.back(), 100);
    EXPECT_FALSE(host.timerRunning);
    // Asking again after the end is harmless to the caller: it gets the same 1.
    EXPECT_EQ(transfer.requestNextBulk(), 1);
}

TEST_F(BulkTransferTest, AListOfTheStoreMarkerAloneRequestsNothing)
{
    ASSERT_EQ(transfer.prepareBulk(Bulk_vst_kelta_keltb::kCurrentVoice), 0);
    // Takes the voice block and leaves only the marker on the list.
    ASSERT_EQ(transfer.requestNextBulk(), 0);
    output.written.clear();
    // Set by hand so that the check below shows this call stopping the timer.
    host.timerRunning = true;
    EXPECT_EQ(transfer.requestNextBulk(), 1);
    EXPECT_TRUE(output.written.empty());
    EXPECT_FALSE(host.timerRunning);
    // 50 is reported as the last call starts, with 10 of 20 taken, and 100 once the marker is
    // gone.
    EXPECT_EQ(host.progress, (std::vector<int>{0, 50, 100}));
}

TEST_F(BulkTransferTest, SendingStepsUntilTheListIsUsedUp)
{
    host.device = 2;
    ASSERT_EQ(transfer.prepareBulk(Bulk_vst_kelta_keltb::kCurrentVoice), 0);
    EXPECT_EQ(transfer.sendNextBulk(), 0);
    // Acknowledges do not tell which dumps they answer: any one that
    // arrives after the step went out counts.
    EXPECT_TRUE(host.protocol.awaited.empty());
    EXPECT_EQ(host.protocol.steps, 1);
    // Unanswered, the step goes out again as it went, at most three times,
    // each time setting aside the acknowledges that came before.
    std::vector<Bytes> const step = output.written;
    ASSERT_FALSE(step.empty());
    for (int again = 0; again < 3; ++again) {
        EXPECT_EQ(transfer.repeatStep(), 0);
        EXPECT_EQ(host.protocol.steps, 1);
        EXPECT_EQ(host.protocol.copies, 1 + again);
    }
    EXPECT_EQ(transfer.repeatStep(), 1);
    ASSERT_EQ(output.written.size(), 4 * step.size());
    for (std::size_t i = 0; i < output.written.size(); ++i)
        EXPECT_EQ(output.written[i], step[i % step.size()]) << i;
    // Back to a single copy of the step, so that the store message is the next one recorded.
    output.written = step;
    // The store to flash ends the list, and goes again as well.
    EXPECT_EQ(transfer.sendNextBulk(), 0);
    EXPECT_EQ(transfer.repeatStep(), 0);
    // The last two messages are the store and its repeat; one is removed before the store itself
    // is examined.
    EXPECT_EQ(output.written.end()[-1], output.written.end()[-2]);
    output.written.pop_back();
    // The device number set above travels in the low half of this byte.
    EXPECT_EQ(output.written.back()[2], 0x02);
    EXPECT_EQ(output.written.back().size(), 13u);
    EXPECT_EQ(transfer.sendNextBulk(), 1);
    EXPECT_FALSE(host.timerRunning);
    // Repeats add no progress: the three values come from the three calls of sendNextBulk().
    EXPECT_EQ(host.progress, (std::vector<int>{0, 50, 100}));
}

// What the receive dispatcher makes of a step's retry period running out:
// the step goes out again as a copy, the step waits on (the retry period
// goes on: 0), the next step goes out as a step of its own, or nothing.
TEST_F(BulkTransferTest, ARetryPeriodRunningOutRepeatsTheStepSendsTheNextOrNothingAsTheDispatcherSays)
{
    using J7REditorMidi_vst_kelta_keltb::RetryTurn;
    struct Case {
        RetryTurn turn;
        int result;
        int steps;
        int copies;
        // What went out: the step's messages again, the next step's, none.
        enum { Same, Next, None } written;
    };
    const Case cases[] = {
        {RetryTurn::Repeat, 0, 0, 1, Case::Same},
        {RetryTurn::Wait, 0, 0, 0, Case::None},
        {RetryTurn::NextStep, 0, 1, 0, Case::Next},
        {RetryTurn::Nothing, 1, 0, 0, Case::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.turn));
        // Whatever the previous case left on the list would otherwise come before this case's
        // voice block and store.
        assistant->clearAddressList();
        // The voice's block, then the store to flash.
        ASSERT_EQ(transfer.prepareBulk(Bulk_vst_kelta_keltb::kCurrentVoice), 0);
        ASSERT_EQ(transfer.sendNextBulk(), 0);
        const std::vector<Bytes> step = output.written;
        output.written.clear();
        // The first sending counted as a step too; from zero, the counters show only what
        // repeatStep() does.
        host.protocol.steps = 0;
        host.protocol.copies = 0;
        host.protocol.turn = c.turn;
        EXPECT_EQ(transfer.repeatStep(), c.result);
        EXPECT_EQ(host.protocol.steps, c.steps);
        EXPECT_EQ(host.protocol.copies, c.copies);
        if (c.written == Case::None)
            EXPECT_TRUE(output.written.empty());
        else
            EXPECT_EQ(output.written == step, c.written == Case::Same);
        // With nothing written, the comparison above would still hold for Case::Next, as an empty
        // record also differs from the step. This line requires that something went out.
        EXPECT_EQ(output.written.empty(), c.written == Case::None);
        host.protocol.turn.reset();
        output.written.clear();
    }
}

TEST_F(BulkTransferTest, KindThirteenIsTheCurrentModesEditBuffer)
{
    // The fixture starts in voice mode, so the kind resolves to the current voice; other kinds
    // pass through unchanged.
    EXPECT_EQ(transfer.bulkTypeChecker(Bulk_vst_kelta_keltb::kCurrentModeData),
              Bulk_vst_kelta_keltb::kCurrentVoice);
    EXPECT_EQ(transfer.bulkTypeChecker(Bulk_vst_kelta_keltb::kUserWaveNames),
              Bulk_vst_kelta_keltb::kUserWaveNames);
    ASSERT_EQ(transfer.prepareBulk(Bulk_vst_kelta_keltb::kCurrentModeData), 0);
    EXPECT_EQ(assistant->addressList().entries().size(), 2u);

    host.voiceMode = false;
    // Without this the two entries from voice mode would be counted along with the multi's 34.
    assistant->clearAddressList();
    ASSERT_EQ(transfer.prepareBulk(Bulk_vst_kelta_keltb::kCurrentModeData), 0);
    EXPECT_EQ(assistant->addressList().entries().size(), 34u);
}

TEST_F(BulkTransferTest, MissingPiecesAreRefusedAndChangeNothing)
{
    EXPECT_EQ(transfer.prepareBulk(Bulk_vst_kelta_keltb::kMixingVoice), kBulkFailure);
    // Bank 12 is one of the numbers the address list refuses for a single voice.
    EXPECT_EQ(transfer.prepareBulk(12, 0), kBulkFailure);
    host.device.reset();
    EXPECT_EQ(transfer.prepareBulk(Bulk_vst_kelta_keltb::kCurrentVoice), kBulkFailure);
    EXPECT_TRUE(assistant->addressList().empty());
    host.device = 0;

    // Puts one entry on the list, so the refusals that follow have something they could wrongly
    // take or clear. It is still there at the end.
    ASSERT_EQ(transfer.prepareBulk(ConsoleBulk_vst_kelta_keltb::TransferBank::kUser2, 4), 0);
    // Even an abort needs the dispatcher: without it the call fails and the list is kept.
    host.protocol.dispatcher = false;
    EXPECT_EQ(transfer.requestNextBulk(), kBulkFailure);
    EXPECT_EQ(transfer.sendNextBulk(), kBulkFailure);
    EXPECT_EQ(transfer.abortBulk(), kBulkFailure);
    host.protocol.dispatcher = true;
    host.withAssistant = false;
    EXPECT_EQ(transfer.requestNextBulk(), kBulkFailure);
    EXPECT_EQ(transfer.receiveBulk(13, output.written.data()), kBulkFailure);
    EXPECT_EQ(host.depth, 0);
    EXPECT_TRUE(output.written.empty());
    EXPECT_EQ(assistant->addressList().entries().size(), 1u);
}

TEST_F(BulkTransferTest, AbortEmptiesTheListAndExpectsNoReply)
{
    transfer.prepareBulk(Bulk_vst_kelta_keltb::kUserVoiceBank1);
    transfer.requestNextBulk();
    ASSERT_TRUE(host.timerRunning);
    EXPECT_EQ(transfer.abortBulk(), 0);
    EXPECT_FALSE(host.timerRunning);
    // -1 rather than 0 tells the protocol that no transfer is waiting for replies.
    EXPECT_EQ(host.protocol.expected, -1);
    EXPECT_TRUE(assistant->addressList().empty());
    EXPECT_TRUE(assistant->isBulkReceive());
    // The list was cleared, not used up, so the percentage is 0 and not 100.
    EXPECT_EQ(assistant->getPercent(), 0);
}

TEST_F(BulkTransferTest, ReceiveSideAndSenderArePassedThrough)
{
    EXPECT_EQ(transfer.allReceivedBulkProcess(), 0);
    EXPECT_EQ(host.protocol.processed, 1);
    // 7 is what the fake protocol answers, so the result comes through unaltered.
    EXPECT_EQ(transfer.synchronousBulkSendStart(), 7);
    Bytes const request = bulkRequest({0x0E, 0x0F, 0x00});
    // A bulk request is not a bulk dump, so the assistant refuses it and the refusal becomes the
    // failure code.
    EXPECT_EQ(transfer.receiveBulk(static_cast<int>(request.size()), request.data()), kBulkFailure);
}

TEST_F(BulkTransferTest, WaitingEndsWithTheFlagOrAfterTheLimit)
{
    auto const start = std::chrono::steady_clock::now();
    // The flag is already set, so the wait ends well before its limit.
    transfer.waitBulk();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 300ms);

    host.syncReady = false;
    // Nobody sets the flag here, so only the limit can end the wait.
    transfer.waitBulk();
    EXPECT_GE(std::chrono::steady_clock::now() - start, 300ms);

    std::thread release([this] {
        std::this_thread::sleep_for(50ms);
        host.syncReady = true;
    });
    transfer.waitBulk();
    // A std::thread that is still joinable when destroyed ends the program, so it is joined before
    // the scope closes. After the join the flag is certain to be set.
    release.join();
    EXPECT_TRUE(host.syncReady);
}

} // namespace
