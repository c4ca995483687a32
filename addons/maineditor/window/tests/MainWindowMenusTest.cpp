// The shell's menus as the main window sets them: requests merged by the
// 10 ms timer, entries acted on only where they carry their text, the lock
// of the menu bar and the entries of voice mode.
#include "addons/maineditor/window/tests/fakes/WindowFixture.h"

#include <QAction>
#include <QMenu>

namespace {

using namespace MainEditorTest;

class MainWindowMenus : public MainWindowFixture {
protected:
    // Positions count from 0 within the named menu, so an entry added or removed in the shell's
    // menus shifts the numbers used in these tests.
    bool enabled(const char* menu, int position) { return services.entry(menu, position)->isEnabled(); }
    // Runs events for longer than the 10 ms timer, so a pending request has been applied on
    // return.
    void settle() { runEvents(40); }
};

TEST_F(MainWindowMenus, TenRequestsWithinTenMillisecondsApplyTheRulesOnce)
{
    open();
    // Opening the window may leave a request pending; it must be through before the count is read,
    // or it would be counted as one of the test's own.
    settle();
    const int before = window->menuUpdates();
    // No events run between the ten calls, so the timer cannot fire among them, however slow the
    // machine is.
    for (int i = 0; i < 10; ++i)
        window->updateMenuEnable();
    EXPECT_EQ(window->menuUpdates(), before) << "nothing applied at once";
    settle();
    EXPECT_EQ(window->menuUpdates(), before + 1);
    // Passing true skips the timer: the count rises from before + 1 to before + 2 within the call,
    // without running events.
    window->updateMenuEnable(true);
    EXPECT_EQ(window->menuUpdates(), before + 2) << "asked for now, applied now";
}

TEST_F(MainWindowMenus, OfflineTheStoreEntriesAndHardwareUtilityAreDisabledAndALibraryDisablesAll)
{
    open(2);
    stack.set(202, 3, 0, 1);
    window->updateMenuEnable(true);
    EXPECT_FALSE(enabled("&Edit", 9)) << "Store Global";
    EXPECT_FALSE(enabled("&Edit", 10)) << "Store Mixing";
    EXPECT_FALSE(enabled("&File", 8)) << "Hardware Utility";
    EXPECT_TRUE(enabled("&File", 0));
    EXPECT_TRUE(enabled("&Edit", 6)) << "Initialize Current Mixing";
    EXPECT_TRUE(enabled("&Edit", 7)) << "Initialize Current Part Voice";
    EXPECT_TRUE(enabled("&Edit", 16)) << "MIDI Reset follows its menu";
    EXPECT_FALSE(enabled("&Edit", 0)) << "nothing to undo";

    // The second half shifts to the library area and walks through three whole menus, so an entry
    // added to one of them later is covered too.
    window->screenShift(true, MainEditorIEditorExtensions_vst_kelta_keltb::LibraryArea);
    window->updateMenuEnable(true);
    for (const char* menu : {"&File", "&Edit", "&Bulk"})
        for (QAction* action : services.menu(menu)->actions())
            EXPECT_FALSE(action->isEnabled()) << menu << " " << qPrintable(action->text());
}

TEST_F(MainWindowMenus, AnEntryFoundByPositionIsLeftAloneWhenItCarriesAnotherText)
{
    open();
    stack.set(202, 3, 0, 1);
    // Position 10 held Store Mixing, which the same state disables in the test above. With another
    // text there, the rule for that position must not touch the entry, while position 9 still gets
    // its own.
    services.entry("&Edit", 10)->setText("Something Else");
    window->updateMenuEnable(true);
    EXPECT_FALSE(enabled("&Edit", 9)) << "Store Global, in place";
    EXPECT_TRUE(enabled("&Edit", 10)) << "the stranger keeps its menu's setting";

    stack.set(202, 1, 0, 0);
    // The mode change reaches the window through events, so the test waits for it. It asks for no
    // menu update itself: the entries are hidden and renamed as part of the change.
    ASSERT_TRUE(waitUntil([&] { return window->isVoiceMode(); }));
    EXPECT_FALSE(services.entry("&Edit", 6)->isVisible()) << "Initialize Current Mixing";
    EXPECT_FALSE(services.entry("&Edit", 13)->isVisible()) << "Mixing Compare";
    EXPECT_TRUE(services.entry("&Edit", 10)->isVisible()) << "the stranger stays visible";
    EXPECT_EQ(services.entry("&Edit", 7)->text(), QStringLiteral("I&nitialize Current Voice..."));

    // Going back must undo both effects: the hidden entry returns and entry 7 gets its part voice
    // text again.
    stack.set(202, 1, 0, 2);
    ASSERT_TRUE(waitUntil([&] { return !window->isVoiceMode(); }));
    EXPECT_TRUE(services.entry("&Edit", 6)->isVisible());
    EXPECT_EQ(services.entry("&Edit", 7)->text(), QStringLiteral("I&nitialize Current Part Voice..."));
}

TEST_F(MainWindowMenus, ALockedMenuBarIsDisabledWhateverTheRules)
{
    open();
    stack.memapi->MAPI_lockMenuBar(true);
    // The rules are applied at once after each change of the lock, so the result does not hang on
    // the timer.
    window->updateMenuEnable(true);
    EXPECT_FALSE(services.shell->menuBar()->isEnabled());
    stack.memapi->MAPI_lockMenuBar(false);
    window->updateMenuEnable(true);
    EXPECT_TRUE(services.shell->menuBar()->isEnabled());
}

// Holds on painting nest. The decrement takes back the increment alone, so painting stays off
// until modeChanging(false) ends the outer hold, and the depth must be back at 0.
TEST_F(MainWindowMenus, AModeChangeIsPaintedOnceAfterwards)
{
    open();
    window->modeChanging(true);
    window->incUpdatesEnabled();
    EXPECT_FALSE(window->updatesEnabled());
    window->decUpdatesEnabled();
    EXPECT_FALSE(window->updatesEnabled());
    window->modeChanging(false);
    EXPECT_TRUE(window->updatesEnabled());
    EXPECT_EQ(window->updateDepth(), 0);
}

} // namespace
