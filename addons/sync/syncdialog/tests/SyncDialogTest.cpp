// The synchronisation dialog as the shell opens it (through the add-on and
// its wrapper) over the memory API's own synchronisation manager, with a
// port chosen and a silent instrument: start, stop, restart, completion,
// the texts of the transferred groups, errors, and what closing writes.
#include "addons/sync/syncdialog/SyncDialog.h"
#include "addons/sync/bar/SyncBar.h"
#include "addons/sync/panel/SetupUpper.h"
#include "addons/sync/panel/tests/SyncAddOnShell.h"

#include "console/syncmanagers/CAutoSyncManager.h"
#include "framework/utilities/EditorSettings.h"
#include "widgets/buttons/COnOffButton.h"

#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace SyncAddOnTest;
using SyncInit_vst_kelta_keltb::SyncDialog_vst_kelta_keltb;
namespace Midi = J7REditorMidi_vst_kelta_keltb;

// Being a shell itself, the fixture has a fresh add-on and store for each test. Its own open()
// hides the inherited one, hence the qualified call inside it.
class SyncDialogFixture : public testing::Test, public SyncAddOnShell {
protected:
    SyncDialogFixture()
    {
        stack.proxy.addInput(QStringLiteral("Orvane KELTA/KELTB Port1"));
        stack.proxy.addOutput(QStringLiteral("Orvane KELTA/KELTB Port1"));
        stack.proxy.addInput(QStringLiteral("Orvane KELTA/KELTB Port4"));
        stack.proxy.addOutput(QStringLiteral("Orvane KELTA/KELTB Port4"));
    }

    // The dialog as the shell opens it; with the instrument's port chosen when asked.
    SyncDialog_vst_kelta_keltb* open(bool withPort = true)
    {
        // The port is set before opening, because the panel loads its preferences in initialize()
        // and the start button depends on the result.
        if (withPort)
            stack.preferences.setProperty(578, QStringLiteral("KELTA/KELTB"));
        return dynamic_cast<SyncDialog_vst_kelta_keltb*>(SyncAddOnShell::open(7));
    }
    // Finds widgets by the object names given in setupUi(), so the spelling must match exactly,
    // guiGurad included. A wrong name gives null, which shown() would dereference.
    QWidget* child(const char* name) const { return dialog->findChild<QWidget*>(QString::fromLatin1(name)); }
    // Asks whether the widget itself was hidden, so the answer does not depend on the dialog being
    // on screen.
    bool shown(const char* name) const { return !child(name)->isHidden(); }
    Midi::CAutoSyncManager& manager() const { return *stack.memapi()->MAPI_getAutoSyncManager(); }
};

// startSync() is called directly to show that its own check refuses, not only the missing button.
// Escape then closes, as no run is on.
TEST_F(SyncDialogFixture, WithoutAPortNothingStartsAndEscapeCloses)
{
    SyncDialog_vst_kelta_keltb* sync = open(false);
    ASSERT_NE(sync, nullptr);
    EXPECT_FALSE(shown("btnStart"));
    sync->startSync();
    EXPECT_EQ(sync->state(), SyncDialog_vst_kelta_keltb::StateReady);
    EXPECT_FALSE(manager().isRunning());
    QTest::keyClick(sync, Qt::Key_Escape);
    EXPECT_FALSE(sync->isVisible());
}

TEST_F(SyncDialogFixture, ARunCoversThePanelEscapeStopsItAndASecondEscapeCloses)
{
    SyncDialog_vst_kelta_keltb* sync = open();
    ASSERT_TRUE(shown("btnStart"));
    QTest::mouseClick(child("btnStart"), Qt::LeftButton);
    ASSERT_EQ(sync->state(), SyncDialog_vst_kelta_keltb::StateRunning);
    EXPECT_TRUE(manager().isRunning());
    EXPECT_TRUE(shown("guiGurad"));
    EXPECT_TRUE(shown("btnStop"));
    EXPECT_FALSE(shown("btnClose"));
    EXPECT_FALSE(shown("btnStart"));

    // A running dialog refuses to close, and the add-on then opens nothing else.
    EXPECT_FALSE(sync->close());
    int status = 0;
    // Number 3 is the setup dialog; the add-on must refuse it with a null result and a failure
    // status.
    EXPECT_EQ(addOn->GP_create(3, &status), nullptr);
    EXPECT_EQ(status, MemAPI_vst_kelta_keltb::MemAPI_Failure);
    EXPECT_TRUE(sync->isVisible());

    // Set by hand, so the fall back to 0 below proves that the abort reset the bar.
    sync->bar()->setPercent(30);
    QTest::keyClick(sync, Qt::Key_Escape);
    EXPECT_EQ(sync->state(), SyncDialog_vst_kelta_keltb::StateStopped);
    EXPECT_FALSE(manager().isRunning());
    EXPECT_EQ(sync->bar()->percent(), 0);
    EXPECT_TRUE(shown("btnStart"));
    EXPECT_TRUE(sync->isVisible());
    // The state is stopped by now, so the same key closes instead of aborting.
    QTest::keyClick(sync, Qt::Key_Escape);
    EXPECT_FALSE(sync->isVisible());
}

TEST_F(SyncDialogFixture, ARestartStopsTheRunningSynchronisationAndStartsAgain)
{
    SyncDialog_vst_kelta_keltb* sync = open();
    sync->startSync();
    ASSERT_TRUE(manager().isRunning());
    // Checked before the event loop runs again: the old run is off and the new one still waits for
    // its 1 ms timer.
    sync->restartSync();
    EXPECT_EQ(sync->state(), SyncDialog_vst_kelta_keltb::StateRestarting);
    EXPECT_FALSE(manager().isRunning());
    EXPECT_TRUE(shown("btnClose"));
    // Waiting runs the event loop, which lets the timer call startSync(). The 2000 ms are only an
    // upper limit.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return sync->state() == SyncDialog_vst_kelta_keltb::StateRunning; }, 2000));
    EXPECT_TRUE(manager().isRunning());
}

TEST_F(SyncDialogFixture, ACompleteRunHidesTheButtonsClosesHalfASecondLaterAndEscapeMeanwhileOnlyCloses)
{
    SyncDialog_vst_kelta_keltb* sync = open();
    sync->startSync();
    // The manager's run ends complete: it has let go of everything.
    manager().abort();
    manager().endSyncAbort(false);
    ASSERT_FALSE(manager().isRunning());
    // Called directly in place of the manager's signal; 100 is the lowest value that counts as
    // complete.
    sync->endSync(100);
    EXPECT_EQ(sync->state(), SyncDialog_vst_kelta_keltb::StateFinished);
    for (const char* button : {"btnStart", "btnStop", "btnClose"})
        EXPECT_FALSE(shown(button)) << button;
    EXPECT_EQ(sync->bar()->shownText(), QString());

    // Another transfer holds the flag now: Escape must not end it.
    ASSERT_TRUE(stack.memapi()->MAPI_trySetSyncReadyFlag());
    QTest::keyClick(sync, Qt::Key_Escape);
    EXPECT_FALSE(sync->isVisible());
    // An abort would have left the state at stopped, so finished shows that Escape only closed.
    EXPECT_EQ(sync->state(), SyncDialog_vst_kelta_keltb::StateFinished);
    EXPECT_FALSE(stack.memapi()->MAPI_trySetSyncReadyFlag());
    // Gives back the flag the test itself took.
    stack.memapi()->MAPI_resetSyncReadyFlag();
}

TEST_F(SyncDialogFixture, TheDialogClosesByItselfAfterACompleteRunButNotWhileRestarting)
{
    SyncDialog_vst_kelta_keltb* sync = open();
    sync->startSync();
    // The dialog is still visible right after this, because the close waits 500 ms for the event
    // loop.
    sync->endSync(100);
    EXPECT_TRUE(sync->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !sync->isVisible(); }, 5000));
    // Removes the first dialog so that the second half starts with a new one.
    delete dialog;

    sync = open();
    sync->startSync();
    sync->restartSync();
    // The bar takes the 100, but endSync() returns before it changes the state or sets the closing
    // timer.
    sync->endSync(100);
    EXPECT_EQ(sync->bar()->percent(), 100);
    EXPECT_EQ(sync->state(), SyncDialog_vst_kelta_keltb::StateRestarting);
}

TEST_F(SyncDialogFixture, TheBarNamesTheGroupBeingTransferred)
{
    SyncDialog_vst_kelta_keltb* sync = open();
    sync->startSync();
    // Accepted only because the run is on; setProgress() drops it in any other state.
    sync->setProgress(10);
    struct Row {
        Midi::SyncFeature feature;
        int mode;
        const char* text;
    };
    // The rows take both modes for the current data, 0 for voice and 2 for mix. The last feature
    // has no text of its own, so only the general word remains.
    const Row rows[] = {
        {Midi::kSyncGlobalParameters, 0, "Synchronizing Global"},
        {Midi::kSyncSystemBlock, 0, "Synchronizing Global"},
        {Midi::kSyncCurrentSelection, 0, "Synchronizing Current Voice"},
        {Midi::kSyncCurrentData, 2, "Synchronizing Current Mix"},
        {Midi::kSyncAllVoices, 0, "Synchronizing Voice"},
        {Midi::kSyncUserNames, 0, "Synchronizing"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.feature);
        // The mode is written before setNext(), which reads it at the moment of the call.
        stack.memapi()->MAPI_setIndParam(ConsoleAddresses_vst_kelta_keltb::EditorState::element,
                                         ConsoleAddresses_vst_kelta_keltb::EditorState::kMode, 0, row.mode,
                                         stack.memapi()->MAPI_dirtyAllFlags(nullptr),
                                         MemAPI_vst_kelta_keltb::IMemAPI::kPostDefault);
        sync->setNext(row.feature, Midi::kInstrumentToComputer);
        EXPECT_EQ(sync->bar()->shownText(), QString::fromLatin1(row.text));
    }
    // Ends the run, so the manager is not left busy when the test is torn down.
    sync->abortSync();
}

// No answer is ever sent, so the manager has to give up by itself and report through setError();
// the wait allows up to 10 s.
TEST_F(SyncDialogFixture, ASilentInstrumentEndsTheRunWithTheErrorPictureAndTheDialogCanStartAgain)
{
    SyncDialog_vst_kelta_keltb* sync = open();
    sync->startSync();
    ASSERT_EQ(sync->state(), SyncDialog_vst_kelta_keltb::StateRunning);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return sync->state() == SyncDialog_vst_kelta_keltb::StateStopped; }, 10000));
    EXPECT_NE(sync->bar()->error(), 0);
    EXPECT_TRUE(shown("btnStart"));
    EXPECT_TRUE(shown("btnClose"));
    sync->startSync();
    EXPECT_EQ(sync->state(), SyncDialog_vst_kelta_keltb::StateRunning);
    // Entering the running state clears the error, so the old one does not stay over a new run.
    EXPECT_EQ(sync->bar()->error(), 0);
    sync->abortSync();
}

// No run is started here: closing alone must save the panel and write the store to the settings.
TEST_F(SyncDialogFixture, ClosingSavesThePanelAndWritesTheSettings)
{
    SyncDialog_vst_kelta_keltb* sync = open();
    sync->panel()->btnVoice->click();
    sync->close();
    EXPECT_TRUE(stack.preferences.getProperty(564).toBool());
    NS_Utilities_vst_kelta_keltb::EditorSettings settings;
    // Read from the settings and not the store, which shows that the closing went through both
    // steps. The port set by open() must have arrived there too.
    EXPECT_TRUE(settings.value(QStringLiteral("/preferences/enum564")).toBool());
    EXPECT_EQ(settings.value(QStringLiteral("/preferences/enum578")).toString(),
              QStringLiteral("KELTA/KELTB"));
}

} // namespace
