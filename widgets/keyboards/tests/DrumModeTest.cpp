/*
 * Checks a keyboard in drum mode, where keys 24 to 96 carry an on/off state next to their sound.
 * The first fixture leaves the keyboard unbound, so states stay inside the widget and tests read
 * them with keysOn(). The second binds it to a fake memory API, so a switch or a selection shows
 * up as a recorded write. With Shift held, the pointer switches keys instead of playing them,
 * except in compare mode.
 */
#include "widgets/keyboards/CKeyboard.h"
#include "widgets/keyboards/tests/PanelLayout.h"

#include "widgets/binding/tests/BoundWidgetFixture.h"
#include "widgets/binding/tests/PointerInput.h"

#include "framework/memapi/CSimpleNotifier.h"

#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <set>

using namespace KeyboardTest;
using namespace WidgetTest;
using MemAPI_vst_kelta_keltb::CSimpleNotifier;

namespace {

// Element and parameter numbers that api.name() ties to the two addresses; the seeded values are
// keyed by the same pairs.
constexpr short kAssignElement = 6;
constexpr short kAssignParam = 1;
constexpr short kEditorElement = 0;
constexpr short kSelectParam = 10;

std::set<int> keysOn(const CKeyboard& keyboard)
{
    std::set<int> on;
    for (int key = keyboard.drumKeyMin(); key <= keyboard.drumKeyMax(); ++key) {
        if (keyboard.getElementOnOffStateValue(key) == 1)
            on.insert(key);
    }
    return on;
}

// The panel's keyboard in drum mode, keeping its element states locally.
class LocalDrumKeys : public testing::Test {
protected:
    void SetUp() override
    {
        layOutAsPanel(keyboard);
        keyboard.setDrumMode(true);
        keyboard.show();
    }

    QPoint at(int note) { return reported(pointOnKey(keyboard, note)); }

    CKeyboard keyboard{nullptr, "keyboardInstrument"};
    QSignalSpy changes{&keyboard, &CKeyboard::elementOnOffChanged};
    QSignalSpy ons{&keyboard, &CKeyboard::keyOn};
};

} // namespace

TEST_F(LocalDrumKeys, AShiftDragFromAnOffKeySwitchesOnEveryKeyCrossedOnceAndPlaysNothing)
{
    press(keyboard, at(48), Qt::ShiftModifier);
    // One move along the white keys' row jumps from C3 over three keys to G3.
    dragTo(keyboard, at(55), Qt::ShiftModifier);
    release(keyboard, at(55), Qt::ShiftModifier);
    EXPECT_EQ(keysOn(keyboard), (std::set<int>{48, 50, 52, 53, 55}));
    EXPECT_EQ(changes.size(), 5) << "each key once";
    EXPECT_TRUE(ons.isEmpty());
}

TEST_F(LocalDrumKeys, AShiftDragFromAnOnKeySwitchesOff)
{
    keyboard.allOnOff(true);
    press(keyboard, at(60), Qt::ShiftModifier);
    dragTo(keyboard, at(57), Qt::ShiftModifier);
    // The pressed key is on, so the drag switches off: 60, 59 and 57 on the white row, while black
    // key 58 stays on.
    std::set<int> expected;
    for (int key = 24; key <= 96; ++key) {
        if (key != 57 && key != 59 && key != 60)
            expected.insert(key);
    }
    EXPECT_EQ(keysOn(keyboard), expected);
}

TEST_F(LocalDrumKeys, TheShiftKeyTurnsAPlayingDragIntoPaintingUntilItIsReleased)
{
    QSignalSpy offs(&keyboard, &CKeyboard::keyOff);
    press(keyboard, at(40));
    QTest::keyPress(&keyboard, Qt::Key_Shift);
    // No modifier is passed, so the key press before it is what turns the drag to painting; 40
    // stays off because it was pressed to play.
    dragTo(keyboard, at(41));
    EXPECT_EQ(offs.size(), 1) << "the sounding note stops";
    EXPECT_EQ(keysOn(keyboard), (std::set<int>{41}));
    QTest::keyRelease(&keyboard, Qt::Key_Shift);
    dragTo(keyboard, at(43));
    EXPECT_EQ(keysOn(keyboard), (std::set<int>{41}));
    // One note from the press on 40, one from the drag onto 43 after Shift was released.
    EXPECT_EQ(ons.size(), 2);
}

TEST_F(LocalDrumKeys, InCompareModeShiftPlaysTheKey)
{
    keyboard.setCompareMode(true);
    press(keyboard, at(48), Qt::ShiftModifier);
    EXPECT_EQ(ons.size(), 1);
    EXPECT_TRUE(keysOn(keyboard).empty());
}

TEST_F(LocalDrumKeys, KeysOutsideTheDrumRangeAreGreyedAndHaveNoState)
{
    const QImage face = faceOf(keyboard);
    const QColor grey = face.pixelColor(pointOnKey(keyboard, 23));
    // Rebuilt without the alpha, since QColor compares it too and the grey is drawn translucent.
    EXPECT_EQ(QColor(grey.red(), grey.green(), grey.blue()), kDisabledColour);
    EXPECT_EQ(grey.alpha(), 179);
    EXPECT_EQ(face.pixelColor(pointOnKey(keyboard, 24)).alpha(), 0);
    EXPECT_EQ(keyboard.getElementOnOffStateValue(23), -1);
    EXPECT_EQ(keyboard.getElementOnOffStateValue(97), -1);
    // For keys of the keyboard the result is the note minus 24, so 23 gives -1 and 22 gives -2; 20
    // is below the lowest key and gives -1. A caller has to test for a negative result, not for
    // -1.
    EXPECT_EQ(keyboard.convertNoteToElement(23), -1);
    EXPECT_EQ(keyboard.convertNoteToElement(22), -2);
    EXPECT_EQ(keyboard.convertNoteToElement(20), -1);
}

namespace {

// The panel's keyboard bound as the main window binds it: the element
// switches of the part's drum keys (73 notifiers) and the selected element.
class BoundDrumKeys : public testing::Test {
protected:
    void SetUp() override
    {
        layOutAsPanel(keyboard);
        api.name(addressOf("Drum/Assign"), kAssignElement, kAssignParam);
        api.name(addressOf("Editor/SelectElement"), kEditorElement, kSelectParam);
        keyboard.setNamedAddress(addressOf("Drum/Assign"));
        keyboard.setElementNamedAddress(addressOf("Editor/SelectElement"));
        api.values[{kEditorElement, kSelectParam, 0}] = 0;
        api.values[{kAssignElement, kAssignParam, 0}] = 0;
        // The notifiers are made by the two address setters, so they can be found and given the
        // channel only after those calls.
        for (auto* notifier : keyboard.findChildren<CSimpleNotifier*>())
            api.MAPI_assignServerChannel(notifier, 0);
        api.MAPI_assignServerChannel(&keyboard, 0);
        keyboard.setDrumMode(true);
        keyboard.show();
        // Drops whatever setup wrote, so tests see just their own writes.
        api.writes.clear();
    }

    // Declared first so that it outlives the keyboard, which is bound to it.
    FakeMemAPI api;
    CKeyboard keyboard{nullptr, "keyboardInstrument"};
};

} // namespace

TEST_F(BoundDrumKeys, AClickSelectsTheKeysElementAndMarksIt)
{
    press(keyboard, reported(pointOnKey(keyboard, 36)));
    ASSERT_FALSE(api.writes.empty());
    // Element 12 is written, note 36 minus 24, while getSelectElementValue() gives the note back.
    EXPECT_EQ(api.writes.back().value, 12);
    EXPECT_EQ(keyboard.getSelectElementValue(), 36);
    release(keyboard, reported(pointOnKey(keyboard, 36)));
    EXPECT_EQ(faceOf(keyboard).pixelColor(pointOnKey(keyboard, 36)), kSelectColour);
}

TEST_F(BoundDrumKeys, SwitchesAreWrittenToTheElementParameters)
{
    keyboard.setElementOnOffStateValue(30, 1);
    ASSERT_EQ(api.writes.size(), 1u);
    EXPECT_EQ(api.writes.front().value, 1);
    EXPECT_EQ(keyboard.getElementOnOffStateValue(30), 1);
}

TEST_F(BoundDrumKeys, ANewAddressReplacesTheNotifiersAndAnEmptyOneRemovesThem)
{
    keyboard.setNamedAddress(addressOf("Drum/Assign"));
    // The old notifiers have to be gone: 73 for the drum keys and one for the selection, not 147.
    EXPECT_EQ(keyboard.findChildren<CSimpleNotifier*>().size(), CKeyboard::ElementCount + 1);
    keyboard.setNamedAddress(QString());
    EXPECT_EQ(keyboard.findChildren<CSimpleNotifier*>().size(), 1) << "the selection notifier stays";
    EXPECT_EQ(keyboard.namedAddress(), addressOf("Drum/Assign")) << "the proxy's own address is left";
}

TEST_F(BoundDrumKeys, AReceivedNoteSelectsItsElementAFifthOfASecondAfterTheLast)
{
    keyboard.receiveNoteOn(0, 40, 100);
    keyboard.receiveNoteOn(0, 42, 100);
    QCoreApplication::processEvents();
    // Handling the request starts a delay rather than writing; when it ends, the later note 42 is
    // selected, not 40.
    EXPECT_TRUE(api.writes.empty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !api.writes.empty(); }, 1000));
    EXPECT_EQ(api.writes.back().value, 42 - 24);
}

TEST(UnboundKeyboard, SetPartNeedsTheInstrumentsMemoryApi)
{
    FakeMemAPI api;
    CKeyboard keyboard(nullptr, "keyboardInstrument");
    keyboard.setNamedAddress(addressOf("Drum/Assign"));
    api.name(addressOf("Drum/Assign"), kAssignElement, kAssignParam);
    // The channel goes to the keyboard alone; setPart() must not pass this fake on, so the
    // notifiers' m_memapi stays null.
    api.MAPI_assignServerChannel(&keyboard, 0);
    keyboard.setPart(3);
    for (auto* notifier : keyboard.findChildren<CSimpleNotifier*>())
        EXPECT_EQ(notifier->m_memapi, nullptr);
}
