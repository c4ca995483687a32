/*
 * Checks the graphs page by reading pixels at places worked out from the graphs' own geometry.
 * Fixed points serve for the scale graph and the filter curve, a pixel count for the LFO wave, and
 * the envelope's own point list for its filled area. Colours come from GraphsPagePoints, which the
 * tests use as their reference for the page.
 */
#include "widgets/gallery/GraphsGalleryPage.h"
#include "widgets/gallery/tests/integration/GalleryHarness.h"

#include "widgets/graphs/CScaleGraph.h"

#include <gtest/gtest.h>

using namespace GalleryTest;
using P = Widgets_vst_kelta_keltb::GraphsPagePoints;

TEST(GraphsGallery, TheScaleGraphsBreakPointsShowTheirHandlesWhereTheKeysLie)
{
    auto shown = showPage("Graphs");
    ASSERT_NE(nullptr, shown);
    EXPECT_EQ(QSize(301, 80), shown->geometryOf("scaleGraph").size());
    const QPoint handles[] = {{2, 76}, {94, 2}, {187, 39}, {297, 18}};
    for (QPoint handle : handles) {
        SCOPED_TRACE(handle.x());
        // A handle is two nested squares around its point, so 3 pixels to the right of the centre
        // is already in the outer one.
        EXPECT_EQ(P::handle, shown->colourAt("scaleGraph", handle + QPoint(3, 0))) << "the outer square";
        EXPECT_EQ(QColor(Qt::black), shown->colourAt("scaleGraph", handle)) << "the inner square";
    }
    EXPECT_EQ(P::background, shown->colourAt("scaleGraph", {150, 70}));
}

TEST(GraphsGallery, TheFilterCurveLiesOnTheMiddleLineBelowItsCutoffAndTheLfoWaveShows)
{
    auto shown = showPage("Graphs");
    ASSERT_NE(nullptr, shown);
    EXPECT_EQ(P::line, shown->colourAt("filterGraph", {1, 60})) << "0 dB far below the cutoff";
    QRect const lfo = shown->geometryOf("lfoGraph");
    int wave = 0;
    // The wave's exact path is not checked; its pixels are counted over the whole graph, and more
    // than 100 must match the colour exactly.
    for (int y = lfo.top(); y <= lfo.bottom(); ++y)
        for (int x = lfo.left(); x <= lfo.right(); ++x)
            wave += QColor(shown->picture.pixel(x, y)) == P::wave ? 1 : 0;
    EXPECT_GT(wave, 100) << "the enveloped square wave in its own colour";
}

TEST(GraphsGallery, TheHalfDamperEnvelopeFillsItsTriangleInTheLineColourAtAlpha100)
{
    auto shown = showPage("Graphs");
    ASSERT_NE(nullptr, shown);
    const auto* envelope = shown->page->findChild<CGraphEdit*>(QStringLiteral("envelopeGraph"));
    ASSERT_NE(nullptr, envelope);
    const auto& points = envelope->pointList();
    ASSERT_EQ(6u, points.size());
    QPoint const sustainEnd(points[3].screenX + 45, points[3].screenY);
    // The mean of a triangle's three corners always lies inside it, so the probe stays in the fill
    // wherever the handles stand.
    QPoint const inside = (sustainEnd + QPoint(points[4].screenX, points[4].screenY) +
                           QPoint(points[5].screenX, points[5].screenY)) /
                          3;
    QColor const fill = shown->colourAt("envelopeGraph", inside);
    auto blend = [](int line, int back) { return back + (line - back) * 100 / 255; };
    EXPECT_NEAR(blend(P::line.red(), P::background.red()), fill.red(), 3);
    EXPECT_NEAR(blend(P::line.green(), P::background.green()), fill.green(), 3);
}
