// The keyboard panel that the panel factory makes for the main window: its
// place, its part, its help texts and the notes the window's monitor passes
// on.
#include "addons/maineditor/keyboard/Keyboard.h"
#include "addons/maineditor/mixer/tests/FactoryWindowSuite.h"
#include "addons/maineditor/window/MainEditorWindow.h"
#include "addons/maineditor/window/MainWindowParts.h"

#include "console/memapi/tests/MemAPIFixture.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/frames/CExpress.h"
#include "widgets/keyboards/CKeyboard.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace MainEditor_vst_kelta_keltb;

class KeyboardFactoryWindow : public MainEditorTest::FactoryWindowSuite {
protected:
    Keyboard* keyboard() const { return qobject_cast<Keyboard*>(window->keyboard()); }
};

TEST_F(KeyboardFactoryWindow, TheKeyboardPanelLiesBelowTheMixersAndFollowsTheSelectedPart)
{
    ASSERT_NE(keyboard(), nullptr);
    EXPECT_EQ(keyboard()->geometry(), QRect(0, 546, 1014, 109));
    EXPECT_EQ(keyboard()->labelPart->text(), "1");
    window->selectMultiPart(3);
    EXPECT_EQ(keyboard()->labelPart->text(), "4");
    window->selectMultiPart(0);
    EXPECT_EQ(keyboard()->labelPart->text(), "1");
}

TEST_F(KeyboardFactoryWindow, ThePanelsHelpTextsReachTheWindowsInformationArea)
{
    InformationArea& info = window->parts().infoArea();
    EXPECT_TRUE(info.hasHelpText(keyboard()->midiMonitorSw));
    for (COnOffButton_vst_kelta_keltb* button : keyboard()->btnQuickSetup)
        EXPECT_TRUE(info.hasHelpText(button));
}

TEST_F(KeyboardFactoryWindow, NotesTheWindowsMonitorHearsLightTheKeys)
{
    const int channel = stack.value(37, 2, 0);
    window->parts().noteMonitor().noteOnReceive(channel, 65, 100);
    EXPECT_TRUE(ConsoleMemAPITest::waitFor([&] { return keyboard()->keyboardInstrument->isPressed(65); }, 3000));
    window->parts().noteMonitor().noteOffReceive(channel, 65, 0);
    EXPECT_TRUE(ConsoleMemAPITest::waitFor([&] { return !keyboard()->keyboardInstrument->isPressed(65); }, 3000));
}

TEST_F(KeyboardFactoryWindow, TheWindowsSavedStateCarriesThePanels)
{
    keyboard()->loadState(KeyboardPanel::KeepState{1, 0});
    QVariant saved;
    ASSERT_EQ(window->ppd_save(&saved), 0);
    keyboard()->loadState(KeyboardPanel::KeepState{0, 1});
    window->ppd_load(&saved);
    EXPECT_TRUE(keyboard()->isHuePanelOpen());
    EXPECT_FALSE(keyboard()->midiMonitorSw->isChecked());
    keyboard()->loadState(KeyboardPanel::KeepState{0, 1});
}

} // namespace
