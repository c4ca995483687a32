/*
 * These tests build the memory API with the editor's protocol and synchronisation objects and
 * check what a host sees of a total recall. The fixture wires recording proxies to both ports, and
 * recallFromHost runs the recall on a second thread while the test thread processes events. The
 * recalls here are ones that cannot run, so the checks are on the reported text, the single final
 * result and the sync-ready flag, which must be free again afterwards.
 */
#include "MemAPIFixture.h"

#include "console/memapi/J7RProtocolPort.h"
#include "console/midihooks/tests/RecordingMidiProxy.h"
#include "console/startup/ProtocolObjects.h"
#include "console/syncmanagers/CAutoSyncManager.h"
#include "console/syncmanagers/CSynchronousBulkSender.h"
#include "console/syncmanagers/CTotalRecall.h"

#include "framework/memapi/IMPClientProgressHandler.h"
#include "framework/memapi/MemAPIResults.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <thread>

using namespace ConsoleMemAPITest;
using namespace MemAPI_vst_kelta_keltb;

namespace SyncTest {

// The host's progress handler: every text with its value, the final results.
class HostProgress : public IMPClientProgressHandler {
public:
    // May be called on the host thread, hence the lock. The tests read reports and finals without
    // it, but only after recallFromHost has joined that thread.
    int progress(int value, int, const char16_t* text) override
    {
        std::lock_guard lock(m_mutex);
        reports.emplace_back(value, QString::fromStdU16String(text));
        return 0;
    }
    int finalResult(int, int result) override
    {
        std::lock_guard lock(m_mutex);
        finals.push_back(result);
        return 0;
    }
    std::vector<std::pair<int, QString>> reports;
    // Kept as a list so that a second final result would show up: the tests compare it with
    // exactly one entry.
    std::vector<int> finals;

private:
    std::mutex m_mutex;
};

// The memory API on the real stack with the editor's protocol and
// synchronisation objects, preferences and recording proxies.
class J7RSyncTest : public testing::Test {
protected:
    J7RSyncTest()
    {
        J7RStartupOptions_vst_kelta_keltb options;
        options.protocol = [](J7RIMemAPI& memapi) {
            return Console_vst_kelta_keltb::makeEditorProtocolObjects(memapi);
        };
        // One hour in milliseconds, so the active-sense probe does not come due during a test.
        options.watchdogs.activeSenseMs = 3600 * 1000;
        memapi = makeMemAPI(std::move(options));
        memapi->MAPI_associate(&hostSide, &preferences, 0, nullptr);
        memapi->MAPI_associate(&instrumentSide, &preferences, 1, nullptr);
    }

    // MAPI_totalRecall on a host thread while this thread serves the GUI's events.
    bool recallFromHost(HostProgress& progress)
    {
        // Set on the host thread and polled on this one, so it has to be atomic.
        std::atomic<bool> done{false};
        std::thread host([&] {
            memapi->MAPI_totalRecall(nullptr, false, 0, &progress, nullptr);
            done = true;
        });
        const bool ended = waitFor([&] { return done.load(); }, 20000);
        // After 20 seconds the recall is cancelled so that the join can end. The join cannot be
        // skipped: the thread uses done and progress by reference, and destroying a joinable
        // std::thread terminates the program.
        if (!ended)
            memapi->MAPI_cancelRecall();
        host.join();
        return ended;
    }

    // Members are destroyed in reverse order, so memapi, declared last, is released while the
    // preferences and both proxies it was given still exist. Keep it last.
    ItemPreferences preferences;
    MidiHooksTest::RecordingMidiProxy hostSide;
    MidiHooksTest::RecordingMidiProxy instrumentSide;
    MemAPIHolder memapi;
};

TEST_F(J7RSyncTest, TheEditorsMemoryApiHasItsSynchronisationObjects)
{
    ConsoleStartup_vst_kelta_keltb::ProtocolObjects* protocol = memapi->protocolObjects();
    ASSERT_NE(protocol, nullptr);
    EXPECT_NE(memapi->MAPI_getAutoSyncManager(), nullptr);
    EXPECT_NE(memapi->MAPI_getDataSyncManager(), nullptr);
    EXPECT_TRUE(protocol->hasAutoSyncManager());
    EXPECT_NE(protocol->totalRecall(), nullptr);
    ASSERT_NE(protocol->synchronousBulkSender(), nullptr);
    EXPECT_EQ(memapi->MAPI_getAutoSyncManager()->state(), J7REditorMidi_vst_kelta_keltb::CAutoSyncManager::kIdle);
    // Not ready: a batch of user voices is dropped at once.
    EXPECT_EQ(memapi->MAPI_synchronousBulkSendStart(), J7REditorMidi_vst_kelta_keltb::CSynchronousBulkSender::kDropped);
}

TEST_F(J7RSyncTest, TheRecallFeatureNamesTheEditorsSetting)
{
    // The variables start with values the call has to overwrite: 0 must become 0xFFFFFFFF, both 7s
    // must become 0 and true must become false.
    unsigned int a = 0;
    unsigned short* name = nullptr;
    unsigned int b = 7;
    bool c = true;
    unsigned int d = 7;
    EXPECT_EQ(memapi->MAPI_recallFeatureSet(&a, &name, &b, &c, &d), MemAPI_Success);
    EXPECT_EQ(a, 0xFFFFFFFF);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t*>(name)), "According to Editor Setting");
    // The name is handed over to the caller, who releases it with free, not delete.
    std::free(name);
    EXPECT_EQ(b, 0U);
    EXPECT_FALSE(c);
    EXPECT_EQ(d, 0U);
    // Each output is optional: with null for all five the call still succeeds.
    EXPECT_EQ(memapi->MAPI_recallFeatureSet(nullptr, nullptr, nullptr, nullptr, nullptr), MemAPI_Success);
}

TEST_F(J7RSyncTest, AHostRecallThatCannotRunEndsWithItsTextAndAFailure)
{
    // No editor port is connected: the automatic synchronisation reports error 5.
    HostProgress unconnected;
    ASSERT_TRUE(recallFromHost(unconnected));
    EXPECT_EQ(unconnected.reports, (std::vector<std::pair<int, QString>>{{0, "Sync Error"}}));
    EXPECT_EQ(unconnected.finals, std::vector<int>{MemAPI_Failure});
    // A failed recall must give the flag back, or the next transfer would find it taken.
    EXPECT_TRUE(memapi->isSyncReady());

    // A user transfer holds the flag.
    ASSERT_TRUE(memapi->MAPI_trySetSyncReadyFlag());
    HostProgress busy;
    ASSERT_TRUE(recallFromHost(busy));
    // Both refusals end in MemAPI_Failure; only the text tells a busy editor from one without a
    // connection.
    EXPECT_EQ(busy.reports, (std::vector<std::pair<int, QString>>{{0, "Sync Error - Busy"}}));
    EXPECT_EQ(busy.finals, std::vector<int>{MemAPI_Failure});
    // Given back by the test that took it; the last check needs the flag free.
    memapi->MAPI_resetSyncReadyFlag();

    // Nothing runs: a cancel changes nothing.
    memapi->MAPI_cancelRecall();
    EXPECT_TRUE(memapi->isSyncReady());
}

} // namespace SyncTest
