#include "widgets/gallery/tests/integration/GalleryHarness.h"

#include <gtest/gtest.h>

using namespace GalleryTest;

namespace {

// The darkest grey within one pixel of the point (an antialiased line
// shares its colour between two rows).
int darkestNear(const ShownPage& shown, const char* widget, QPoint point)
{
    int darkest = 255;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx)
            darkest = std::min(darkest, qGray(shown.colourAt(widget, point + QPoint(dx, dy)).rgb()));
    }
    return darkest;
}

} // namespace

TEST(LinesGallery, EachGraphDrawsItsLineOnThePagePicture)
{
    auto shown = showPage("Lines");
    ASSERT_NE(nullptr, shown);
    for (const char* graph : {"followGraph", "velocitySense", "depthGraph1", "depthGraph2"})
        EXPECT_EQ(shown->geometryOf(graph).size(), QSize(113, 76)) << graph;
    // The follow line crosses mid-height at its pivot and falls to the right.
    EXPECT_LT(darkestNear(*shown, "followGraph", {56, 38}), 120);
    EXPECT_LT(darkestNear(*shown, "followGraph", {110, 59}), 120);
    EXPECT_EQ(darkestNear(*shown, "followGraph", {110, 16}), 255);
    // The offset marker runs level at y 20 in its own colour.
    EXPECT_EQ(shown->colourAt("velocitySense", {20, 20}), QColor(104, 164, 255));
    // Depth 127 centred: along the bottom on the left, the top on the right.
    EXPECT_LT(darkestNear(*shown, "depthGraph1", {10, 75}), 235);
    EXPECT_LT(darkestNear(*shown, "depthGraph1", {100, 0}), 235);
    EXPECT_EQ(darkestNear(*shown, "depthGraph1", {10, 10}), 255);
}
