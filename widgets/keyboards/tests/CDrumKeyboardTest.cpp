/*
 * Drives a drum-key selector with pointer presses and drags and checks two results apart: which
 * keys are switched on, and which key sounds. Within the drum range a press switches its key and
 * the drag carries that new state to the keys it crosses, while the sound follows the pointer. The
 * fixture shows the selector first and reads states back as notes, so the drag tests can name
 * notes rather than element indexes.
 */
#include "widgets/keyboards/CDrumKeyboard.h"
#include "widgets/keyboards/tests/PanelLayout.h"

#include "widgets/binding/tests/PointerInput.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <set>

using namespace KeyboardTest;
using namespace WidgetTest;

namespace {

const QColor kSelectedDrumColour(255, 102, 102);

// The drum-key selector of the initialise-part dialog.
class DrumKeySelector : public testing::Test {
protected:
    void SetUp() override
    {
        layOutAsPanel(selector);
        selector.setElementOnKeyColor(kSelectedDrumColour);
        selector.setElementOnKeyColorAlpha(255);
        selector.show();
    }

    QPoint at(int note) { return reported(pointOnKey(selector, note)); }
    // Index 0 stands for the lowest drum key, note 24, so a flag at index 12 is returned as note
    // 36.
    std::set<int> selected() const
    {
        std::set<int> keys;
        const QList<bool> flags = selector.elementOnOffList();
        for (int i = 0; i < flags.size(); ++i) {
            if (flags[i])
                keys.insert(i + selector.drumKeyMin());
        }
        return keys;
    }

    CDrumKeyboard selector{nullptr, "drumkeySelectKeyboard"};
    QSignalSpy changes{&selector, &CKeyboard::elementOnOffChanged};
    QSignalSpy ons{&selector, &CKeyboard::keyOn};
};

} // namespace

TEST_F(DrumKeySelector, AClickSwitchesAnOffKeyOnAndSoundsIt)
{
    press(selector, at(36));
    EXPECT_EQ(selected(), (std::set<int>{36}));
    ASSERT_EQ(ons.size(), 1);
    EXPECT_EQ(ons.first().first().toInt(), 36);
    release(selector, at(36));
    EXPECT_EQ(faceOf(selector).pixelColor(pointOnKey(selector, 36)), kSelectedDrumColour);
}

TEST_F(DrumKeySelector, ADragSwitchesEveryKeyCrossedOnceAndTheSoundFollowsThePointer)
{
    // Along the white keys' row from C2 to G2 in one move.
    press(selector, at(36));
    dragTo(selector, at(43));
    // The black keys 37, 39 and 42 stay off because the pointer keeps to the white row; five
    // changes mean that the drag did not switch the pressed key again.
    EXPECT_EQ(selected(), (std::set<int>{36, 38, 40, 41, 43}));
    EXPECT_EQ(changes.size(), 5);
    EXPECT_EQ(ons.last().first().toInt(), 43);
    EXPECT_TRUE(selector.isPressed(43));
    EXPECT_FALSE(selector.isPressed(36));
}

TEST_F(DrumKeySelector, ADragFromAnOnKeySwitchesOff)
{
    selector.allOnOff(true);
    EXPECT_EQ(changes.size(), CKeyboard::ElementCount);
    // Key 50 is on, so this press sets the drag to switching off.
    press(selector, at(50));
    dragTo(selector, at(48));
    EXPECT_EQ(selected().count(48), 0u);
    EXPECT_EQ(selected().count(50), 0u);
    EXPECT_EQ(selected().count(49), 1u) << "the drag ran along the white keys' row";
    EXPECT_EQ(selected().size(), static_cast<std::size_t>(CKeyboard::ElementCount - 2));
}

TEST_F(DrumKeySelector, ADragAboveTheKeysPaintsItsColumnsWhileTheSoundStops)
{
    press(selector, at(36));
    QPoint above = at(40);
    // Above the picture there is no key to sound, yet the column still picks key 40 for switching.
    above.setY(-30);
    dragTo(selector, above);
    EXPECT_EQ(selected().count(40), 1u);
    EXPECT_FALSE(selector.isPressed(36));
    EXPECT_FALSE(selector.isPressed(40));
}

TEST_F(DrumKeySelector, KeysOutsideTheDrumRangePlayButNeverChange)
{
    // Notes 23 and 97 lie just outside the switchable range of 24 to 96.
    press(selector, at(23));
    EXPECT_TRUE(selected().empty());
    EXPECT_EQ(ons.size(), 1);
    release(selector, at(23));
    press(selector, at(97));
    EXPECT_TRUE(selected().empty());
    EXPECT_EQ(faceOf(selector).pixelColor(pointOnKey(selector, 23)).alpha(), 0) << "not greyed";
}

TEST_F(DrumKeySelector, SingleKeysAreSetByElementIndex)
{
    selector.setElementOnOff(0, true);
    selector.setElementOnOff(72, true);
    // Repeats a state already set, so it adds no third change.
    selector.setElementOnOff(72, true);
    EXPECT_EQ(selected(), (std::set<int>{24, 96}));
    EXPECT_EQ(changes.size(), 2);
}
