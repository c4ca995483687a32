// The initialise-mixing dialog as the shell opens it (editor 1) over a
// memory API that records the initialisation: the template list, what
// Start hands over for each choice, the selection preset from the main
// window and kept between openings, and a failed initialisation.
#include "addons/sync/initmixing/InitMixing.h"
#include "addons/sync/initmixing/tests/InitRecordingMemAPI.h"

#include "widgets/buttonrows/CPluralButtons.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/frames/CExpress.h"
#include "widgets/popups/CVPopup.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace SyncAddOnTest;
using SyncInit_vst_kelta_keltb::InitMixing;
namespace EditorState = ConsoleAddresses_vst_kelta_keltb::EditorState;

// Parts are numbered from 1 here and flags from 0: {3, 5} sets entries 2 and 4 of the 16. A number
// outside 1 to 16 would write past the vector's ends, as the index is not checked.
std::vector<bool> initMixingParts(std::initializer_list<int> on)
{
    std::vector<bool> parts(16, false);
    for (int part : on)
        parts[std::size_t(part - 1)] = true;
    return parts;
}

// GoogleTest builds a new fixture, and with it a new shell, for each test, so recorded calls and
// shown texts start out empty.
class InitMixingFixture : public testing::Test {
protected:
    // The main window shows the multi common: no part preset.
    InitMixingFixture() { shell.setEditorState(EditorState::kSelectPartBar, 0); }

    // The cast gives null when the opened dialog is not an InitMixing, so each test asserts on the
    // result before it uses it.
    InitMixing* open() { return dynamic_cast<InitMixing*>(shell.open(1)); }
    void clickPart(InitMixing* dialog, int part)
    {
        // A single widget holds the whole row of part buttons, so the click has to be aimed at the
        // centre of one button's rectangle. Rectangles count from 0: part 3 is rectangle 2.
        QTest::mouseClick(dialog->btnsPart, Qt::LeftButton, {},
                          dialog->btnsPart->buttonRect(part - 1).center());
    }

    InitDialogShell shell;
};

TEST_F(InitMixingFixture, TheTemplateListFollowsNormalAndGmInAscendingKeyOrderOneItemPerTemplate)
{
    // Given out of order on purpose: QMap iterates by ascending key, so 10, 20 and 30 must land on
    // entries 2, 3 and 4.
    shell.recorder().templates = {
        {30, QStringLiteral("Jazz")}, {10, QStringLiteral("Band;Strings")}, {20, QStringLiteral("Piano")}};
    InitMixing* dialog = open();
    ASSERT_NE(dialog, nullptr);
    // Two fixed entries and three templates make five, so the highest index is 4. The semicolon in
    // "Band;Strings" must show as a comma and must not split the name into two entries.
    EXPECT_EQ(dialog->lstTemplate->maximum(), 4);
    const char* shown[] = {"Normal", "GM", "Band,Strings", "Piano", "Jazz"};
    for (int index = 0; index < 5; ++index) {
        dialog->lstTemplate->setValue(index);
        EXPECT_EQ(dialog->lstTemplate->shownText(), QString::fromLatin1(shown[index])) << index;
    }
}

TEST_F(InitMixingFixture, StartHandsTheChoiceToTheMemoryApiAndCloses)
{
    shell.recorder().templates = {{10, QStringLiteral("Band")}, {20, QStringLiteral("Piano")}};
    {
        InitMixing* dialog = open();
        ASSERT_NE(dialog, nullptr);
        // Entry 3 is the second template, as 0 and 1 are Normal and GM and 2 has key 10. The key
        // handed over must therefore be 20, not the list index.
        dialog->lstTemplate->setValue(3);
        EXPECT_TRUE(dialog->btnsPart->isHidden());
        EXPECT_TRUE(dialog->btnMaster->isHidden());
        EXPECT_FALSE(dialog->btnStart->isHidden());
        QTest::mouseClick(dialog->btnStart, Qt::LeftButton);
        EXPECT_FALSE(dialog->isVisible());
        ASSERT_EQ(shell.recorder().calls.size(), 1u);
        const RecordedInit& call = shell.recorder().calls.back();
        EXPECT_FALSE(call.all);
        EXPECT_FALSE(call.gm);
        EXPECT_TRUE(call.common);
        // The part buttons are hidden while a template is chosen, yet the call still carries 16
        // set flags. Of the two audio-input flags only the first is set.
        EXPECT_EQ(call.flags, std::vector<bool>(16, true));
        EXPECT_EQ(call.inputs, (std::vector<bool>{true, false}));
        EXPECT_TRUE(call.useTemplate);
        EXPECT_EQ(call.templateKey, 20);
    }
    // The first pointer went out of scope with its block, so nothing below can reach the deleted
    // dialog.
    delete shell.dialog;
    {
        InitMixing* dialog = open();
        ASSERT_NE(dialog, nullptr);
        dialog->lstTemplate->setValue(1);
        // Clear also unticks the common settings and the audio input, so only the two parts
        // clicked next may appear in the call.
        QTest::mouseClick(dialog->btnClear, Qt::LeftButton);
        clickPart(dialog, 3);
        clickPart(dialog, 5);
        QTest::keyClick(dialog, Qt::Key_Return);
        EXPECT_FALSE(dialog->isVisible());
        ASSERT_EQ(shell.recorder().calls.size(), 2u);
        const RecordedInit& call = shell.recorder().calls.back();
        EXPECT_TRUE(call.gm);
        EXPECT_FALSE(call.common);
        EXPECT_EQ(call.flags, initMixingParts({3, 5}));
        EXPECT_EQ(call.inputs, (std::vector<bool>{false, false}));
        EXPECT_FALSE(call.useTemplate);
        // The recorder copies this argument whether or not a template is used, so the 0 is what
        // the dialog passed and not merely the field's default.
        EXPECT_EQ(call.templateKey, 0);
    }
}

TEST_F(InitMixingFixture, NothingTickedHidesStartAndReturnDoesNothing)
{
    InitMixing* dialog = open();
    ASSERT_NE(dialog, nullptr);
    QTest::mouseClick(dialog->btnClear, Qt::LeftButton);
    EXPECT_TRUE(dialog->btnStart->isHidden());
    EXPECT_TRUE(dialog->frameEnter->isHidden());
    // The key goes to the dialog and not to the button, so hiding Start is not enough: the dialog
    // itself has to ignore Return, stay open and make no call.
    QTest::keyClick(dialog, Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(shell.recorder().calls.empty());
    QTest::mouseClick(dialog->btnAll, Qt::LeftButton);
    EXPECT_FALSE(dialog->btnStart->isHidden());
    // Start is available again at this point, which shows that Escape closes without initialising
    // even when a choice is ready.
    QTest::keyClick(dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(shell.recorder().calls.empty());
}

TEST_F(InitMixingFixture, APartSelectedInTheMainWindowIsTickedAloneAndNotKeptUnlessChanged)
{
    shell.setEditorState(EditorState::kSelectPartBar, 1);
    // The editor state counts parts from 0, so 6 is part 7, the one button expected to be on.
    shell.setEditorState(EditorState::kSelectPart, 6);
    InitMixing* first = open();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->btnMaster->isChecked());
    EXPECT_FALSE(first->btnAD->isChecked());
    for (int part = 1; part <= 16; ++part)
        EXPECT_EQ(first->btnsPart->isOn(part - 1), part == 7) << part;
    // A change is kept: the whole selection as it is.
    clickPart(first, 9);
    // Escape cancels the initialisation but not the keeping of the ticks: parts 7 and 9 must come
    // back in the next opening.
    QTest::keyClick(first, Qt::Key_Escape);
    delete shell.dialog;

    // With the part bar off nothing is preset, so what the second dialog shows can only come from
    // the kept selection.
    shell.setEditorState(EditorState::kSelectPartBar, 0);
    InitMixing* second = open();
    ASSERT_NE(second, nullptr);
    for (int part = 1; part <= 16; ++part)
        EXPECT_EQ(second->btnsPart->isOn(part - 1), part == 7 || part == 9) << part;
    QTest::keyClick(second, Qt::Key_Escape);
    delete shell.dialog;

    // Opened with part 2 selected and closed unchanged: the kept selection stays.
    shell.setEditorState(EditorState::kSelectPartBar, 1);
    // Value 1 is part 2, checked below as button 1. It is a preset only, and closing without a
    // click must not let it replace parts 7 and 9.
    shell.setEditorState(EditorState::kSelectPart, 1);
    InitMixing* third = open();
    ASSERT_NE(third, nullptr);
    EXPECT_TRUE(third->btnsPart->isOn(1));
    QTest::keyClick(third, Qt::Key_Escape);
    delete shell.dialog;

    shell.setEditorState(EditorState::kSelectPartBar, 0);
    InitMixing* fourth = open();
    ASSERT_NE(fourth, nullptr);
    for (int part = 1; part <= 16; ++part)
        EXPECT_EQ(fourth->btnsPart->isOn(part - 1), part == 7 || part == 9) << part;
}

TEST_F(InitMixingFixture, TheAudioInputTabTicksTheAudioInputOverTheDefaultSelection)
{
    // The part bar is on as well, as it is for a selected part, yet no part may be ticked alone:
    // the audio-input tab takes precedence and the defaults stay ticked.
    shell.setEditorState(EditorState::kSelectTab, 1);
    shell.setEditorState(EditorState::kSelectPartBar, 1);
    InitMixing* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->btnAD->isChecked());
    EXPECT_TRUE(dialog->btnMaster->isChecked());
    for (int part = 0; part < 16; ++part)
        EXPECT_TRUE(dialog->btnsPart->isOn(part)) << part;
}

TEST_F(InitMixingFixture, AFailedInitialisationShowsTheMemoryApisTextAndStaysOpen)
{
    shell.recorder().result = MemAPI_vst_kelta_keltb::MemAPI_Failure;
    InitMixing* dialog = open();
    ASSERT_NE(dialog, nullptr);
    QTest::mouseClick(dialog->btnStart, Qt::LeftButton);
    QString expected;
    // The expected text is asked from the same memory API, so the test does not depend on its
    // wording. The check that it is not empty keeps two blank texts from passing as a match.
    shell.stack.memapi()->MAPI_translateErrorCode(MemAPI_vst_kelta_keltb::MemAPI_Failure, &expected);
    EXPECT_FALSE(expected.isEmpty());
    EXPECT_EQ(shell.shownTexts, QStringList{expected});
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(shell.recorder().calls.size(), 1u);
}

} // namespace
