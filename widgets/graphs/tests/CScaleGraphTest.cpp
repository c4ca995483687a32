/*
 * Checks the scale graph, whose four handles each join a break point on a key axis with an offset.
 * The Scale fixture stores the values in a fake memory API, binds the graph and paints it once, so
 * handle positions are ready when a test starts. The tests then read positions and pixels, drag a
 * handle and look at the stored values, or compare the order in which reset and copy go through
 * the parameters.
 */
#include "widgets/graphs/CScaleGraph.h"
#include "widgets/graphs/tests/GraphTestSupport.h"

#include "widgets/binding/tests/PointerInput.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace GraphTest;

namespace {

// Even positions are break points and odd ones offsets: handle i uses parameters 2 * i and 2 * i +
// 1.
const QStringList scaleAddresses = {"Break1", "Offset1", "Break2", "Offset2",
                                    "Break3", "Offset3", "Break4", "Offset4"};

// A scale graph of the forms' size over break points and offsets.
struct Scale {
    explicit Scale(std::array<int, 4> breaks, std::array<int, 4> offsets = {64, 64, 64, 64})
    {
        for (short i = 0; i < 4; ++i) {
            api.setValue(static_cast<short>(2 * i), breaks[i]);
            api.setValue(static_cast<short>(2 * i + 1), offsets[i]);
        }
        graph.resize(301, 80);
        // The graph is three rows lower than the widget, so vertical positions are measured
        // against 77, not 80.
        graph.setGraphRect(QRect(0, 0, 301, 77));
        graph.setIsShowHideHandle(false);
        bindGraph(api, graph, scaleAddresses);
        graph.ensurePolished();
        // Painting sets the screen positions that handle() returns.
        graph.grab();
    }
    QPoint handle(int i) const
    {
        const auto& point = graph.pointList()[static_cast<size_t>(i)];
        return {point.screenX, point.screenY};
    }
    GraphFakeMemAPI api;
    CScaleGraph graph;
};

} // namespace

TEST(ScaleGraph, BreakPointsShareOneKeyAxisAcrossTheWidth)
{
    Scale scale({0, 40, 80, 127}, {0, 127, 64, 0});
    ASSERT_EQ(4u, scale.graph.pointList().size());
    EXPECT_EQ(QPoint(2, 73), scale.handle(0)) << "offset at its minimum: graph height - 4";
    // Keys spread over 295 pixels from x = 2 with integer division: key 40 gives 2 + 11800 / 127 =
    // 94, and key 127 gives 297.
    EXPECT_EQ(QPoint(94, 2), scale.handle(1)) << "offset at its maximum: 2";
    EXPECT_EQ(187, scale.handle(2).x());
    EXPECT_EQ(297, scale.handle(3).x());
}

TEST(ScaleGraph, TheLineRunsFromTheLeftEdgeToTheRightAtTheOuterHandlesHeights)
{
    // Keys 20 and 100 put the outer handles at x = 48 and 234, well inside, so red in columns 0
    // and 300 can only come from the line carried on beyond them.
    Scale scale({20, 40, 80, 100}, {10, 127, 64, 100});
    scale.graph.setLineColor(Qt::red);
    QImage face(301, 80, QImage::Format_ARGB32);
    face.fill(Qt::white);
    QPainter painter(&face);
    scale.graph.repaintScreenPrimitive(painter);
    painter.end();
    EXPECT_EQ(QColor(Qt::red), face.pixelColor(0, scale.handle(0).y()));
    EXPECT_EQ(QColor(Qt::red), face.pixelColor(300, scale.handle(3).y()));
}

TEST(ScaleGraph, ABreakPointGoesToTheKeyUnderThePointerAndItsHitReachIsTwoPixels)
{
    Scale scale({0, 40, 80, 127});
    QPoint const at = scale.handle(1) + QPoint(1, 3);
    EXPECT_EQ(1, scale.graph.findPoint(scale.handle(1).x() + 2, scale.handle(1).y() - 2));
    EXPECT_EQ(-1, scale.graph.findPoint(scale.handle(1).x() + 3, scale.handle(1).y()));
    WidgetTest::press(scale.graph, at);
    ASSERT_EQ(1, scale.graph.pressed());
    WidgetTest::dragTo(scale.graph, {150, at.y()});
    WidgetTest::release(scale.graph, {150, at.y()});
    // Key 64 is drawn at 2 + 18880 / 127 = 150. Counting the 55 pixels moved since the press would
    // have given key 95 instead.
    EXPECT_EQ(64, scale.api.valueOf(2)) << "key 64 lies under x = 150";
    EXPECT_EQ(64, scale.api.valueOf(3)) << "the offset did not move";
}

TEST(ScaleGraph, TheCrossCursorLeavesOutTheWayToANeighbourOneKeyAway)
{
    Scale scale({0, 40, 41, 127});
    WidgetTest::press(scale.graph, scale.handle(1) + QPoint(1, 3));
    ASSERT_EQ(1, scale.graph.pressed());
    // All four directions would be 15. The neighbour on key 41 blocks the way right, which takes
    // out bit 2; the handle at key 0 below loses bit 4 instead.
    EXPECT_EQ(1 | 4 | 8, scale.graph.getCrossCursorPixmapIndex());
    WidgetTest::release(scale.graph, scale.handle(1) + QPoint(1, 3));
    WidgetTest::press(scale.graph, scale.handle(0) + QPoint(1, 3));
    ASSERT_EQ(0, scale.graph.pressed());
    EXPECT_EQ(1 | 2 | 8, scale.graph.getCrossCursorPixmapIndex()) << "at the axis minimum: no way left";
}

TEST(ScaleGraph, ResetAndCopyTakeTheBreakPointsBeforeTheOffsets)
{
    Scale scale({0, 40, 80, 127});
    scale.graph.process(nullptr, MemAPI_vst_kelta_keltb::kProcessReset, 0);
    std::vector<short> order;
    for (const auto& write : scale.api.writes)
        order.push_back(write.param);
    EXPECT_EQ((std::vector<short>{0, 2, 4, 6, 1, 3, 5, 7}), order);

    std::vector<short> copied;
    // Only the parameter numbers are compared, so it doesn't matter that the reset has already
    // changed the values.
    for (const auto& record : copiedRecords(scale.graph))
        copied.push_back(record.first);
    EXPECT_EQ(order, copied);
}
