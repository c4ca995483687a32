/*
 * Tests a total recall from its start to its single final result, with a fake port in place of the
 * instrument. CTotalRecall::start blocks, so a host thread runs it while the test thread serves
 * events and plays the instrument's answers into the CAutoSyncManager. The recording handler
 * collects the progress reports and final results, and the fake port the handshakes, steps and
 * unlocks. A test waits for the handshake before it answers, since the recall reaches that point
 * on another thread.
 */
#include "console/syncmanagers/CAutoSyncManager.h"
#include "console/syncmanagers/CTotalRecall.h"
#include "console/syncmanagers/tests/RecordingProgressHandler.h"
#include "console/syncmanagers/tests/SyncManagerFakes.h"

#include "framework/memapi/IMPClientProgressHandler.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

namespace {

using namespace SyncManagerTest;


// Runs a recall on a host thread while this (GUI) thread serves events,
// after `during` ran once the recall is under way; false when it hangs.
bool recallOnHostThread(CTotalRecall& recall, RecordingProgressHandler& handler,
                        const std::function<bool()>& during = [] { return true; })
{
    // Atomic because the host thread sets it while this thread polls it between events.
    std::atomic<bool> done{false};
    std::thread host([&] {
        recall.start(&handler);
        done = true;
    });
    // `during` runs on this thread, so its calls into the manager come from the thread that serves
    // the events. If it returns false, the wait for the end is skipped.
    const bool ok = during() && processUntil([&] { return done.load(); });
    if (!ok)
        recall.cancel();
    // Joined on the failing path too, as the lambda refers to locals of this function; the cancel
    // before it is there to make start return.
    host.join();
    return ok;
}

class TotalRecallTest : public ::testing::Test {
protected:
    TotalRecallTest()
    {
        ensureSyncApplication();
        port.prefs = {{0, 4}, {560, 1}, {561, 0}, {562, 1}, {563, 1}, {564, 1}, {565, 1}};
    }

    // The order matters: the manager is built on the port and the recall on both, and destruction
    // runs the other way round, so no member outlives one it was given.
    FakeSyncPort port;
    CAutoSyncManager manager{port};
    // The second value is the silence bound, which the test of a silent instrument cuts to 300.
    CTotalRecall::Timing timing{5, 20000, 10000};
    CTotalRecall recall{port, manager, timing};
    RecordingProgressHandler handler;
};

TEST_F(TotalRecallTest, RecallWithEveryGroupRunsAllStepsAndEndsCompleteAndReady)
{
    ASSERT_TRUE(recallOnHostThread(recall, handler, [this] {
        if (!processUntil([this] { return port.handshakes == 1; }))
            return false;
        manager.recieveMachineVer(3);
        playInstrument(port, manager);
        return true;
    }));
    EXPECT_EQ(port.assistantDeviceNumber, 4);
    EXPECT_TRUE(manager.isOptionEnabled(kGroupAllVoices));
    EXPECT_EQ(manager.optionDirection(kGroupGlobal), kComputerToInstrument);
    EXPECT_EQ(manager.optionDirection(kGroupCurrent), kInstrumentToComputer);

    // The steps do not run in numeric order: after 0 and 1 come the pairs 3 2, 5 4 and 7 6, then
    // 8. Comparing the whole vector also catches a step that is left out or run twice.
    EXPECT_EQ(port.steps, (std::vector<int>{0, 1, 3, 2, 5, 4, 7, 6, 8}));
    const auto reports = handler.reports();
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back(), std::make_pair(100, CTotalRecall::kCompleteMsg));
    EXPECT_EQ(handler.finals(), std::vector<int>{0});
    EXPECT_EQ(port.online(), 2);
    EXPECT_FALSE(port.flag.taken());
    EXPECT_EQ(port.unlocks, 1);
    // The progress texts name the step and its direction.
    const auto has = [&](const QString& text) {
        return std::any_of(reports.begin(), reports.end(), [&](const auto& r) { return r.second == text; });
    };
    EXPECT_TRUE(has("Synchronizing Global : PC > KELTA/KELTB"));
    EXPECT_TRUE(has("Synchronizing Current Voice : KELTA/KELTB > PC"));
    EXPECT_TRUE(has("Synchronizing Voice : KELTA/KELTB > PC"));
}

TEST_F(TotalRecallTest, EveryFailureEndsWithItsTextAndOneFailureResult)
{
    struct Case {
        Bulk_vst_kelta_keltb::Error error;
        QString text;
    };
    const Case cases[] = {
        {1, "Sync Error"}, {2, "Sync Error"},        {3, "Sync Error"},         {5, "Sync Error"},
        {4, "Firmware Version Error"}, {6, "Incorrect Hardware"}, {7, "Sync Error - Busy"},
    };
    for (const Case& c : cases) {
        // Fresh objects for each case, so the handshake count starts at 0 again and no flag or
        // error is carried over from the case before.
        FakeSyncPort fake;
        fake.prefs = port.prefs;
        CAutoSyncManager automatic(fake);
        CTotalRecall r(fake, automatic, timing);
        RecordingProgressHandler h;
        ASSERT_TRUE(recallOnHostThread(r, h, [&] {
            if (!processUntil([&] { return fake.handshakes == 1; }))
                return false;
            automatic.errorOccured(c.error);
            return true;
        })) << c.error;
        // Comparing the whole list shows that the error text at 0 percent is the only report, with
        // no progress before it.
        EXPECT_EQ(h.reports(), (std::vector<std::pair<int, QString>>{{0, c.text}})) << c.error;
        EXPECT_EQ(h.finals(), std::vector<int>{kFailure}) << c.error;
        EXPECT_FALSE(fake.flag.taken());
    }
}

TEST_F(TotalRecallTest, RecallWhileAnotherTransferRunsReportsBusy)
{
    port.flag.set(true);
    ASSERT_TRUE(recallOnHostThread(recall, handler));
    EXPECT_EQ(handler.reports(), (std::vector<std::pair<int, QString>>{{0, "Sync Error - Busy"}}));
    EXPECT_EQ(handler.finals(), std::vector<int>{kFailure});
    EXPECT_EQ(port.handshakes, 0);
    // The flag belongs to the other transfer, so a refused recall must not release it.
    EXPECT_TRUE(port.flag.taken());
}

TEST_F(TotalRecallTest, CancelBeforeTheLockStartsNothing)
{
    // Keeps the recall waiting for the lock, which is where the cancel has to reach it.
    port.lockFree = false;
    ASSERT_TRUE(recallOnHostThread(recall, handler, [this] {
        if (!processUntil([this] { return !recall.isFinished(); }))
            return false;
        recall.cancel();
        return true;
    }));
    EXPECT_EQ(handler.reports(), (std::vector<std::pair<int, QString>>{{0, "Canceled"}}));
    EXPECT_EQ(handler.finals(), std::vector<int>{kFailure});
    EXPECT_EQ(port.handshakes, 0);
    // A lock that was never obtained must not be released; a complete recall unlocks once.
    EXPECT_EQ(port.unlocks, 0);
}

TEST_F(TotalRecallTest, CancelDuringTheRunEndsTheManagersRunBelowHundred)
{
    std::vector<int> aborts;
    QObject::connect(&manager, &CSyncManager::syncAbort, [&](int p) { aborts.push_back(p); });
    ASSERT_TRUE(recallOnHostThread(recall, handler, [this] {
        if (!processUntil([this] { return port.handshakes == 1; }))
            return false;
        manager.recieveMachineVer(4);
        // No wait comes before this, so the first message must already be written when
        // recieveMachineVer returns.
        port.answer(writtenAddress(port.writtenMessages().at(0)), 0);
        if (!processUntil([this] { return manager.currentFeature() == kSyncSystemParameters; }))
            return false;
        recall.cancel();
        return true;
    }));
    // The recall's end does not mean that the manager's run is over, so events are served until it
    // stops; only then are the abort and the flag checked.
    ASSERT_TRUE(processUntil([this] { return !manager.isRunning(); }));
    EXPECT_EQ(handler.finals(), std::vector<int>{kFailure});
    EXPECT_EQ(handler.reports().back().second, "Canceled");
    ASSERT_EQ(aborts.size(), 1U);
    EXPECT_LT(aborts[0], 100);
    EXPECT_NE(port.online(), 2);
    EXPECT_FALSE(port.flag.taken());
}

TEST_F(TotalRecallTest, SilentInstrumentEndsTheWaitAfterTheSilenceBound)
{
    // Nobody answers the handshake in this test, so only the bound of 300 can end the recall.
    CTotalRecall::Timing shortSilence{5, 300, 10000};
    CTotalRecall silentRecall(port, manager, shortSilence);
    ASSERT_TRUE(recallOnHostThread(silentRecall, handler));
    EXPECT_EQ(handler.reports(), (std::vector<std::pair<int, QString>>{{0, "Sync Error"}}));
    EXPECT_EQ(handler.finals(), std::vector<int>{kFailure});
    // The abort thread ended the handshake's hold on the flag.
    ASSERT_TRUE(processUntil([this] { return !port.isTransferRunning(); }));
}

TEST_F(TotalRecallTest, RefusedStartsEndTheRecallToo)
{
    struct Case {
        bool prefs, editorPort;
        QString text;
    };
    // Each case takes away one thing a start needs, the preferences or the editor port, and the
    // two are told apart by their texts.
    for (const Case& c : {Case{false, true, "Failed in the start"}, Case{true, false, "Sync Error"}}) {
        FakeSyncPort fake;
        fake.withPrefs = c.prefs;
        fake.editorPort = c.editorPort;
        CAutoSyncManager automatic(fake);
        CTotalRecall r(fake, automatic, timing);
        RecordingProgressHandler h;
        ASSERT_TRUE(recallOnHostThread(r, h));
        EXPECT_EQ(h.reports(), (std::vector<std::pair<int, QString>>{{0, c.text}}));
        EXPECT_EQ(h.finals(), std::vector<int>{kFailure});
        EXPECT_FALSE(fake.flag.taken());
    }
}

} // namespace
