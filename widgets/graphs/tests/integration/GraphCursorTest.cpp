// Runs on an X server of its own (the test command runs it under scripts/with-xvfb.sh).
#include "widgets/graphs/CCommonLFO.h"
#include "widgets/graphs/CScaleGraph.h"
#include "widgets/graphs/tests/GraphTestSupport.h"

#include "widgets/binding/tests/PointerInput.h"
#include "widgets/binding/tests/XcbAppServerEnvironment.h"

#include <QGuiApplication>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace GraphTest;

namespace {

// Registered during static initialisation, so googletest sets the environment up before the first
// test runs and owns the object. The variable exists just to make the initialiser run.
[[maybe_unused]] testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new WidgetTest::XcbAppServerEnvironment);

// Reads the top of the application's override stack and maps an empty stack to the arrow, so a
// stack popped too far shows up as a mismatch instead of a null access.
Qt::CursorShape overrideShape()
{
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor != nullptr ? cursor->shape() : Qt::ArrowCursor;
}

// A strip of frames of one colour each, 16 pixels square.
QPixmap cursorStrip(int frames)
{
    QPixmap strip(16, 16 * frames);
    QPainter painter(&strip);
    // Hues are spread over the circle in whole degrees and stay below 360: three frames give 0,
    // 120 and 240, sixteen end at 337.
    for (int i = 0; i < frames; ++i)
        painter.fillRect(0, 16 * i, 16, 16, QColor::fromHsv(i * 360 / frames, 255, 255));
    return strip;
}

// One graph to try: make returns a new widget that the caller must own, addresses become its
// parameters in order, and handle indexes pointList().
struct Case {
    const char* name;
    std::function<CGraphEdit*()> make;
    QStringList addresses;
    int handle;
};

} // namespace

TEST(GraphCursorsOnTheScreen, ADragWithABitmapCursorLeavesTheOverrideStackAsItFoundIt)
{
    const Case cases[] = {
        {"scale graph, cross cursor",
         [] {
             auto* graph = new CScaleGraph;
             graph->setCrossCursorPixmap(cursorStrip(16));
             graph->setCrossCursorPixmapCount(16);
             graph->resize(301, 80);
             return graph;
         },
         {"B1", "O1", "B2", "O2", "B3", "O3", "B4", "O4"},
         1},
        {"LFO, left-right cursor",
         [] {
             auto* graph = new CCommonLFO;
             graph->setLrCursorPixmap(cursorStrip(3));
             graph->setLrCursorPixmapCount(3);
             graph->resize(306, 80);
             return graph;
         },
         {"Delay", "FadeIn", "Hold", "FadeOut"},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GraphFakeMemAPI api;
        for (short part = 0; part < c.addresses.size(); ++part)
            api.setValue(part, 30 + 20 * part);
        // Declared after api, so it is destroyed first even when a failed ASSERT leaves the test
        // early.
        std::unique_ptr<CGraphEdit> graph(c.make());
        graph->setIsShowHideHandle(false);
        bindGraph(api, *graph, c.addresses);
        graph->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(graph.get()));
        // This entry lies under whatever the graph sets and is the reference for the later checks:
        // a graph that pops too much uncovers the arrow, one that pops too little hides the wait
        // cursor.
        QGuiApplication::setOverrideCursor(Qt::WaitCursor); // another widget's

        const auto& point = graph->pointList()[static_cast<size_t>(c.handle)];
        QPoint const at(point.screenX + 1, point.screenY + 3);
        WidgetTest::dragTo(*graph, at); // hover
        EXPECT_EQ(Qt::PointingHandCursor, overrideShape());
        WidgetTest::press(*graph, at);
        ASSERT_EQ(c.handle, graph->pressed());
        EXPECT_EQ(Qt::BitmapCursor, overrideShape());
        // Thirty moves expose a cursor pushed on each step: a single pop at the release would then
        // still leave a bitmap on top.
        for (int step = 1; step <= 30; ++step)
            WidgetTest::dragTo(*graph, at + QPoint(step, 0));
        EXPECT_EQ(Qt::BitmapCursor, overrideShape());
        WidgetTest::release(*graph, at + QPoint(30, 40));
        EXPECT_EQ(Qt::WaitCursor, overrideShape()) << "released off the handles";

        graph->grab();
        // The handle has moved, so its place is read again for the next hover.
        const auto& moved = graph->pointList()[static_cast<size_t>(c.handle)];
        WidgetTest::dragTo(*graph, QPoint(moved.screenX + 1, moved.screenY + 3));
        EXPECT_EQ(Qt::PointingHandCursor, overrideShape()) << "hovering the moved handle";
        // The graph is destroyed while its hover cursor is still in place, so its teardown has to
        // take that entry off.
        graph.reset();
        EXPECT_EQ(Qt::WaitCursor, overrideShape()) << "a closed graph leaves the other's cursor";
        QGuiApplication::restoreOverrideCursor();
        EXPECT_EQ(nullptr, QGuiApplication::overrideCursor());
    }
}
