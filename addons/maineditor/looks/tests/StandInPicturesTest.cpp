// The stand-in pictures: their sizes and cells in each look, one drawing
// shared per table and path, paths as the forms write them.
#include "addons/maineditor/looks/StandInPictures.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <array>

namespace {

using namespace Looks_vst_kelta_keltb;

// Dark enough that the strongest step tested does not saturate: 0x40 is 64, and 210 percent of it
// is about 134, well under 255.
constexpr QRgb Grey = 0xff404040;

// The strip's cells are 10 by 10 pixels, the grid's 20 by 10; the points in the tests below are
// chosen from these sizes.
constexpr std::array pictures{
    StandInPicture{":/img/test/strip.png", {10, 30}, 3, 1, Grey},
    StandInPicture{":/img/test/grid.png", {40, 20}, 2, 2, Grey},
};

// Uses the same QColor::lighter() as the drawing, so both round alike and pixels can be compared
// exactly.
QRgb lighter(int percent)
{
    return QColor::fromRgba(Grey).lighter(percent).rgba();
}

TEST(StandInPictures, EachLookTellsTheCellsApart)
{
    const struct {
        const char* name;
        StandInLook look;
        const char* path;
        QSize size;
        // For example, {25, 15} in the grid lies in frame 1 of category 1, so the last case
        // expects 100 + 60 * 1 / 2 + 80 = 210.
        QPoint point;  // inside a cell, off its edges
        int lighterBy; // percent
    } cases[] = {
        {"banded, first frame", BandedLook, ":/img/test/strip.png", {10, 30}, {5, 5}, 100},
        {"banded, last frame", BandedLook, ":/img/test/strip.png", {10, 30}, {5, 25}, 140},
        {"spread to the last", {100, true, 40, false}, ":/img/test/grid.png", {40, 20}, {5, 15}, 200},
        {"second category", {100, true, 40, false}, ":/img/test/grid.png", {40, 20}, {25, 5}, 140},
        {"outlined, both steps", {60, false, 80, true}, ":/img/test/grid.png", {40, 20}, {25, 15}, 210},
    };
    for (const auto& c : cases) {
        // The case's name serves as the cache name, so it must differ between cases: three of them
        // ask for the same grid path with different looks and would otherwise get each other's
        // cached drawing.
        const StandInTable table{c.name, c.look, pictures};
        const QImage image = picture(QString::fromLatin1(c.path), table).toImage();
        EXPECT_EQ(image.size(), c.size) << c.name;
        EXPECT_EQ(image.pixel(c.point), lighter(c.lighterBy)) << c.name;
    }
}

TEST(StandInPictures, OnlyAnOutlinedLookDrawsTheCellEdgesDarker)
{
    const StandInTable outlined{"outlined", {60, false, 80, true}, pictures};
    const StandInTable plain{"plain", {60, false, 80, false}, pictures};
    const QString grid = QStringLiteral(":/img/test/grid.png");
    // x = 19 is the last column of the first cell, where the outline runs; without an outline the
    // same pixel keeps the plain fill.
    EXPECT_EQ(picture(grid, outlined).toImage().pixel(19, 5), QColor::fromRgba(Grey).darker(160).rgba());
    EXPECT_EQ(picture(grid, plain).toImage().pixel(19, 5), lighter(100));
}

TEST(StandInPictures, ATablesPictureIsDrawnOnceAndAnotherTableDrawsItsOwn)
{
    const StandInTable first{"first", BandedLook, pictures};
    const StandInTable second{"second", {100, true, 0, false}, pictures};
    const QString strip = QStringLiteral(":/img/test/strip.png");
    // Equal cache keys mean that both pixmaps share the same data, so the second call did not draw
    // anew.
    EXPECT_EQ(picture(strip, first).cacheKey(), picture(strip, first).cacheKey());
    EXPECT_EQ(picture(QStringLiteral(":img/test/strip.png"), first).cacheKey(), picture(strip, first).cacheKey())
        << "\":img/\" names the same picture";
    // The pixel is in the last of three frames: 200 percent in the second table, 140 in the first.
    EXPECT_NE(picture(strip, second).toImage().pixel(5, 25), picture(strip, first).toImage().pixel(5, 25));
}

TEST(StandInPictures, AnUnknownPathGivesANullPictureAndPathsAreNormalised)
{
    const StandInTable table{"unknown", BandedLook, pictures};
    EXPECT_TRUE(picture(QStringLiteral(":/img/test/missing.png"), table).isNull());
    EXPECT_EQ(resourcePath(QStringLiteral(":img/a.png")), QStringLiteral(":/img/a.png"));
    EXPECT_EQ(resourcePath(QStringLiteral(":/img/a.png")), QStringLiteral(":/img/a.png"));
    EXPECT_EQ(resourcePath(QStringLiteral("img/a.png")), QStringLiteral("img/a.png"));
}

} // namespace
