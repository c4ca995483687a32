// The import/store windows as editor windows of the shell: while one is
// shown the other editor windows lose their enabled actions and their keys
// and the menu bar is locked, once however often it is shown; hiding gives
// back exactly what was taken and closes the window.
#include "addons/importstore/StoreVoice.h"

#include "ImportStoreTestShell.h"

#include "addons/common/tests/ShellWithOtherEditor.h"

#include <QAction>
#include <QMainWindow>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace ImportStore_vst_kelta_keltb;
using namespace ImportStoreTest;

TEST(ImportStoreWindow, WhileShownTheWindowWorksAloneAndHidingGivesBackWhatItTookAndCloses)
{
    HookedMemAPIHolder memapi = makeHookedMemAPI();
    AddOnWindowTest::ShellWithOtherEditor shell;
    shell.window.show();
    std::unique_ptr<StoreVoice> window = openWindow<StoreVoice>(ImportStoreAction::StoreVoice, memapi.get(), &shell);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->parentWidget(), &shell.window) << "the main widget's parent";

    window->show();
    EXPECT_FALSE(shell.enabled->isEnabled());
    EXPECT_EQ(memapi->menuBarLocks, 1);
    QTest::keyClick(shell.other, Qt::Key_A);
    EXPECT_EQ(shell.other->keys, 0);
    QShowEvent again;
    QApplication::sendEvent(window.get(), &again);
    EXPECT_EQ(memapi->menuBarLocks, 1) << "a second show locks nothing more";

    window->hide();
    EXPECT_TRUE(shell.enabled->isEnabled());
    EXPECT_FALSE(shell.disabled->isEnabled());
    EXPECT_EQ(memapi->menuBarLocks, 0);
    EXPECT_FALSE(window->isVisible());
    QTest::keyClick(shell.other, Qt::Key_A);
    EXPECT_EQ(shell.other->keys, 1);
}

} // namespace
