/*
 * Drives sliders, switches and pictures with simulated mouse input, and compares the resulting
 * values, knob rectangles and drawn bitmap parts with figures worked out by hand. Values are
 * normalized from 0 to 1. For a slider they follow from the knob's travel, which is the length of
 * the frame minus that of the knob, while a switch has a few positions whose values lie in the
 * middle of equal shares. Time is set by hand in the Mouse, so the ramp test does not wait.
 */
#include "addons/effects/wlib/gui/tests/GuiFixtures.h"
#include "addons/effects/wlib/gui/Slider.h"
#include "addons/effects/wlib/storage/ConversionProcs.h"

#include <gtest/gtest.h>

using namespace WLib_vst_kelta_keltb;
using namespace WLib_vst_kelta_keltb::testing;

namespace {


// The knob is 20 wide in a frame of 100, so it travels 80 and the value is (x - 10) / 80: a click
// at 50 gives 0.5. Clicks at 0 and 99 would give values outside the range and are held at 0 and 1.
// At 0.5 the knob starts at 40.
TEST(SliderTest, AJumpPutsTheKnobsCentreOnTheClick)
{
    struct Case {
        long x;
        float value;
    };
    auto* slider = WSlider_vst_kelta_keltb::Create(nullptr, {0, 0, 100, 20}, {0, 0, 20, 20}, 0, 5);
    slider->SetEditMode(kKVP_SliderJump);
    EchoListener editor(*slider);
    Mouse mouse;
    for (Case c : {Case{10, 0.0f}, Case{50, 0.5f}, Case{90, 1.0f}, Case{99, 1.0f}, Case{0, 0.0f}}) {
        mouse.click(*slider, {c.x, 10});
        EXPECT_FLOAT_EQ(slider->GetValue(), c.value) << c.x;
    }
    slider->SetValue(0.5f);
    EXPECT_EQ(slider->KnobRect(), (WRect{40, 0, 60, 20}));
    delete slider;
}

// The knob travels 80 pixels, with its top at 0 for value 1 and at 80 for value 0.
TEST(SliderTest, AVerticalSliderGrowingUpwardHasItsKnobAtTheTopAtOne)
{
    auto* slider = WSlider_vst_kelta_keltb::Create(nullptr, {0, 0, 20, 100}, {0, 0, 20, 20}, 0, 10);
    slider->SetEditMode(kKVP_SliderKnobOnly);
    EchoListener editor(*slider);
    slider->SetValue(1.0f);
    EXPECT_EQ(slider->KnobRect(), (WRect{0, 0, 20, 20}));
    Mouse mouse;
    slider->SetValue(0.0f);
    EXPECT_FALSE(mouse.down(*slider, {10, 10})); // the track: knob-only mode ignores it
    EXPECT_TRUE(mouse.down(*slider, {10, 90}));
    // The drag counts from where the knob was gripped: 40 pixels up out of 80 is half the range.
    mouse.drag(*slider, {10, 50});
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.5f);
    delete slider;
}

// With the modifier held the press does not jump, so nothing is sent. The drag then covers 32
// pixels of 80 at a quarter of the speed, which gives 0.1. Once the modifier is released, the
// value follows the mouse directly again: (83 - 10) / 80 = 0.9125, a leap rather than a
// continuation from 0.1.
TEST(SliderTest, JumpWithTheFineModifierMovesAQuarterAndReleasingReturnsUnderTheMouse)
{
    auto* slider = WSlider_vst_kelta_keltb::Create(nullptr, {0, 0, 100, 20}, {0, 0, 20, 20}, 0, 5);
    slider->SetEditMode(kKVP_SliderJump);
    EchoListener editor(*slider);
    Mouse mouse;
    mouse.modifiers = kKVP_Shift;
    mouse.down(*slider, {50, 10});
    EXPECT_TRUE(editor.values.empty());
    mouse.drag(*slider, {82, 10});
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.25f * 32.0f / 80.0f);
    mouse.modifiers = 0;
    mouse.drag(*slider, {83, 10});
    EXPECT_FLOAT_EQ(slider->GetValue(), (83.0f - 10.0f) / 80.0f);
    delete slider;
}

// Both speeds take steps of the same size and wait equally long before the second step; the
// modifier only stretches the later period from 30 to 120 ms. The mouse stays still, as the drag
// calls merely let the slider look at the time.
TEST(SliderTest, RampStepsAtOnceThenAfterHalfASecondThenEvery30ms)
{
    for (bool fine : {false, true}) {
        auto* slider = WSlider_vst_kelta_keltb::Create(nullptr, {0, 0, 100, 20}, {0, 0, 20, 20}, 0, 5);
        slider->SetEditMode(kKVP_SliderRamp);
        // Ten units: one step is a tenth.
        slider->SetConvProcTable(IntConv);
        slider->SetWLibMaxValue(10.0f);
        EchoListener editor(*slider);
        Mouse mouse;
        mouse.modifiers = fine ? long{kKVP_Shift} : 0L;
        mouse.time = 1000;
        mouse.down(*slider, {45, 10}); // jump value 0.4375
        EXPECT_FLOAT_EQ(slider->GetValue(), 0.1f);
        unsigned long const period = fine ? 120 : 30;
        // The waits are strict: exactly 500 ms after the press nothing happens, and the step comes
        // at 501. The repeat period below works the same way.
        for (unsigned long t : {1400ul, 1500ul}) {
            mouse.time = t;
            mouse.drag(*slider, {45, 10});
        }
        EXPECT_FLOAT_EQ(slider->GetValue(), 0.1f); // waiting 500 ms
        mouse.time = 1501;
        mouse.drag(*slider, {45, 10});
        EXPECT_FLOAT_EQ(slider->GetValue(), 0.2f);
        mouse.time = 1501 + period;
        mouse.drag(*slider, {45, 10});
        EXPECT_FLOAT_EQ(slider->GetValue(), 0.2f);
        mouse.time = 1502 + period;
        mouse.drag(*slider, {45, 10});
        // Repeated adding of a tenth gathers rounding error, hence the tolerance.
        EXPECT_NEAR(slider->GetValue(), 0.3f, 1e-6);
        // There is time for ten more steps, but two are taken: 0.4 is still below the click's
        // 0.4375, and 0.5 is past it.
        for (int i = 0; i < 10; ++i) {
            mouse.time += period + 1;
            mouse.drag(*slider, {45, 10});
        }
        EXPECT_NEAR(slider->GetValue(), 0.5f, 1e-6) << "stops at the first step past the click";
        delete slider;
    }
}

// Ten frames of 20 pixels give each a tenth of the range: 0.099 still shows frame 0 and 0.9 starts
// frame 9. A value of 1 would come out as frame 10, beyond the strip, and has to stay at 9, which
// is drawn from offset 180.
TEST(SliderTest, AFilmStripSliderGivesEachFrameAnEqualShare)
{
    RecordingCanvasImp surface;
    WOnscreenCanvas canvas(&surface);
    WBitmap strip(new RecordingBitmapImp(4, 20, 200));
    auto* slider = WAnimSlider::Create(nullptr, {0, 0, 20, 20}, {0, 0, 20, 20}, 0, &strip, 10, 20, {0, 0}, 5);
    struct Case {
        float value;
        long frame;
    };
    for (Case c : {Case{0.0f, 0}, Case{0.099f, 0}, Case{0.9f, 9}, Case{1.0f, 9}}) {
        surface.log->clear();
        slider->SetValue(c.value);
        slider->DoDraw(&canvas, 0);
        EXPECT_EQ(surface.lines("screen Bitmap").back(),
                  "screen Bitmap 4 0,0,20,20 0," + std::to_string(20 * c.frame))
            << c.value;
    }
    delete slider;
}

// A resolution of 0.5 gives two positions, with the values 0.25 and 0.75 in the middle of each
// half. A press at x 5 in a frame 40 wide first sends 5 / 40 = 0.125. Dragging on in steps of 3
// sends nothing until the switch changes position, and then 0.75 just once.
TEST(SlideSwitchTest, ATwoPositionSwitchChangesOnceAcrossTheMiddle)
{
    auto* slide = WSlideSwitch::Create(nullptr, {0, 0, 40, 10}, {0, 0, 10, 10}, 0, 5);
    const WRect areas[] = {{0, -10, 10, 0}, {30, -10, 40, 0}};
    slide->AddClickRects(areas, 2);
    slide->SetResolution(0.5f);
    slide->SetEditMode(kKVP_SliderHideLinear);
    // The switch does not take over the mode it was asked for: it reports the jump mode instead.
    EXPECT_EQ(slide->GetEditMode(), kKVP_SliderJump);
    EchoListener editor(*slide);
    slide->SetValue(0.25f);
    Mouse mouse;
    mouse.down(*slide, {5, 5});
    for (long x = 5; x <= 35; x += 3)
        mouse.drag(*slide, {x, 5});
    mouse.up(*slide, {35, 5});
    // The press sends the click's jump value, the drag one position change.
    EXPECT_EQ(editor.values, (std::vector<std::pair<long, float>>{{0, 0.125f}, {0, 0.75f}}));

    editor.values.clear();
    // This point is above the frame but inside the first click rectangle, which selects position 0
    // and sends its value, 0.25.
    mouse.down(*slide, {5, -5});
    EXPECT_EQ(editor.values.front(), (std::pair<long, float>{0, 0.25f}));
    EXPECT_FLOAT_EQ(slide->GetValue(), 0.125f); // then the jump value of the click point
    delete slide;
}

// A press near an end picks that end's state whatever it was before, and one in the middle flips
// the state. In the last case the mouse goes from the middle to the right end with the state
// already at 0.75: the end decides, and the release must not flip it back.
TEST(ToggleSwitchTest, EndsSetTheirStateAndTheMiddleTogglesOnRelease)
{
    struct Case {
        std::vector<long> path; // press, drags, release
        float from;
        float to;
    };
    const Case cases[] = {
        {{5}, 0.75f, 0.25f},      {{55}, 0.25f, 0.75f},      {{30}, 0.25f, 0.75f},
        {{30}, 0.75f, 0.25f},     {{30, 55}, 0.25f, 0.75f},  {{30, 55}, 0.75f, 0.75f},
    };
    for (const Case& c : cases) {
        auto* toggle = WToggleSwitch::Create(nullptr, {0, 0, 60, 20}, 0, 5, 0, 0);
        toggle->SetResolution(0.5f);
        toggle->SetValue(c.from);
        EchoListener editor(*toggle);
        Mouse mouse;
        mouse.down(*toggle, {c.path.front(), 10});
        // A path with one entry has no drags: its point serves for both press and release.
        for (std::size_t i = 1; i < c.path.size(); ++i)
            mouse.drag(*toggle, {c.path[i], 10});
        mouse.up(*toggle, {c.path.back(), 10});
        EXPECT_FLOAT_EQ(toggle->GetValue(), c.to) << c.path.front() << " from " << c.from;
        delete toggle;
    }
}

// The button is still held in the middle, so the value has not toggled and remains 0.25. Type 0
// then draws the frame at offset 0 as for the resting state, while type 1 draws a frame of its own
// at offset 20.
TEST(ToggleSwitchTest, TheFilmStripShowsThePressedFrameOnlyWhenItHasOne)
{
    RecordingCanvasImp surface;
    WOnscreenCanvas canvas(&surface);
    WBitmap strip(new RecordingBitmapImp(8, 60, 60));
    for (long type : {0L, 1L}) {
        auto* toggle = WAnimToggleSwitch::Create(nullptr, {0, 0, 60, 20}, 0, &strip, 3, 20, {0, 0}, type, 5, 0, 0);
        toggle->SetResolution(0.5f);
        toggle->SetValue(0.25f);
        Mouse mouse;
        mouse.down(*toggle, {30, 10});
        surface.log->clear();
        toggle->DoDraw(&canvas, 0);
        std::string const pressedFrame = type == 0 ? "0,0" : "0,20";
        EXPECT_EQ(surface.lines("screen Bitmap").back(), "screen Bitmap 8 0,0,60,20 " + pressedFrame) << type;
        delete toggle;
    }
}

// A picture is left out of hit testing, so a click on it can go to something else, but it still
// paints.
TEST(PictureTest, PicturesTakeNoMouseAndDrawTheirBackground)
{
    RecordingCanvasImp surface;
    WOnscreenCanvas canvas(&surface);
    WBitmap back(new RecordingBitmapImp(1, 50, 50));
    auto* picture = WBitmapPicture::Create(nullptr, {0, 0, 50, 50}, -2, &back, {0, 0});
    Mouse mouse;
    EXPECT_EQ(picture->DoHitTest(&mouse.event, {10, 10}, 1, 0, 0), nullptr);
    picture->DoDraw(&canvas, 0);
    EXPECT_EQ(surface.lines("screen Bitmap"), std::vector<std::string>{"screen Bitmap 1 0,0,50,50 0,0"});
    delete picture;
}

} // namespace
