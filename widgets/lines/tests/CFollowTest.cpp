/*
 * Checks the line and centre mark of CFollow by probing rendered pixels, then the difference
 * between storing a property and calling a slot, the stacking order among siblings and the line
 * formula itself. The picture tests share a graph of 113 x 76 pixels, on which their coordinates
 * depend.
 */
#include "widgets/lines/CFollow.h"
#include "widgets/lines/tests/FacePicture.h"

#include <gtest/gtest.h>

using namespace LinesTest;

namespace {

class FollowGraph : public testing::Test {
protected:
    void SetUp() override { graph.resize(113, 76); }

    CFollow graph{nullptr, "followGraph"};
};

} // namespace

TEST_F(FollowGraph, AtTheStartTheLineRisesThroughMidHeightAtTheLeftEdgeBesideAnOrangeMark)
{
    // Centre and sensitivity are both still 0, so the line is laid through (-56, 76) and (57, 0)
    // and then extended to the widget's side edges.
    const QImage face = faceOf(graph);
    // (0, 38) to (113, -37): at x 20 the line stands at y 25.
    EXPECT_TRUE(drawnNear(face, {2, 37}));
    EXPECT_TRUE(drawnNear(face, {20, 25}));
    EXPECT_TRUE(drawnNear(face, {50, 5})) << "leaves through the top near x 57";
    EXPECT_FALSE(drawnNear(face, {20, 60}));
    EXPECT_FALSE(drawnNear(face, {80, 10}));
    // The centre mark runs from the bottom up to mid-height only.
    EXPECT_TRUE(looksLike(colourNear(face, {0, 60}), QColor(255, 128, 0)));
    EXPECT_FALSE(drawnNear(face, {0, 20}));
}

TEST_F(FollowGraph, WithoutTheMarkAndHalfTheHeightAsSensitivityTheLineLiesLevelThroughTheCentre)
{
    graph.setDrawCenterline(false);
    graph.setLineColor(QColor(226, 103, 226));
    graph.centerNotePos(53);
    // 38 is half of the height 76, which puts both ends of the line at the same y whatever the
    // centre.
    graph.sensitivityParam(38);
    const QImage face = faceOf(graph);
    for (int x : {1, 53, 111})
        EXPECT_TRUE(looksLike(colourNear(face, {x, 38}), QColor(226, 103, 226))) << x;
    for (int y : {10, 60, 74})
        EXPECT_FALSE(drawnNear(face, {53, y})) << y;
}

TEST_F(FollowGraph, ALargerSensitivityTiltsTheLineDownToTheRightAroundThePivot)
{
    graph.setDrawCenterline(false);
    // 56 is half the width in whole pixels, so the line's reference points fall on the left and
    // right edges.
    graph.centerNotePos(56);
    graph.sensitivityParam(60);
    const QImage face = faceOf(graph);
    // Through (0, 16) and (113, 60), crossing mid-height at the pivot.
    EXPECT_TRUE(drawnNear(face, {1, 16}));
    EXPECT_TRUE(drawnNear(face, {56, 38}));
    EXPECT_TRUE(drawnNear(face, {111, 59}));
    EXPECT_FALSE(drawnNear(face, {1, 60}));
}

TEST_F(FollowGraph, ThePropertyStoresTheCentreWhileTheSlotRedraws)
{
    graph.show();
    // The flag must be clear after the first showing, or the checks below could not tell which
    // call raised it.
    ASSERT_FALSE(graph.doubleBufferUpdate());
    graph.setCenterPosition(40);
    EXPECT_FALSE(graph.doubleBufferUpdate());
    EXPECT_EQ(graph.centerPosition(), 40);
    graph.centerNotePos(41);
    EXPECT_TRUE(graph.doubleBufferUpdate());
    EXPECT_EQ(graph.centerPosition(), 41);
}

TEST(FollowGraphPage, TheSensitivityThumbRaisesTheGraphAboveTheFadersBesideIt)
{
    QWidget page;
    CFollow graph(&page, "followGraph");
    QWidget fader(&page);
    // Qt keeps siblings in stacking order with the topmost last, so the fader, created later,
    // starts above the graph.
    ASSERT_EQ(page.children().last(), &fader);
    graph.sensitivityParam(10);
    // Raising moves the graph to the end of the page's list of children, which puts it on top.
    EXPECT_EQ(page.children().last(), &graph);
    EXPECT_EQ(graph.sensitivity(), 10);
}

TEST(FollowGraphLine, APointOnAVerticalLineReadsZero)
{
    // Both points share x 5, so there is no slope to follow and the result is 0. The second line
    // climbs 2 per pixel and reaches 10 at x 5.
    EXPECT_FLOAT_EQ(CFollow::calculationPoint(5, 1, 5, 9, 3), 0.0f);
    EXPECT_FLOAT_EQ(CFollow::calculationPoint(0, 0, 10, 20, 5), 10.0f);
}
