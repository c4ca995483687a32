// The sliders page as the gallery harness shows it on the X server.
#include "widgets/gallery/SlidersGalleryPage.h"
#include "widgets/gallery/tests/integration/GalleryHarness.h"

#include <QLabel>

#include <gtest/gtest.h>

using namespace Gallery;
using GalleryTest::showPage;

// One probe per widget state is compared with the page's picture, and the fake memory is then
// asked whether anything was written while the page was built, shown and grabbed.
TEST(SlidersGalleryPage, EveryWidgetShowsItsValueInItsColours)
{
    const auto shown = showPage("Sliders");
    ASSERT_NE(nullptr, shown);
    using P = SlidersPagePoints;
    struct Case {
        const char* what;
        QPoint point;
        QColor expected;
    };
    // The points are page coordinates, used on the picture directly without a widget lookup, so
    // moving a widget on the page means moving its point too.
    const Case cases[] = {
        {"the fader's thumb", P::faderThumb, Qt::red},
        {"hue 120 turns the red thumb green", P::hueFaderThumb, Qt::green},
        {"the last frame of the strip fader", P::stripFader, Qt::blue},
        {"the twin slider's fill between its limits", P::twinFill, QColor(255, 128, 0)},
        {"the twin slider's track outside its limits", P::twinOutside, Qt::gray},
        {"frame 2 of the pixmap slider", P::pixmapSlider, Qt::yellow},
        {"the scroll bar's handle at the top", P::scrollHandle, Qt::red},
    };
    // The rgb values are compared instead of the QColor objects, since QColor equality also
    // depends on the colour's spec and its 16-bit components.
    for (const Case& c : cases)
        EXPECT_EQ(c.expected.rgb(), shown->picture.pixelColor(c.point).rgb()) << c.what;
    EXPECT_TRUE(shown->memory.api.writes.empty()) << "showing the page writes nothing";
}

TEST(SlidersGalleryPage, EveryClassIsCaptionedAndTheWidgetsKeepTheirSizes)
{
    const auto shown = showPage("Sliders");
    ASSERT_NE(nullptr, shown);
    // Each caption label carries its text as its object name too, so one string serves for both
    // the lookup and the comparison; asking for a QLabel skips other widgets of that name.
    for (const char* name : {"CFader", "CFader strip", "CTwinSlider", "CPixmapSlider", "CScrollBar"}) {
        auto* label = shown->page->findChild<QLabel*>(QString::fromLatin1(name));
        ASSERT_NE(nullptr, label) << name;
        EXPECT_EQ(QString::fromLatin1(name), label->text());
    }
    EXPECT_EQ(QSize(560, 200), shown->page->size());
    // A grab has device pixels, so it is divided by the pixel ratio to compare with the page's
    // logical size: 1120 by 400 at ratio 2 is again 560 by 200.
    EXPECT_EQ(QSize(560, 200), shown->picture.size() / shown->picture.devicePixelRatio());
}
