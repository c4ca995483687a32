// Slides move at 2 pixels per millisecond and end exactly at their target.
#include "addons/maineditor/areas/SlideMotion.h"

#include <gtest/gtest.h>

namespace {

using MainEditor_vst_kelta_keltb::SlideMotion;

TEST(SlideMotionSteps, ThePageFrameComingInReaches296AfterAtLeast258Milliseconds)
{
    // The distance is 811 - 296 = 515 pixels, or 257.5 ms. At 257 ms the frame has moved 514
    // pixels and stands at 297; at 258 ms it would be at 295 and is held at 296.
    const SlideMotion in{296, 811, true};
    struct Row {
        qint64 ms;
        int x;
        bool finished;
    };
    const Row rows[] = {{0, 811, false}, {10, 791, false}, {257, 297, false}, {258, 296, true}, {400, 296, true}};
    for (const Row& row : rows) {
        const SlideMotion::Step step = in.at(row.ms);
        EXPECT_EQ(step.x, row.x) << row.ms << " ms";
        EXPECT_EQ(step.finished, row.finished) << row.ms << " ms";
    }
}

TEST(SlideMotionSteps, MovingRightStopsAtTheEndAndABackwardClockCountsAsTheStart)
{
    // Again 515 pixels, this time upwards: 100 ms gives 499 + 200 = 699, and 258 ms would give
    // 1015, held at 1014.
    const SlideMotion out{499, 1014, false};
    EXPECT_EQ(out.at(-50).x, 499);
    EXPECT_FALSE(out.at(-50).finished);
    EXPECT_EQ(out.at(100).x, 699);
    EXPECT_EQ(out.at(257).x, 1013);
    EXPECT_FALSE(out.at(257).finished);
    EXPECT_EQ(out.at(258).x, 1014);
    EXPECT_TRUE(out.at(258).finished);
}

} // namespace
