/*
 * Tests how voices queued with prepare go out as one batch with bulkStart, against a fake port
 * that counts calls and returns preset results. bulkStart blocks until the batch ends, so the end
 * has to come from elsewhere: a helper thread that waits for the first send, or a hook run inside
 * sendNextBulk. The sync flag and the online state live in the fake, and the tests read them
 * afterwards to see what an outcome left behind.
 */
#include "console/syncmanagers/BulkSenderPort.h"
#include "console/syncmanagers/CSynchronousBulkSender.h"
#include "console/syncmanagers/tests/SyncManagerFakes.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <optional>
#include <thread>

namespace {

using namespace SyncManagerTest;


// The memory API as the bulk sender sees it; the bulk engine's end is the test's.
class FakeBulkSenderPort : public BulkSenderPort {
public:
    bool trySetSyncReadyFlag() override { return flag.trySet(); }
    void resetSyncReadyFlag() override { flag.set(false); }
    int onlineState() const override { return online; }
    void setOffline() override { online = 0; }
    void waitBulk(bool on) override
    {
        std::lock_guard lock(m_mutex);
        waits.push_back(on);
    }
    int prepareBulk(int bank, int number) override
    {
        std::lock_guard lock(m_mutex);
        prepared.push_back({bank, number});
        return 0;
    }
    int sendNextBulk() override
    {
        // Counted before the hook and the return, so a helper polling this counter may report the
        // end while the call is still running.
        ++sends;
        if (duringSend)
            duringSend();
        return sendResult;
    }
    void allReceivedBulkProcess() override { ++drains; }
    void abortBulk() override { ++aborts; }
    void processGuiEvents() override { ++eventRounds; }

    std::vector<CSynchronousBulkSender::CBulkData> preparedVoices() const
    {
        std::lock_guard lock(m_mutex);
        return prepared;
    }

    // Atomic because the sender's thread and the test's threads use these at the same time. In
    // state 2 a batch is sent, in state 1 bulkStart drops it, and setOffline leaves 0.
    std::atomic<int> online{2};
    std::atomic<int> sends{0};
    std::atomic<int> sendResult{0};
    std::atomic<int> drains{0};
    std::atomic<int> aborts{0};
    std::atomic<int> eventRounds{0};
    // The bulk engine's doing while it starts the transfer.
    std::function<void()> duringSend;
    FakeSyncReadyFlag flag;
    std::vector<bool> waits;

private:
    mutable std::mutex m_mutex;
    std::vector<CSynchronousBulkSender::CBulkData> prepared;
};

class SynchronousBulkSenderTest : public ::testing::Test {
protected:
    // Ends the batch from another thread once the bulk engine started it.
    std::thread endBatchWhenSent(bool ok)
    {
        // Has to be joined before the test returns, since destroying a joinable std::thread
        // terminates the program. Checks between start and join must therefore be EXPECT: a failed
        // ASSERT would return early.
        return std::thread([this, ok] {
            processUntilSent();
            sender.bulkEnded(ok);
        });
    }
    void processUntilSent()
    {
        QElapsedTimer clock;
        clock.start();
        // Gives up after 20 seconds; the end is then reported anyway, so the helper thread can
        // still be joined when nothing was sent.
        while (port.sends == 0 && clock.elapsed() < 20000)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    FakeBulkSenderPort port;
    // The second value bounds prepare's wait for the flag, the third bulkStart's wait for the end.
    // Tests of a bound pass their own short value.
    CSynchronousBulkSender::Timing timing{2, 20000, 20000};
    CSynchronousBulkSender sender{port, timing};
};

TEST_F(SynchronousBulkSenderTest, BatchSendsEveryQueuedVoiceAndReturnsAtItsEnd)
{
    ASSERT_EQ(sender.prepare(4, 10), 0);
    ASSERT_EQ(sender.prepare(5, 127), 0);
    EXPECT_FALSE(port.flag.taken());
    EXPECT_EQ(port.waits, (std::vector<bool>{true, true}));

    std::thread engine = endBatchWhenSent(true);
    EXPECT_EQ(sender.bulkStart(), CSynchronousBulkSender::kSent);
    engine.join();
    EXPECT_EQ(port.preparedVoices(),
              (std::vector<CSynchronousBulkSender::CBulkData>{{4, 10}, {5, 127}}));
    // Two voices but one send: the queue is prepared voice by voice and then started once.
    EXPECT_EQ(port.sends, 1);
    EXPECT_EQ(port.eventRounds, 1);
    EXPECT_EQ(port.drains, 1);
    EXPECT_EQ(port.aborts, 1);
    EXPECT_FALSE(port.flag.taken());
    EXPECT_EQ(port.online, 2);
    EXPECT_TRUE(sender.queued().empty());

    // A later bulk end of some other transfer is not this sender's.
    sender.bulkEnded(false);
    EXPECT_EQ(port.online, 2);
}

TEST_F(SynchronousBulkSenderTest, FailedBatchTakesTheEditorOffline)
{
    ASSERT_EQ(sender.prepare(4, 1), 0);
    std::thread engine = endBatchWhenSent(false);
    EXPECT_EQ(sender.bulkStart(), kFailure);
    engine.join();
    EXPECT_EQ(port.online, 0);
    EXPECT_FALSE(port.flag.taken());
}

TEST_F(SynchronousBulkSenderTest, BatchWhileNotReadyIsDropped)
{
    ASSERT_EQ(sender.prepare(4, 1), 0);
    // Changed only after prepare, so that a voice is queued and the drop happens in bulkStart.
    port.online = 1;
    EXPECT_EQ(sender.bulkStart(), CSynchronousBulkSender::kDropped);
    EXPECT_TRUE(sender.queued().empty());
    EXPECT_EQ(port.sends, 0);
    EXPECT_EQ(port.waits, (std::vector<bool>{true, false})) << "the waiting display ends with the dropped batch";
    // Nothing queued: no wait at all.
    port.online = 2;
    EXPECT_EQ(sender.bulkStart(), CSynchronousBulkSender::kSent);
}

TEST_F(SynchronousBulkSenderTest, PrepareWaitsForTheRunningTransferAndGivesUpAfterTheBound)
{
    port.flag.set(true);
    std::thread otherTransfer([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        port.flag.set(false);
    });
    EXPECT_EQ(sender.prepare(6, 3), 0);
    otherTransfer.join();
    EXPECT_GT(port.flag.attempts(), 1);
    EXPECT_EQ(sender.queued().size(), 1U);

    // With the flag held throughout, prepare gives up at the bound of 100, returns 7 and queues
    // nothing. It leaves no trace in waits either: the single true below comes from the first
    // prepare.
    CSynchronousBulkSender::Timing shortBound{2, 100, 20000};
    CSynchronousBulkSender impatient(port, shortBound);
    port.flag.set(true);
    EXPECT_EQ(impatient.prepare(6, 4), 7);
    EXPECT_TRUE(impatient.queued().empty());
    EXPECT_EQ(port.waits, std::vector<bool>{true});
}

// However the bulk engine's start goes, the batch ends once, releases the
// flag and reports its result; only a failed end takes the editor offline.
TEST_F(SynchronousBulkSenderTest, EveryStartOfTheBulkEngineEndsTheBatchAndReleasesTheFlag)
{
    // An empty endDuringStart means the engine never reports an end. The two rows with sendResult
    // 1 differ only in that: without an end the batch fails at once, with one it counts as sent.
    struct Case {
        const char* what;
        int sendResult;
        std::optional<bool> endDuringStart;
        int result;
        int online;
        int drains;
    };
    const Case cases[] = {
        {"start failed", -1, std::nullopt, kFailure, 2, 0},
        {"nothing sent", 1, std::nullopt, kFailure, 2, 0},
        {"ended complete at once", 1, true, CSynchronousBulkSender::kSent, 2, 1},
        {"sent, no end ever", 0, std::nullopt, kFailure, 0, 1},
    };
    for (const Case& c : cases) {
        FakeBulkSenderPort engine;
        engine.sendResult = c.sendResult;
        CSynchronousBulkSender batch(engine, CSynchronousBulkSender::Timing{2, 20000, 300});
        // Runs inside sendNextBulk, so the sender gets its end before it knows the start's return
        // value.
        if (c.endDuringStart)
            engine.duringSend = [&] { batch.bulkEnded(*c.endDuringStart); };
        ASSERT_EQ(batch.prepare(4, 1), 0) << c.what;
        EXPECT_EQ(batch.bulkStart(), c.result) << c.what;
        batch.wait();
        EXPECT_EQ(engine.online, c.online) << c.what;
        EXPECT_EQ(engine.drains, c.drains) << c.what;
        EXPECT_FALSE(engine.flag.taken()) << c.what;
        // A late end is not this batch's.
        batch.bulkEnded(false);
        EXPECT_EQ(engine.online, c.online) << c.what;
    }
}

TEST_F(SynchronousBulkSenderTest, BatchWaitIsBoundedAndTheThreadNeverOutlivesTheSender)
{
    CSynchronousBulkSender::Timing shortWait{2, 20000, 200};
    // Held by pointer so that the test can destroy the sender while its thread is still polling.
    auto waiting = std::make_unique<CSynchronousBulkSender>(port, shortWait);
    ASSERT_EQ(waiting->prepare(4, 2), 0);
    // The flag stays taken: the thread polls while bulkStart gives up.
    port.flag.set(true);
    EXPECT_EQ(waiting->bulkStart(), kFailure);
    EXPECT_TRUE(waiting->isRunning());
    waiting.reset();
    EXPECT_EQ(port.sends, 0);
}

} // namespace
