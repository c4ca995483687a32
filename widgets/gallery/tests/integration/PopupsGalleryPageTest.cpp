// The value popups' page as the gallery harness shows it on the X server.
#include "widgets/gallery/PopupsGalleryPage.h"
#include "widgets/gallery/tests/integration/GalleryHarness.h"

#include "widgets/popups/CVPopup.h"

#include <gtest/gtest.h>

using Widgets_vst_kelta_keltb::PopupsPagePoints;

// Each popup is looked up by object name, then checked twice: through shownText for the value it
// holds and through the picture for what was painted. Probe points come from PopupsPagePoints and
// are relative to the popup.
TEST(PopupsGalleryPage, EachPopupShowsItsTextInItsSelectRectangleBesideItsSpinArrows)
{
    const auto shown = GalleryTest::showPage("Popups");
    ASSERT_NE(nullptr, shown);
    const struct {
        const char* popup;
        const char* text;
    } cases[] = {{"effectType", "Room"}, {"level", "64"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.popup);
        const auto* popup = shown->page->findChild<CVPopup*>(QString::fromLatin1(c.popup));
        ASSERT_NE(nullptr, popup);
        EXPECT_EQ(QString::fromLatin1(c.text), popup->shownText());
        EXPECT_EQ(QSize(136, 20), popup->size());
        const QRect select = PopupsPagePoints::selectRect;
        // The probe sits in the top right corner of the rectangle, away from the letters at the
        // left, so it meets plain background.
        EXPECT_EQ(PopupsPagePoints::selectColour,
                  shown->colourAt(c.popup, {select.right() - 2, select.top() + 2}));
        EXPECT_EQ(PopupsPagePoints::spinColour,
                  shown->colourAt(c.popup, PopupsPagePoints::spinRect.center()));
        // White letters at the left of the select rectangle.
        int white = 0;
        // Only the first 30 columns are searched; each pixel brighter than 200 adds one, and more
        // than 5 are needed, so a few stray bright pixels do not pass as text.
        for (int x = select.left(); x < select.left() + 30; ++x) {
            for (int y = select.top(); y <= select.bottom(); ++y)
                white +=
                    qGray(shown->picture.pixel(shown->geometryOf(c.popup).topLeft() + QPoint(x, y))) > 200;
        }
        EXPECT_GT(white, 5);
    }
    EXPECT_TRUE(shown->memory.api.writes.empty()) << "showing the page writes nothing";
}
