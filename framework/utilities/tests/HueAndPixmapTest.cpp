/*
 * Checks how colours and pixmaps turn in hue, then the helpers for grey copies, disabled images,
 * tiles cut from a strip and loading from disk. Small images with hand-picked pixels become
 * pixmaps, go through a helper and are read back pixel by pixel. The tests share two functions for
 * building and reading images but no state; the loading test changes the current folder of the
 * whole process for a moment.
 */
#include "framework/utilities/HueConversion.h"
#include "framework/utilities/PixmapHelpers.h"

#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

using namespace NS_Utilities_vst_kelta_keltb;

namespace {

QImage imageOf(std::initializer_list<QRgb> pixels)
{
    QImage image(static_cast<int>(pixels.size()), 1, QImage::Format_ARGB32);
    int x = 0;
    for (QRgb p : pixels)
        image.setPixel(x++, 0, p);
    return image;
}

QRgb pixelOf(const QPixmap& pixmap, int x, int y = 0)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32).pixel(x, y);
}

} // namespace

TEST(HueConversionTest, ColoursTurnRoundTheCircle)
{
    // Offsets are degrees: red has hue 0, so -120 lands on 240, which is blue. For (200, 100, 50)
    // hue 20 becomes 50; green then works out at 175 while the largest component stays 200. In the
    // last case hue 210 becomes 300 and the alpha of 77 is carried over.
    struct Case {
        QColor in;
        int offset;
        QColor out;
    } cases[] = {
        {QColor(255, 0, 0), 120, QColor(0, 255, 0)},
        {QColor(255, 0, 0), 240, QColor(0, 0, 255)},
        {QColor(255, 0, 0), 360, QColor(255, 0, 0)},
        {QColor(255, 0, 0), -360, QColor(255, 0, 0)},
        {QColor(255, 0, 0), -120, QColor(0, 0, 255)},
        {QColor(143, 67, 67), 120, QColor(67, 143, 67)},
        // The saturation goes through a whole number: 191 of 255 here.
        {QColor(200, 100, 50), 30, QColor(200, 175, 50)},
        {QColor(10, 20, 30, 77), 90, QColor(30, 10, 30, 77)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(createConversionColor(c.in, c.offset).rgba(), c.out.rgba())
            << c.in.name().toStdString() << " by " << c.offset;
}

TEST(HueConversionTest, GreysAndAZeroOffsetChangeNothing)
{
    // A grey has no hue to turn. QColor's equality also compares the colour spec, so more than the
    // RGB values must match.
    for (const QColor& grey : {QColor(0, 0, 0), QColor(255, 255, 255), QColor(102, 102, 102, 40)})
        for (int offset : {1, 120, -77, 719})
            EXPECT_EQ(createConversionColor(grey, offset), grey);
    // This colour is in HSV form, so a zero offset must hand it back without converting it to RGB.
    const QColor hsv = QColor::fromHsv(200, 100, 50);
    EXPECT_EQ(createConversionColor(hsv, 0), hsv);
}

TEST(HueConversionTest, PixmapsTurnEveryPixelAndKeepAlpha)
{
    // Red stands twice with a transparent pixel between, so a repeated colour must turn the same
    // way again. Blue goes from hue 240 to 360 and comes out red.
    const QPixmap pixmap = QPixmap::fromImage(
        imageOf({qRgb(255, 0, 0), qRgba(0, 0, 0, 0), qRgb(255, 0, 0), qRgb(80, 80, 80), qRgb(0, 0, 255)}));
    const QPixmap turned = createConversionPixmap(pixmap, 120);
    EXPECT_EQ(pixelOf(turned, 0), qRgb(0, 255, 0));
    EXPECT_EQ(qAlpha(pixelOf(turned, 1)), 0);
    EXPECT_EQ(pixelOf(turned, 2), qRgb(0, 255, 0));
    EXPECT_EQ(pixelOf(turned, 3), qRgb(80, 80, 80));
    EXPECT_EQ(pixelOf(turned, 4), qRgb(255, 0, 0));

    EXPECT_EQ(pixelOf(createConversionPixmap(pixmap, 0), 0), qRgb(255, 0, 0));
}

TEST(PixmapHelpersTest, GreyCopiesWeighTheComponentsWithAFloorOf50)
{
    // The last pixel goes in with alpha 100 and must come out opaque.
    const QImage grey = applyGreyTransformation(QPixmap::fromImage(
        imageOf({qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(255, 0, 0), qRgba(0, 0, 200, 100)})));
    EXPECT_EQ(grey.pixel(0, 0), qRgb(50, 50, 50));
    EXPECT_EQ(grey.pixel(1, 0), qRgb(255, 255, 255));
    EXPECT_EQ(grey.pixel(2, 0), qRgb(142, 142, 142));
    EXPECT_EQ(qAlpha(grey.pixel(3, 0)), 255);
}

TEST(PixmapHelpersTest, DisabledImagesArePaleCopiesOfTheWidget)
{
    for (auto [fill, expected] : {std::pair{QColor(0, 0, 0), qRgb(165, 165, 165)},
                                  std::pair{QColor(255, 255, 255), qRgb(255, 255, 255)}}) {
        QWidget widget;
        widget.resize(4, 3);
        widget.setAutoFillBackground(true);
        QPalette palette;
        palette.setColor(QPalette::Window, fill);
        widget.setPalette(palette);
        QPixmap out;
        createDisabledImage(&widget, &out);
        // The copy is measured in device pixels, hence the pixel ratio. A wrong size ends the test
        // before pixel (1, 1) is read.
        ASSERT_EQ(out.size(), widget.size() * widget.devicePixelRatio());
        EXPECT_EQ(pixelOf(out, 1, 1), expected);
    }
    QPixmap untouched;
    createDisabledImage(nullptr, &untouched);
    EXPECT_TRUE(untouched.isNull());
}

TEST(PixmapHelpersTest, PartialPixmapsDrawOneTileOfTheStripAndOnlyExistingRows)
{
    // Two columns, two rows of 2 x 1 tiles.
    QImage stripImage(4, 2, QImage::Format_ARGB32);
    const QRgb tiles[2][2] = {{qRgb(1, 0, 0), qRgb(2, 0, 0)}, {qRgb(3, 0, 0), qRgb(4, 0, 0)}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            stripImage.setPixel(x, y, tiles[y][x / 2]);
    const QPixmap strip = QPixmap::fromImage(stripImage);

    // A cell is column, then row: (1, 1) is the tile that starts at strip position (2, 1), with
    // colour 4. Rows 2 and -1 lie outside the grid, and 0 columns give no tile width to divide by;
    // these cases must leave the target clear.
    struct Case {
        QPoint cell;
        QSize grid;
        bool drawn;
        QRgb colour;
    } cases[] = {
        {{1, 1}, {2, 2}, true, qRgb(4, 0, 0)}, {{0, 1}, {2, 2}, true, qRgb(3, 0, 0)},
        {{1, 0}, {2, 2}, true, qRgb(2, 0, 0)}, {{0, 2}, {2, 2}, false, 0},
        {{0, -1}, {2, 2}, false, 0},           {{0, 0}, {0, 2}, false, 0},
    };
    const QPoint dest(1, 0);
    for (const Case& c : cases) {
        QImage target(3, 1, QImage::Format_ARGB32);
        target.fill(Qt::transparent);
        QPainter painter(&target);
        drawPartialPixmap(painter, c.cell, strip, c.grid, &dest);
        painter.end();
        // The tile is 2 pixels wide and goes to x = 1, so pixel 0 stays clear and pixels 1 and 2
        // take its colour.
        EXPECT_EQ(target.pixel(0, 0), 0u);
        EXPECT_EQ(target.pixel(1, 0), c.drawn ? c.colour : 0u) << c.cell.x() << "," << c.cell.y();
        EXPECT_EQ(target.pixel(2, 0), c.drawn ? c.colour : 0u);
    }
}

TEST(PixmapHelpersTest, PixmapsLoadFromTheImagesFolderOfTheCurrentFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir("images"));
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(dir.filePath("images/knob.png")));

    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const QPixmap loaded = loadPixmap("knob.png");
    const QPixmap missing = loadPixmap("none.png");
    // The old folder is restored before the checks, so a failing one cannot leave the process in
    // the temporary folder that is about to be deleted.
    QDir::setCurrent(previous);

    EXPECT_EQ(loaded.size(), QSize(3, 2));
    EXPECT_TRUE(missing.isNull());
}
