/*
 * Drives dials and rotary switches with simulated mouse input and checks the values they
 * broadcast, the frames they draw and the speed of linear dragging. Most tests press and drag at
 * points computed from an angle around the centre of one shared frame. An echo listener plays the
 * editor: it records each broadcast and sets it back on the control, so the next drag starts from
 * the value the last one gave. The arcs run from 30 to 330 degrees, so 300 degrees span the whole
 * value range.
 */
#include "addons/effects/wlib/gui/tests/GuiFixtures.h"
#include "addons/effects/wlib/gui/Dial.h"
#include "addons/effects/wlib/storage/ConversionProcs.h"
#include "addons/effects/wlib/storage/ParameterStorage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace WLib_vst_kelta_keltb;
using namespace WLib_vst_kelta_keltb::testing;

namespace {


// A point at a screen angle (clockwise from down) around (200, 200).
WPoint at(double degrees, double radius = 150.0)
{
    // Screen y grows downwards, so 0 degrees is (200, 350), 90 is (50, 200) on the left and 180 is
    // (200, 50) at the top. Rounding to whole pixels shifts the angle a little; a large radius
    // keeps that shift small.
    double const r = degrees * std::numbers::pi / 180.0;
    return {200 - std::lround(radius * std::sin(r)), 200 + std::lround(radius * std::cos(r))};
}

// An odd side length puts a pixel exactly at the centre (200, 200), and the largest radius used,
// 180, still stays inside the frame.
const WRect dialFrame{0, 0, 401, 401};

TEST(DialTest, LinearSpeedFollowsTheWLibRange)
{
    struct Case {
        float range, speed;
    };
    // The limits 8, 16 and 32 belong to the slower speed; each is paired with the next whole
    // number to pin that down.
    for (Case c : {Case{8, 0.125f}, Case{9, 0.25f}, Case{16, 0.25f}, Case{17, 0.5f}, Case{32, 0.5f}, Case{33, 1.0f}}) {
        WDial_vst_kelta_keltb dial(nullptr, dialFrame, 0);
        WTextEdit edit(nullptr, dialFrame, 0);
        for (WControl* control : {static_cast<WControl*>(&dial), static_cast<WControl*>(&edit)}) {
            // The minimum is not 0, so that only the difference of the two ends gives the right
            // speed: a range of 9 ends at 7, which would count as at most 8 if the maximum alone
            // were used.
            control->SetWLibMinValue(-2.0f);
            control->SetWLibMaxValue(-2.0f + c.range);
        }
        EXPECT_EQ(dial.GetLinearIncrementSpeed(), c.speed) << c.range;
        EXPECT_EQ(edit.GetLinearIncrementSpeed(), c.speed) << c.range;
    }
}

TEST(DialTest, AFilmStripOf31FramesRoundsToTheNearestFrame)
{
    struct Case {
        float value;
        long frame;
    };
    RecordingCanvasImp surface;
    WOnscreenCanvas canvas(&surface);
    WBitmap strip(new RecordingBitmapImp(3, 24, 24 * 31));
    auto* dial = WAnimDial::Create(nullptr, {0, 0, 24, 24}, 0, &strip, 31, 24, {0, 0}, 4, 30, 330, 12, 12);
    // The frame is value * 30 rounded to the nearest: 0.016 gives 0.48 and frame 0, 29.4 / 30
    // gives 29, and 29.5 / 30 rounds up to 30. Multiplying by 31 instead would run past the last
    // frame at 1.0.
    for (Case c : {Case{0.5f, 15}, Case{0.016f, 0}, Case{29.4f / 30.0f, 29}, Case{29.5f / 30.0f, 30}, Case{1.0f, 30}}) {
        surface.log->clear();
        dial->SetValue(c.value);
        dial->DoDraw(&canvas, 0);
        EXPECT_EQ(surface.lines("screen Bitmap"),
                  std::vector<std::string>{"screen Bitmap 3 0,0,24,24 0," + std::to_string(24 * c.frame)})
            << c.value;
    }
    delete dial;
}

TEST(DialTest, ACircularClickJumpsAndKeepsItsOvershootBeyondTheArc)
{
    auto* dial = WDial_vst_kelta_keltb::Create(nullptr, dialFrame, 0, 4, 30, 330, 200, 200);
    EchoListener editor(*dial);
    Mouse mouse;
    dial->SetValue(0.5f);
    // Straight down lies 30 degrees before the arc's start, so the value jumps from 0.5 to the
    // lower end. An empty record would read -1, so the 0 below also proves that a broadcast was
    // sent.
    mouse.down(*dial, at(0));
    EXPECT_EQ(editor.last(), 0.0f);
    mouse.drag(*dial, at(20));
    EXPECT_EQ(dial->GetValue(), 0.0f); // still 10 degrees short of the arc
    mouse.drag(*dial, at(60));
    // 60 degrees is 30 past the start of the arc, which is 30 / 300 = 0.1.
    EXPECT_NEAR(dial->GetValue(), 30.0f / 300.0f, 1e-6);
    mouse.up(*dial, at(60));

    mouse.down(*dial, at(359, 180));
    EXPECT_EQ(dial->GetValue(), 1.0f);
    mouse.drag(*dial, at(340, 180));
    EXPECT_EQ(dial->GetValue(), 1.0f); // 29 degrees beyond, back by 19
    // 320 is 10 degrees inside the end at 330, so the value finally leaves 1.0.
    mouse.drag(*dial, at(320, 180));
    // (whole degrees: the pointer's angle may read one lower)
    EXPECT_NEAR(dial->GetValue(), 1.0f - 10.0f / 300.0f, 1.01f / 300.0f);
    delete dial;
}

TEST(DialTest, RelativeDraggingMovesByTheAngleAndAQuarterUnderTheFineModifier)
{
    auto* dial = WDial_vst_kelta_keltb::Create(nullptr, dialFrame, 0, 4, 30, 330, 200, 200);
    dial->SetEditMode(kKVP_DialRelativeCircular);
    EchoListener editor(*dial);
    Mouse mouse;
    dial->SetValue(0.1f);
    mouse.down(*dial, at(90));
    EXPECT_TRUE(editor.values.empty()); // no jump
    mouse.drag(*dial, at(180));
    // A quarter turn from 90 to 180 adds 90 / 300 = 0.3 to the starting 0.1, wherever the press
    // was.
    EXPECT_NEAR(dial->GetValue(), 0.1f + 90.0f / 300.0f, 1e-5);
    mouse.up(*dial, at(180));

    dial->SetValue(0.1f);
    mouse.modifiers = kKVP_Shift;
    mouse.down(*dial, at(90));
    mouse.drag(*dial, at(180));
    EXPECT_NEAR(dial->GetValue(), 0.1f + 0.25f * 90.0f / 300.0f, 1e-5);
    // Releasing the modifier restarts from the current value: no jump.
    mouse.modifiers = 0;
    // The pointer has not moved since the last drag. Measuring again from the press at full speed
    // would jump from 0.175 to 0.4.
    mouse.drag(*dial, at(180));
    EXPECT_NEAR(dial->GetValue(), 0.1f + 0.25f * 90.0f / 300.0f, 1e-5);
    delete dial;
}

TEST(DialTest, LinearDraggingStepsThroughTheStorageWithTheCursorHidden)
{
    const KVP_ParameterDefine define[] = {{kKVP_KindContinuous, 0, 127, 1.0f / 127.0f, "D", "", &IntConv, nullptr, 0}};
    const float init[] = {0.0f};
    const KVP_BankDefine bank[] = {{"Init1", init}};
    WParameterStorageBase storage;
    storage.Create(define, bank, 1, 1);
    auto* dial = WDial_vst_kelta_keltb::Create(nullptr, dialFrame, 0, 4, 30, 330, 200, 200);
    dial->SetParameterStorage(&storage);
    dial->SetEditMode(kKVP_DialLinear);
    EchoListener editor(*dial);
    Mouse mouse;
    mouse.imp.cursor = {50, 50};
    mouse.down(*dial, {50, 50});
    mouse.drag(*dial, {60, 50});
    // A range of 127 is above 32, so one pixel is one step of 1/127.
    EXPECT_NEAR(dial->GetValue(), 10.0f / 127.0f, 1e-5);
    // The cursor is put back to the press point after a drag, so dragging is not stopped by the
    // screen's edge.
    EXPECT_EQ(mouse.imp.cursor, (WPoint{50, 50}));
    mouse.up(*dial, {60, 50});
    EXPECT_EQ(mouse.imp.calls.front(), "HideCursor");
    EXPECT_EQ(mouse.imp.calls.back(), "ShowCursor");

    dial->SetValue(0.0f);
    mouse.modifiers = kKVP_Shift;
    mouse.down(*dial, {50, 50});
    mouse.drag(*dial, {60, 50});
    // A quarter of 10 pixels is 2.5 steps, and only whole steps count, so the value is 2/127.
    EXPECT_NEAR(dial->GetValue(), 2.0f / 127.0f, 1e-5);
    mouse.up(*dial, {60, 50});
    delete dial;
}

TEST(DialTest, ReverseRangeStaysWithinAQuarterTurn)
{
    WDial_vst_kelta_keltb dial(nullptr, dialFrame, 0);
    dial.SetReverseRange(-5);
    EXPECT_EQ(dial.GetReverseRange(), 0);
    dial.SetReverseRange(200);
    EXPECT_EQ(dial.GetReverseRange(), 90);
}

TEST(RotarySwitchTest, ClickAreasAndDragsGiveOnlyPositionCentres)
{
    const WRect areas[] = {{0, 0, 10, 10}, {10, 0, 20, 10}, {20, 0, 30, 10}, {30, 0, 40, 10}};
    auto* rotary = WRotarySwitch::Create(nullptr, dialFrame, 0, 4, 30, 330, 200, 200, areas, 4);
    rotary->SetResolution(0.25f);
    rotary->SetUseEditReverse(true);
    rotary->SetEditMode(kKVP_DialRelativeCircular);
    EchoListener editor(*rotary);
    Mouse mouse;
    // The point lies in the third area, index 2, whose centre is 2.5 * 0.25 = 0.625. An area click
    // jumps even in the relative mode, where a press elsewhere does not.
    mouse.down(*rotary, {25, 5});
    EXPECT_EQ(editor.values, (std::vector<std::pair<long, float>>{{0, 0.625f}}));
    mouse.up(*rotary, {25, 5});

    editor.values.clear();
    rotary->SetValue(0.125f);
    mouse.down(*rotary, at(30));
    // The sweep covers the full 300 degrees in steps of 5, yet only a change of position is
    // broadcast: three values, none for the starting position and none after the last.
    for (int degrees = 30; degrees <= 330; degrees += 5)
        mouse.drag(*rotary, at(degrees));
    std::vector<std::pair<long, float>> const snaps = {{0, 0.375f}, {0, 0.625f}, {0, 0.875f}};
    EXPECT_EQ(editor.values, snaps);
    delete rotary;
}

TEST(RotarySwitchTest, ASwitchOfOnePositionStaysThereWhereverItIsClicked)
{
    for (long mode : {kKVP_DialCircular, kKVP_DialRelativeCircular, kKVP_DialLinear}) {
        auto* rotary = WRotarySwitch::Create(nullptr, dialFrame, 0, 4, 30, 330, 200, 200, nullptr, 0);
        rotary->SetResolution(1.0f);
        rotary->SetUseEditReverse(true);
        rotary->SetEditMode(mode);
        rotary->SetValue(0.5f);
        EchoListener editor(*rotary);
        Mouse mouse;
        // With the added 40 degrees the points reach both sides of the gap: 0 lies before the
        // arc's start and 340 beyond its end, where an unclamped value could leave position 0.
        for (double degrees : {0.0, 90.0, 180.0, 300.0}) {
            mouse.down(*rotary, at(degrees));
            mouse.drag(*rotary, at(degrees + 40));
            mouse.up(*rotary, at(degrees + 40));
        }
        EXPECT_EQ(rotary->GetItemizedValue(), 0) << mode;
        delete rotary;
    }
}

} // namespace
