#include "console/tests/instrument/tests/EditorAndInstrument.h"

#include "console/syncmanagers/CTotalRecall.h"
#include "console/syncmanagers/tests/RecordingProgressHandler.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <atomic>
#include <functional>
#include <thread>

using namespace InstrumentSimTest;
using ConsoleMemAPITest::waitFor;
using J7REditorMidi_vst_kelta_keltb::CTotalRecall;
using SyncManagerTest::RecordingProgressHandler;
namespace Online = ConsoleAddresses_vst_kelta_keltb::Online;

namespace {

constexpr int kRecallFailure = static_cast<int>(0x80000008);
constexpr int kRecallSilenceMs = 8000;

// The watchdogs' short periods; the recall gives up after kRecallSilenceMs without
// news of its run.
EditorPeriods recallPeriods()
{
    EditorPeriods periods = watchdogPeriods();
    periods.recall = CTotalRecall::Timing{20, kRecallSilenceMs, 10000};
    return periods;
}

// The global and the current group, both from the instrument; set before
// any MIDI arrives, under the memory API's lock, under which the
// active-sense probe reads the preferences.
void recallGlobalAndCurrentFromTheInstrument(EditorAndInstrument& joined)
{
    joined.memapi->MAPI_lock(true);
    for (int item : {560, 561, 562, 563})
        joined.preferences.setProperty(item, 1);
    joined.memapi->MAPI_lock(false);
}

struct RecallRun {
    bool returned = false;
    qint64 elapsedMs = 0;
};

// The host's total recall on its own thread while this (GUI) thread serves
// events; `during` runs here once the host's call is under way. A call that
// has not returned by the recall's bound and a margin is cancelled.
RecallRun recallOnHostThread(
    EditorAndInstrument& joined, RecordingProgressHandler& handler,
    const std::function<void()>& during = [] {})
{
    std::atomic<bool> done{false};
    QElapsedTimer clock;
    clock.start();
    std::thread host([&] {
        joined.memapi->MAPI_totalRecall(nullptr, false, 0, &handler, nullptr);
        done = true;
    });
    during();
    RecallRun run;
    run.returned = waitFor([&] { return done.load(); }, kRecallSilenceMs + 10000);
    run.elapsedMs = clock.elapsed();
    if (!run.returned)
        joined.memapi->MAPI_cancelRecall();
    host.join();
    return run;
}

bool reportedSynchronizing(const RecordingProgressHandler& handler)
{
    for (const auto& [value, text] : handler.reports())
        if (text.startsWith(CTotalRecall::kSyncMsg))
            return true;
    return false;
}

TEST(TotalRecallMeetsInstrumentTest, ARecallOfALiveInstrumentEndsCompleteWithZeroAndTheEditorReady)
{
    EditorAndInstrument joined(recallPeriods());
    recallGlobalAndCurrentFromTheInstrument(joined);
    ASSERT_TRUE(joined.seedInstrument());
    joined.instrument.setHeartbeatPeriod(100ms);
    RecordingProgressHandler handler;

    const RecallRun run = recallOnHostThread(joined, handler);
    ASSERT_TRUE(run.returned);
    EXPECT_EQ(handler.finals(), std::vector<int>{0});
    ASSERT_FALSE(handler.reports().empty());
    EXPECT_EQ(handler.reports().back(), std::make_pair(100, CTotalRecall::kCompleteMsg));
    EXPECT_TRUE(reportedSynchronizing(handler));
    EXPECT_EQ(joined.online(), Online::Ready);
    EXPECT_TRUE(joined.instrument.faults().empty()) << joined.instrument.faults().front().toStdString();
}

// Silent or unplugged before the recall or during its run: the host's call
// returns within the recall's bound, after exactly one final result, a
// failure, with the error's text.
TEST(TotalRecallMeetsInstrumentTest, ARecallOfASilentOrVanishedInstrumentEndsInOneFailureWithinItsBound)
{
    enum class Loss { Silent, Unplugged };
    struct Case {
        const char* what;
        Loss loss;
        bool midRun;
    };
    for (const Case& c : {Case{"silent from the start", Loss::Silent, false},
                          Case{"unplugged from the start", Loss::Unplugged, false},
                          Case{"falls silent during the run", Loss::Silent, true},
                          Case{"unplugged during the run", Loss::Unplugged, true}}) {
        EditorAndInstrument joined(recallPeriods());
        recallGlobalAndCurrentFromTheInstrument(joined);
        ASSERT_TRUE(joined.seedInstrument()) << c.what;
        joined.instrument.setHeartbeatPeriod(100ms);
        ASSERT_TRUE(waitFor([&] { return joined.online() == Online::Online; })) << c.what;
        joined.instrument.setPacing(SimulatedInstrument::kByteTime); // a run takes seconds on the wire
        const auto lose = [&] {
            if (c.loss == Loss::Silent)
                joined.instrument.setSilent(true);
            else
                joined.instrument.unplug();
        };
        if (!c.midRun)
            lose();
        RecordingProgressHandler handler;

        const RecallRun run = recallOnHostThread(joined, handler, [&] {
            if (c.midRun) {
                EXPECT_TRUE(waitFor([&] { return reportedSynchronizing(handler); }, 20000)) << c.what;
                lose();
            }
        });
        ASSERT_TRUE(run.returned) << c.what;
        RecordProperty(std::string("ended_after_ms ") + c.what, int(run.elapsedMs));
        // Nothing more comes: one final result per recall.
        waitFor([] { return false; }, 2 * recallPeriods().bulkMs);
        EXPECT_EQ(handler.finals(), std::vector<int>{kRecallFailure}) << c.what;
        ASSERT_FALSE(handler.reports().empty()) << c.what;
        EXPECT_EQ(handler.reports().back().second, CTotalRecall::kErrorMsg) << c.what;
        EXPECT_NE(joined.online(), Online::Ready) << c.what;
    }
}

} // namespace
