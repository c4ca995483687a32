// The keyboard panel in the window's hands: the part it shows, voice
// changes, compare masks, its saved state, the MIDI thru switch of the
// standalone host, and notes that the receive thread hears.
#include "addons/maineditor/keyboard/tests/RecordingKeyboardHost.h"

#include "addons/maineditor/notemonitor/NoteLeds.h"
#include "addons/maineditor/notemonitor/NoteMonitor.h"
#include "addons/maineditor/notemonitor/NoteMonitorWindow.h"

#include "widgets/buttons/COnOffButton.h"
#include "widgets/frames/CExpress.h"
#include "widgets/keyboards/CKeyboard.h"

#include <QLabel>
#include <QTest>

#include <thread>

namespace {

using namespace KeyboardPanelTest;

using KeyboardWindowFixture = KeyboardPanelFixture;

// Parts count from 0 in the addresses and from 1 on the label: part 3 uses the prefix 03 and shows
// "4". The source values used are 5, shown as "RB", and 0, shown as "PB".
TEST_F(KeyboardWindowFixture, APartShowsItsNumberAndBindsTheControllerSetsToIt)
{
    const int kept = namedValue(stack, "00kVoiceCommonParam8/kControllerSet2Source");
    setNamed(stack, "03kVoiceCommonParam8/kControllerSet2Source", 5);
    panel->setPart(3);
    EXPECT_EQ(panel->labelPart->text(), "4");
    EXPECT_EQ(panel->labelCtrlSet[1]->text(), "RB");
    EXPECT_TRUE(panel->updatesEnabled());
    // Part 0 now holds the value that reads "PB". A panel still listening to part 0 would take it
    // over, while one bound to part 3 keeps "RB".
    setNamed(stack, "00kVoiceCommonParam8/kControllerSet2Source", 0);
    settle();
    EXPECT_EQ(panel->labelCtrlSet[1]->text(), "RB") << "part 0 is not shown";
    // Selecting the part already shown must not lose its bindings. The change to "PB" after this
    // call would not arrive if it did.
    panel->setPart(3);
    setNamed(stack, "03kVoiceCommonParam8/kControllerSet2Source", 0);
    settle();
    EXPECT_EQ(panel->labelCtrlSet[1]->text(), "PB") << "the shown part's changes arrive, also after a repeated setPart";
    // Part 3 goes back to 5 so that the two parts differ again. The "PB" expected after setPart(0)
    // can then only come from part 0's value.
    setNamed(stack, "03kVoiceCommonParam8/kControllerSet2Source", 5);
    panel->setPart(0);
    EXPECT_EQ(panel->labelPart->text(), "1");
    EXPECT_EQ(panel->labelCtrlSet[1]->text(), "PB");
    setNamed(stack, "00kVoiceCommonParam8/kControllerSet2Source", kept);
}

// Each write to the stack is followed by settle() before the panel is examined. The freeze can end
// in two ways, and each half of the test begins a fresh voice change to try one of them.
TEST_F(KeyboardWindowFixture, AVoiceChangeFreezesPaintingUntilItEndsOrTheInstrumentGoesOffline)
{
    stack.set(202, 3, 0, 2);
    setNamed(stack, "00kEditorState/kVoiceChange", 1);
    settle();
    EXPECT_FALSE(panel->updatesEnabled());
    setNamed(stack, "00kEditorState/kVoiceChange", 0);
    settle();
    EXPECT_TRUE(panel->updatesEnabled());

    setNamed(stack, "00kEditorState/kVoiceChange", 1);
    settle();
    // The second half proves something only if painting is really frozen here, so the test stops
    // if it is not.
    ASSERT_FALSE(panel->updatesEnabled());
    stack.set(202, 3, 0, 0);
    settle();
    EXPECT_TRUE(panel->updatesEnabled()) << "going offline ends the freeze";
    // The panel thawed while the voice-change flag was still 1, so the flag is cleared by hand.
    setNamed(stack, "00kEditorState/kVoiceChange", 0);
}

TEST_F(KeyboardWindowFixture, CompareMasksCoverAllButTheKeysInTheCompareColourAndBlockInput)
{
    const struct {
        int kind;
        QColor colour;
    } cases[] = {{0, QColor(255, 255, 255, 128)}, {1, QColor(125, 170, 255, 128)}};
    // Only direct children count, because labels deeper in the panel's frames are not masks. The
    // masks are told apart by their place in this list, so the order in which the panel creates
    // them matters.
    const QList<QLabel*> masks = panel->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(masks.size(), 2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        host.kind = c.kind;
        host.blocked.clear();
        panel->compareMode(true);
        // The first mask ends at y 2 + 45 = 47, the row where the keyboard begins. The second ends
        // at x 260 + 52 = 312, where the first mask and the keys begin, and reaches y 2 + 107 =
        // 109, the full height of the panel.
        EXPECT_EQ(masks[0]->geometry(), QRect(312, 2, 754, 45));
        EXPECT_EQ(masks[1]->geometry(), QRect(260, 2, 52, 107));
        // A half-transparent pixmap usually stores colours multiplied by alpha: red 125 at alpha
        // 128 is kept as about 63 and may come back one off. Red and blue therefore get a
        // tolerance of 2, while alpha must match exactly.
        const QColor shown = masks[1]->pixmap().toImage().pixelColor(3, 3);
        EXPECT_EQ(shown.alpha(), c.colour.alpha());
        EXPECT_NEAR(shown.blue(), c.colour.blue(), 2);
        EXPECT_NEAR(shown.red(), c.colour.red(), 2);
        EXPECT_FALSE(masks[0]->isHidden());
        // The host logs each blocked area with 1 and each released one with 0, followed by the
        // rectangle. The log is cleared for each colour, so exactly these two entries may appear.
        EXPECT_EQ(host.blocked, (QStringList{"Keyboard 1 312,2 754x45", "Keyboard 1 260,2 52x107"}));
    }
    panel->compareMode(false);
    for (QLabel* mask : masks)
        EXPECT_TRUE(mask->isHidden());
    EXPECT_EQ(host.blocked.last(), "Keyboard 0 260,2 52x107");
}

TEST_F(KeyboardWindowFixture, TheSavedStateKeepsTheHueFrameAndTheMonitorSwitch)
{
    using State = MainEditor_vst_kelta_keltb::KeyboardPanel::KeepState;
    // Starting from zeros, the 1 expected for the monitor switch can only have been written by
    // saveState. The first field stands for the open hue panel, the second for the monitor switch.
    State saved{};
    panel->saveState(saved);
    EXPECT_EQ(saved, (State{0, 1}));

    panel->loadState(State{1, 0});
    EXPECT_TRUE(panel->isHuePanelOpen());
    EXPECT_FALSE(panel->frameHueL->isHidden());
    EXPECT_FALSE(panel->midiMonitorSw->isChecked());
    // The first load may call the host. Clearing the log here leaves only what the repeated load
    // does, which must be nothing.
    host.calls.clear();
    panel->loadState(State{1, 0});
    EXPECT_TRUE(host.calls.isEmpty()) << "the same state again changes nothing";
    panel->saveState(saved);
    EXPECT_EQ(saved, (State{1, 0}));
}

TEST_F(KeyboardWindowFixture, OutsideTheStandaloneHostTheThruSwitchIsHidden)
{
    EXPECT_TRUE(panel->midiThruSw->isHidden());
    EXPECT_FALSE(panel->labelMidiThru->isVisible());
}

using KeyboardStandaloneFixture = KeyboardPanelFixtureOf<StandaloneHostType>;

TEST_F(KeyboardStandaloneFixture, TheStandaloneHostsThruSwitchKeepsItsPreference)
{
    EXPECT_FALSE(panel->midiThruSw->isHidden());
    EXPECT_EQ(host.info.value(panel->midiThruSw), "Midi Thru\n  off");
    // The write count shows that building the panel reads the preference without storing it again.
    // Only the click below changes item 587.
    EXPECT_EQ(preferences.sets[587], 0) << "an unchanged preference is not written";
    QTest::mouseClick(panel->midiThruSw, Qt::LeftButton);
    EXPECT_EQ(preferences.items[587], 1);
    EXPECT_EQ(host.info.value(panel->midiThruSw), "Midi Thru\n  on");
    // A second panel is built over the same preferences, so its checked switch must come from the
    // stored 1 and not from the old widget.
    delete panel;
    makePanel();
    EXPECT_TRUE(panel->midiThruSw->isChecked());
    preferences.items[587] = 0;
}

class KeyboardInWindowFixture : public KeyboardPanelFixture {
protected:
    void SetUp() override
    {
        // The flag is set before the base SetUp runs, so that the panel is made with a parent.
        withParent = true;
        KeyboardPanelFixture::SetUp();
    }
};

TEST_F(KeyboardInWindowFixture, InsideAWindowThePanelPutsTheWindowsMenuOnItself)
{
    // The fixture's panel is replaced so that the cleared log holds nothing but the calls made
    // while the new one is constructed.
    delete panel;
    host.calls.clear();
    panel = new Keyboard(&top, &host);
    EXPECT_EQ(host.calls, QStringList{"eventFilterInstall Keyboard"});
}

// The note monitor's view of a window that holds only the keyboard panel.
class KeyboardMonitorWindow : public MainEditor_vst_kelta_keltb::NoteMonitorWindow {
public:
    J7RIMemAPI_vst_kelta_keltb* memapi() const override { return memapiPointer; }
    bool isVoiceMode() const override { return false; }
    int currentPart() const override { return 0; }
    // The empty braces give two null pointers: this window has no LEDs for the monitor to light.
    std::array<MainEditor_vst_kelta_keltb::NoteLeds*, 2> noteLeds(bool) const override { return {}; }
    MainEditor_vst_kelta_keltb::KeyboardNotes* keyboardNotes() const override { return keys; }

    // Both pointers are borrowed and start as null, so the test fills them in before it creates
    // the monitor.
    J7RIMemAPI_vst_kelta_keltb* memapiPointer = nullptr;
    MainEditor_vst_kelta_keltb::KeyboardNotes* keys = nullptr;
};

// The window is declared before the monitor that refers to it and so is destroyed after it.
TEST_F(KeyboardWindowFixture, TenThousandNotesFromTheReceiveThreadReachTheKeysOnTheGuiThread)
{
    using MainEditor_vst_kelta_keltb::NoteMonitor;
    KeyboardMonitorWindow window;
    window.memapiPointer = stack.memapi.get();
    window.keys = panel;
    NoteMonitor monitor(window);
    monitor.bind(*stack.memapi);
    constexpr int Notes = 10000;
    std::thread receive([&] {
        for (int i = 0; i < Notes; ++i) {
            // The notes run through 21 to 108, the 88 keys of a piano, and start again: i = 87
            // gives 108 and i = 88 gives 21.
            const int note = 21 + i % 88;
            NoteMonitor::noteOnCallBack(&monitor, 0, note, 100);
            // Every note is ended except the last one, which gives the wait below a key that stays
            // lit.
            if (i + 1 < Notes)
                NoteMonitor::noteOffCallBack(&monitor, 0, note, 0);
        }
    });
    // Joining first means that all notes have been handed over before this thread starts to wait
    // for the keys.
    receive.join();
    // 9999 % 88 is 55, so the key left down is 21 + 55 = 76.
    const int last = 21 + (Notes - 1) % 88;
    EXPECT_TRUE(ConsoleMemAPITest::waitFor([&] { return panel->keyboardInstrument->isPressed(last); }, 10000));
    // A lost note-off, or one overtaken by its note-on, would leave one of the other 87 keys lit.
    for (int note = 21; note <= 108; ++note) {
        if (note != last) {
            EXPECT_FALSE(panel->keyboardInstrument->isPressed(note)) << note;
        }
    }
}

} // namespace
