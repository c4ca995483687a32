/*
 * Checks how panes and views nest, hit-test, draw and unlink, using probe panes that record what
 * reaches them. Mouse input enters either through the fixture's Mouse or through DoHitTest on the
 * root, and is turned into coordinates of the view around the pane. Drawing enters through DoDraw
 * or DoUpdate on a canvas whose surface logs each call as text, so the expected strings hold final
 * screen or buffer coordinates. Panes sit on the stack in most tests, which works because a pane
 * and its view unlink from each other when one of them is destroyed.
 */
#include "addons/effects/wlib/gui/tests/GuiFixtures.h"
#include "addons/effects/wlib/gui/View.h"

#include <gtest/gtest.h>

using namespace WLib_vst_kelta_keltb;
using namespace WLib_vst_kelta_keltb::testing;

namespace {

// A pane that records the points its hooks get and draws its tag.
class ProbePane : public WPane {
public:
    // The frame is given in the coordinates of the view that will hold the pane, not relative to
    // the pane's own corner.
    ProbePane(const WRect& frame, long tag) : WPane(nullptr)
    {
        SetSize(frame);
        SetTag(tag);
    }
    // Returning true accepts the press, which is what the tests read back through mouse.down.
    bool MouseDown(WEvent*, const WPoint& p, long buttons, long, unsigned long) override
    {
        downs.push_back(p);
        downButtons.push_back(buttons);
        return true;
    }
    bool MouseDragged(WEvent*, const WPoint&, long buttons, long, unsigned long) override
    {
        dragButtons.push_back(buttons);
        return true;
    }
    bool MouseUp(WEvent*, const WPoint&, long buttons, long, unsigned long) override
    {
        upButtons.push_back(buttons);
        return false;
    }
    // Frame() is in the superview's coordinates, so the rectangle lands in the right place only if
    // the canvas origin has been moved to that view first.
    void Draw(WCanvas* canvas, unsigned long) override { canvas->FillRect(Frame()); }
    std::vector<WPoint> downs;
    std::vector<long> downButtons, dragButtons, upButtons;
};

// A root at (0, 0) holding a view at (100, 50) holding a pane at
// (10, 10, 30, 20).
class PaneTreeTest : public ::testing::Test {
protected:
    WView root{nullptr, {0, 0, 400, 300}};
    WView view{nullptr, {100, 50, 300, 200}};
    // Members are destroyed in reverse order, so the pane goes before the view and the view before
    // the root. Each has to take itself out of its parent while the parent still exists.
    ProbePane pane{{10, 10, 30, 20}, 7};
    Mouse mouse;

    void SetUp() override
    {
        root.AddSubPane(&view);
        view.AddSubPane(&pane);
    }
    // Starts at the root with button 1 held, so the point is in editor coordinates and passes
    // through both views.
    WPane* hit(WPoint p) { return root.DoHitTest(&mouse.event, p, 1, 0, 0); }
};

// The view's corner is (100, 50), so a press at (115, 65) reaches the pane as (15, 15): measured
// from the view, not from the pane's corner at (10, 10). The event's own origin must be back at
// zero afterwards, or the next event would be shifted.
TEST_F(PaneTreeTest, HandlersGetPointsInTheirSuperviewsCoordinates)
{
    WPoint offset;
    pane.GetEditorOffset(offset);
    EXPECT_EQ(offset, (WPoint{100, 50}));
    EXPECT_TRUE(mouse.down(pane, {115, 65}));
    EXPECT_EQ(pane.downs, std::vector<WPoint>{(WPoint{15, 15})});
    WPoint origin;
    mouse.event.GetOrigin(origin);
    EXPECT_EQ(origin, kKVP_Point00);

    // In editor coordinates the pane covers 110 to 130 by 60 to 70. Left and top edges belong to
    // it, right and bottom edges do not: x 129 hits and 130 misses, y 69 hits and 70 misses.
    struct Case {
        WPoint at;
        bool hits;
    };
    for (Case c : {Case{{115, 65}, true}, Case{{110, 60}, true}, Case{{130, 65}, false}, Case{{129, 69}, true},
                   Case{{115, 70}, false}})
        EXPECT_EQ(hit(c.at) == &pane, c.hits) << c.at.x << "," << c.at.y;

    // The enable rectangle counts from the pane's own corner, so it leaves 110 to 115 by 60 to 65
    // active, again without the right and bottom edges.
    pane.SetMouseEnableRect({0, 0, 5, 5});
    for (Case c : {Case{{110, 60}, true}, Case{{114, 64}, true}, Case{{115, 64}, false}, Case{{112, 65}, false}})
        EXPECT_EQ(hit(c.at) == &pane, c.hits) << c.at.x << "," << c.at.y;
}

// The state of the surrounding view counts for the pane inside it: disabling or hiding the view is
// enough, and the pane itself is not touched. A drag that finds its pane hidden is refused, and
// the pane gets one MouseUp so that it can end what it began.
TEST_F(PaneTreeTest, HiddenOrDisabledPanesTakeNoClicksAndEndTheirDrags)
{
    view.SetMouseEnabled(false);
    EXPECT_EQ(hit({115, 65}), nullptr);
    EXPECT_FALSE(mouse.down(pane, {115, 65}));
    view.SetMouseEnabled(true);
    view.Hide();
    EXPECT_FALSE(pane.IsShow());
    EXPECT_FALSE(mouse.drag(pane, {115, 65}));
    EXPECT_EQ(pane.upButtons.size(), 1u);
}

// The second press comes 200 ms after the first, inside the limit of 300, so it carries 1 | 8 and
// the following drag does too. The release has no button left and reports 8 alone. The press at
// 2000 is 800 ms later and is a plain 1 again.
TEST_F(PaneTreeTest, ASecondPressWithinTheDoubleClickTimeCarriesBitEightUntilUp)
{
    mouse.event.SetDoubleClickTime(300);
    mouse.time = 1000;
    mouse.down(pane, {115, 65});
    mouse.time = 1200;
    mouse.down(pane, {115, 65});
    mouse.drag(pane, {116, 65});
    mouse.up(pane, {116, 65});
    mouse.time = 2000;
    mouse.down(pane, {115, 65});
    EXPECT_EQ(pane.downButtons, (std::vector<long>{1, 1 | 8, 1}));
    EXPECT_EQ(pane.dragButtons, std::vector<long>{1 | 8});
    EXPECT_EQ(pane.upButtons, std::vector<long>{8});
}

// Showing a pane asks for a redraw, even if its flag was cleared before, and a hidden pane reports
// no pending update.
TEST_F(PaneTreeTest, FlagsFollowShowingAndTags)
{
    pane.WantUpdate(false);
    pane.Hide();
    pane.Show();
    EXPECT_TRUE(pane.GetUpdateFlag());
    root.WantUpdate(false);
    view.WantUpdate(false);
    pane.Hide();
    EXPECT_FALSE(pane.GetUpdateFlag());

    ProbePane other{{0, 0, 5, 5}, 5};
    view.AddSubPane(&other);
    other.Hide();
    // ShowByTag acts on a pane whose tag matches: 5 leaves the pane with tag 7 hidden and shows
    // the other one. The value -1 matches whatever the tag is.
    pane.ShowByTag(5);
    other.ShowByTag(5);
    EXPECT_FALSE(pane.IsShow());
    EXPECT_TRUE(other.IsShow());
    pane.ShowByTag(-1);
    EXPECT_TRUE(pane.IsShow());
}

// The pane fills 10,10,30,20 in its view, which the origin (100, 50) turns into 110,60,130,70 on
// the screen. The clip follows the same shift, and the origin must return to zero, or panes drawn
// later would be displaced.
TEST_F(PaneTreeTest, DrawingPassesMoveTheCanvasToEachViewAndRestoreIt)
{
    RecordingCanvasImp surface;
    WOnscreenCanvas canvas(&surface);
    root.DoDraw(&canvas, 0);
    EXPECT_EQ(surface.lines("screen FillRect"), std::vector<std::string>{"screen FillRect 110,60,130,70"});
    EXPECT_EQ(surface.lines("screen Clip").back(), "screen Clip 110,60,130,70");
    WPoint origin;
    canvas.GetOrigin(origin);
    EXPECT_EQ(origin, kKVP_Point00);
    EXPECT_FALSE(pane.GetUpdateFlag());

    surface.log->clear();
    // DoDraw has cleared the update flag, so an update pass paints nothing until the pane asks for
    // it again.
    root.DoUpdate(&canvas, 0, kKVP_Rect0000);
    EXPECT_TRUE(surface.lines("screen FillRect").empty());
    pane.WantUpdate(true);
    root.DoUpdate(&canvas, 0, kKVP_Rect0000);
    EXPECT_EQ(surface.lines("screen FillRect").size(), 1u);
}

// Point (30, 30) lies in both panes and goes to the one added last, while (10, 10) lies in the
// lower one alone. Painting runs in the order of adding, so what is seen on top is also what takes
// the mouse. Adding a pane twice or adding null is refused.
TEST(ViewTest, TheLaterOfOverlappingPanesTakesTheMouseAndDrawsOnTop)
{
    WView root(nullptr, {0, 0, 100, 100});
    ProbePane below{{0, 0, 50, 50}, 1};
    ProbePane above{{20, 20, 70, 70}, 2};
    root.AddSubPane(&below);
    root.AddSubPane(&above);
    EXPECT_FALSE(root.AddSubPane(&above));
    EXPECT_FALSE(root.AddSubPane(nullptr));
    Mouse mouse;
    EXPECT_EQ(root.DoHitTest(&mouse.event, {30, 30}, 1, 0, 0), &above);
    EXPECT_EQ(root.DoHitTest(&mouse.event, {10, 10}, 1, 0, 0), &below);
    RecordingCanvasImp surface;
    WOnscreenCanvas canvas(&surface);
    root.DoDraw(&canvas, 0);
    EXPECT_EQ(surface.lines("screen FillRect"),
              (std::vector<std::string>{"screen FillRect 0,0,50,50", "screen FillRect 20,20,70,70"}));
}

// The new size reaches the furthest right and bottom edges, which may come from different panes:
// 120 from the first and 80 from the second. A view of 500 by 500 keeps its frame around a pane of
// 10 by 10.
TEST(ViewTest, AutoResizeGrowsToCoverSubPanesAndNeverShrinks)
{
    WView view(nullptr, kKVP_Rect0000);
    ProbePane a{{0, 0, 120, 10}, 1};
    ProbePane b{{0, 0, 10, 80}, 2};
    view.AddSubPane(&a);
    view.AddSubPane(&b);
    view.AutoResize();
    EXPECT_EQ(view.Frame(), (WRect{0, 0, 120, 80}));
    WView large(nullptr, {5, 5, 505, 505});
    ProbePane small{{0, 0, 10, 10}, 3};
    large.AddSubPane(&small);
    large.AutoResize();
    EXPECT_EQ(large.Frame(), (WRect{5, 5, 505, 505}));
}

// A view does not own its panes: deleting it leaves the pane alive with no superview, and the
// caller still has to delete the pane.
TEST(ViewTest, DestroyingEitherSideUnlinksPaneAndView)
{
    auto* view = new WView(nullptr, {0, 0, 10, 10});
    auto* pane = new ProbePane{{0, 0, 5, 5}, 1};
    view->AddSubPane(pane);
    delete pane;
    EXPECT_EQ(view->GetNumSubPanes(), 0);
    pane = new ProbePane{{0, 0, 5, 5}, 1};
    view->AddSubPane(pane);
    delete view;
    EXPECT_EQ(pane->GetSuperView(), nullptr);
    delete pane;
}

// The first update makes a buffer of 60 by 30, the size of the frame, and the second only copies
// it to the screen. Resizing to 100 by 50 leads to a second buffer at the next update.
TEST(ViewTest, AnOffscreenViewCopiesItsBufferAndRemakesItForANewFrame)
{
    RecordingCanvasImp surface;
    WOnscreenCanvas canvas(&surface);
    WOffscreenView view(nullptr, {10, 10, 70, 40});
    ProbePane pane{{0, 0, 5, 5}, 1};
    view.AddSubPane(&pane);
    view.DoUpdate(&canvas, 0, kKVP_Rect0000);
    view.DoUpdate(&canvas, 0, kKVP_Rect0000);
    view.SetSize({10, 10, 110, 60});
    view.DoUpdate(&canvas, 0, kKVP_Rect0000);
    std::vector<std::string> const expected = {
        "screen CreateOffscreen 0,0,60,30",
        "screen CanvasCopy off1 10,10,70,40 0,0",
        "screen CanvasCopy off1 10,10,70,40 0,0",
        "screen CreateOffscreen 0,0,100,50",
        "screen CanvasCopy off2 10,10,110,60 0,0",
    };
    EXPECT_EQ(surface.lines("screen "), expected);
    // The pane was drawn into each new buffer once, not into the old one again.
    // (the buffer's corner is the view's)
    EXPECT_EQ(surface.lines("off1 FillRect"), std::vector<std::string>{"off1 FillRect 0,0,5,5"});
    EXPECT_EQ(surface.lines("off2 FillRect"), std::vector<std::string>{"off2 FillRect 0,0,5,5"});
}

// The point (7, 7) lies in both layers and goes to the hover pane. Buffer off1 keeps the base;
// each pass copies it into off2, where the hover layer is painted, and then off2 goes to the
// screen.
TEST(ViewTest, AHoverViewDrawsItsHoverLayerOverACopyOfTheBase)
{
    RecordingCanvasImp surface;
    WOnscreenCanvas canvas(&surface);
    WHoverView view(nullptr, {0, 0, 50, 50});
    ProbePane base{{0, 0, 10, 10}, 1};
    ProbePane hover{{5, 5, 15, 15}, 2};
    view.GetBaseView()->AddSubPane(&base);
    view.GetHoverView()->AddSubPane(&hover);
    Mouse mouse;
    EXPECT_EQ(view.DoHitTest(&mouse.event, {7, 7}, 1, 0, 0), &hover);
    view.DoUpdate(&canvas, 0, kKVP_Rect0000);
    view.DoUpdate(&canvas, 0, kKVP_Rect0000);
    EXPECT_EQ(surface.lines("off1 FillRect").size(), 1u); // base drawn once
    EXPECT_EQ(surface.lines("off2 FillRect").size(), 2u); // hover every pass
    EXPECT_EQ(surface.lines("off2 CanvasCopy off1").size(), 2u);
    EXPECT_EQ(surface.lines("screen CanvasCopy off2").size(), 2u);
}

// The second argument of GetObjectByTag is the index where the search starts, not the number of
// the match: from 2 it finds the third pane, although that is only the second one with tag 7. A
// start outside the list gives null.
TEST(CollectionTest, LookupsByTagIndexAndIdStayInsideTheList)
{
    WTemplatePaneCollection<WPane> panes;
    ProbePane a{{0, 0, 1, 1}, 7}, b{{0, 0, 1, 1}, 3}, c{{0, 0, 1, 1}, 7};
    for (WPane* p : {static_cast<WPane*>(&a), static_cast<WPane*>(&b), static_cast<WPane*>(&c)})
        EXPECT_TRUE(panes.AddObject(p));
    EXPECT_FALSE(panes.AddObject(&a));
    EXPECT_EQ(panes.GetObjectByTag(7, 0), &a);
    EXPECT_EQ(panes.GetObjectByTag(7, 2), &c);
    EXPECT_EQ(panes.GetObjectByTag(7, -1), nullptr);
    EXPECT_EQ(panes.GetObjectByTag(7, 3), nullptr);
    EXPECT_EQ(panes.GetObjectByIndex(3), nullptr);
    EXPECT_EQ(panes.GetObjectIndex(&c), 2);
    // False removes without deleting, which is required here as the panes are on the stack. The
    // later items move down, so the last pane goes from index 2 to 1.
    EXPECT_TRUE(panes.RemoveObject(&b, false));
    EXPECT_FALSE(panes.RemoveObject(&b, false));
    EXPECT_EQ(panes.GetObjectIndex(&c), 1);

    WTemplateBitmapCollection<WBitmap> bitmaps;
    auto* bitmap = new WBitmap(new RecordingBitmapImp(42, 1, 1));
    bitmaps.AddObject(bitmap);
    EXPECT_EQ(bitmaps.GetObjectByID(42), bitmap);
    EXPECT_EQ(bitmaps.GetObjectByID(41), nullptr);
    // True also deletes the objects, so the bitmap pointer must not be used after this.
    bitmaps.RemoveAllObjects(true);
    EXPECT_EQ(bitmaps.GetNumObjects(), 0);
}

} // namespace
