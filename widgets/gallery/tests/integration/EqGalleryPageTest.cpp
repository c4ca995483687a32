// The EQ curves' gallery page as a person sees it: a +12 dB master band
// peaks under its handle, and the handle shows its band's colour there.
#include "widgets/gallery/tests/integration/GalleryHarness.h"

#include "widgets/eqcurves/CMasterEqCurve.h"
#include "widgets/gallery/EqGalleryPage.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace GalleryTest;
using Widgets_vst_kelta_keltb::EqPagePoints;

TEST(EqGallery, ABoostedMasterBandPeaksAtItsHandle)
{
    auto shown = showPage("Eq");
    ASSERT_NE(nullptr, shown);
    EXPECT_EQ(shown->picture.size(), EqPagePoints::page);
    auto* master = shown->page->findChild<CMasterEqCurve*>(QStringLiteral("masterEqCurve"));
    ASSERT_NE(nullptr, master);
    int const band = EqPagePoints::boostedBand;
    QRect const handle = master->handleRect(band).adjusted(2, 2, -2, -2); // the picture itself
    ASSERT_EQ(handle.size(), QSize(9, 9));

    // The summed curve's highest point, where the buffer says it is drawn.
    const SEqData* data = master->eqData();
    ASSERT_NE(nullptr, data);
    auto const peak = std::max_element(data->points.begin(), data->points.begin() + data->curve.pointCount);
    EXPECT_EQ(*peak, 12 * 512);
    int const column = int(peak - data->points.begin());
    QRect const area = master->graphArea();
    QPoint const top(area.left() + 1 + column, area.top() + area.height() / 2 - int(*peak * 78.0f / (48 * 512)));
    EXPECT_LE(std::abs(top.x() - handle.center().x()), 1) << "peak column " << top.x();
    EXPECT_LE(std::abs(top.y() - handle.center().y()), 1) << "peak row " << top.y();

    // On the picture: the handle's colour at its centre, the white summed
    // curve rising into the handle from both sides.
    QPoint const origin = EqPagePoints::master;
    QColor const centre = shown->picture.pixelColor(origin + handle.center());
    EXPECT_EQ(centre.rgb(), QColor::fromHsv(band * 60 % 360, 160, 200).rgb());
    auto whiteNear = [&](int x) {
        for (int y = handle.top(); y <= handle.bottom() + 12; ++y) {
            if (shown->picture.pixelColor(origin + QPoint(x, y)) == QColor(Qt::white))
                return true;
        }
        return false;
    };
    EXPECT_TRUE(whiteNear(handle.left() - 1));
    EXPECT_TRUE(whiteNear(handle.right() + 1));
    // Far from the boost the curve lies at the default gain.
    EXPECT_EQ(shown->picture.pixelColor(origin + QPoint(area.left() + 3, area.top() + area.height() / 2)),
              QColor(Qt::white));
}
