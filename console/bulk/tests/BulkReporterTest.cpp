/*
 * Checks how progress, errors and the end of a transfer are reported, and in which order. The
 * reporter calls its host directly or posts to the GUI thread, depending on what the host says
 * about the current thread. The fake host writes signals and outside calls into a single log, so
 * each test compares the full sequence and an extra or misplaced call shows up.
 */
#include "console/bulk/BulkReporter.h"
#include "console/bulk/tests/GuiQueue.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace ConsoleBulk_vst_kelta_keltb;

// Records every signal and outside call as a line; calls posted to the GUI
// thread wait until run() delivers them.
class FakeReportHost : public BulkReportHost {
public:
    bool isClosingDown() const override { return closing; }
    bool onGuiThread() const override { return gui; }
    void postToGuiThread(std::function<void()> call) override { queue.post(std::move(call)); }
    void abortBulk() override { log.push_back("abort"); }
    void bulkEndedToSender(bool complete) override { log.push_back(complete ? "sender end" : "sender fail"); }
    void resetSyncReadyFlag() override { log.push_back("reset"); }
    void signalBulkTypeChange(Bulk_vst_kelta_keltb::BulkType kind) override
    {
        // Kinds are logged by number, so kUserWaveNames reads as "kind 11".
        log.push_back("kind " + std::to_string(kind));
    }
    void signalBulkProgress(int percent) override { log.push_back("progress " + std::to_string(percent)); }
    void signalBulkError(Bulk_vst_kelta_keltb::Error error) override
    {
        log.push_back("error " + std::to_string(error));
    }
    void signalBulkEnd(bool complete) override { log.push_back(complete ? "end" : "end incomplete"); }

    void run() { queue.run(gui); }

    bool closing = false;
    // Plays the part of the calling thread: with false, calls count as coming from another thread
    // although the test runs on one.
    bool gui = true;
    ConsoleTest::GuiQueue queue;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

class BulkReporterTest : public ::testing::Test {
protected:
    FakeReportHost host;
    BulkReporter reporter{host};
};

TEST_F(BulkReporterTest, EachProgressOnceAndAHundredEndsTheTransfer)
{
    // The second 0 and the second 100 are dropped, so the transfer ends only once.
    for (int percent : {0, 0, 5, 99, 100, 100})
        reporter.emitBulkProgress(percent);
    EXPECT_EQ(host.log, (Log{"progress 0", "progress 5", "progress 99", "progress 100", "sender end", "end"}));
}

TEST_F(BulkReporterTest, OtherThreadsReachTheSignalsThroughTheGuiThread)
{
    host.gui = false;
    reporter.emitBulkTypeChange(Bulk_vst_kelta_keltb::kUserWaveNames);
    reporter.emitBulkProgress(100);
    // Progress and the notice to the sender do not wait for the GUI thread; the kind and the end
    // signal do, and arrive in the order they were posted.
    EXPECT_EQ(host.log, (Log{"progress 100", "sender end"}));
    host.run();
    EXPECT_EQ(host.log, (Log{"progress 100", "sender end", "kind 11", "end"}));
}

TEST_F(BulkReporterTest, AnErrorAbortsAndEndsTheTransferIncomplete)
{
    reporter.emitBulkError(1);
    EXPECT_EQ(host.log, (Log{"abort", "error 1", "sender fail", "end incomplete"}));
}

TEST_F(BulkReporterTest, APendingErrorIsReportedOnceInPlaceOfTheEnd)
{
    host.gui = false;
    reporter.emitBulkError(3);
    host.gui = true;
    reporter.emitBulkEnd(true);
    host.run();
    // The sender hears of the end first, then the error's full sequence takes the place of "end".
    // The error was also posted, yet it appears once.
    EXPECT_EQ(host.log, (Log{"sender end", "abort", "error 3", "sender fail", "end incomplete"}));
}

TEST_F(BulkReporterTest, TheRequestedResetFollowsTheNextEndOnly)
{
    reporter.setResetAtBulkEnd(true);
    // An incomplete end uses up the request as well: "reset" follows it and the second end has
    // none.
    reporter.emitBulkEnd(false);
    reporter.emitBulkEnd(true);
    EXPECT_EQ(host.log, (Log{"sender fail", "end incomplete", "reset", "sender end", "end"}));
    EXPECT_FALSE(reporter.resetAtBulkEnd());
}

TEST_F(BulkReporterTest, NothingIsReportedWhileClosingDown)
{
    host.gui = false;
    reporter.emitBulkError(1);
    reporter.emitBulkTypeChange(Bulk_vst_kelta_keltb::kCurrentMulti);
    host.closing = true;
    // These calls were posted before closing began, so the check has to happen again on delivery.
    host.run();
    reporter.emitBulkTypeChange(Bulk_vst_kelta_keltb::kCurrentMulti);
    reporter.emitBulkProgress(100);
    reporter.emitBulkError(3);
    reporter.emitBulkEnd(true);
    EXPECT_TRUE(host.log.empty());
    // The log alone would miss a call that was posted but not yet delivered.
    EXPECT_TRUE(host.queue.posted.empty());
}

} // namespace
