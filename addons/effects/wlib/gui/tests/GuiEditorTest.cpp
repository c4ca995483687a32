/*
 * Runs a whole editor page against a recording wrapper and follows values both ways: a storage
 * change reaches the controls at the next idle, and user input goes from a control through the
 * editor to the wrapper. The fixture registers the storage with the wrapper before it opens the
 * editor, since opening reads the values. The tests also cover which pane gets keys, wheel turns
 * and the focus, what is redrawn, and closing and reopening. Expected values follow from the
 * page's layout and its initial values of 0.1 to 0.5.
 */
#include "addons/effects/wlib/gui/tests/GuiFixtures.h"
#include "addons/effects/wlib/gui/Dial.h"
#include "addons/effects/wlib/gui/GuiEditor.h"
#include "addons/effects/wlib/gui/Slider.h"
#include "addons/effects/wlib/gui/View.h"
#include "addons/effects/wlib/storage/ConversionProcs.h"
#include "addons/effects/wlib/storage/ParameterStorage.h"

#include <gtest/gtest.h>

using namespace WLib_vst_kelta_keltb;
using namespace WLib_vst_kelta_keltb::testing;

namespace {

// The wrapper makes a 100 by 60 bitmap for whatever id it is asked, so the width of 100 expected
// below does not come from this number.
constexpr long kBackground = 100;

// Five parameters, while the page has controls for the first three only; the last two let a test
// change a value that no control shows.
const KVP_ParameterDefine pageParameters[] = {
    {kKVP_KindContinuous, 0, 100, 0.01f, "A", "", &IntConv, nullptr, 0},
    {kKVP_KindContinuous, 0, 100, 0.01f, "B", "", &IntConv, nullptr, 0},
    {kKVP_KindContinuous, 0, 100, 0.01f, "C", "", &IntConv, nullptr, 0},
    {kKVP_KindContinuous, 0, 100, 0.01f, "D", "", &IntConv, nullptr, 0},
    {kKVP_KindContinuous, 0, 100, 0.01f, "E", "", &IntConv, nullptr, 0},
};
// Plain values in the range 0 to 100, so the editor sees them normalized as 0.1 to 0.5.
const float pageInit[] = {10, 20, 30, 40, 50};
const KVP_BankDefine pageBanks[] = {{"Init1", pageInit}};

// An effect editor page: a background, a slider for parameter 0 at
// (10, 10, 110, 30), a dial for parameter 1 at (10, 40, 50, 80) and a value
// display for parameter 2 at (60, 40, 100, 60). It records what it is asked
// to show and the commands it gets.
class PageEditor : public WOldGuiEditor {
public:
    using WOldGuiEditor::WOldGuiEditor;
    // Runs at each opening, so the three pointers are set anew when the editor is opened again
    // after a close.
    void Open() override
    {
        MakeBackground(kBackground);
        slider = WSlider_vst_kelta_keltb::Create(this, {10, 10, 110, 30}, {0, 0, 20, 20}, 0, 5);
        // In this mode a click on the track sets the value at once, which the click tests rely on.
        slider->SetEditMode(kKVP_SliderJump);
        AddEditorControl(slider);
        dial = WDial_vst_kelta_keltb::Create(this, {10, 40, 50, 80}, 1, 4, 30, 330, 20, 20);
        AddEditorControl(dial);
        display = WDrawTextEdit::Create(this, {60, 40, 100, 60}, 2, kKVP_BlackColor, kKVP_AlignRight, 0, 0, 3);
        AddEditorControl(display);
    }
    void SetParameter(long index, float value) override
    {
        shown.emplace_back(index, value);
        // The base class passes the value on to the controls; without this call the page would
        // record values but not show them.
        WOldGuiEditor::SetParameter(index, value);
    }
    bool KeyDown(WEvent*, char, long, long virtualKey, unsigned long) override
    {
        hookKeys.push_back(virtualKey);
        // Reports the key as not handled, so DoKeyDown returns false when only this hook saw it.
        return false;
    }
    void DoCommand(long command, const void*) override { commands.push_back(command); }

    WSlider_vst_kelta_keltb* slider = nullptr;
    WDial_vst_kelta_keltb* dial = nullptr;
    WDrawTextEdit* display = nullptr;
    std::vector<std::pair<long, float>> shown;
    std::vector<long> hookKeys;
    std::vector<long> commands;
};

class GuiEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        storage.Create(pageParameters, pageBanks, 1, 5);
        // Property 2 is answered with a pointer to the storage. It must be registered before
        // DoOpen, which shows the storage's values.
        wrapper.properties[2] = &storage;
        editor.DoOpen({0, 0});
    }

    WParameterStorageBase storage;
    RecordingEditorWrapper wrapper;
    // Declared after the storage and the wrapper, because it uses both and must be destroyed
    // before them.
    PageEditor editor{&wrapper};
    Mouse mouse;
    // One idle pass with no button pressed and the pointer at the given place; event and arguments
    // carry the same point.
    void idle(WPoint at = {0, 0})
    {
        mouse.imp.location = at;
        editor.DoIdle(&mouse.event, at, 0, 0, mouse.time);
    }
};

TEST_F(GuiEditorTest, OpeningShowsEveryStorageValueAndAnIdleWithoutChangeShowsNone)
{
    ASSERT_TRUE(editor.IsOpen());
    // Parameters 3 and 4 are reported as well, although no control of the page belongs to them.
    std::vector<std::pair<long, float>> const expected = {{0, 0.1f}, {1, 0.2f}, {2, 0.3f}, {3, 0.4f}, {4, 0.5f}};
    ASSERT_EQ(editor.shown.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(editor.shown[i].first, expected[i].first);
        EXPECT_FLOAT_EQ(editor.shown[i].second, expected[i].second);
    }
    EXPECT_FLOAT_EQ(editor.dial->GetValue(), 0.2f);
    long width = 0, height = 0;
    editor.GetSize(width, height);
    // The slider reaches x = 110 and the dial y = 80, but controls past the background's edge do
    // not enlarge the editor.
    EXPECT_EQ(width, 100); // the background's size
    EXPECT_EQ(height, 60);
    editor.shown.clear();
    idle();
    EXPECT_TRUE(editor.shown.empty());
}

TEST_F(GuiEditorTest, AStorageChangeIsShownOnceByTheNextIdleWhichDropsTheFocus)
{
    idle(); // the one after opening
    mouse.event.SetDoubleClickTime(300);
    mouse.click(editor, {80, 50});
    // The second press comes 100 after the click, within the double-click time of 300, and so
    // gives the value display the focus. The click before it moved the clock on by 1000, so it
    // cannot pair with earlier input.
    mouse.time += 100;
    mouse.down(editor, {80, 50}, kKVP_LeftButton);
    ASSERT_EQ(editor.GetFocusPane(), editor.display);
    editor.shown.clear();
    // An idle without a storage change must leave the focus alone, or text entry would end by
    // itself.
    idle();
    ASSERT_EQ(editor.GetFocusPane(), editor.display);

    // Parameter 3 is not the one being edited, yet its change takes the focus away. The second
    // idle must not report it again.
    storage.SetNormalizedValue(3, 0.9f);
    idle();
    idle();
    EXPECT_EQ(editor.shown, (std::vector<std::pair<long, float>>{{3, 0.9f}}));
    EXPECT_EQ(editor.GetFocusPane(), nullptr);
}

TEST_F(GuiEditorTest, UserValuesAreClampedAndSentOnlyForParametersOfTheStorage)
{
    // 1.7 is clamped to 1.0 before it is sent, and the display follows. Index -1 is outside the
    // storage: it is not sent, but SetParameter still sees it unchanged.
    editor.SetEffectParameter(2, 1.7f);
    editor.SetEffectParameter(-1, 0.5f);
    EXPECT_EQ(wrapper.sent, (std::vector<std::pair<long, float>>{{2, 1.0f}}));
    EXPECT_EQ(editor.display->GetValue(), 1.0f);
    EXPECT_EQ(editor.shown.back(), (std::pair<long, float>{-1, 0.5f}));
}

TEST_F(GuiEditorTest, AClickOnAControlSendsItsValueThroughTheEditor)
{
    // The 20 wide handle leaves 80 of the slider's 100 pixels as travel. A click at x = 60 centres
    // the handle 40 pixels along, which is 40 / 80 = 0.5.
    mouse.click(editor, {60, 20});
    ASSERT_EQ(wrapper.sent.size(), 1u);
    EXPECT_EQ(wrapper.sent[0].first, 0);
    EXPECT_FLOAT_EQ(wrapper.sent[0].second, 0.5f);
    EXPECT_FLOAT_EQ(editor.slider->GetValue(), 0.5f);
    EXPECT_EQ(editor.GetPaneByLastEdit(), editor.slider);
    EXPECT_EQ(editor.GetPaneByMouseDragged(), nullptr);
}

TEST_F(GuiEditorTest, KeysGoToTheFocusAndTheLastEditedPaneThenTheHook)
{
    mouse.click(editor, {60, 20});
    wrapper.sent.clear();
    // The click made the slider the last edited pane, so the key raises it by one resolution step,
    // from 0.5 to 0.51.
    EXPECT_TRUE(editor.DoKeyDown(&mouse.event, 0, 0, kKVP_KeyUp, 0));
    ASSERT_EQ(wrapper.sent.size(), 1u);
    EXPECT_FLOAT_EQ(wrapper.sent[0].second, 0.51f);

    mouse.click(editor, {5, 5}); // the background takes no click
    EXPECT_EQ(editor.GetPaneByLastEdit(), nullptr);
    EXPECT_FALSE(editor.DoKeyDown(&mouse.event, 0, 0, kKVP_KeyUp, 0));
    // One entry only: the first key was handled by the slider and must not have reached the hook.
    EXPECT_EQ(editor.hookKeys, std::vector<long>{kKVP_KeyUp});
    EXPECT_EQ(wrapper.sent.size(), 1u);
}

TEST_F(GuiEditorTest, AWheelTurnOverAControlMakesItTheLastEdited)
{
    // The idle pass is what updates the pane under the pointer; (30, 50) lies in the dial's frame.
    idle({30, 50});
    EXPECT_EQ(editor.GetPaneByMouseOver(), editor.dial);
    EXPECT_TRUE(editor.DoMouseWheel(&mouse.event, {30, 50}, -2, 0));
    EXPECT_EQ(editor.GetPaneByLastEdit(), editor.dial);
    ASSERT_EQ(wrapper.sent.size(), 1u);
    // Two notches down from the initial 0.2 at 0.01 each.
    EXPECT_FLOAT_EQ(wrapper.sent[0].second, 0.18f);
}

TEST_F(GuiEditorTest, AFocusPaneAloneIsRedrawnWhileItHasTheFocus)
{
    RecordingCanvasImp surface;
    WOnscreenCanvas canvas(&surface);
    // Draws the page once and clears the update flag, so later drawing can only come from the
    // requests that follow.
    editor.DoUpdate(&canvas, 0, kKVP_Rect0000);
    EXPECT_FALSE(editor.GetUpdateFlag());
    mouse.event.SetDoubleClickTime(300);
    mouse.click(editor, {80, 50});
    mouse.time += 100;
    mouse.down(editor, {80, 50});
    surface.log->clear();
    // Another control asks for a redraw while the display has the focus. The page's buffer would
    // reach the screen as a CanvasCopy, so the absence of that line shows that the page was left
    // out.
    editor.slider->WantUpdate(true);
    editor.DoUpdate(&canvas, 0, kKVP_Rect0000);
    EXPECT_TRUE(surface.lines("screen CanvasCopy").empty()); // the page was not drawn
}

TEST_F(GuiEditorTest, BitmapsAreMadeOncePerResourceId)
{
    EXPECT_EQ(editor.GetBitmap(kBackground), editor.GetBitmap(kBackground));
    // The count includes the bitmap made for the page's background at opening; both calls here
    // must reuse it.
    EXPECT_EQ(wrapper.bitmapsMade, 1);
}

TEST_F(GuiEditorTest, PropertiesWithoutAValueOrUnknownAreRefused)
{
    EXPECT_FALSE(editor.SetEditorProperty(5, nullptr));
    EXPECT_FALSE(editor.SetEditorProperty(11, nullptr));
    // Every refused property reaches the command hook.
    EXPECT_EQ(editor.commands, (std::vector<long>{-9995, -9989}));
    double rate = 48000.0;
    EXPECT_TRUE(editor.SetEditorProperty(5, &rate));
    WGuiEditor* self = nullptr;
    // This id answers with the editor's own address, written through the pointer passed in.
    EXPECT_TRUE(editor.GetEditorProperty(5000, &self));
    EXPECT_EQ(self, &editor);
    EXPECT_FALSE(editor.GetEditorProperty(5001, &self));
}

TEST_F(GuiEditorTest, ClosingDestroysThePagesAndTheEditorOpensAgain)
{
    editor.DoClose();
    EXPECT_FALSE(editor.IsOpen());
    EXPECT_EQ(editor.MainView(), nullptr);
    // Cleared so that the five values below can only come from the second opening.
    editor.shown.clear();
    editor.DoOpen({0, 0});
    EXPECT_TRUE(editor.IsOpen());
    EXPECT_EQ(editor.shown.size(), 5u);
    // Shows that the new page is wired up again: the click reaches the wrapper through the newly
    // made slider.
    mouse.click(editor, {60, 20});
    EXPECT_EQ(wrapper.sent.size(), 1u);
}

TEST(GuiEditorHoverTest, ControlsOfAHoverEditorGoToItsLayers)
{
    WParameterStorageBase storage;
    storage.Create(pageParameters, pageBanks, 1, 5);
    RecordingEditorWrapper wrapper;
    wrapper.properties[2] = &storage;
    struct HoverPage : WOldHoverGuiEditor {
        using WOldHoverGuiEditor::WOldHoverGuiEditor;
        void Open() override
        {
            MakeBackground(kBackground);
            AddEditorControl(WDial_vst_kelta_keltb::Create(this, {0, 0, 40, 40}, 0, 4, 30, 330, 20, 20));
            // Both dials have the same frame, so the hit test below can tell the layers apart only
            // by their order.
            hover = AddHoverControl(WDial_vst_kelta_keltb::Create(this, {0, 0, 40, 40}, 1, 4, 30, 330, 20, 20));
        }
        WControl* hover = nullptr;
    } editor(&wrapper);
    editor.DoOpen({0, 0});
    Mouse mouse;
    EXPECT_EQ(editor.DoHitTest(&mouse.event, {20, 20}, 1, 0, 0), editor.hover);
    RecordingCanvasImp surface;
    WOnscreenCanvas canvas(&surface);
    editor.DoUpdate(&canvas, 0, kKVP_Rect0000);
    // The two layers are put together offscreen and reach the screen in a single copy, so no
    // half-drawn state is visible.
    EXPECT_EQ(surface.lines("screen CanvasCopy").size(), 1u);
}

} // namespace
