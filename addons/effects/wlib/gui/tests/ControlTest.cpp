/*
 * Checks how a control turns wheel turns, keys and item numbers into a normalized value, how it
 * shows that value as text, whom its broadcasts reach, and what the drawing mixins send to a
 * surface. The control tests share a fixture whose listener records broadcasts; SetValue is silent
 * and input broadcasts, so an empty record means the input changed nothing. The mixin test uses no
 * control and compares the recorded calls with exact lines, so their order counts too.
 */
#include "addons/effects/wlib/gui/tests/GuiFixtures.h"
#include "addons/effects/wlib/gui/DrawMixins.h"
#include "addons/effects/wlib/storage/ConversionProcs.h"
#include "addons/effects/wlib/storage/ParameterStorage.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace WLib_vst_kelta_keltb;
using namespace WLib_vst_kelta_keltb::testing;

namespace {

const KVP_ParameterDefine parameters[] = {
    {kKVP_KindContinuous, 0.0f, 127.0f, 1.0f / 127.0f, "Depth", "", &IntConv, nullptr, 0},
};
const float init[] = {64.0f};
const KVP_BankDefine banks[] = {{"Init1", init}};

class ControlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        storage.Create(parameters, banks, 1, 1);
        control.AddListener(&listener);
    }
    // Declared before the control so that it outlives it: members are destroyed in reverse order,
    // and the control is given this object's address.
    WParameterStorageBase storage;
    WControl control{nullptr, {0, 0, 20, 20}, 0};
    RecordingListener listener;
    Mouse mouse;
};

TEST_F(ControlTest, WheelAndKeysStepTheValueWithinTheRange)
{
    control.SetParameterStorage(&storage);
    EXPECT_NEAR(control.GetValue(), 64.0f / 127.0f, 1e-6);
    // Two notches move two steps of the parameter's resolution, 1/127 each, so 64/127 becomes
    // 66/127.
    EXPECT_TRUE(control.DoMouseWheel(&mouse.event, {5, 5}, 2, 0));
    EXPECT_NEAR(listener.last(), 66.0f / 127.0f, 1e-5);

    struct Case {
        float from;
        long virtualKey;
        bool handled;
        float to;
    };
    // The -1 is what last() returns for an empty record, so a key that cannot move the value
    // further must be unhandled and also silent. PageUp moves ten steps, from 0 to 10/127.
    const Case cases[] = {{0.6f, kKVP_KeyHome, true, 0.0f},  {0.6f, kKVP_KeyEnd, true, 1.0f},
                          {1.0f, kKVP_KeyUp, false, -1.0f},  {0.0f, kKVP_KeyLeft, false, -1.0f},
                          {0.0f, kKVP_KeyPageUp, true, 10.0f / 127.0f}, {0.5f, kKVP_KeyEscape, false, -1.0f}};
    for (const Case& c : cases) {
        listener.values.clear();
        control.SetValue(c.from);
        EXPECT_EQ(control.DoKeyDown(&mouse.event, 0, 0, c.virtualKey, 0), c.handled) << c.virtualKey;
        EXPECT_NEAR(listener.last(), c.to, 1e-5) << c.virtualKey;
    }
    listener.values.clear();
    control.SetValue(1.0f);
    // At the upper end a wheel turn is refused in the same way as a key, so the caller can tell
    // that nothing happened.
    EXPECT_FALSE(control.DoMouseWheel(&mouse.event, {5, 5}, 1, 0));
    EXPECT_TRUE(listener.values.empty());
}

TEST_F(ControlTest, ValuesPositionsAndModes)
{
    control.WantUpdate(false);
    // Setting the value the control already holds must not ask for a redraw.
    control.SetValue(0.0f);
    EXPECT_FALSE(control.GetUpdateFlag());

    control.SetItemizedValue(2);
    // An item stands for the centre of its step: (2 + 0.5) * 0.01 = 0.025, and with a resolution
    // of 0.2 it is 2.5 * 0.2 = 0.5.
    EXPECT_FLOAT_EQ(control.GetValue(), 0.025f); // resolution 0 reads 0.01
    control.SetResolution(0.2f);
    control.SetItemizedValue(2);
    EXPECT_FLOAT_EQ(control.GetValue(), 0.5f);
    control.SetValue(0.99f);
    // The way back rounds down: 0.99 / 0.2 = 4.95 gives item 4, the last of five.
    EXPECT_EQ(control.GetItemizedValue(), 4);

    EXPECT_TRUE(control.IsFineMode(kKVP_Shift));
    control.UseFineMode(false);
    EXPECT_FALSE(control.IsFineMode(kKVP_Shift));
    EXPECT_TRUE(control.IsSetDefault(kKVP_LeftButton | kKVP_DoubleClick));
    EXPECT_FALSE(control.IsSetDefault(kKVP_LeftButton));
}

TEST_F(ControlTest, OwnProceduresComeBeforeTheStorage)
{
    control.SetParameterStorage(&storage);
    char text[8] = {};
    control.NormalizedToDisplay(1.0f, text, 7);
    EXPECT_STREQ(text, "127");
    // From here the control's own procedure and range replace those of the bound storage: 0.75 in
    // -10 to 10 is 5, padded to three characters, and 0.5 is 0.
    control.SetConvProcTable(NormalConv5_1);
    control.SetWLibMinValue(-10.0f);
    control.SetWLibMaxValue(10.0f);
    control.NormalizedToDisplay(0.75f, text, 3);
    EXPECT_STREQ(text, "  5");
    control.SetValue(0.5f);
    EXPECT_FLOAT_EQ(control.GetWLibValue(), 0.0f);
    // With neither a storage nor a procedure there is nothing to convert with, so the text buffer
    // stays untouched and the value passes through unchanged.
    WControl unbound{nullptr, {0, 0, 1, 1}, 9};
    std::strcpy(text, "keep");
    unbound.NormalizedToDisplay(0.5f, text, 7);
    EXPECT_STREQ(text, "keep");
    EXPECT_FLOAT_EQ(unbound.NormalizedToWLib(0.3f), 0.3f);
}

TEST_F(ControlTest, ListenersThatDoNotListenHearNothingAndLeaveWithTheirBroadcaster)
{
    RecordingListener deaf;
    control.AddListener(&deaf);
    EXPECT_FALSE(control.AddListener(&deaf));
    EXPECT_TRUE(deaf.HasBroadcaster(&control));
    {
        // The guard silences one listener and only inside this block; the fixture's listener still
        // hears the 0.5, hence its count of 1.
        WListeningStateSt off(&deaf, false);
        control.Broadcast(0.5f);
    }
    EXPECT_TRUE(deaf.values.empty());
    EXPECT_EQ(listener.values.size(), 1u);
    {
        // Here the broadcaster itself is silenced, so no listener hears the 0.7 and the count
        // stays at 1.
        WBroadcastingStateSt quiet(&control, false);
        control.Broadcast(0.7f);
    }
    EXPECT_EQ(listener.values.size(), 1u);
    auto* temporary = new WControl(nullptr, {0, 0, 1, 1}, 1);
    temporary->AddListener(&deaf);
    // Destroying a broadcaster must also take it off its listeners' lists, or they would keep a
    // pointer to a dead object.
    delete temporary;
    EXPECT_FALSE(deaf.HasBroadcaster(temporary));
}

TEST(DrawMixinTest, FontGlyphsFilmFramesAndPilesFollowTheirRecords)
{
    RecordingCanvasImp surface;
    WOnscreenCanvas canvas(&surface);
    WBitmap bitmap(new RecordingBitmapImp(5, 8, 100));

    WDrawFont font;
    font.SetFontBitmap(&bitmap, "0123456789.", 8, 10, kKVP_AlignLeft | kKVP_AlignTop, {0, 0});
    font.Draw_DrawFont(&canvas, 0, {0, 0, 100, 20}, "1.5");
    // A glyph's source row is its index in the character string times the cell height of 10: '1'
    // is index 1 at 10, '.' is index 10 at 100, '5' is index 5 at 50. The target moves right by
    // the cell width of 8.
    std::vector<std::string> const glyphs = {"screen Bitmap 5 0,0,8,10 0,10", "screen Bitmap 5 8,0,16,10 0,100",
                                             "screen Bitmap 5 16,0,24,10 0,50"};
    EXPECT_EQ(*surface.log, glyphs);

    surface.log->clear();
    WDrawAnim anim;
    anim.SetAnimBitmap(&bitmap, 5, 20, {0, 0});
    // Frame numbers outside the strip are clamped: 9 becomes the last of five frames, 4 * 20 = 80,
    // and -2 becomes frame 0.
    anim.Draw_DrawAnim(&canvas, 0, {0, 0, 8, 20}, 9);
    anim.Draw_DrawAnim(&canvas, 0, {0, 0, 8, 20}, -2);
    EXPECT_EQ(*surface.log, (std::vector<std::string>{"screen Bitmap 5 0,0,8,20 0,80", "screen Bitmap 5 0,0,8,20 0,0"}));

    surface.log->clear();
    WBitmap second(new RecordingBitmapImp(6, 8, 100));
    WDrawPile pile;
    pile.SetPileBitmap(&bitmap, {0, 0}, &second, {0, 0});
    pile.Draw_DrawPile(&canvas, 0, {0, 0, 10, 40}, 8, 0);
    // Position 15 splits the 40 wide area at x = 15: the second bitmap gets 0 to 15 and the first
    // 15 to 40. Each source point equals its target corner, so the pictures stay still while the
    // split moves. At position 0 in the call before, the second bitmap is still drawn, with an
    // empty rectangle.
    pile.Draw_DrawPile(&canvas, 0, {0, 0, 40, 10}, 1, 15);
    std::vector<std::string> const piles = {"screen Bitmap 5 0,0,10,40 0,0", "screen Bitmap 6 0,40,10,40 0,40",
                                            "screen Bitmap 5 15,0,40,10 15,0", "screen Bitmap 6 0,0,15,10 0,0"};
    EXPECT_EQ(*surface.log, piles);

    surface.log->clear();
    WDrawBack back;
    // No colour has been set yet, so this call must draw nothing; the log holds only the two lines
    // of the later call.
    back.Draw_DrawBack(&canvas, 0, {0, 0, 1, 1});
    back.SetBackColor({1, 2, 3});
    back.Draw_DrawBack(&canvas, 0, {0, 0, 1, 1});
    EXPECT_EQ(*surface.log, (std::vector<std::string>{"screen Color 1/2/3", "screen FillRect 0,0,1,1"}));
}

} // namespace
