/*
 * Checks the sliders page mostly through a picture of it. The fixture seeds the fake memory,
 * builds and shows the page and grabs it; the tests then compare pixels at the points in
 * SlidersPagePoints, or look up captions and sizes. gtest makes a new fixture for each test, so no
 * page or recorded write is shared.
 */
#include "widgets/gallery/tests/SlidersGalleryPage.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace Gallery;

namespace {

// The sliders page as a person sees it, with the values it is shown at.
class SlidersPage : public testing::Test {
protected:
    void SetUp() override
    {
        // The values go in before the page is built, so they are there when its widgets are bound.
        // The first entry spells out std::pair, which fixes the type for the bare braces after it.
        for (const auto& [param, value] : {std::pair{FaderLevel, 100},
                                           {HueLevel, 100},
                                           {StripLevel, 127},
                                           {NoteLow, 20},
                                           {NoteHigh, 100},
                                           {Curve, 2}})
            api.values[{kGalleryElement, param, 0}] = value;
        page.reset(makeSlidersGalleryPage(api));
        page->show();
        QApplication::processEvents();
        face = page->grab().toImage();
    }

    // Uses page coordinates directly as picture pixels, which match at a device pixel ratio of 1.
    QColor at(const QPoint& point) const { return face.pixelColor(point); }

    // Declared before page and so destroyed after it: the bound widgets go while the API still
    // exists.
    MemAPITest::FakeMemAPI api;
    std::unique_ptr<QWidget> page;
    QImage face;
};

} // namespace

TEST_F(SlidersPage, EveryWidgetShowsItsValueInItsColours)
{
    using P = SlidersPagePoints;
    struct Case {
        const char* what;
        QPoint point;
        QColor expected;
    };
    const Case cases[] = {
        {"the fader's thumb", P::faderThumb, Qt::red},
        {"hue 120 turns the red thumb green", P::hueFaderThumb, Qt::green},
        {"the last frame of the strip fader", P::stripFader, Qt::blue},
        {"the twin slider's fill between its limits", P::twinFill, QColor(255, 128, 0)},
        {"the twin slider's track outside its limits", P::twinOutside, Qt::gray},
        {"frame 2 of the pixmap slider", P::pixmapSlider, Qt::yellow},
        {"the scroll bar's handle at the top", P::scrollHandle, Qt::red},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected.rgb(), at(c.point).rgb()) << c.what;
    // This covers building and grabbing the page too, since api records from SetUp on.
    EXPECT_TRUE(api.writes.empty()) << "showing the page writes nothing";
}

TEST_F(SlidersPage, EveryClassIsCaptionedAndTheWidgetsKeepTheirSizes)
{
    for (const char* name : {"CFader", "CFader strip", "CTwinSlider", "CPixmapSlider", "CScrollBar"}) {
        auto* label = page->findChild<QLabel*>(QString::fromLatin1(name));
        ASSERT_NE(nullptr, label) << name;
        EXPECT_EQ(QString::fromLatin1(name), label->text());
    }
    EXPECT_EQ(QSize(560, 200), page->size());
    // The grabbed picture is larger by the device pixel ratio, so that is divided out before
    // comparing.
    EXPECT_EQ(QSize(560, 200), face.size() / face.devicePixelRatio());
}
