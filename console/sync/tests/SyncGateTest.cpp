/*
 * Exercises the gate through its public calls: the flag, the prevention, the pending and the kept
 * opening, and the automatic start. The host's log tells whether the dialog was opened or
 * signalled, and protocol.starts whether a synchronisation began without it. A new gate prevents
 * openings, so tests of what comes after that first call preventOpenSyncDialog(false). Everything
 * runs on one thread; host.gui and host.runPosted play the change of threads.
 */
#include "console/sync/SyncGate.h"
#include "console/sync/tests/SyncFakes.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

using namespace ConsoleSync_vst_kelta_keltb;
using namespace SyncTest;
using Log = std::vector<std::string>;


class SyncGateTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The fake host creates a QWidget, which needs a QApplication. There may be only one in a
        // process, so an existing one is kept. QApplication goes on referring to argc and argv,
        // which is why they are static too.
        if (QApplication::instance() == nullptr) {
            static int argc = 1;
            static char name[] = "sync_tests";
            static char* argv[] = {name, nullptr};
            static QApplication application(argc, argv);
        }
    }

    // Declared before the gate, which keeps a reference to it: the host is built first and
    // destroyed last.
    FakeSyncHost host;
    SyncGate gate{host};
};

TEST_F(SyncGateTest, OneSynchronisationAtATime)
{
    EXPECT_TRUE(gate.isSyncReady());
    EXPECT_TRUE(gate.trySetSyncReadyFlag());
    EXPECT_FALSE(gate.trySetSyncReadyFlag());
    EXPECT_FALSE(gate.isSyncReady());
    gate.resetSyncReadyFlag();
    EXPECT_TRUE(gate.trySetSyncReadyFlag());
    // Back at 0, so the refused attempt gave the lock back as well.
    EXPECT_EQ(host.depth, 0);
    // Taking the flag and giving it back both drop a pending reset at bulk end.
    EXPECT_EQ(host.resetRequestsCleared, 3);
}

TEST_F(SyncGateTest, OpeningsArePreventedUntilTheMainEditorAllowsThem)
{
    // Offline, an automatic request comes down to opening the dialog, so the log alone shows the
    // outcome.
    host.online = 0;
    EXPECT_EQ(gate.openSyncDialog(true, false, false), SyncGate::kRefused);
    EXPECT_TRUE(host.log.empty());
    // Only the third argument, ignorePrevention, gets past the prevention here; force stays false.
    EXPECT_EQ(gate.openSyncDialog(false, false, true), SyncGate::kDone);
    EXPECT_EQ(host.log, Log{"open"});

    host.dialog.reset();
    host.log.clear();
    gate.preventOpenSyncDialog(false);
    // Offline: the dialog opens, nothing starts.
    EXPECT_EQ(gate.openSyncDialog(true, false, false), SyncGate::kDone);
    EXPECT_EQ(host.log, Log{"open"});
    EXPECT_TRUE(host.protocol.starts.empty());
}

// The instrument may answer before the main editor shows and allows
// openings, or after: the opening asked for when it is first heard happens
// either way, once.
TEST_F(SyncGateTest, TheFirstHearingsOpeningWaitsUntilOpeningsAreAllowed)
{
    struct Case {
        const char* what;
        bool allowedBeforeHeard;
        bool heardOnTheGuiThread;
        bool userOpensAsAllowed;
        int answer;
    };
    const Case cases[] = {
        {"heard after openings are allowed: opened at once", true, true, false, SyncGate::kDone},
        {"heard before: opened once they are allowed", false, true, false, SyncGate::kRefused},
        {"heard before on the receive thread: opened once they are allowed", false, false, false, SyncGate::kRefused},
        {"heard before, and the user opens it as they are allowed: opened once", false, true, true,
         SyncGate::kRefused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeSyncHost host;
        // This host and gate hide the fixture's, so no case inherits an open dialog or a kept
        // opening from the one before.
        SyncGate gate{host};
        host.online = 0; // a plain opening: the log tells each one
        if (c.allowedBeforeHeard)
            gate.preventOpenSyncDialog(false);
        // False only for the request itself. The posted calls below run with gui true again, as
        // they would on the GUI thread.
        host.gui = c.heardOnTheGuiThread;
        EXPECT_EQ(gate.openSyncDialogOnceAllowed(true), c.answer);
        host.gui = true;
        host.runPosted();
        if (!c.allowedBeforeHeard) {
            // Running the posted calls must not open the dialog by itself; only allowing openings
            // may.
            EXPECT_TRUE(host.log.empty());
            gate.preventOpenSyncDialog(false);
            // The user's opening comes before the posted calls run, so the kept opening must
            // notice it and not add a second "open".
            if (c.userOpensAsAllowed)
                gate.openSyncDialog(false, false, false);
            host.runPosted();
        }
        EXPECT_EQ(host.log, Log{"open"});
        // A further round shows that the kept opening was used up.
        host.runPosted();
        EXPECT_EQ(host.log, Log{"open"});
    }
}

TEST_F(SyncGateTest, AnOpeningDuringATransferWaitsForItsEnd)
{
    gate.preventOpenSyncDialog(false);
    ASSERT_TRUE(gate.trySetSyncReadyFlag());
    EXPECT_EQ(gate.openSyncDialog(false, false, false), SyncGate::kDone);
    EXPECT_TRUE(host.log.empty());
    gate.resetSyncReadyFlag();
    // No runPosted is needed: on the GUI thread the reset itself carries out the pending opening.
    EXPECT_EQ(host.log, Log{"open"});

    // An open dialog refuses while a synchronisation runs.
    ASSERT_TRUE(gate.trySetSyncReadyFlag());
    // The dialog is open by now, so the request is refused at once instead of being kept for the
    // reset.
    EXPECT_EQ(gate.openSyncDialog(false, false, true), SyncGate::kRefused);
}

TEST_F(SyncGateTest, TheAutomaticStartFollowsThePreferences)
{
    gate.preventOpenSyncDialog(false);
    // Items 561 and 565 are the directions of the first and third part and item 0 is the device
    // number. The absent items read 0, so all three parts are off and the second direction is
    // false, which gives {true, false, true}.
    host.preferences = {{0, 5}, {561, 1}, {565, 1}};
    EXPECT_EQ(gate.openSyncDialog(true, false, false), SyncGate::kDone);
    EXPECT_TRUE(host.log.empty());
    ASSERT_EQ(host.protocol.starts.size(), 1u);
    AutoSyncOptions expected;
    expected.direction = {true, false, true};
    expected.deviceNumber = 5;
    EXPECT_EQ(host.protocol.starts.front(), expected);

    // One part switched on takes the other path: the first call opens the dialog and signals a
    // start, the second finds it open and signals a restart. The manager gets no further direct
    // start, so its count stays 1.
    host.preferences[562] = 1;
    EXPECT_EQ(gate.openSyncDialog(true, false, false), SyncGate::kDone);
    EXPECT_EQ(gate.openSyncDialog(true, false, false), SyncGate::kDone);
    EXPECT_EQ(host.log, (Log{"open", "start", "restart"}));
    EXPECT_EQ(host.protocol.starts.size(), 1u);
}

TEST_F(SyncGateTest, ANewUneditedDocumentOnlyOpensTheDialogUnlessForced)
{
    gate.preventOpenSyncDialog(false);
    // The host is online and ready, so being new and unedited is what holds the start back.
    host.documentNew = true;
    EXPECT_EQ(gate.openSyncDialog(true, false, false), SyncGate::kDone);
    EXPECT_EQ(host.log, Log{"open"});
    EXPECT_TRUE(host.protocol.starts.empty());
    host.dialog.reset();
    // The second argument, force, overrides the check for a new document.
    EXPECT_EQ(gate.openSyncDialog(true, true, false), SyncGate::kDone);
    EXPECT_EQ(host.protocol.starts.size(), 1u);
}

// The receive thread hears the instrument: whether the dialog is open is
// asked of the client services only on the GUI thread, and an open dialog
// refuses there while a synchronisation runs.
TEST_F(SyncGateTest, OtherThreadsOpenThroughTheGuiThread)
{
    gate.preventOpenSyncDialog(false);
    host.gui = false;
    host.online = 0;
    EXPECT_EQ(gate.openSyncDialog(true, false, false), SyncGate::kDone);
    EXPECT_TRUE(host.log.empty());
    host.runPosted();
    EXPECT_EQ(host.log, Log{"open"});

    ASSERT_TRUE(gate.trySetSyncReadyFlag());
    host.gui = false;
    // The answer is kDone because the request was only posted. The refusal happens later on the
    // GUI thread and shows as the missing second "open".
    EXPECT_EQ(gate.openSyncDialogOnceAllowed(true), SyncGate::kDone);
    host.runPosted();
    EXPECT_EQ(host.log, Log{"open"}) << "the open dialog refused while the synchronisation ran";
    EXPECT_EQ(host.askedOffTheGuiThread, 0);
}

TEST_F(SyncGateTest, WithoutPreferencesNothingOpens)
{
    // Allowed first, so that the answer comes from the missing preferences and not from the
    // prevention.
    gate.preventOpenSyncDialog(false);
    host.withPreferences = false;
    EXPECT_EQ(gate.openSyncDialog(false, false, false), kFailure);
    EXPECT_TRUE(host.log.empty());
}

} // namespace
