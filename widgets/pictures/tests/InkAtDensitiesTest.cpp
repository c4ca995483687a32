// The ink measures of grabbed windows read the same text the same at every
// density a desktop scales to: a rectangle in the window's pixels covers
// the grab's own pixels there, for its ground as for its ink, so a text
// away from the window's top left corner is not measured on what stands
// at a fraction of its place.
#include "widgets/pictures/tests/CaptionPlacement.h"
#include "widgets/pictures/tests/TextInk.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

constexpr QRgb GroundColour = qRgb(0xff, 0xff, 0xff);
constexpr QRgb BandColour = qRgb(0x00, 0x00, 0x00);
constexpr QRgb InkColour = qRgb(0x40, 0x40, 0x40);
// A dark band over the top left, where a place read in the grab's pixels
// as if they were the window's would land at 1.5x and 2x.
constexpr QRect BandPlace(0, 0, 52, 30);
constexpr QRect InkPlace(60, 34, 10, 8);
constexpr QRect TextPlace(56, 32, 20, 12);

// A window of 120 x 50 pixels grabbed at the ratio.
QImage grabAt(qreal ratio, const QRect& ink)
{
    QImage image(QSize(120, 50) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    painter.fillRect(QRect(0, 0, 120, 50), QColor::fromRgb(GroundColour));
    painter.fillRect(BandPlace, QColor::fromRgb(BandColour));
    painter.fillRect(ink, QColor::fromRgb(InkColour));
    return image;
}

constexpr qreal Ratios[] = {1.0, 1.25, 1.5, 2.0};

TEST(InkAtDensities, TheTextsGroundAndInkAreReadAtItsPlace)
{
    for (const qreal ratio : Ratios) {
        SCOPED_TRACE(ratio);
        const QImage shot = grabAt(ratio, InkPlace);
        EXPECT_EQ(TextInk::groundOf(shot, TextPlace), GroundColour);
        const TextInk::Ink ink = TextInk::inkOnItsGround(shot, TextPlace);
        EXPECT_DOUBLE_EQ(ink.contrast, TextInk::contrast(InkColour, GroundColour));
        EXPECT_EQ(ink.rows, InkPlace.height());
        // A place reaching past the window's edge is measured inside it.
        EXPECT_EQ(TextInk::inkOnItsGround(shot, TextPlace.adjusted(0, 0, 200, 200)).rows, InkPlace.height());
    }
}

TEST(InkAtDensities, CaptionWordsAreFoundAndTheirCoverTold)
{
    for (const qreal ratio : Ratios) {
        SCOPED_TRACE(ratio);
        const QImage background = grabAt(ratio, InkPlace);
        EXPECT_EQ(CaptionPlacement::wordsBox(background, TextPlace), InkPlace);
        EXPECT_TRUE(CaptionPlacement::showsWords(background, TextPlace));
        EXPECT_FALSE(CaptionPlacement::showsWords(background, TextPlace.translated(40, 0)));
        EXPECT_DOUBLE_EQ(CaptionPlacement::coveredShare(background, background, TextPlace), 0);
        // A control over the left half of the words, in a grab at the same
        // density and in one at 1x.
        const QRect leftHalf(InkPlace.topLeft(), QSize(InkPlace.width() / 2, InkPlace.height()));
        for (const qreal grabbedRatio : {ratio, 1.0}) {
            QImage grabbed = grabAt(grabbedRatio, InkPlace);
            QPainter(&grabbed).fillRect(leftHalf, QColor::fromRgb(GroundColour));
            EXPECT_NEAR(CaptionPlacement::coveredShare(background, grabbed, TextPlace), 0.5, 0.1)
                << grabbedRatio;
        }
        EXPECT_EQ(CaptionPlacement::coveredShare(background, background, TextPlace.translated(40, 0)), -1);
    }
}

} // namespace
