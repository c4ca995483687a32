/*
 * Checks the behaviour graph editors share, using PairGraph, which makes one handle from each pair
 * of addresses or takes fixed points from the test. The tests cover scaling, hit testing, drags
 * with their limits, cursors, handle painting, value texts and the link to the memory API. Points
 * must be built or added and then placed before a press can find them. From there press, dragTo
 * and release change a point's value, and a bound editor also writes it through the point's
 * notifiers.
 */
#include "widgets/graphs/tests/GraphTestSupport.h"
#include "widgets/graphs/tests/PairGraph.h"

#include "widgets/binding/tests/PointerInput.h"
#include "widgets/binding/tests/RecordingCursorService.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace GraphTest;
using namespace WidgetTest;
using Widgets_vst_kelta_keltb::GraphPoint;

namespace {

// A maximum of 0 gives the axis no range, which is how the tests make handles that move in one
// direction only. The minimums keep their defaults.
GraphPoint fixedPoint(int x, int y, int xMax = 127, int yMax = 127)
{
    GraphPoint point;
    point.xValue = x;
    point.yValue = y;
    point.xMax = xMax;
    point.yMax = yMax;
    return point;
}

// A 200 x 100 pair graph with handles shown.
struct Graph {
    Graph()
    {
        graph.resize(200, 100);
        graph.setIsShowHideHandle(false);
    }
    PairGraph graph;
};

} // namespace

TEST(GraphScaling, HorizontalValuesMapToPixelsAndBackWithIntegerDivision)
{
    PairGraph graph;
    struct Case {
        int xMin, xMax, xValue, lo, hi, pixel;
    };
    // The division truncates: 40 * 295 / 127 is 92.9 and gives 92. An axis whose minimum equals
    // its maximum has nothing to divide by and yields the lower bound, as 5..5 gives 10. A
    // negative minimum counts from there, so 0 in -64..63 is 64 steps in.
    const Case cases[] = {
        {0, 127, 0, 2, 297, 2}, {0, 127, 40, 0, 295, 92}, {0, 127, 127, 0, 295, 295},
        {5, 5, 5, 10, 50, 10},  {-64, 63, 0, 0, 127, 64}, {0, 127, 64, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xValue);
        GraphPoint point;
        point.xMin = c.xMin;
        point.xMax = c.xMax;
        point.xValue = c.xValue;
        EXPECT_EQ(c.pixel, graph.scaleXPos(point, c.lo, c.hi));
    }
    GraphPoint axis;
    axis.xMax = 127;
    EXPECT_EQ(127, graph.scaleXVal(QPoint(295, 0), axis, 0, 295));
    // The way back truncates too: 147 * 127 / 295 is 63.3 and gives 63.
    EXPECT_EQ(63, graph.scaleXVal(QPoint(147, 0), axis, 0, 295));
    EXPECT_EQ(33, graph.scaleXVal(QPoint(33, 0), axis, 7, 7)) << "equal bounds give the position's x";
}

TEST(GraphHitTest, AHandleIsWithinReachUnderFourPixelsOfThePointerMovedLeftOneAndUpThree)
{
    Graph g;
    g.graph.addFixed(fixedPoint(50, 50));
    g.graph.place();
    const GraphPoint& handle = g.graph.point(0);
    ASSERT_EQ(QPoint(50, 50), QPoint(handle.screenX, handle.screenY));
    struct Case {
        QPoint event;
        bool hit;
    };
    // After the shift (54, 53) becomes (53, 50), three pixels right of the handle and a hit. (47,
    // 53) becomes (46, 50), four pixels left and a miss. (51, 57) becomes (50, 54), four pixels
    // below and also a miss.
    const Case cases[] = {{{54, 53}, true}, {{47, 53}, false}, {{48, 53}, true}, {{51, 57}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event.x() * 1000 + c.event.y());
        press(g.graph, c.event);
        EXPECT_EQ(c.hit ? 0 : -1, g.graph.pressed());
        // Ends the press so that the next case starts without a held handle.
        release(g.graph, c.event);
    }
}

TEST(GraphHitTest, OfOverlappingHandlesTheSecondInListOrderIsPicked)
{
    for (int count : {2, 3}) {
        SCOPED_TRACE(count);
        Graph g;
        for (int i = 0; i < count; ++i)
            g.graph.addFixed(fixedPoint(50 + 2 * i, 50));
        g.graph.place();
        // findPoint() takes the position without the pointer shift. All the handles are within
        // reach of x = 51, at 50, 52 and 54, and the answer stays 1 whether there are two or
        // three, so it is neither the first nor simply the last.
        EXPECT_EQ(1, g.graph.findPoint(51, 50));
    }
    PairGraph graph;
    EXPECT_EQ(-1, graph.findPoint(0, 0));
}

TEST(GraphDrag, AVerticalLimitHoldsUntilThePointerComesBackPastWhereItWasPassed)
{
    Graph g;
    g.graph.addFixed(fixedPoint(50, 50));
    g.graph.place();
    // The handle at (50, 50) holds 50 of 0..127: 77 pixels up reach the
    // maximum (y = -24), the next pixel (y = -25) passes it.
    press(g.graph, {51, 53});
    ASSERT_EQ(0, g.graph.pressed());
    // The pointer moves one pixel at a time because the limit remembers where it was passed, and a
    // single jump would not show that point.
    for (int y = 52; y >= -60; --y)
        dragTo(g.graph, {51, y});
    EXPECT_EQ(127, g.graph.point(0).yValue) << "held at the maximum far above";
    for (int y = -59; y <= -26; ++y)
        dragTo(g.graph, {51, y});
    EXPECT_EQ(127, g.graph.point(0).yValue) << "still above where the maximum was passed";
    for (int y = -25; y <= -20; ++y)
        dragTo(g.graph, {51, y});
    EXPECT_LT(g.graph.point(0).yValue, 127) << "back below it, the value follows again";
    // At y = -20 the pointer is 73 pixels above the press, which in a direct count means 50 + 73 =
    // 123. The bounds 119 to 126 leave room for a pixel lost while turning round at the limit.
    EXPECT_GT(g.graph.point(0).yValue, 118);
    release(g.graph, {51, -20});
}

TEST(GraphDrag, AHandleGrowingLeftwardsRisesWhenDraggedLeftAndShowsFrameOneAtItsMinimum)
{
    RecordingCursorService cursors;
    // Declared after the recording service it refers to and before the graph, so the graph is
    // destroyed while the service is still installed.
    Widgets_vst_kelta_keltb::ScopedCursorService const installed(cursors);
    Graph g;
    GraphPoint point = fixedPoint(50, 0, 127, 0);
    point.xDirection = -1;
    g.graph.addFixed(point);
    g.graph.place();
    // The strip holds three frames of 16 x 16, one below the other.
    g.graph.setLrCursorPixmap(QPixmap(16, 48));
    g.graph.setLrCursorPixmapCount(3);
    press(g.graph, {51, 103});
    ASSERT_EQ(0, g.graph.pressed());
    dragTo(g.graph, {41, 103});
    // Ten pixels to the left add ten: 50 + 10 = 60. The next drag goes far to the right and stops
    // at the minimum, 0.
    EXPECT_EQ(60, g.graph.point(0).xValue);
    dragTo(g.graph, {200, 103});
    EXPECT_EQ(0, g.graph.point(0).xValue);
    EXPECT_EQ(Qt::BitmapCursor, g.graph.currentCursor().shape());
    EXPECT_EQ(1, g.graph.currentCursorFrame());
    release(g.graph, {200, 103});
}

TEST(GraphCursor, ADragPushesOneBitmapCursorAndTheReleasePopsOnlyThat)
{
    struct Case {
        const char* name;
        GraphPoint point;
        int strip; // 0 up-down, 1 left-right, 2 cross
        int count;
        int frame;
    };
    // An axis without range selects the strip: no horizontal range gives up-down, no vertical
    // range left-right, and both ranges the cross. The cross frame is a sum of the bits 1, 2, 4
    // and 8, one for each free direction, so a handle in the middle shows 15. With a count of 0 no
    // cursor is pushed and the frame is -1.
    const Case cases[] = {
        {"up-down at its minimum", fixedPoint(0, 0, 0, 127), 0, 3, 2},
        {"left-right in range", fixedPoint(20, 0, 127, 0), 1, 3, 0},
        {"cross in the middle", fixedPoint(20, 20), 2, 16, 15},
        {"cross with no frames", fixedPoint(20, 20), 2, 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingCursorService cursors;
        Widgets_vst_kelta_keltb::ScopedCursorService const installed(cursors);
        cursors.stack.push_back(Qt::WaitCursor); // someone else's
        {
            // The inner block destroys the graph while the recording service is still alive, so
            // the last check can see the cursor being popped by the destructor.
            Graph g;
            g.graph.addFixed(c.point);
            g.graph.place();
            // At least one frame high, since a pixmap of height 0 would be null. The case without
            // frames then depends on the count alone.
            QPixmap const strip(16, 16 * std::max(c.count, 1));
            if (c.strip == 0) {
                g.graph.setUpDownCursorPixmap(strip);
                g.graph.setUpDownCursorPixmapCount(c.count);
            } else if (c.strip == 1) {
                g.graph.setLrCursorPixmap(strip);
                g.graph.setLrCursorPixmapCount(c.count);
            } else {
                g.graph.setCrossCursorPixmap(strip);
                g.graph.setCrossCursorPixmapCount(c.count);
            }
            const GraphPoint& handle = g.graph.point(0);
            QPoint const at(handle.screenX + 1, handle.screenY + 3);
            press(g.graph, at);
            ASSERT_EQ(0, g.graph.pressed());
            if (c.count > 0) {
                EXPECT_EQ((std::vector<Qt::CursorShape>{Qt::WaitCursor, Qt::BitmapCursor}), cursors.stack);
                EXPECT_EQ(c.frame, g.graph.currentCursorFrame());
            } else {
                EXPECT_EQ(std::vector<Qt::CursorShape>{Qt::WaitCursor}, cursors.stack);
            }
            // Moving during the drag must not push a second cursor. One pixel also leaves the
            // handle within reach of the hover below.
            dragTo(g.graph, at + QPoint(1, 0));
            release(g.graph, at + QPoint(60, 60));
            EXPECT_EQ(std::vector<Qt::CursorShape>{Qt::WaitCursor}, cursors.stack)
                << "off the handle: the arrow";
            dragTo(g.graph, at); // hover: the pointing hand
            EXPECT_EQ((std::vector<Qt::CursorShape>{Qt::WaitCursor, Qt::PointingHandCursor}), cursors.stack);
        }
        EXPECT_EQ(std::vector<Qt::CursorShape>{Qt::WaitCursor}, cursors.stack)
            << "a destroyed editor pops its own";
    }
}

TEST(GraphHandles, HandlesHiddenOnlyInHideModeAndLinesThereGetAlpha150)
{
    PairGraph graph;
    // A new editor starts in hide mode with its handles hidden.
    EXPECT_FALSE(graph.showHideHandle());
    graph.setShowHideHandle(false);
    graph.setIsShowHideHandle(false);
    EXPECT_TRUE(graph.showHideHandle());
    graph.setShowHideHandle(false);
    EXPECT_TRUE(graph.showHideHandle()) << "no hide mode: always shown";
    graph.setIsShowHideHandle(true);
    graph.setShowHideHandle(false);
    EXPECT_FALSE(graph.showHideHandle());
    graph.setLineColor(QColor(10, 20, 30));
    // The alpha of 150 replaces the opaque alpha of the colour that was set.
    EXPECT_EQ(QColor(10, 20, 30, 150), graph.lineColor());
}

TEST(GraphHandles, AnActiveHandleIsASolidSquareDrawnOverTheOthers)
{
    Graph g;
    g.graph.setHandleColor(Qt::red);
    g.graph.addFixed(fixedPoint(50, 50));
    g.graph.addFixed(fixedPoint(52, 50));
    g.graph.setSpotlight(0);
    QImage face(200, 100, QImage::Format_ARGB32);
    face.fill(Qt::white);
    QPainter painter(&face);
    g.graph.repaintScreenPrimitive(painter);
    // Painting has to be finished before the image is read.
    painter.end();
    EXPECT_EQ(QColor(Qt::red), face.pixelColor(50, 50)) << "the spotlighted first handle over the second";
    // This pixel lies three right of the first handle and one right of the second, so both squares
    // cover it and its colour tells which was drawn last. The pixel at x = 54 is already outside
    // the first square.
    EXPECT_EQ(QColor(Qt::red), face.pixelColor(53, 51)) << "its inside is red, not black";
    EXPECT_EQ(QColor(Qt::black), face.pixelColor(54, 51)) << "the other keeps its black inside";
}

TEST(GraphValueText, TheTextNamesTheAxesThatHaveARangeAndANotifier)
{
    GraphFakeMemAPI api;
    // Minimum and maximum are both 0, so the first point has a horizontal notifier but nothing to
    // show for it, and its text names only the vertical value.
    api.setRange(0, 0, 0);
    api.setValue(1, 30);
    api.setValue(2, 40);
    api.setValue(3, 50);
    Graph g;
    // The dash takes a place in the list without getting a notifier, so the third point has only a
    // horizontal axis.
    bindGraph(api, g.graph, {"X0", "Y0", "X1", "Y1", "X2", "-"});
    g.graph.buildPoints();
    ASSERT_EQ(3u, g.graph.pointList().size());
    struct Case {
        int point;
        const char* text;
    };
    const Case cases[] = {{0, "v30"}, {1, "v40,v50"}, {2, "v0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.point);
        QString text;
        g.graph.createValueText(g.graph.point(c.point), text);
        EXPECT_EQ(QString::fromLatin1(c.text), text);
    }
    // A fixed text replaces the values of both axes.
    g.graph.setFixedValueText(QStringLiteral("HOLD"));
    QString text;
    g.graph.createValueText(g.graph.point(1), text);
    EXPECT_EQ(QStringLiteral("HOLD"), text);

    PairGraph unbound;
    unbound.addFixed(fixedPoint(1, 2));
    QString none;
    unbound.createValueText(unbound.point(0), none);
    EXPECT_TRUE(none.isEmpty()) << "no memory API, no text";
}

TEST(GraphBinding, ADragWritesThroughTheNotifiersAndTheEditorShowsWhatTheyHold)
{
    GraphFakeMemAPI api;
    api.setValue(0, 20);
    api.setValue(1, 30);
    Graph g;
    bindGraph(api, g.graph, {"X", "Y"});
    g.graph.buildPoints();
    g.graph.place();
    ASSERT_EQ(QPoint(20, 70), QPoint(g.graph.point(0).screenX, g.graph.point(0).screenY));
    // Pressing at (21, 73) meets the handle at (20, 70) exactly. The drag goes five right and
    // three up, which makes 20 + 5 = 25 and 30 + 3 = 33.
    press(g.graph, {21, 73});
    dragTo(g.graph, {26, 70});
    release(g.graph, {26, 70});
    EXPECT_EQ(25, api.valueOf(0));
    EXPECT_EQ(33, api.valueOf(1));
    // The whole gesture leaves one write per axis, horizontal first; the press and the release add
    // none.
    EXPECT_EQ((std::vector<FakeMemAPI::Write>{{1, 0, 0, 25}, {1, 1, 0, 33}}), api.writes);

    // Setting a value on the fake does not count as a write, so api.writes holds only what the
    // editor sends.
    api.setValue(0, 90);
    g.graph.getSimpleNotifireList()[0]->process(nullptr, MemAPI_vst_kelta_keltb::kProcessModelChanged, 0);
    EXPECT_EQ(90, g.graph.point(0).xValue) << "a model change reaches the point through its notifier";
}

TEST(GraphBinding, AnUnboundEditorMovesItsHandlesWithoutWriting)
{
    Graph g;
    g.graph.addFixed(fixedPoint(20, 30));
    g.graph.place();
    press(g.graph, {21, 73});
    dragTo(g.graph, {31, 73});
    release(g.graph, {31, 73});
    EXPECT_EQ(30, g.graph.point(0).xValue) << "without a memory API the handle still moves";

    g.graph.setEnabled(false);
    g.graph.place();
    EXPECT_FALSE(g.graph.isEditable()) << "a disabled editor takes no press";
}

TEST(GraphBinding, ResetWritesEveryHorizontalDefaultThenEveryVerticalOneAndCopyRecordsThemInTheSameOrder)
{
    GraphFakeMemAPI api;
    // Differs from all the values set below, so a default can't be mistaken for an old value.
    api.defaultValue = 7;
    for (short part = 0; part < 4; ++part)
        api.setValue(part, 10 + part);
    Graph g;
    bindGraph(api, g.graph, {"X0", "Y0", "X1", "Y1"});
    g.graph.buildPoints();

    // Copied before the reset, which overwrites the values 10 to 13.
    std::vector<std::pair<short, int>> const records = copiedRecords(g.graph);
    EXPECT_EQ((std::vector<std::pair<short, int>>{{0, 10}, {2, 12}, {1, 11}, {3, 13}}), records);

    // The editor answers these two operations without writing anything back to the API.
    for (int operation :
         {MemAPI_vst_kelta_keltb::kProcessModelChanged, MemAPI_vst_kelta_keltb::kProcessPaste}) {
        g.graph.process(nullptr, operation, 0);
        EXPECT_TRUE(api.writes.empty());
    }
    g.graph.process(nullptr, MemAPI_vst_kelta_keltb::kProcessReset, 0);
    std::vector<short> order;
    for (const auto& write : api.writes)
        order.push_back(write.param);
    EXPECT_EQ((std::vector<short>{0, 2, 1, 3}), order);
    EXPECT_EQ(7, g.graph.point(1).yValue) << "the points show the defaults";
}

TEST(GraphBinding, ASecondAddressListReplacesTheNotifiersAndRebuildsTheHandles)
{
    GraphFakeMemAPI api;
    Graph g;
    bindGraph(api, g.graph, {"X0", "Y0", "X1", "Y1"});
    g.graph.buildPoints();
    ASSERT_EQ(2u, g.graph.pointList().size());
    g.graph.setNamedAddress(QStringLiteral("00Graph/X0;00Graph/Y0"));
    // Counts the notifiers among the editor's children: the four old ones must be gone at once,
    // not just dropped from the list.
    EXPECT_EQ(2, g.graph.findChildren<MemAPI_vst_kelta_keltb::CSimpleNotifier*>().size());
    EXPECT_EQ(1u, g.graph.pointList().size());
    // The rebuilt point has to refer to a new notifier, as a pointer kept from the old list would
    // dangle.
    EXPECT_EQ(g.graph.getSimpleNotifireList()[0], g.graph.pointList()[0].xNotifier);
}
