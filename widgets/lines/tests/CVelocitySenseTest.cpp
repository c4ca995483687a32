/*
 * Draws the velocity graph off screen and probes single pixels to check where its line and its
 * marker appear. The curve cases run through one parameterised test that sets colour, offset and
 * depth, takes one picture and looks at points that must carry the line and points that must be
 * empty. A separate test checks when a moved marker reaches the picture.
 */
#include "widgets/lines/CVelocitySense.h"
#include "widgets/lines/tests/FacePicture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace LinesTest;

namespace {

const QColor kLine(226, 103, 226);
const QColor kMarker(104, 164, 255);

struct CurveCase {
    const char* name;
    int offset;
    int depth;
    std::vector<QPoint> drawn;
    std::vector<QPoint> blank;
};

// On 113 x 76 pixels: the bottom row is 75.
const CurveCase kCurves[] = {
    {"offset 64 depth 64 runs corner to corner", 64, 64, {{1, 74}, {56, 38}, {111, 1}}, {{20, 75}, {100, 0}, {10, 40}}},
    {"offset 64 depth 127 reaches the top half way and runs along it", 64, 127, {{28, 37}, {56, 1}, {90, 0}},
     {{90, 75}, {90, 40}}},
    {"offset 0 depth 127 lies on the bottom for the left half, then rises", 0, 127, {{20, 75}, {84, 38}, {111, 1}},
     {{20, 40}, {100, 75}}},
    {"offset 127 is the top line whatever the depth", 127, 30, {{50, 0}}, {{50, 75}, {50, 40}}},
    {"offset 126 without depth is level near the top", 126, 0, {{50, 1}}, {{50, 75}, {50, 10}}},
    {"offset 64 without depth is the bottom line", 64, 0, {{50, 75}}, {{50, 40}, {50, 0}}},
    {"a curve that never leaves the bottom stays there", 10, 20, {{50, 75}}, {{100, 40}, {100, 0}}},
};

class VelocityCurve : public testing::TestWithParam<CurveCase> {};

} // namespace

// A blank point fails if a mostly opaque pixel lies within one pixel of it, so points in the table
// must keep at least two pixels from the line. Drawn points have the same tolerance, but must also
// match the line colour.
TEST_P(VelocityCurve, DrawsTheLineClippedToTheWidget)
{
    const CurveCase& c = GetParam();
    CVelocitySense graph(nullptr, "velocitySense");
    graph.resize(113, 76);
    graph.setLineColor(kLine);
    graph.offsetDrawLinePos(-5); // the marker out of sight
    graph.offsetValue(c.offset);
    graph.depthValue(c.depth);
    const QImage face = faceOf(graph);
    for (const QPoint& p : c.drawn)
        EXPECT_TRUE(looksLike(colourNear(face, p), kLine)) << p.x() << "," << p.y();
    for (const QPoint& p : c.blank)
        EXPECT_FALSE(drawnNear(face, p)) << p.x() << "," << p.y();
}

INSTANTIATE_TEST_SUITE_P(Curves, VelocityCurve, testing::ValuesIn(kCurves),
                         caseName<CurveCase>);

TEST(VelocityMarker, FollowsTheOffsetThumbAtTheNextRedrawOnly)
{
    CVelocitySense graph(nullptr, "velocitySense");
    graph.resize(113, 76);
    graph.setOffsetLineColor(kMarker);
    graph.offsetValue(0);
    graph.show();
    graph.offsetDrawLinePos(30);
    EXPECT_FALSE(graph.doubleBufferUpdate()) << "the marker alone does not redraw";
    EXPECT_FALSE(drawnNear(faceOf(graph), {50, 30}));
    // Going from 0 to 1 is a real change of the offset, and the redraw it causes brings in the
    // marker position set earlier.
    graph.offsetValue(1);
    EXPECT_TRUE(looksLike(colourNear(faceOf(graph), {50, 30}), kMarker));
}
