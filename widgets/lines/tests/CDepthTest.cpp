/*
 * Renders CDepth at a fixed size and probes pixels that the line must or must not touch, for
 * several depths and both pivot positions. Separate tests cover rejected depth values and the
 * crossing calculation on its own.
 */
#include "widgets/lines/CDepth.h"
#include "widgets/lines/tests/FacePicture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace LinesTest;

namespace {

struct DepthCase {
    const char* name;
    int type;
    int depth;
    // Points the line must pass on or near; those in blank must have nothing drawn near them,
    // which catches a line tilted the wrong way.
    std::vector<QPoint> drawn;
    std::vector<QPoint> blank;
};

// On 113 x 76 pixels the pivot stands at y 37; the bottom row is 75.
const DepthCase kDepths[] = {
    {"depth 64 centred is level through the pivot", 0, 64, {{1, 37}, {56, 37}, {111, 37}}, {{56, 10}, {56, 70}}},
    {"depth 64 from the left is level through the pivot", 1, 64, {{1, 37}, {111, 37}}, {{56, 10}}},
    {"depth 127 centred runs along the bottom, through the centre and along the top", 0, 127,
     {{10, 75}, {56, 37}, {100, 0}}, {{10, 0}, {100, 75}}},
    {"depth 0 from the left falls from mid-height to the bottom row and runs along it", 1, 0,
     {{1, 37}, {29, 56}, {90, 75}}, {{90, 37}, {10, 75}}},
    {"depth 96 from the left rises without reaching the top", 1, 96, {{1, 37}, {111, 0}}, {{56, 37}}},
};

class DepthLine : public testing::TestWithParam<DepthCase> {};

} // namespace

TEST_P(DepthLine, DrawsTheSlopeHeldAtTheEdgeRows)
{
    const DepthCase& c = GetParam();
    CDepth graph(nullptr, "depthGraph1");
    // The expected points hold for this size only. Type 1 at depth 0, for instance, starts at (0,
    // 37) and meets the bottom row near x 57, so it passes (29, 56) and is flat by x 90.
    graph.resize(113, 76);
    graph.setGraphType(c.type);
    graph.setDepthParam(c.depth);
    const QImage face = faceOf(graph);
    for (const QPoint& p : c.drawn)
        EXPECT_TRUE(drawnNear(face, p)) << p.x() << "," << p.y();
    for (const QPoint& p : c.blank)
        EXPECT_FALSE(drawnNear(face, p)) << p.x() << "," << p.y();
}

INSTANTIATE_TEST_SUITE_P(Depths, DepthLine, testing::ValuesIn(kDepths), caseName<DepthCase>);

TEST(DepthValue, ValuesOutsideTheRangeChangeNothing)
{
    CDepth graph(nullptr, "depthGraph1");
    graph.resize(113, 76);
    graph.setDepthParam(100);
    // Showing the graph clears the redraw flag raised by the valid value 100, so a flag found set
    // in the loop could come only from the rejected one.
    graph.show();
    for (int bad : {128, -1}) {
        graph.setDepthParam(bad);
        EXPECT_EQ(graph.depth(), 100);
        EXPECT_FALSE(graph.doubleBufferUpdate());
    }
}

TEST(DepthValue, ALevelLineHasNoCrossing)
{
    EXPECT_FLOAT_EQ(CDepth::calculationPointX(0, 5, 10, 5, 0), 0.0f);
    // y 10 is halfway from 0 to 20, so x is halfway from 0 to 10.
    EXPECT_FLOAT_EQ(CDepth::calculationPointX(0, 0, 10, 20, 10), 5.0f);
}
