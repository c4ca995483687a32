// The Qt surfaces, pictures and events of the W library, on real pixmaps.

#include "addons/effects/wlib/graphics/Canvas.h"
#include "addons/effects/wlib/qt/QtBitmapImp.h"
#include "addons/effects/wlib/qt/QtCanvasImp.h"
#include "addons/effects/wlib/qt/QtEventImp.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace WLib_vst_kelta_keltb;

// ARGB32 holds colours not multiplied by their alpha, so the tests can compare plain colour values
// and whole images in one format.
QImage imageOf(const WJ7RCanvasImp& canvas)
{
    return canvas.Pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
}

// A 4 × 4 picture, opaque blue on the left half, half-transparent green on the right.
QString writeQtSurfacesPicture(const QTemporaryDir& folder)
{
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            image.setPixelColor(x, y, x < 2 ? QColor(0, 0, 255, 255) : QColor(0, 255, 0, 128));
    const QString path = folder.filePath(QStringLiteral("picture.png"));
    // PNG keeps the alpha channel without loss, so the half-transparent columns reach the bitmap
    // under test as written here.
    image.save(path);
    return path;
}

TEST(WJ7RCanvasImpTest, ANewCanvasIsClearAndAsLargeAsItsRectangle)
{
    // The corner away from the origin shows that only differences count: 25 − 5 = 20 wide and 17 −
    // 7 = 10 high.
    WJ7RCanvasImp canvas(WRect{5, 7, 25, 17});
    const QImage image = imageOf(canvas);
    ASSERT_EQ(image.size(), QSize(20, 10));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(qAlpha(image.pixel(x, y)), 0) << x << "," << y;
}

TEST(WJ7RCanvasImpTest, FillRectCoversItsInclusiveCornersInTheColour)
{
    WJ7RCanvasImp canvas(WRect{0, 0, 30, 30});
    canvas.BeginDrawing();
    canvas.SetColor(WColor{255, 0, 0});
    // The right and bottom edges lie outside the fill: 10 to 20 paints the pixels 10 to 19, which
    // the points below check on both sides.
    canvas.FillRect(WRect{10, 10, 20, 20});
    canvas.EndDrawing();
    const QImage image = imageOf(canvas);
    for (QPoint inside : {QPoint(10, 10), QPoint(19, 19), QPoint(15, 12)})
        EXPECT_EQ(image.pixelColor(inside), QColor(255, 0, 0)) << inside.x() << "," << inside.y();
    for (QPoint outside : {QPoint(9, 9), QPoint(20, 20), QPoint(20, 15)})
        EXPECT_EQ(qAlpha(image.pixel(outside)), 0) << outside.x() << "," << outside.y();
}

TEST(WJ7RCanvasImpTest, DrawingBeginsOnceAndEndsOnlyWhenBegun)
{
    WJ7RCanvasImp canvas(WRect{0, 0, 8, 8});
    // Ending a drawing that was not begun has to pass without effect.
    canvas.EndDrawing();
    EXPECT_FALSE(canvas.IsDrawing());
    canvas.BeginDrawing();
    // Beginnings do not nest: after two of them, the single EndDrawing below has to close the
    // drawing.
    canvas.BeginDrawing();
    EXPECT_TRUE(canvas.IsDrawing());
    canvas.EndDrawing();
    EXPECT_FALSE(canvas.IsDrawing());
}

TEST(WJ7RCanvasImpTest, PicturesCopyWithTheirAlphaWhateverTheDrawingForm)
{
    QTemporaryDir folder;
    // The path's characters belong to a temporary that ends with this declaration, so they are
    // valid during the constructor only.
    WJ7RBitmapImp bitmap(130, writeQtSurfacesPicture(folder).toLatin1().constData());
    ASSERT_EQ(bitmap.GetWidth(), 4);
    // Runs one drawing form on a fresh red canvas, so that the images compared below can differ
    // through that form alone.
    auto drawn = [&](auto draw) {
        WJ7RCanvasImp canvas(WRect{0, 0, 6, 6});
        canvas.BeginDrawing();
        canvas.SetColor(WColor{255, 0, 0});
        canvas.FillRect(WRect{0, 0, 6, 6});
        draw(canvas);
        canvas.EndDrawing();
        return imageOf(canvas);
    };
    const WRect target{1, 1, 5, 5};
    const QImage copy = drawn([&](WJ7RCanvasImp& c) { c.DrawBitmapCopy(&bitmap, target, kKVP_Point00); });
    const QImage keyed =
        drawn([&](WJ7RCanvasImp& c) { c.DrawBitmapTransparent(&bitmap, target, kKVP_Point00, WColor{255, 0, 255}); });
    const QImage blended = drawn([&](WJ7RCanvasImp& c) { c.DrawBitmapAlphablend(&bitmap, target, kKVP_Point00, 7); });
    EXPECT_EQ(copy, keyed);
    EXPECT_EQ(copy, blended);
    // The target starts at 1, so the picture's blue columns land on x 1 and 2 and its green ones
    // on 3 and 4.
    EXPECT_EQ(copy.pixelColor(1, 1), QColor(0, 0, 255));
    // An alpha of 128 out of 255 leaves red and green near 127 each; the bound of 100 leaves room
    // for rounding.
    const QColor mixed = copy.pixelColor(4, 1); // half green over red
    EXPECT_GT(mixed.red(), 100);
    EXPECT_GT(mixed.green(), 100);
    EXPECT_EQ(copy.pixelColor(0, 0), QColor(255, 0, 0));
}

TEST(WJ7RCanvasImpTest, CanvasCopiesPaintOutsideADrawingToo)
{
    WJ7RCanvasImp source(WRect{0, 0, 4, 4});
    source.BeginDrawing();
    source.SetColor(WColor{0, 200, 0});
    source.FillRect(WRect{0, 0, 4, 4});
    source.EndDrawing();
    WJ7RCanvasImp target(WRect{0, 0, 10, 10});
    // No BeginDrawing comes before this on the target. The 2 × 2 destination covers the pixels 6
    // and 7 each way, so 8 has to stay clear.
    target.DrawCanvasCopy(&source, WRect{6, 6, 8, 8}, WPoint{1, 1});
    EXPECT_FALSE(target.IsDrawing());
    const QImage image = imageOf(target);
    EXPECT_EQ(image.pixelColor(6, 6), QColor(0, 200, 0));
    EXPECT_EQ(image.pixelColor(7, 7), QColor(0, 200, 0));
    EXPECT_EQ(qAlpha(image.pixel(8, 8)), 0);
}

TEST(WJ7RBitmapImpTest, AnImageThatDoesNotLoadIsEmptyAndDrawsNothing)
{
    WJ7RBitmapImp missing(500, ":/img/no_such_picture.png");
    EXPECT_EQ(missing.GetResourceID(), 500);
    EXPECT_EQ(missing.GetWidth(), 0);
    EXPECT_EQ(missing.GetHeight(), 0);
    WJ7RCanvasImp canvas(WRect{0, 0, 4, 4});
    canvas.DrawBitmapCopy(&missing, WRect{0, 0, 4, 4}, kKVP_Point00);
    EXPECT_EQ(qAlpha(imageOf(canvas).pixel(1, 1)), 0);
}

TEST(WJ7REventImpTest, EventsKeepTheirInputAndReadTheClock)
{
    // A QWidget needs a QApplication, which has to exist before this test runs.
    QWidget widget;
    QElapsedTimer clock;
    clock.start();
    WJ7REventImp first(&widget, &clock, WPoint{3, 4}, kKVP_LeftButton, kKVP_Control);
    const unsigned long t0 = first.GetTime();
    QThread::msleep(50);
    WJ7REventImp second(&widget, &clock, WPoint{3, 4}, 0, 0);
    const long elapsed = long(second.GetTime() - t0);
    // The lower bound sits a little under the 50 ms sleep to allow for timer granularity; the
    // upper one leaves time for a busy machine while still showing that the unit is milliseconds.
    EXPECT_GE(elapsed, 45);
    EXPECT_LT(elapsed, 1000);
    WPoint at{};
    first.GetMouseLocation(at);
    EXPECT_EQ(at, (WPoint{3, 4}));
    EXPECT_EQ(first.GetMouseButtons(), kKVP_LeftButton);
    EXPECT_EQ(first.GetModifiers(), kKVP_Control);
    EXPECT_EQ(first.GetDoubleClickTime(), 200u);
    first.HideCursor();
    EXPECT_EQ(widget.cursor().shape(), Qt::BlankCursor);
    first.ShowCursor();
    // Unsetting the widget's cursor returns it to the inherited one, so the check excludes the
    // blank shape instead of naming a particular one.
    EXPECT_NE(widget.cursor().shape(), Qt::BlankCursor);
}

} // namespace
