// The bulk dialog as the shell opens it (through the add-on and its
// wrapper) over the memory API's data synchronisation manager with a
// silent instrument: what offline and a mode mismatch offer, what Start
// hands the manager, errors, completion and Escape.
#include "addons/sync/bulk/BulkDialog.h"
#include "addons/sync/bar/SyncBar.h"
#include "addons/sync/panel/tests/SyncAddOnShell.h"

#include "console/syncmanagers/CDataSyncManager.h"
#include "framework/memapi/CSimpleNotifier.h"
#include "widgets/buttonrows/CPluralButtons.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/frames/CExpress.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace SyncAddOnTest;
using SyncInit_vst_kelta_keltb::BulkDialog;
using MemAPI_vst_kelta_keltb::CSimpleNotifier_vst_kelta_keltb;
namespace EditorState = ConsoleAddresses_vst_kelta_keltb::EditorState;

// Each test sets the online value, and where it matters both modes, before open(), so the dialog
// meets that situation as it is being set up.
class BulkDialogFixture : public testing::Test {
protected:
    // The cast gives null when no dialog came up or it is of another type, so every test asserts
    // the pointer before using it.
    BulkDialog* open() { return dynamic_cast<BulkDialog*>(shell.open(6)); }

    // Writes the editor's own mode and the mode it holds for the instrument through the memory
    // API, as two parameters of the same element. Equal arguments such as (3, 3) make the current
    // and global blocks available, while (2, 3) produces the mismatch.
    void setModes(int editor, int instrument)
    {
        const std::pair<short, int> modes[] = {{EditorState::kMode, editor},
                                               {EditorState::kModeOnHardwareSide, instrument}};
        for (const auto& [param, mode] : modes)
            stack.memapi()->MAPI_setIndParam(EditorState::element, param, 0, mode,
                                             stack.memapi()->MAPI_dirtyAllFlags(nullptr),
                                             MemAPI_vst_kelta_keltb::IMemAPI::kPostDefault);
    }

    // The reference below binds to a member of this object, so the shell must stay declared first.
    SyncAddOnShell shell;
    SyncPanelStack& stack = shell.stack;
};

TEST(BulkDialogOnline, OnlyAReadNonZeroOnlineValueCountsAsConnected)
{
    // Zero and NoValue are the two values that must read as offline. The row with 2 guards against
    // a comparison with 1, since the other tests go online with 2.
    const struct {
        int value;
        bool online;
    } values[] = {{CSimpleNotifier_vst_kelta_keltb::NoValue, false}, {0, false}, {1, true}, {2, true}};
    for (const auto& row : values)
        EXPECT_EQ(BulkDialog::countsAsOnline(row.value), row.online) << row.value;
}

TEST_F(BulkDialogFixture, OfflineTheConnectionAlertShowsAndNothingCanStartButEscapeCloses)
{
    stack.setOnline(0);
    BulkDialog* bulk = open();
    ASSERT_NE(bulk, nullptr);
    EXPECT_EQ(bulk->state(), BulkDialog::StateReady);
    EXPECT_TRUE(bulk->lblMessage1->isVisible());
    EXPECT_FALSE(bulk->lblMessage2->isVisible());
    // With every block ticked, being offline is the only reason left for Start to stay hidden.
    bulk->allOnOff(true);
    EXPECT_TRUE(bulk->btnStart->isHidden());
    // The key does not pass through the hidden button, so the start path has to refuse by itself;
    // the state must still be Ready afterwards.
    QTest::keyClick(bulk, Qt::Key_Return);
    EXPECT_EQ(bulk->state(), BulkDialog::StateReady);
    QTest::keyClick(bulk, Qt::Key_Escape);
    EXPECT_FALSE(bulk->isVisible());
}

TEST_F(BulkDialogFixture, AModeMismatchHidesCurrentAndGlobalAndOnlyBanksCanStart)
{
    stack.setOnline(2);
    // The editor is in mode 2 and the instrument in mode 3, so the dialog is online but the modes
    // differ.
    setModes(2, 3);
    BulkDialog* bulk = open();
    ASSERT_NE(bulk, nullptr);
    EXPECT_FALSE(bulk->lblMessage1->isVisible());
    EXPECT_TRUE(bulk->lblMessage2->isVisible());
    EXPECT_TRUE(bulk->btnCurrentMix->isHidden());
    EXPECT_TRUE(bulk->btnMaster->isHidden());
    // Current is ticked from the start but hidden: nothing to start.
    EXPECT_TRUE(bulk->btnStart->isHidden());
    // Index 1 is the second normal user bank. A bank does not depend on the modes, so this one
    // tick is enough to bring Start and its frame back.
    bulk->btnsNormalUserBank->setOn(true, 1);
    EXPECT_FALSE(bulk->btnStart->isHidden());
    EXPECT_TRUE(bulk->frameEnter->isVisible());
}

TEST_F(BulkDialogFixture, StartHandsTheManagerTheTickedBlocksTheDirectionAndTheDeviceNumber)
{
    stack.setOnline(2);
    setModes(3, 3);
    stack.preferences.setProperty(0, 5);
    BulkDialog* bulk = open();
    ASSERT_NE(bulk, nullptr);
    // Clears the default tick on the current block first; the click on btnMaster then turns global
    // on and leaves it the only ticked block.
    bulk->allOnOff(false);
    bulk->btnMaster->click();
    bulk->btnReceive->click();
    ASSERT_FALSE(bulk->btnStart->isHidden());
    QTest::mouseClick(bulk->btnStart, Qt::LeftButton);
    const J7REditorMidi_vst_kelta_keltb::CDataSyncManager& manager = *stack.memapi()->MAPI_getDataSyncManager();
    // Only the global group may be enabled, yet the direction is expected on every group,
    // including those that are switched off.
    for (int group = 0; group < J7REditorMidi_vst_kelta_keltb::kOptionGroupCount; ++group) {
        const auto option = J7REditorMidi_vst_kelta_keltb::SyncOptionGroup(group);
        EXPECT_EQ(manager.isOptionEnabled(option), option == J7REditorMidi_vst_kelta_keltb::kGroupGlobal) << group;
        EXPECT_EQ(manager.optionDirection(option), J7REditorMidi_vst_kelta_keltb::kInstrumentToComputer) << group;
    }
    EXPECT_EQ(manager.deviceNumber(), 5);
    // The run may already have ended by now, so it is cancelled only if still running, which keeps
    // a transfer from outliving the test.
    if (bulk->state() == BulkDialog::StateRunning)
        bulk->cancelTransmit();
}

TEST_F(BulkDialogFixture, TheFirstErrorStaysShownAndEscapeAfterItOnlyCloses)
{
    stack.setOnline(2);
    setModes(0, 0);
    BulkDialog* bulk = open();
    ASSERT_NE(bulk, nullptr);
    EXPECT_FALSE(bulk->btnStart->isHidden());
    bulk->setError(Bulk_vst_kelta_keltb::Error(3));
    // The second error must not replace the first: the bar still reports 3, not 5.
    bulk->setError(Bulk_vst_kelta_keltb::Error(5));
    EXPECT_EQ(bulk->state(), BulkDialog::StateFailed);
    EXPECT_EQ(int(bulk->bar()->error()), 3);
    QTest::keyClick(bulk, Qt::Key_Escape);
    EXPECT_FALSE(bulk->isVisible());
}

TEST_F(BulkDialogFixture, OnlyACompleteEndClosesTheDialogHalfASecondLater)
{
    stack.setOnline(2);
    BulkDialog* bulk = open();
    ASSERT_NE(bulk, nullptr);
    // An end at 40 percent is not a complete run, so the state stays Ready and no closing is set
    // off.
    bulk->endSync(40);
    EXPECT_EQ(bulk->state(), BulkDialog::StateReady);
    bulk->endSync(100);
    EXPECT_EQ(bulk->state(), BulkDialog::StateDone);
    EXPECT_EQ(bulk->bar()->percent(), 100);
    EXPECT_TRUE(bulk->isVisible());
    // The dialog closes after CloseDelayMs, 500 ms, so 2000 ms leaves room for a slow machine. The
    // condition reads shell.dialog instead of bulk, because bulk would dangle if closing also
    // deleted the dialog.
    EXPECT_TRUE(QTest::qWaitFor([&] { return shell.dialog == nullptr || !shell.dialog->isVisible(); }, 2000));
}


TEST_F(BulkDialogFixture, TheDirectionAndTicksAreKeptFromOneOpeningToTheNextUntilTheAddOnStartsAgain)
{
    stack.setOnline(2);
    setModes(0, 0);
    BulkDialog* bulk = open();
    ASSERT_NE(bulk, nullptr);
    QTest::mouseClick(bulk->btnClear, Qt::LeftButton);
    QTest::mouseClick(bulk->btnReceive, Qt::LeftButton);
    QTest::mouseClick(bulk->btnMaster, Qt::LeftButton);
    QTest::mouseClick(bulk->btnDrumUserBank, Qt::LeftButton);
    // The three banks share one widget, so the click is aimed at the centre of the second button's
    // rectangle.
    QTest::mouseClick(bulk->btnsNormalUserBank, Qt::LeftButton, {},
                      bulk->btnsNormalUserBank->buttonRect(1).center());
    QTest::keyClick(bulk, Qt::Key_Escape);
    // Destroys the first dialog so that the ticks checked below can only come from the kept state,
    // not from surviving widgets.
    delete shell.dialog;

    bulk = open();
    ASSERT_NE(bulk, nullptr);
    // Blocks expected to be clear are entered negated, so every row must be true. The negated rows
    // matter too: current is ticked by default, so finding it clear shows that the kept state
    // replaced the defaults.
    const struct {
        const char* what;
        bool on;
    } kept[] = {
        {"receive", bulk->btnReceive->isChecked()},
        {"transmit", !bulk->btnTransmit->isChecked()},
        {"global", bulk->btnMaster->isChecked()},
        {"drum user", bulk->btnDrumUserBank->isChecked()},
        {"normal user 2", bulk->btnsNormalUserBank->isOn(1)},
        {"current", !bulk->btnCurrentMix->isChecked()},
        {"preset favourites", !bulk->btnPresetFavorites->isChecked()},
        {"normal user 1", !bulk->btnsNormalUserBank->isOn(0)},
        {"normal user 3", !bulk->btnsNormalUserBank->isOn(2)},
    };
    for (const auto& row : kept)
        EXPECT_TRUE(row.on) << row.what;
    EXPECT_FALSE(bulk->btnStart->isHidden());
    QTest::keyClick(bulk, Qt::Key_Escape);
    delete shell.dialog;

    // A new document: the add-on starts again with the dialog's defaults.
    shell.addOn->GP_initialize(stack.memapi(), &stack.services);
    bulk = open();
    ASSERT_NE(bulk, nullptr);
    EXPECT_TRUE(bulk->btnTransmit->isChecked());
    EXPECT_TRUE(bulk->btnCurrentMix->isChecked());
    EXPECT_FALSE(bulk->btnMaster->isChecked());
}

} // namespace
