// The keyboard panel's notes as the user plays them: the channel they go
// out on, the held note, fixed velocity, hiding the panel, and the drum-key
// initialisation.
#include "addons/maineditor/keyboard/tests/RecordingKeyboardHost.h"

#include "widgets/frames/CExpress.h"
#include "widgets/keyboards/CKeyboard.h"
#include "widgets/keyboards/tests/PanelLayout.h"

#include <QTest>

#include <algorithm>
#include <vector>

namespace {

using namespace KeyboardPanelTest;

// press() and release() go through real mouse events on the keyboard widget. Tests that call
// keyboardOn() and keyboardOff() skip the widget and choose the velocity themselves.
class KeyboardPlayingFixture : public KeyboardPanelFixture {
protected:
    QPoint keyPoint(int note) const
    {
        QPoint point = KeyboardTest::pointOnKey(*panel->keyboardInstrument, note);
        return KeyboardTest::reported(point);
    }
    void press(int note) { QTest::mousePress(panel->keyboardInstrument, Qt::LeftButton, {}, keyPoint(note)); }
    void release(int note) { QTest::mouseRelease(panel->keyboardInstrument, Qt::LeftButton, {}, keyPoint(note)); }
    // The status and note bytes of what went to the host side.
    std::vector<std::pair<int, int>> sentNotes() const
    {
        // Messages of any other length are skipped and the velocity is dropped, so a test can
        // compare status and note alone: {0x93, 60} is note 60 switched on with channel nibble 3.
        std::vector<std::pair<int, int>> notes;
        for (const Bytes& message : hostSide.written)
            if (message.size() == 3)
                notes.emplace_back(message[0], message[1]);
        return notes;
    }
    using Notes = std::vector<std::pair<int, int>>;
};

TEST_F(KeyboardPlayingFixture, MixingModeSendsOnTheSelectedPartsChannelAndEndsTheNoteWhereItBegan)
{
    // The value 2 selects the part, and the same 2 is the last index of the next address, which
    // holds that part's channel. Channel 3 makes the note-on status 0x90 + 3 = 0x93.
    stack.set(202, 8, 0, 2);
    stack.set(37, 2, 2, 3);
    press(60);
    ASSERT_EQ(hostSide.written.size(), 1u);
    EXPECT_EQ(hostSide.written[0][0], 0x93);
    EXPECT_EQ(hostSide.written[0][1], 0x3C);
    // The velocity comes from the mouse click, so it is read from the note-on and then expected
    // unchanged in the note-off.
    const int velocity = hostSide.written[0][2];

    // The part moves to channel 5 while the key is held. The note-off must still be 0x83, because
    // 0x85 would leave the note sounding on channel 3.
    stack.set(37, 2, 2, 5);
    release(60);
    ASSERT_EQ(hostSide.written.size(), 2u);
    EXPECT_EQ(hostSide.written[1], (Bytes{0x83, 0x3C, static_cast<unsigned char>(velocity)}));
    // The instrument side hears the editor's active-sense probe every half
    // second, which a slow run lets in; no channel message.
    const std::vector<Bytes> toInstrument = instrumentSide.writtenCopy();
    // Status bytes below 0xF0 belong to channel messages such as notes, while the active-sense
    // probe lies at or above it and is let through.
    EXPECT_TRUE(std::none_of(toInstrument.begin(), toInstrument.end(),
                             [](const Bytes& message) { return !message.empty() && message[0] < 0xF0; }))
        << "notes go to the host side only";
}

TEST_F(KeyboardPlayingFixture, VoiceModeSendsOnTheBasicChannelAndOnChannelOneForOmniOrOff)
{
    // The basic channel counts from 0, so 4 gives 0x94. The values 16 and 17 are no channels and
    // would not fit the low four bits, so both fall back to 0x90.
    const struct {
        int basicChannel;
        int status;
    } cases[] = {{4, 0x94}, {16, 0x90}, {17, 0x90}};
    panel->voiceMode(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.basicChannel);
        stack.set(1, 5, 0, c.basicChannel);
        hostSide.written.clear();
        panel->keyboardOn(64, 90);
        panel->keyboardOff(64, 0);
        // A note-off status is the note-on status less 0x10: 0x94 becomes 0x84.
        EXPECT_EQ(sentNotes(), (Notes{{c.status, 64}, {c.status - 0x10, 64}}));
    }
}

TEST_F(KeyboardPlayingFixture, ANewKeyEndsTheHeldNoteWithTheNewVelocityFirst)
{
    stack.set(37, 2, 0, 3);
    panel->keyboardOn(60, 80);
    hostSide.written.clear();
    panel->keyboardOn(62, 70);
    // The panel holds one note at a time. Note 60 (0x3C) has to end before 62 (0x3E) begins, and
    // its note-off carries 70, the velocity of the new key, not the 80 it was struck with.
    EXPECT_EQ(hostSide.written, (std::vector<Bytes>{{0x83, 0x3C, 70}, {0x93, 0x3E, 70}}));
}

TEST_F(KeyboardPlayingFixture, SlidingFromKeyToKeyEndsOneNoteBeforeTheNext)
{
    stack.set(37, 2, 0, 3);
    press(60);
    // The button is still down from press(), so this move is a slide onto another key rather than
    // a new click.
    QTest::mouseMove(panel->keyboardInstrument, keyPoint(62));
    release(62);
    EXPECT_EQ(sentNotes(), (Notes{{0x93, 60}, {0x83, 60}, {0x93, 62}, {0x83, 62}}));
}

TEST_F(KeyboardPlayingFixture, FixedVelocityReplacesTheClickAndStaysWithinSevenBits)
{
    // A velocity has seven bits. 200 is 128 + 72, so it goes out as 72; sent whole, it would have
    // the top bit that marks a status byte.
    const struct {
        int fixed;
        unsigned char sent;
    } cases[] = {{100, 100}, {200, 200 & 0x7F}};
    // Item 530 turns the fixed velocity on and item 531 holds its value, which is read anew for
    // each case.
    preferences.items[530] = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixed);
        preferences.items[531] = c.fixed;
        hostSide.written.clear();
        press(60);
        release(60);
        ASSERT_EQ(hostSide.written.size(), 2u);
        // Both messages are checked, because the note-off carries the fixed velocity as well.
        for (const Bytes& message : hostSide.written) {
            EXPECT_EQ(message[2], c.sent);
            EXPECT_LE(message[1], 0x7F);
        }
    }
    preferences.items.clear();
}

TEST_F(KeyboardPlayingFixture, HidingThePanelWithAKeyHeldSendsItsNoteOff)
{
    press(67);
    ASSERT_EQ(hostSide.written.size(), 1u);
    panel->hide();
    // The note-off must already be written when hide() returns, as nothing is waited for here.
    ASSERT_EQ(hostSide.written.size(), 2u);
    EXPECT_EQ(hostSide.written[1][0], 0x80);
    EXPECT_EQ(hostSide.written[1][1], 67);
    delete panel;
    // The fixture still holds this pointer, so it must not be left pointing at the deleted panel.
    panel = nullptr;
    EXPECT_EQ(hostSide.written.size(), 2u) << "the note ended once";
}

TEST_F(KeyboardPlayingFixture, DestroyingThePanelWithAKeyHeldSendsItsNoteOff)
{
    panel->keyboardOn(48, 50);
    delete panel;
    panel = nullptr;
    // The panel was not hidden first, so the note-off has to come from its destruction.
    EXPECT_EQ(sentNotes(), (Notes{{0x90, 48}, {0x80, 48}}));
}

TEST_F(KeyboardPlayingFixture, TheMonitorSwitchTellsTheWindowAndItsHelpText)
{
    EXPECT_TRUE(panel->midiMonitorSw->isChecked());
    EXPECT_EQ(host.info.value(panel->midiMonitorSw), "Midi Monitor\n  on");
    // Calls made while the panel was being built are dropped, so the log shows just the one caused
    // by the click.
    host.calls.clear();
    QTest::mouseClick(panel->midiMonitorSw, Qt::LeftButton);
    EXPECT_EQ(host.calls, QStringList{"setNoteMonitor 0"});
    EXPECT_EQ(host.info.value(panel->midiMonitorSw), "Midi Monitor\n  off");
}

TEST_F(KeyboardPlayingFixture, ReceivedNotesLightAndDarkenTheirKeys)
{
    panel->noteOnReceive(3, 72, 100);
    EXPECT_TRUE(ConsoleMemAPITest::waitFor([&] { return panel->keyboardInstrument->isPressed(72); }, 3000));
    panel->noteOffReceive(3, 72, 0);
    EXPECT_TRUE(ConsoleMemAPITest::waitFor([&] { return !panel->keyboardInstrument->isPressed(72); }, 3000));
    panel->noteOnReceive(3, 40, 100);
    EXPECT_TRUE(ConsoleMemAPITest::waitFor([&] { return panel->keyboardInstrument->isPressed(40); }, 3000));
    // Received notes reach the keys with a delay, hence the waits above. allNoteOff() must darken
    // them before it returns, so key 40 is checked at once.
    panel->allNoteOff();
    EXPECT_FALSE(panel->keyboardInstrument->isPressed(40));
}

// A drum voice on part 0, with the panel inside a window so that it keeps
// the drum-key menu.
class KeyboardDrumFixture : public KeyboardPlayingFixture {
protected:
    // The parent flag and the drum voice are set before the base SetUp, so the panel already finds
    // a drum voice when it is made.
    void SetUp() override
    {
        withParent = true;
        stack.set(48, 2, 0, 1);
        KeyboardPlayingFixture::SetUp();
    }
    // The base TearDown comes first and the voice type goes back to normal after it, so that the
    // drum setting does not stay in the stack.
    void TearDown() override
    {
        KeyboardPlayingFixture::TearDown();
        stack.set(48, 2, 0, 0);
    }
    int editFlag() const { return stack.value(201, 4, 0); }
};

TEST_F(KeyboardDrumFixture, ADrumVoiceHidesTheNormalVoicesKnobsWithTheirCaptions)
{
    // Each knob only a normal voice has, its value and its caption.
    const struct {
        QWidget* knob;
        QWidget* value;
        const char* caption;
    } cells[] = {
        {panel->dialDepth, panel->textDepth, "labelDepth"},
        {panel->dialPortamento, panel->textPortamento, "labelPortamento"},
        {panel->dialSustain, panel->textSustain, "labelSustain"},
        {panel->dialRelease, panel->textRelease, "labelRelease"},
    };
    // An ASSERT inside the lambda ends only the lambda, not the test. It protects the caption
    // pointer, which is dereferenced just below.
    const auto expectShown = [&](bool shown) {
        for (const auto& cell : cells) {
            SCOPED_TRACE(cell.caption);
            const auto* caption = panel->findChild<CExpress*>(QString::fromLatin1(cell.caption));
            ASSERT_NE(caption, nullptr);
            EXPECT_EQ(cell.knob->isHidden(), !shown);
            EXPECT_EQ(cell.value->isHidden(), !shown);
            EXPECT_EQ(caption->isHidden(), !shown);
        }
        EXPECT_EQ(panel->btnPortamento->isHidden(), !shown);
    };
    ASSERT_TRUE(panel->isDrumVoice());
    EXPECT_TRUE(panel->keyboardInstrument->drumMode());
    expectShown(false);
    EXPECT_EQ(host.info.value(panel->keyboardInstrument),
              "Drum Key Select -> Click \nDrum Key On/Off -> Shift+Click");

    stack.set(48, 2, 0, 0);
    // The panel is given its part again after the voice type is written, and then has to show the
    // knobs and withdraw the drum help text.
    panel->setPart(0);
    EXPECT_FALSE(panel->isDrumVoice());
    expectShown(true);
    EXPECT_FALSE(host.info.contains(panel->keyboardInstrument));
}

TEST_F(KeyboardDrumFixture, TheDrumMenuOpensOnlyOverADrumKeyWhenTheWindowAllows)
{
    auto* keyboard = panel->keyboardInstrument;
    // canDrumInitialize() takes a screen position, so the points on the keys are mapped to global
    // coordinates.
    const QPoint inRange = keyboard->mapToGlobal(KeyboardTest::pointOnKey(*keyboard, 36));
    const QPoint below = keyboard->mapToGlobal(KeyboardTest::pointOnKey(*keyboard, 23));
    EXPECT_FALSE(panel->canDrumInitialize(below));
    // The same point over key 36 is tried with the window's permission off and then on, so the
    // permission alone decides the answer.
    host.voiceInitialize = false;
    EXPECT_FALSE(panel->canDrumInitialize(inRange));
    host.voiceInitialize = true;
    EXPECT_TRUE(panel->canDrumInitialize(inRange));
    // The selection is stored as a distance from the lowest drum key: with a lowest key of 24, key
    // 36 is stored as 12.
    EXPECT_EQ(stack.value(202, 10, 0), 36 - keyboard->drumKeyMin()) << "the key under the mouse is selected";
}

TEST_F(KeyboardDrumFixture, InitialisingWithoutASelectedKeyLeavesTheVoiceAlone)
{
    // The selection lies outside the keyboard's notes: nothing is initialised.
    stack.set(202, 10, 0, 72);
    // Selection 72 on top of a lowest key of 60 means note 132, above 127, the highest MIDI note.
    panel->keyboardInstrument->setDrumKeyMin(60);
    // The edit flag serves as a telltale: an initialisation clears it, so a 1 that survives shows
    // that nothing was done.
    stack.set(201, 4, 0, 1);
    panel->drumInitializeKey(false);
    EXPECT_EQ(editFlag(), 1) << "the edit flag would have been cleared";

    panel->keyboardInstrument->setDrumKeyMin(24);
    // Now the selection means 24 + 12 = 36, a real key. The flag is still 1 from above, so the 0
    // below comes from this call.
    stack.set(202, 10, 0, 12);
    panel->drumInitializeKey(true);
    EXPECT_EQ(editFlag(), 0) << "a selected key is initialised";
}

} // namespace
