// The keyboard panel that the panel factory makes for the main window: its
// place, its part, its help texts and the notes the window's monitor passes
// on.
#include "addons/maineditor/keyboard/Keyboard.h"
#include "addons/maineditor/mixer/MixerPartPanel.h"
#include "addons/maineditor/mixer/tests/FactoryWindowSuite.h"
#include "addons/maineditor/screens/tests/InstrumentOptions.h"
#include "addons/maineditor/window/MainEditorWindow.h"
#include "addons/maineditor/window/MainWindowParts.h"

#include "console/memapi/tests/MemAPIFixture.h"
#include "console/midihooks/tests/RecordingMidiProxy.h"
#include "widgets/binding/tests/WidgetFace.h"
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
    // The cast gives null if the factory made some other kind of panel. The first test asserts
    // that it did not, while the others use the result directly.
    Keyboard* keyboard() const { return qobject_cast<Keyboard*>(window->keyboard()); }
};

TEST_F(KeyboardFactoryWindow, TheKeyboardPanelLiesBelowTheMixersAndFollowsTheSelectedPart)
{
    ASSERT_NE(keyboard(), nullptr);
    EXPECT_EQ(keyboard()->geometry(), QRect(0, 546, 1014, 109));
    EXPECT_EQ(keyboard()->labelPart->text(), "1");
    // The part is selected through the window and not on the panel, so this covers the path from
    // one to the other. Index 3 shows as "4".
    window->selectMultiPart(3);
    EXPECT_EQ(keyboard()->labelPart->text(), "4");
    window->selectMultiPart(0);
    EXPECT_EQ(keyboard()->labelPart->text(), "1");
}

TEST_F(KeyboardFactoryWindow, ThePanelsHelpTextsReachTheWindowsInformationArea)
{
    // The help texts are looked up in the window's own information area, with the panel's widgets
    // as keys, so they must have been passed on when the panel was made.
    InformationArea& info = window->parts().infoArea();
    EXPECT_TRUE(info.hasHelpText(keyboard()->midiMonitorSw));
    for (COnOffButton_vst_kelta_keltb* button : keyboard()->btnQuickSetup)
        EXPECT_TRUE(info.hasHelpText(button));
}

TEST_F(KeyboardFactoryWindow, NotesTheWindowsMonitorHearsLightTheKeys)
{
    // The channel is read from part 0's setting instead of being assumed, and the note-off uses
    // the same number as the note-on.
    const int channel = stack.value(37, 2, 0);
    window->parts().noteMonitor().noteOnReceive(channel, 65, 100);
    EXPECT_TRUE(ConsoleMemAPITest::waitFor([&] { return keyboard()->keyboardInstrument->isPressed(65); }, 3000));
    window->parts().noteMonitor().noteOffReceive(channel, 65, 0);
    EXPECT_TRUE(ConsoleMemAPITest::waitFor([&] { return !keyboard()->keyboardInstrument->isPressed(65); }, 3000));
}

TEST_F(KeyboardFactoryWindow, TheWindowsSavedStateCarriesThePanels)
{
    // The state saved here and the one loaded after it differ in both fields, so neither check at
    // the end can pass unless ppd_load restores the panel.
    keyboard()->loadState(KeyboardPanel::KeepState{1, 0});
    QVariant saved;
    // ppd_save reports success with 0. Without a saved value the rest would prove nothing, so the
    // test stops here.
    ASSERT_EQ(window->ppd_save(&saved), 0);
    keyboard()->loadState(KeyboardPanel::KeepState{0, 1});
    window->ppd_load(&saved);
    EXPECT_TRUE(keyboard()->isHuePanelOpen());
    EXPECT_FALSE(keyboard()->midiMonitorSw->isChecked());
    // The panel goes back to its starting state: small hue frame, monitor switch on.
    keyboard()->loadState(KeyboardPanel::KeepState{0, 1});
}

} // namespace

namespace {

// A window made afresh: its keyboard panel's MIDI-monitor switch starts on
// and nobody touches it.
TEST(KeyboardWindowAtStart, ANoteFromTheInstrumentLightsTheKeyAndThePartsLedWithoutTouchingTheSwitch)
{
    // The instrument's memory API with its receive side running.
    ConsoleMemAPITest::MemAPIHolder holder = ConsoleMemAPITest::makeMemAPI(ScreensTest::instrumentOptions());
    // The proxies and preferences are declared after the memory API and so are destroyed before
    // it, while it still holds their addresses. That is why they are detached at the end of the
    // test.
    MidiHooksTest::RecordingMidiProxy hostSide;
    MidiHooksTest::RecordingMidiProxy instrumentSide;
    ConsoleMemAPITest::ItemPreferences preferences;
    J7RIMemAPI_vst_kelta_keltb& memapi = *holder;
    memapi.MAPI_associate(&hostSide, &preferences, 0, nullptr);
    memapi.MAPI_associate(&instrumentSide, &preferences, 1, nullptr);
    {
        // The inner block destroys the window and its panels while the memory API is still
        // associated with both proxies.
        MainEditorTest::WindowWithPanels panels(&memapi);
        auto* keyboard = qobject_cast<Keyboard*>(panels.window->keyboard());
        auto* mixer = qobject_cast<MixerPartPanel*>(panels.window->currentMixer());
        ASSERT_NE(keyboard, nullptr);
        ASSERT_NE(mixer, nullptr);
        ASSERT_TRUE(keyboard->midiMonitorSw->isChecked());
        QWidget* keys = keyboard->keyboardInstrument;
        QWidget* led = mixer->partButton(0);
        // The reference pictures are taken only once the window is on screen, so that a late first
        // layout or paint is not mistaken for a lit key.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panels.services.shell.get()));
        // The test compares pictures of the widgets rather than asking for their state, so it sees
        // what the user would see.
        const QImage keysBefore = WidgetTest::faceOf(*keys);
        const QImage ledBefore = WidgetTest::faceOf(*led);

        // The raw bytes enter through the memory API, so the whole way from received MIDI to
        // painted key is covered. The ASSERT leaves only the lambda, and the test goes on.
        const auto play = [&](unsigned char status, unsigned char note, unsigned char velocity) {
            const unsigned char bytes[] = {status, note, velocity};
            ASSERT_EQ(memapi.MAPI_readMIDIFromPort(0, bytes, 3, false, true), 0);
        };
        // The part's channel fills the low four bits of the status byte: channel 3 would give 0x93
        // for the note-on and 0x83 for the note-off.
        const auto channel = static_cast<unsigned char>(memapi.MAPI_getIndParam(37, 2, 0, false));
        play(0x90 | channel, 65, 100);
        EXPECT_TRUE(ConsoleMemAPITest::waitFor([&] { return WidgetTest::faceOf(*keys) != keysBefore; }, 3000))
            << "the key of the note is lit";
        EXPECT_TRUE(ConsoleMemAPITest::waitFor([&] { return WidgetTest::faceOf(*led) != ledBefore; }, 3000))
            << "the LED of part 1 is lit";
        play(0x80 | channel, 65, 0);
        // The picture must equal the first one exactly, so the key has to return to its unlit look
        // and not merely change again.
        EXPECT_TRUE(ConsoleMemAPITest::waitFor([&] { return WidgetTest::faceOf(*keys) == keysBefore; }, 3000))
            << "the key goes dark again";
    }
    // Both associations are cleared, in the reverse of the order in which they were made, before
    // the proxies go out of scope.
    memapi.MAPI_associate(nullptr, nullptr, 1, nullptr);
    memapi.MAPI_associate(nullptr, nullptr, 0, nullptr);
}

} // namespace
