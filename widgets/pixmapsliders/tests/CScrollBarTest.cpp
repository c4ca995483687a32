/*
 * Checks the picture scroll bar's layout, hit testing and drawing through the style installed on a
 * real widget. The fixture builds a bar with round numbers, and its helpers hand the bar's present
 * state to the style, so each expected rectangle can be worked out by hand. Pictures changed after
 * the fixture has polished the bar need a setColorConversionHue call before the style works with
 * them.
 */
#include "widgets/pixmapsliders/CScrollBar.h"
#include "widgets/gallery/GalleryPictures.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionSlider>

#include <gtest/gtest.h>

using Widgets_vst_kelta_keltb::filledPicture;

namespace {

// A 16 x 140 bar with 20-pixel arrows (their pictures 40 high: normal above
// pressed): a 100-pixel groove.
class PictureScrollBar : public testing::Test {
protected:
    void SetUp() override
    {
        bar.resize(16, 140);
        bar.setScrollUpImage(filledPicture({16, 40}, Qt::blue));
        bar.setScrollDownImage(filledPicture({16, 40}, Qt::blue));
        // The caps and the centre are 2 high each, so the handle's lower limit is 6 and stays out
        // of the way unless a test enlarges a picture.
        bar.setHandleUpperImage(filledPicture({16, 2}, Qt::red));
        bar.setHandleLowerImage(filledPicture({16, 2}, Qt::red));
        bar.setHandleCenterImage(filledPicture({16, 2}, Qt::green));
        bar.setHandleGapImage(filledPicture({16, 1}, Qt::yellow));
        bar.ensurePolished();
    }

    // Copies the state afresh on each call, so a changed range or value shows up in the next
    // query. The layout reads orientation, range, page step and sliderValue.
    QStyleOptionSlider option()
    {
        QStyleOptionSlider option;
        option.initFrom(&bar);
        option.orientation = Qt::Vertical;
        option.minimum = bar.minimum();
        option.maximum = bar.maximum();
        option.pageStep = bar.pageStep();
        option.sliderValue = bar.value();
        option.sliderPosition = bar.value();
        return option;
    }
    QRect part(QStyle::SubControl control)
    {
        const QStyleOptionSlider state = option();
        return bar.style()->subControlRect(QStyle::CC_ScrollBar, &state, control, &bar);
    }
    QStyle::SubControl hit(const QPoint& point)
    {
        const QStyleOptionSlider state = option();
        return bar.style()->hitTestComplexControl(QStyle::CC_ScrollBar, &state, point, &bar);
    }

    CScrollBar bar;
};

} // namespace

TEST_F(PictureScrollBar, TheHandleIsThePagesShareOfTheGrooveButNoShorterThanItsPictures)
{
    bar.setRange(0, 90);
    bar.setPageStep(10);
    EXPECT_EQ(QRect(0, 0, 16, 20), part(QStyle::SC_ScrollBarSubLine));
    EXPECT_EQ(QRect(0, 120, 16, 20), part(QStyle::SC_ScrollBarAddLine));
    EXPECT_EQ(QRect(0, 20, 16, 100), part(QStyle::SC_ScrollBarGroove));
    // The length is 100 * 10 / (90 + 10) = 10, above the limit of 6. At value 90 the top is 20 +
    // 90 * (100 - 10) / 90 = 110, so the handle ends exactly where the down arrow begins.
    EXPECT_EQ(QRect(0, 20, 16, 10), part(QStyle::SC_ScrollBarSlider));
    bar.setValue(90);
    EXPECT_EQ(QRect(0, 110, 16, 10), part(QStyle::SC_ScrollBarSlider));

    bar.setHandleCenterImage(filledPicture({16, 14}, Qt::green));
    bar.setColorConversionHue(1); // takes the new picture
    bar.setValue(0);
    // The page's share is still 10, but the pictures now need 2 + 2 + 14.
    EXPECT_EQ(18, part(QStyle::SC_ScrollBarSlider).height()) << "caps and centre need 18 pixels";
}

TEST_F(PictureScrollBar, AnEmptyRangeShowsNoArrowsAndNoHandle)
{
    // A range of 0 takes the early exit of the layout, which empties all the rectangles.
    bar.setRange(0, 0);
    EXPECT_TRUE(part(QStyle::SC_ScrollBarSubLine).isEmpty());
    EXPECT_TRUE(part(QStyle::SC_ScrollBarAddLine).isEmpty());
    EXPECT_TRUE(part(QStyle::SC_ScrollBarSlider).isEmpty());
}

TEST_F(PictureScrollBar, APressAnywhereButAnArrowOrAPageCountsAsOnTheHandle)
{
    bar.setRange(0, 90);
    bar.setPageStep(10);
    // Puts the handle at 65..74: 20 + 45 * 90 / 90 = 65. The page areas are then 20..64 above and
    // 75..119 below.
    bar.setValue(45);
    struct Case {
        QPoint point;
        QStyle::SubControl expected;
    };
    const Case cases[] = {{{8, 5}, QStyle::SC_ScrollBarSubLine},  {{8, 130}, QStyle::SC_ScrollBarAddLine},
                          {{8, 25}, QStyle::SC_ScrollBarSubPage}, {{8, 115}, QStyle::SC_ScrollBarAddPage},
                          {{8, 70}, QStyle::SC_ScrollBarSlider},  {{40, 400}, QStyle::SC_ScrollBarSlider}};
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, hit(c.point)) << c.point.x() << "," << c.point.y();
}

TEST_F(PictureScrollBar, WithoutArrowPicturesTheGrooveFillsTheBar)
{
    // Only the up picture is removed; the down arrow loses its place too, which is why the groove
    // is 140 high and not 120.
    bar.setScrollUpImage(QPixmap());
    bar.setColorConversionHue(1);
    bar.setRange(0, 90);
    EXPECT_TRUE(part(QStyle::SC_ScrollBarSubLine).isEmpty());
    EXPECT_EQ(QRect(0, 0, 16, 140), part(QStyle::SC_ScrollBarGroove));
}

TEST_F(PictureScrollBar, TheHandleIsDrawnFromItsPiecesAndTheGrooveShowsTheParent)
{
    bar.setRange(0, 90);
    bar.setPageStep(40); // a handle of 100 * 40 / 130 = 30 pixels at the top of the groove
    QImage face(bar.size(), QImage::Format_ARGB32);
    face.fill(Qt::transparent);
    // Empty render flags leave out the window background, so pixels the style does not paint stay
    // transparent.
    bar.render(&face, {}, {}, QWidget::RenderFlags());
    EXPECT_EQ(QColor(Qt::blue).rgba(), face.pixel(8, 5)) << "the up arrow";
    // The handle covers rows 20..49: caps at 20..21 and 48..49, the centre at 34..35 and the gap
    // picture between them.
    EXPECT_EQ(QColor(Qt::red).rgba(), face.pixel(8, 20)) << "the upper cap";
    EXPECT_EQ(QColor(Qt::yellow).rgba(), face.pixel(8, 25)) << "the gap";
    EXPECT_EQ(QColor(Qt::green).rgba(), face.pixel(8, 34)) << "the centre";
    EXPECT_EQ(QColor(Qt::red).rgba(), face.pixel(8, 49)) << "the lower cap";
    EXPECT_EQ(qAlpha(face.pixel(8, 80)), 0) << "the page below is not drawn";
}
