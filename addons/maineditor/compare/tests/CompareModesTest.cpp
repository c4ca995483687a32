/*
 * Checks CompareModes against a fake window that runs over a real memory API and logs the calls
 * that change it. A test edits a volume or sets what the window allows, toggles a compare, and
 * then reads back the state, the volume and the log. Because the log keeps the order of calls,
 * comparing the whole list also proves that no other logged call was made. Clearing it between
 * steps limits a check to the latest step.
 */
#include "addons/maineditor/compare/CompareModes.h"
#include "addons/maineditor/compare/tests/FakeCompareWindow.h"

#include <gtest/gtest.h>

namespace {

using CompareTest::FakeCompareWindow;
using MainEditor_vst_kelta_keltb::CompareModes;
using MainEditor_vst_kelta_keltb::CompareWindow;

constexpr short compareModesVolumeElement = 37;
constexpr short compareModesVolume = 12;

int compareModesVolumeOf(FakeCompareWindow& window, int part)
{
    return window.memapi()->MAPI_getIndParam(compareModesVolumeElement, compareModesVolume, short(part), false);
}

// Writes the volume as an edit of the current mixing; the stored value that a mixing compare
// brings back stays as it was.
void compareModesSetVolume(FakeCompareWindow& window, int part, int value)
{
    window.memapi()->MAPI_setIndParam(compareModesVolumeElement, compareModesVolume, short(part), value, 0xFFFFFFFF,
                                      MemAPI_vst_kelta_keltb::IMemAPI::kPostDefault);
}

TEST(CompareModesTest, AMixingCompareSwapsTheEditedMixingAndBackWithLooksTextAndCheckMark)
{
    FakeCompareWindow window;
    CompareModes modes(window);
    const int stored = compareModesVolumeOf(window, 4);
    // The edit must differ from the stored value or the swap could not be seen: a stored 50
    // becomes 51, and every other value becomes 50.
    compareModesSetVolume(window, 4, stored == 50 ? 51 : 50);
    const int edited = compareModesVolumeOf(window, 4);

    modes.toggle(CompareWindow::MixingCompare);
    EXPECT_TRUE(modes.isOn(CompareWindow::MixingCompare));
    EXPECT_EQ(modes.kind(), CompareWindow::MixingCompare);
    EXPECT_EQ(compareModesVolumeOf(window, 4), stored) << "the stored mixing is heard";
    // MIDI is held before updates go off and freed after they are back on, and the resend comes
    // only then.
    EXPECT_EQ(window.log, (QStringList{"midi held", "updates off", "look mixing 1", "idle text Mixing Compare",
                                       "changed", "updates on", "midi free", "resend", "check mixing 1"}));

    window.log.clear();
    window.mixingMayStart = false;
    modes.toggle(CompareWindow::MixingCompare);
    EXPECT_FALSE(modes.anyOn()) << "leaving is always allowed";
    EXPECT_EQ(compareModesVolumeOf(window, 4), edited);
    // Leaving sets an empty idle text, which the fake logs as the bare prefix with its trailing
    // blank.
    EXPECT_EQ(window.log, (QStringList{"midi held", "updates off", "look mixing 0", "idle text ", "changed",
                                       "updates on", "midi free", "resend", "check mixing 0"}));
}

TEST(CompareModesTest, NoCompareStartsUnlessAllowedAndNoneTogglesMidGestureButTheCheckMarkFollows)
{
    struct Case {
        const char* name;
        bool mayStart;
        bool leftButtonHeld;
    };
    const Case cases[] = {{"not allowed", false, false}, {"left button held", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeCompareWindow window;
        CompareModes modes(window);
        window.mixingMayStart = c.mayStart;
        window.voiceMayStart = c.mayStart;
        window.leftButtonHeld = c.leftButtonHeld;
        // The marks start set, the opposite of the compares' state, and each refused toggle has to
        // set its own mark back to 0.
        window.checkMarks[0] = window.checkMarks[1] = true;
        modes.toggle(CompareWindow::MixingCompare);
        modes.toggle(CompareWindow::VoiceCompare);
        EXPECT_FALSE(modes.anyOn());
        EXPECT_EQ(modes.kind(), CompareModes::NoCompareYet);
        EXPECT_EQ(window.log, (QStringList{"check mixing 0", "check voice 0"}));
    }
}

TEST(CompareModesTest, StartingVoiceCompareLeavesMixingCompareFirst)
{
    FakeCompareWindow window;
    CompareModes modes(window);
    window.part = 6;
    modes.toggle(CompareWindow::MixingCompare);
    window.log.clear();
    modes.toggle(CompareWindow::VoiceCompare);
    EXPECT_FALSE(modes.isOn(CompareWindow::MixingCompare));
    EXPECT_TRUE(modes.isOn(CompareWindow::VoiceCompare));
    EXPECT_EQ(modes.comparedPart(), 6);
    // The mixing mark must go out before the voice mark is set, which shows that the running
    // compare is left first.
    EXPECT_EQ(window.log.filter("check"), (QStringList{"check mixing 0", "check voice 1"}));

    window.log.clear();
    modes.abortVoice();
    EXPECT_FALSE(modes.anyOn());
    EXPECT_EQ(modes.kind(), CompareWindow::VoiceCompare) << "the kind stays after an abort";
    // An abort resets look, text and mark as a normal exit does, but it neither holds MIDI nor
    // resends.
    EXPECT_EQ(window.log, (QStringList{"updates off", "look voice 0", "idle text ", "changed", "updates on",
                                       "check voice 0"}))
        << "no resend";
}

TEST(CompareModesTest, ASwapTheMemoryApiRefusesLeavesStateLooksAndCheckMarkAsTheyWere)
{
    FakeCompareWindow window;
    CompareModes modes(window);
    // The memory API runs a voice compare of its own: it refuses a mixing compare.
    ASSERT_EQ(window.memapi()->MAPI_compareVoiceParam(2, true), 0);
    modes.toggle(CompareWindow::MixingCompare);
    EXPECT_FALSE(modes.anyOn());
    EXPECT_EQ(modes.kind(), CompareModes::NoCompareYet);
    EXPECT_TRUE(window.log.filter("look").isEmpty()) << qPrintable(window.log.join('\n'));
    EXPECT_TRUE(window.log.filter("idle text").isEmpty());
    EXPECT_EQ(window.log.filter("check"), QStringList{"check mixing 0"});
    // A refused swap still has to close the bracket, or the window would be left with its updates
    // suspended.
    EXPECT_EQ(window.log.filter("updates"), (QStringList{"updates off", "updates on"}));
    EXPECT_TRUE(window.log.filter("resend").isEmpty()) << "nothing changed, nothing goes to the instrument";

    // A voice compare of a part that does not exist is refused as well.
    window.log.clear();
    // The fake window initialises parts 0 to 15, so 16 is the first number past them.
    window.part = 16;
    modes.toggle(CompareWindow::VoiceCompare);
    EXPECT_FALSE(modes.anyOn());
    EXPECT_EQ(window.log.filter("check"), QStringList{"check voice 0"});
}

} // namespace
