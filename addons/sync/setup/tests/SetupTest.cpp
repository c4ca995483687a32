// The setup dialog as the shell opens it (through the add-on and its
// wrapper) over the memory API with the shell's preference defaults: what
// it shows first, what OK writes to the store and the settings store, that
// Cancel and Escape write nothing, and the start-up mode's stored codes.
#include "addons/sync/setup/Setup.h"
#include "addons/sync/panel/SetupUpper.h"
#include "addons/sync/panel/tests/SyncAddOnShell.h"

#include "framework/utilities/EditorSettings.h"

#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/fields/CTextSlider.h"
#include "widgets/popups/CVPopup.h"

#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace SyncAddOnTest;
// Named apart from the test base class's own Setup.
using SetupDialog = SyncInit_vst_kelta_keltb::Setup;

class SetupFixture : public testing::Test {
protected:
    // The ports are there before a test opens the dialog, because opening already builds and loads
    // the panel.
    SetupFixture()
    {
        shell.stack.proxy.addInput(QStringLiteral("Orvane KELTA/KELTB Port1"));
        shell.stack.proxy.addOutput(QStringLiteral("Orvane KELTA/KELTB Port1"));
    }

    // Gives null for a widget of another type, so the tests assert on the result before using it.
    SetupDialog* open() { return dynamic_cast<SetupDialog*>(shell.open(3)); }

    // Reads through a settings object of its own rather than through the store. An invalid
    // QVariant means the item has no entry: item 520 is looked up as /preferences/enum520.
    QVariant written(int item) const
    {
        NS_Utilities_vst_kelta_keltb::EditorSettings settings;
        return settings.value(QStringLiteral("/preferences/enum%1").arg(item));
    }

    SyncAddOnShell shell;
    // Bound to a part of shell, so it has to be declared after it: members are initialised in
    // declaration order.
    SyncPanelStack& stack = shell.stack;
};

// No preference is set beforehand, so what appears comes from the defaults by way of
// loadPrefsFromMemAPI().
TEST_F(SetupFixture, AFirstOpeningShowsTheStoreDefaultsOverThePanel)
{
    SetupDialog* setup = open();
    ASSERT_NE(setup, nullptr);
    ASSERT_NE(setup->panel(), nullptr);
    EXPECT_EQ(setup->panel()->pos(), QPoint(225, 81));
    EXPECT_TRUE(setup->btnKnobGuid->isChecked());
    EXPECT_EQ(setup->lstKnobMouseControl->shownText(), QStringLiteral("Circular"));
    EXPECT_EQ(setup->lstSliderMouseControl->shownText(), QStringLiteral("Jump"));
    EXPECT_EQ(setup->lstIncDecAction->shownText(), QStringLiteral("Inc / Dec"));
    EXPECT_TRUE(setup->btnVelocityFree->isChecked());
    EXPECT_FALSE(setup->btnVelocityFix->isChecked());
    // The constructor sets 1, so 100 shows that the load has run.
    EXPECT_EQ(setup->txtVelocity->value(), 100);
    EXPECT_EQ(setup->lstStartupMode->shownText(), QStringLiteral("Song"));
}

// Each control is moved off its default, so a value that was not saved cannot pass by chance.
TEST_F(SetupFixture, OkWritesTheDialogsAndThePanelsItemsToTheStoreAndTheSettingsAndCloses)
{
    SetupDialog* setup = open();
    ASSERT_NE(setup, nullptr);
    // The default is on, so one click turns it off and item 520 must become false.
    setup->btnKnobGuid->click();
    setup->lstKnobMouseControl->setValue(2);
    setup->lstSliderMouseControl->setValue(3);
    setup->lstIncDecAction->setValue(0);
    setup->btnVelocityFix->click();
    setup->txtVelocity->setValue(64);
    setup->lstStartupMode->setValue(0);
    QTest::mouseClick(setup->btnOK, Qt::LeftButton);
    EXPECT_FALSE(setup->isVisible());
    // Popups are stored by position, as with 2 for Linear in item 517. The start-up mode goes
    // through startupCode(), where Voice is 0 on both sides.
    const struct {
        int item;
        QVariant value;
    } expected[] = {{520, false}, {517, 2}, {518, 3}, {540, 0}, {530, true}, {531, 64}, {567, 0}};
    for (const auto& row : expected) {
        EXPECT_EQ(stack.preferences.getProperty(row.item), row.value) << row.item;
        // Compared as text, because a settings backend may return a string where a bool or number
        // was stored.
        EXPECT_EQ(written(row.item).toString(), row.value.toString()) << row.item;
    }
    // The panel's items go with them.
    EXPECT_TRUE(written(560).isValid());
}

TEST_F(SetupFixture, CancelCloseAndEscapeLeaveTheStoreAndTheSettingsAlone)
{
    // One row for each way out; the name is printed with a failure to tell which one broke.
    const struct {
        const char* way;
        std::function<void(SetupDialog*)> leave;
    } ways[] = {
        {"Cancel", [](SetupDialog* setup) { QTest::mouseClick(setup->btnCancel, Qt::LeftButton); }},
        {"close", [](SetupDialog* setup) { QTest::mouseClick(setup->btnClose, Qt::LeftButton); }},
        {"Escape", [](SetupDialog* setup) { QTest::keyClick(setup, Qt::Key_Escape); }},
    };
    for (const auto& row : ways) {
        SetupDialog* setup = open();
        ASSERT_NE(setup, nullptr) << row.way;
        // Two controls are changed first, so a save by mistake would have something to write.
        setup->btnKnobGuid->click();
        setup->lstStartupMode->setValue(2);
        row.leave(setup);
        EXPECT_FALSE(setup->isVisible()) << row.way;
        // Empty items also show that opening and loading the dialog write nothing.
        EXPECT_TRUE(stack.preferences.items.isEmpty()) << row.way;
        EXPECT_FALSE(written(520).isValid()) << row.way;
        EXPECT_FALSE(written(560).isValid()) << row.way;
        // Removes the changed dialog before the next row opens its own.
        delete shell.dialog;
    }
}

TEST_F(SetupFixture, TheStartupModeShowsVoiceSongOrPatternAndStoresTheEditorsModeCodes)
{
    // The last row is the fallback: 7 is shown as Song and comes back as 3, so OK replaces an
    // unknown code.
    const struct {
        int stored;
        const char* shown;
        int saved;
    } modes[] = {{0, "Voice", 0}, {3, "Song", 3}, {2, "Pattern", 2}, {7, "Song", 3}};
    for (const auto& row : modes) {
        // Set before opening, since the dialog reads the store while it is being opened. It also
        // overwrites what the previous row saved.
        stack.preferences.setProperty(567, row.stored);
        SetupDialog* setup = open();
        ASSERT_NE(setup, nullptr) << row.stored;
        EXPECT_EQ(setup->lstStartupMode->shownText(), QString::fromLatin1(row.shown)) << row.stored;
        setup->accept();
        EXPECT_EQ(stack.preferences.getProperty(567).toInt(), row.saved) << row.stored;
        delete shell.dialog;
    }
}

} // namespace
