/*
 * Drives HostHooks against a fake host whose public fields set up each case and whose log keeps
 * the order of the steps taken. Forwarded notifications land in a RecordingVstConnect,
 * synchronisation starts in the fake protocol, and calls posted to the GUI thread stay in a queue
 * until the test runs it.
 */
#include "console/hosthooks/HostHooks.h"

#include "console/host/tests/RecordingVstConnect.h"
#include "console/sync/tests/SyncFakes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace ConsoleHostHooks_vst_kelta_keltb;
using SyncTest::kFailure;
using Log = std::vector<std::string>;

class FakeHooksHost : public HostHooksHost {
public:
    VstIVstConnect_vst_kelta_keltb* hostConnection() const override { return connection; }
    bool onGuiThread() const override { return gui; }
    void postToGuiThread(std::function<void()> call) override { queue.post(std::move(call)); }
    bool hasPreferences() const override { return withPreferences; }
    // Item 566 is the switch the hook reads before it starts; item 0 answers 3, which comes back
    // as the device number of the recorded start.
    int preference(int item) const override { return item == 566 ? noScreenSync : item == 0 ? 3 : 0; }
    ConsoleSync_vst_kelta_keltb::SyncProtocolPort* syncProtocol() override { return &protocol; }
    void signalTranslucentScreenSync() override { log.push_back("translucent"); }
    // Makes 16 the last known bank, so 17 is the first number refused from above.
    bool isKnownBank(int bank) const override { return bank >= 0 && bank <= 16; }
    int selectedPart() const override { return 4; }
    bool hasInstrumentAssistant() const override { return withAssistant; }
    bool writeUserBankDataToVoice(const void*, unsigned int size) override
    {
        log.push_back("write " + std::to_string(size));
        return true;
    }
    bool reflectVoiceFile(int part) override
    {
        log.push_back("reflect " + std::to_string(part));
        return reflects;
    }
    void markVoiceChangePending(int part) override { log.push_back("pending " + std::to_string(part)); }
    void waitForVoiceChange(int part) override { log.push_back("wait " + std::to_string(part)); }
    void dropVoiceChange(int part) override { log.push_back("drop " + std::to_string(part)); }

    RecordingVstConnect* connection = nullptr;
    SyncTest::FakeSyncProtocol protocol;
    ConsoleTest::GuiQueue queue;
    bool gui = true;
    bool withPreferences = true;
    int noScreenSync = 1;
    bool withAssistant = true;
    bool reflects = true;
    Log log;
};

class HostHooksTest : public ::testing::Test {
protected:
    // Declared before the hooks, which keep a reference to it.
    FakeHooksHost host;
    HostHooks hooks{host};
};

TEST_F(HostHooksTest, NotificationsReachTheHostOnlyWhenItIsRegistered)
{
    // With no connection these three calls have to vanish: the log expected at the end holds one
    // entry for each call, so a call kept back and delivered later would show up as a duplicate.
    hooks.editorPartSyncMidiCh(3);
    hooks.writeUserBankToVST(9, 12);
    hooks.changeLatencyTrigger();
    RecordingVstConnect connection;
    host.connection = &connection;
    hooks.editorPartSyncMidiCh(3);
    hooks.writeUserBankToVST(9, 12);
    hooks.changeLatencyTrigger();
    EXPECT_EQ(connection.log, (Log{"channel 3", "store 9 12", "latency"}));
}

TEST_F(HostHooksTest, WindowlessSynchronisationNeedsTheSwitchAndTheAudioPort)
{
    host.noScreenSync = 0;
    EXPECT_EQ(hooks.VSTNoScreenSync(), 0);
    host.noScreenSync = 1;
    host.protocol.audioPort = false;
    EXPECT_EQ(hooks.VSTNoScreenSync(), 0);
    EXPECT_TRUE(host.protocol.starts.empty());

    host.protocol.audioPort = true;
    // The audio port is connected again first, since the hook checks the connection before the
    // preferences and would otherwise answer 0 instead of the failure.
    host.withPreferences = false;
    EXPECT_EQ(hooks.VSTNoScreenSync(), kFailure);
    host.withPreferences = true;
    host.gui = false;
    EXPECT_EQ(hooks.VSTNoScreenSync(), 0);
    // The 0 above came from posting alone; nothing starts until the queue runs.
    EXPECT_TRUE(host.protocol.starts.empty());
    // The queued call asks onGuiThread again, so the flag has to read true while it runs, or the
    // call would only post itself once more.
    host.queue.run(host.gui);
    ASSERT_EQ(host.protocol.starts.size(), 1u);
    EXPECT_EQ(host.protocol.starts.front().deviceNumber, 3);
    EXPECT_EQ(host.log, Log{"translucent"});
}

TEST_F(HostHooksTest, AUserBankVoiceIsLoadedIntoTheSelectedPart)
{
    const unsigned char voice[8] = {};
    EXPECT_EQ(hooks.loadUserBankData(9, 77, voice, sizeof voice, true), 0);
    // The 8 is the size of the voice array and the 4 the fake's selected part; the number 77
    // leaves no trace.
    EXPECT_EQ(host.log, (Log{"write 8", "pending 4", "reflect 4", "wait 4"}));

    host.log.clear();
    host.reflects = false;
    EXPECT_EQ(hooks.loadUserBankData(10, 0, voice, sizeof voice, true), kFailure);
    // A failed load ends in a drop in place of the wait, although the caller asked to wait.
    EXPECT_EQ(host.log, (Log{"write 8", "pending 4", "reflect 4", "drop 4"}));
}

TEST_F(HostHooksTest, AnUnknownBankOrNoAssistantWritesNothing)
{
    const unsigned char voice[8] = {};
    EXPECT_EQ(hooks.loadUserBankData(17, 0, voice, sizeof voice, true), kFailure);
    // Bank 9 is known and the assistant is there, so the null data alone stops this call, before
    // the host is asked to write.
    EXPECT_EQ(hooks.loadUserBankData(9, 0, nullptr, 0, true), kFailure);
    host.withAssistant = false;
    EXPECT_EQ(hooks.loadUserBankData(9, 0, voice, sizeof voice, true), kFailure);
    EXPECT_TRUE(host.log.empty());
}

} // namespace
