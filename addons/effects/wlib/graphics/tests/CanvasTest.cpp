#include "addons/effects/wlib/graphics/tests/RecordingSurface.h"

#include <gtest/gtest.h>

using namespace WLib_vst_kelta_keltb;
using namespace WLib_vst_kelta_keltb::testing;

namespace {

class CanvasTest : public ::testing::Test {
protected:
    RecordingCanvasImp surface;
    WOnscreenCanvas canvas{&surface};
    std::vector<std::string>& log = *surface.log;
};

TEST_F(CanvasTest, DrawingReachesTheSurfaceInGlobalCoordinatesOnCopies)
{
    canvas.SetOrigin({10, 20});
    WRect const rect{0, 0, 5, 5};
    canvas.FillRect(rect);
    canvas.SetClipRect(rect);
    canvas.MoveTo(1, 2);
    canvas.LineTo(WPoint{3, 4});
    canvas.DrawText("Hz", {0, 0, 30, 10}, kKVP_AlignRight | kKVP_AlignVCenter);
    EXPECT_EQ(rect, (WRect{0, 0, 5, 5}));
    std::vector<std::string> const expected = {"screen FillRect 10,20,15,25", "screen Clip 10,20,15,25",
                                               "screen MoveTo 11,22", "screen LineTo 13,24",
                                               "screen Text \"Hz\" 10,20,40,30 20"};
    EXPECT_EQ(log, expected);
}

TEST_F(CanvasTest, PolygonsAreConvertedForTheSurfaceAndLeftAsGiven)
{
    canvas.SetOrigin({1, 1});
    WPoint points[3] = {{0, 0}, {4, 0}, {2, 3}};
    canvas.FramePoly(points, 3);
    canvas.FillPoly(points, 0);
    EXPECT_EQ(points[2], (WPoint{2, 3}));
    EXPECT_EQ(log, (std::vector<std::string>{"screen FramePoly 3 1,1 5,1 3,4", "screen FillPoly 0"}));
}

TEST_F(CanvasTest, CopiesChooseTheirFormByTheSourcesTransparentMode)
{
    canvas.SetOrigin({100, 0});
    WBitmap bitmap(new RecordingBitmapImp(7, 40, 20));
    canvas.DrawBitmap(&bitmap, {0, 0, 10, 10}, {5, 5});
    bitmap.SetTransparentColor({1, 2, 3});
    canvas.DrawBitmap(&bitmap, {0, 0, 10, 10}, {5, 5});
    bitmap.SetTransparentMode(false);
    canvas.DrawBitmap(&bitmap, {0, 0, 10, 10}, {5, 5});
    canvas.DrawBitmapAlphablend(&bitmap, {0, 0, 10, 10}, {0, 0}, 128);

    WOffscreenCanvas offscreen(&canvas, {30, 40, 90, 70});
    canvas.DrawCanvas(&offscreen, {30, 40, 90, 70}, {30, 40});
    offscreen.SetTransparentColor(kKVP_MagentaColor);
    canvas.DrawCanvas(&offscreen, {30, 40, 90, 70}, {30, 40});

    std::vector<std::string> const expected = {
        "screen Bitmap 7 100,0,110,10 5,5",
        "screen BitmapKey 7 100,0,110,10 5,5 1/2/3",
        "screen Bitmap 7 100,0,110,10 5,5",
        "screen BitmapAlpha 7 100,0,110,10 0,0 128",
        "screen CreateOffscreen 0,0,60,30",
        "screen CanvasCopy off1 130,40,190,70 0,0",
        "screen CanvasKey off1 130,40,190,70 0,0 255/0/255",
    };
    EXPECT_EQ(log, expected);
    WPoint origin;
    offscreen.GetOrigin(origin);
    EXPECT_EQ(origin, (WPoint{-30, -40}));
}

TEST_F(CanvasTest, NestedDrawingPassesRestoreTheirOriginsInReverse)
{
    canvas.SetOrigin({1, 1});
    {
        WCanvasStateSt outer(&canvas);
        canvas.SetOrigin({5, 5});
        {
            WCanvasStateSt inner(&canvas);
            canvas.SetOrigin({9, 9});
        }
        WPoint origin;
        canvas.GetOrigin(origin);
        EXPECT_EQ(origin, (WPoint{5, 5}));
    }
    WPoint origin;
    canvas.GetOrigin(origin);
    EXPECT_EQ(origin, (WPoint{1, 1}));
    EXPECT_EQ(log, (std::vector<std::string>{"screen Begin", "screen Begin", "screen End", "screen End"}));
}

TEST_F(CanvasTest, AnOffscreenCanvasWithoutASurfaceReportsNone)
{
    surface.refuseOffscreen = true;
    WOffscreenCanvas offscreen(&canvas, {0, 0, 10, 10});
    EXPECT_EQ(offscreen.GetCanvasImp(), nullptr);
    EXPECT_EQ(offscreen.CreateOffscreenCanvasImp({0, 0, 1, 1}), nullptr);
}

TEST(EventTest, PositionsAreThePanesAndCursorCallsPassThrough)
{
    RecordingEventImp imp;
    WEvent event(&imp);
    event.SetOrigin({100, 50});
    imp.location = {130, 70};
    WPoint p;
    event.GetMouseLocation(p);
    EXPECT_EQ(p, (WPoint{30, 20}));
    event.SetCursorPos({5, 5});
    EXPECT_EQ(imp.cursor, (WPoint{105, 55}));
    event.GetCursorPos(p);
    EXPECT_EQ(p, (WPoint{5, 5}));
    event.SetCursor(0);
    event.SetCursor(3);
    EXPECT_EQ(imp.calls, (std::vector<std::string>{"SetCursorPos 105,55", "InitCursor", "SetCursor 3"}));
    {
        WEventStateSt state(&event);
        event.SetOrigin({0, 0});
    }
    event.GetOrigin(p);
    EXPECT_EQ(p, (WPoint{100, 50}));
}

TEST(EventTest, DoubleClickTimeWheelNotchesAndKeyCharacters)
{
    RecordingEventImp imp;
    WEvent event(&imp);
    EXPECT_EQ(event.GetDoubleClickTime(), 200u);
    event.SetDoubleClickTime(500);
    EXPECT_EQ(event.GetDoubleClickTime(), 500u);
    event.SetDoubleClickTime(0);
    EXPECT_EQ(event.GetDoubleClickTime(), 200u);

    EXPECT_EQ(WheelNotches(-119), 0);
    EXPECT_EQ(WheelNotches(-240), -2);
    EXPECT_EQ(WheelNotches(360), 3);
    EXPECT_EQ(static_cast<unsigned char>(KeyCharacter(233)), 233);
    EXPECT_EQ(KeyCharacter(0x20AC), '\0');
}

} // namespace
