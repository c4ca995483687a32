// The lock, job and wait screens over the shell's main widget: what they
// block, what they give back, and the late synchronisation's screen.
#include "addons/maineditor/screens/ScreenScopes.h"
#include "addons/maineditor/screens/tests/ScreenTestHost.h"

#include "console/midi/AddressConstants.h"
#include "widgets/pictures/PictureMaker.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace ScreensTest;
using MainEditor_vst_kelta_keltb::CoverScreen;
using MainEditor_vst_kelta_keltb::WindowScreens;

TEST(WindowScreensTest, KeysStayBlockedUntilTheLastOfTheLockAndJobScreensEnds)
{
    ScreenTestHost host;
    WindowScreens& screens = *host.screens;
    // Makes sure keys arrive without a screen; otherwise the checks for blocked keys would pass
    // for the wrong reason.
    ASSERT_TRUE(host.other->keyReaches());

    // Both screens hold the one shared block. Ending the job screen takes away one holder, and the
    // keys return when the lock screen, the last holder, goes.
    screens.selfLock(true);
    screens.selfJob(true);
    EXPECT_FALSE(host.other->keyReaches());
    EXPECT_FALSE(host.window->keyReaches());

    screens.selfJob(false);
    EXPECT_FALSE(host.other->keyReaches()) << "the lock screen is still up";
    EXPECT_TRUE(host.memapiHolder->MAPI_isLockMenuBar());

    screens.selfLock(false);
    EXPECT_TRUE(host.other->keyReaches());
    EXPECT_TRUE(host.window->keyReaches());
    EXPECT_FALSE(host.memapiHolder->MAPI_isLockMenuBar());
}

TEST(WindowScreensTest, TheWaitScreenAlsoHoldsTheKeysOfAnotherScreen)
{
    ScreenTestHost host;
    WindowScreens& screens = *host.screens;
    // The wait screen comes up first and also ends first, so the block has to pass to the lock
    // screen and must not go with the screen that started it.
    screens.waitBulk(true, false);
    screens.selfLock(true);
    screens.waitBulk(false, false);
    EXPECT_FALSE(host.other->keyReaches());
    screens.selfLock(false);
    EXPECT_TRUE(host.other->keyReaches());
}

TEST(WindowScreensTest, EachScreenGivesBackExactlyTheActionsItDisabled)
{
    ScreenTestHost host;
    WindowScreens& screens = *host.screens;
    // Disabled before any screen is up, so no screen may enable it later.
    host.other->action->setEnabled(false);

    screens.selfLock(true);
    EXPECT_FALSE(host.window->action->isEnabled());
    screens.selfJob(true); // finds them disabled and takes none
    // The lock screen took the window's action and gives it back here although the job screen is
    // still up. The job screen found nothing enabled, so its own end changes nothing.
    screens.selfLock(false);
    EXPECT_TRUE(host.window->action->isEnabled());
    EXPECT_FALSE(host.other->action->isEnabled()) << "was disabled before the lock";
    screens.selfJob(false);
    EXPECT_TRUE(host.window->action->isEnabled());
}

TEST(WindowScreensTest, ARepeatedShowingChangesNothingAndTheMenuBarUnlocksAtOnce)
{
    ScreenTestHost host;
    WindowScreens& screens = *host.screens;
    // Runs the same steps for both slots through a member pointer. In the second round the lock
    // screen is already down, so the label is taken from the job screen.
    for (void (WindowScreens::*show)(bool) : {&WindowScreens::selfLock, &WindowScreens::selfJob}) {
        (screens.*show)(true);
        QLabel* label = screens.lockScreen().isShown() ? screens.lockScreen().label() : screens.jobScreen().label();
        (screens.*show)(true);
        // The second showing must keep the label it has; the list of children holds this one once.
        EXPECT_EQ(host.mainWidget->findChildren<QLabel*>().count(label), 1);
        (screens.*show)(false);
        EXPECT_FALSE(host.memapiHolder->MAPI_isLockMenuBar()) << "the counter was raised once";
        // Ending a screen hides its label and keeps the object, so the pointer may still be used
        // here. endAll() is what deletes labels.
        EXPECT_TRUE(label->isHidden());
    }
}

TEST(WindowScreensTest, TheWaitScreenShownTwiceKeepsOneLabelAndGivesBackItsActions)
{
    ScreenTestHost host;
    WindowScreens& screens = *host.screens;
    screens.waitBulk(true, true);
    // The second call finds the screen up and must not disable the actions again. If it did, it
    // would find them disabled, and the record of which ones to give back could be lost.
    screens.waitBulk(true, true);
    QLabel* label = screens.waitScreen().label();
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isVisibleTo(host.mainWidget));
    EXPECT_EQ(label->geometry(), host.mainWidget->rect());
    EXPECT_FALSE(host.window->action->isEnabled());
    // One end is enough for two showings: the screen has a state and does not count its calls.
    screens.waitBulk(false, true);
    EXPECT_TRUE(label->isHidden());
    EXPECT_TRUE(host.window->action->isEnabled());
    EXPECT_FALSE(host.memapiHolder->MAPI_isLockMenuBar());
}

// The wait screen's end waits for the receive queue to be worked off and
// quiet, without holding the GUI thread: the call returns at once, events
// are served meanwhile, and the screen goes once the drain is over.
TEST(WindowScreensTest, TheWaitScreenEndsOnceTheReceiveQueueIsQuietWithoutHoldingTheThread)
{
    ScreenTestHost host;
    WindowScreens& screens = *host.screens;
    J7RIMemAPI_vst_kelta_keltb* memapi = host.memapiHolder.get();
    ASSERT_NE(memapi->protocolObjects(), nullptr);
    // The test needs the receive thread. Without a receive side nothing would be left to drain,
    // and the screen could go at once.
    ASSERT_TRUE(memapi->protocolObjects()->hasReceiveSide());
    screens.waitBulk(true, true);
    QLabel* label = screens.waitScreen().label();
    ASSERT_NE(label, nullptr);
    // An acknowledge arrives while the memory API's lock is held: the
    // receive thread waits for the lock with it as the wait ends.
    memapi->MAPI_lock(true);
    const std::vector<unsigned char> acknowledge = {0xF0, 0x7D, 0x60, 0x02, 0xF7};
    memapi->protocolObjects()->enqueueReceive(acknowledge.data(), int(acknowledge.size()));
    QElapsedTimer took;
    took.start();
    // This thread still holds the memory API's lock, so the drain cannot finish during the call. A
    // version that waited for the queue here would block for good, as the lock is released further
    // down.
    screens.waitBulk(false, true);
    EXPECT_LT(took.elapsed(), 100);
    EXPECT_FALSE(label->isHidden()) << "ended before the queue was worked off";
    bool served = false;
    // A zero timer fires from the event loop, so its flag shows that events are served while the
    // end is still pending.
    QTimer::singleShot(0, [&] { served = true; });
    EXPECT_TRUE(ConsoleMemAPITest::waitFor([&] { return served; }, 50));
    EXPECT_FALSE(label->isHidden());
    // Lets the receive thread take the message. The drain can then finish, and the label is hidden
    // from the event loop, hence the wait below.
    memapi->MAPI_lock(false);
    ASSERT_TRUE(ConsoleMemAPITest::waitFor([&] { return label->isHidden(); }, 20000));
}

TEST(WindowScreensTest, WithoutServicesNothingChangesAndWithoutAMainWidgetOnlyTheState)
{
    ScreenTestHost host;
    WindowScreens& screens = *host.screens;
    // Without client services the request is dropped before the state changes, so the same call
    // further down still counts as a first showing.
    host.services = false;
    screens.selfLock(true);
    EXPECT_FALSE(screens.isLockShown());

    host.services = true;
    host.withMainWidget = false;
    screens.selfLock(true);
    // Without a main widget the screen counts as shown but has no label, leaves the menu bar
    // unlocked and does not block keys.
    EXPECT_TRUE(screens.isLockShown());
    EXPECT_EQ(screens.lockScreen().label(), nullptr);
    EXPECT_FALSE(host.memapiHolder->MAPI_isLockMenuBar());
    EXPECT_TRUE(host.other->keyReaches());
}

TEST(WindowScreensTest, TheLockPictureStandsInTheMiddleOfTheScreen)
{
    ScreenTestHost host;
    host.screens->selfLock(true);
    const QImage screen = host.screens->lockScreen().label()->pixmap().toImage();
    ASSERT_EQ(screen.size(), QSize(1014, 679));
    // The lock picture in the middle over the tint: the tint just outside
    // its edges, the picture just inside them.
    const QSize size =
        Pictures_vst_kelta_keltb::picture(QStringLiteral(":/img/common/srdn_txt_paralocked.png")).size();
    // The offsets use whole-number division, so a picture with an odd difference in size stands
    // half a pixel towards the top left. The expected place has to round as the screen does.
    const QRect place(QPoint((1014 - size.width()) / 2, (679 - size.height()) / 2), size);
    const QColor tint = screen.pixelColor(10, 10);
    const QPoint middle = place.center();
    EXPECT_EQ(screen.pixelColor(place.left() - 1, middle.y()), tint);
    EXPECT_NE(screen.pixelColor(place.left() + 3, middle.y()), tint);
    EXPECT_NE(screen.pixelColor(place.right() - 3, middle.y()), tint);
    // QRect's right() and bottom() are the last pixels inside, so adding 1 gives the first pixel
    // that must show the bare tint.
    EXPECT_EQ(screen.pixelColor(place.right() + 1, middle.y()), tint);
    EXPECT_NE(screen.pixelColor(middle.x(), place.bottom() - 3), tint);
    EXPECT_EQ(screen.pixelColor(middle.x(), place.bottom() + 1), tint);
    // One showing asks the host for one panel update.
    EXPECT_EQ(host.panelUpdates, 1);
}

TEST(WindowScreensTest, HidingTheWindowEndsEveryScreenAndDeletesTheirLabels)
{
    ScreenTestHost host;
    WindowScreens& screens = *host.screens;
    // All four kinds of screen are up at once, so the menu bar lock and the key block have several
    // holders, and both must be free again after endAll().
    screens.selfLock(true);
    screens.selfJob(true);
    screens.waitBulk(true, true);
    screens.syncScreens().waitSync(true);
    screens.endAll();
    EXPECT_FALSE(screens.isLockShown() || screens.isJobShown() || screens.isWaitShown() ||
                 screens.syncScreens().isSyncShown());
    EXPECT_EQ(screens.lockScreen().label(), nullptr);
    EXPECT_EQ(screens.waitScreen().label(), nullptr);
    EXPECT_EQ(host.syncLabel, nullptr);
    EXPECT_FALSE(host.memapiHolder->MAPI_isLockMenuBar());
    EXPECT_TRUE(host.other->keyReaches());
}

// --- The late synchronisation ----------------------------------------------

using Bytes = MidiHooksTest::RecordingMidiProxy::Bytes;

// A parameter change (F0 43 1n ...) that carries the address.
bool isParameterChangeAt(const Bytes& message, const J7REditorMidi_vst_kelta_keltb::Address& address)
{
    // The address is searched from the fourth byte on, so its exact position does not matter. The
    // mask 0xF0 ignores the low half of the third byte: 0x10 and 0x13 both pass.
    const unsigned char bytes[] = {address.high, address.mid, address.low};
    return message.size() > 9 && message[0] == 0xF0 && (message[2] & 0xF0) == 0x10 &&
           std::search(message.begin() + 3, message.end(), std::begin(bytes), std::end(bytes)) != message.end();
}

bool isBulkDump(const Bytes& message)
{
    // Differs from a parameter change in the high half of the third byte, which is 0 here and 1
    // there.
    return message.size() > 9 && message[0] == 0xF0 && (message[2] & 0xF0) == 0x00;
}

TEST(WindowScreensTest, ALateSynchronisationEndedOnlineSendsSoloMuteAndThenTheModesBulk)
{
    ScreenTestHost host;
    host.goOnline();
    // With false, bind() returns before it connects the sync screen, so the wait screen is the one
    // at work here.
    host.screens->bind(*host.memapiHolder, false);
    // Drops whatever going online and binding have sent, so that index 0 below is the first
    // message of the late synchronisation.
    host.instrumentSide.written.clear();
    {
        // The braces matter: the scope's destructor starts the sending, so the check inside must
        // find nothing written and the messages follow after the closing brace.
        MainEditor_vst_kelta_keltb::LateSynchronizer scope(*host.screens, host.lateSync(), false);
        host.memapiHolder->MAPI_setIndParam(37, 11, 2, 50, 0xFFFFFFFF, MemAPI_vst_kelta_keltb::IMemAPI::kPostDefault);
        EXPECT_TRUE(host.instrumentSide.written.empty()) << "nothing goes out inside the scope";
    }
    EXPECT_TRUE(host.screens->isWaitShown());
    // A reference, so the wait below sees messages as they are added. More than 17 means that
    // indexes 0 to 17 exist: one solo, sixteen mutes and one bulk block.
    const std::vector<Bytes>& sent = host.instrumentSide.written;
    // Solo, the sixteen parts' mutes, then the first block of the bulk dump.
    ASSERT_TRUE(ConsoleMemAPITest::waitFor([&] { return sent.size() > 17; }, 3000));
    EXPECT_TRUE(isParameterChangeAt(sent[0], J7REditorMidi_vst_kelta_keltb::kSoloAdrs));
    for (std::size_t i = 1; i <= 16; ++i)
        EXPECT_TRUE(isParameterChangeAt(sent[i], J7REditorMidi_vst_kelta_keltb::kMuteAdrs)) << i;
    EXPECT_TRUE(isBulkDump(sent[17]));
}

TEST(WindowScreensTest, ALateSynchronisationEndedOfflineOrAbortedOnlyRemovesTheWaitScreen)
{
    // The offline round ends the scope without abort(), and the online round aborts it. Both must
    // leave nothing written and the wait screen gone as soon as the scope closes.
    for (const bool online : {false, true}) {
        ScreenTestHost host;
        if (online)
            host.goOnline();
        // Going online may itself have written messages; these are not to be counted.
        host.instrumentSide.written.clear();
        {
            MainEditor_vst_kelta_keltb::LateSynchronizer scope(*host.screens, host.lateSync(), true);
            EXPECT_TRUE(host.screens->isWaitShown());
            if (online)
                scope.abort();
        }
        EXPECT_FALSE(host.screens->isWaitShown()) << online;
        EXPECT_TRUE(host.instrumentSide.written.empty()) << online;
    }
}

TEST(WindowScreensTest, TheWaitScreenGoesAtTheBulkTimeOutWhenTheInstrumentStaysSilent)
{
    // Sets the bulk watchdog to 300 ms in place of the default 20000, so the time-out comes well
    // within the test's wait of 5000.
    ScreenTestHost host(300);
    host.goOnline();
    // Needed for the end of the bulk to reach waitBulk(), which takes the screen down.
    host.screens->bind(*host.memapiHolder, false);
    { MainEditor_vst_kelta_keltb::LateSynchronizer scope(*host.screens, host.lateSync(), false); }
    ASSERT_TRUE(host.screens->isWaitShown());
    EXPECT_TRUE(ConsoleMemAPITest::waitFor([&] { return !host.screens->isWaitShown(); }, 5000));
    EXPECT_FALSE(host.memapiHolder->MAPI_isLockMenuBar());
}

} // namespace
