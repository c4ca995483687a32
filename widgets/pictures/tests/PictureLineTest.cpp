// Words shaped once and drawn at each size from a sized copy of the font
// land where QPainter::drawText puts them at that size, measure as the
// font database measures that size, and draw alike on any thread.
#include "widgets/pictures/PictureLine.h"
#include "widgets/pictures/PictureDrawing.h"
#include "widgets/pictures/PictureText.h"
#include "widgets/pictures/PictureTextFit.h"
#include "widgets/pictures/PictureTextStore.h"
#include "widgets/pictures/tests/StandInCaptions.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QThread>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using namespace Pictures_vst_kelta_keltb;

// Draws the same words twice on equal clear canvases, once through writeFitted and once through
// QPainter::drawText, and compares what ink each leaves. fittedPixels links the two ways: the size
// it finds for a box is the one the painter is given, while writeFitted gets only the largest size
// and finds its own. Other tests hold a sized font's measures against QFontMetricsF, and a worker
// thread's image against this thread's.
constexpr QSize Canvas(200, 60);

QImage blank()
{
    QImage image(Canvas, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; without the fill, leftovers would count as ink.
    image.fill(Qt::transparent);
    return image;
}

// The picture text's way and the painter's own, at the size found.
QImage fitted(const QRectF& box, const QString& text, int maxPixels, Qt::Alignment alignment, bool bold)
{
    QImage image = blank();
    QPainter painter(&image);
    writeFitted(painter, box, text, Qt::white, maxPixels, alignment, bold);
    return image;
}

// Takes the final size, not a maximum as fitted does, so the caller must find it with fittedPixels
// for the same box, words and weight; otherwise the two images show different sizes.
QImage drawnByPainter(const QRectF& box, const QString& text, int pixels, Qt::Alignment alignment, bool bold)
{
    QImage image = blank();
    QPainter painter(&image);
    painter.setFont(pictureFont(pixels, bold));
    painter.setPen(Qt::white);
    painter.drawText(box, int(alignment) | Qt::TextSingleLine, text);
    return image;
}

struct Ink {
    QRect bounds;
    double amount = 0; // the alpha of every pixel, in whole pixels
};

// Counts even the faintest edge pixel into the bounds. The first one found sets them, as uniting
// with a null QRect gives the other rectangle; an image without ink keeps empty bounds. Two pixels
// of alpha 255 and 51 give an amount of 1.2.
Ink inkOf(const QImage& image)
{
    Ink ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const int alpha = qAlpha(image.pixel(x, y)); alpha > 0) {
                ink.bounds |= QRect(x, y, 1, 1);
                ink.amount += alpha / 255.0;
            }
    return ink;
}

// The same words in the same place and weight: on the same rows, each side
// of the ink within a pixel (a glyph may sit a fraction of a pixel aside)
// and as much ink within a twentieth.
void expectDrawnAlike(const QImage& expected, const QImage& actual, const std::string& what)
{
    const Ink want = inkOf(expected);
    const Ink got = inkOf(actual);
    // Two blank images would agree on everything below, so an expected image without ink fails
    // here.
    ASSERT_FALSE(want.bounds.isEmpty()) << what;
    EXPECT_LE(std::abs(want.bounds.left() - got.bounds.left()), 1) << what;
    EXPECT_LE(std::abs(want.bounds.right() - got.bounds.right()), 1) << what;
    EXPECT_EQ(want.bounds.top(), got.bounds.top()) << what;
    EXPECT_EQ(want.bounds.bottom(), got.bounds.bottom()) << what;
    // The margin goes with the ink: an expected amount of 200 lets 190 to 210 pass.
    EXPECT_NEAR(want.amount, got.amount, want.amount / 20) << what;
}

TEST(PictureLine, ASizedFontMeasuresAsTheFontDatabaseDoes)
{
    for (const bool bold : {false, true}) {
        // One reference font for each weight serves all sizes, as it does when words are shaped
        // once and then drawn at many sizes.
        const QRawFont reference = referenceFont(bold);
        for (const int pixels : {MinTextPixels, 8, 9, 12, 22, 40}) {
            const QFontMetricsF metrics(pictureFont(pixels, bold));
            const QRawFont sized = sizedFont(reference, pixels);
            EXPECT_DOUBLE_EQ(metrics.ascent(), sized.ascent()) << pixels;
            EXPECT_DOUBLE_EQ(metrics.descent(), sized.descent()) << pixels;
            EXPECT_DOUBLE_EQ(metrics.capHeight(), sized.capHeight()) << pixels;
            // QRawFont compares the font engine behind it, not the measures, so a second font made
            // afresh at the same size would not be equal.
            EXPECT_TRUE(sized == sizedFont(reference, pixels))
                << "the application's thread keeps each size's font, and its glyphs, once made";
        }
    }
}

TEST(PictureLine, WordsLandWhereDrawTextPutsThem)
{
    struct Case {
        QRectF box;
        QString text;
        Qt::Alignment alignment;
        bool bold;
        const char* reason;
    };
    const Case cases[] = {
        {{10, 10, 180, 40}, QStringLiteral("Insertion A"), Qt::AlignCenter, false, "centred both ways"},
        {{10, 10, 180, 40}, QStringLiteral("Insertion A"), Qt::AlignLeft | Qt::AlignVCenter, true,
         "from the left edge"},
        {{10, 10, 180, 40}, QStringLiteral("1/16"), Qt::AlignRight | Qt::AlignBottom, false,
         "in the lower right corner"},
        {{10, 10, 180, 40}, QStringLiteral("Velocity Limit Hi"), Qt::AlignLeft | Qt::AlignTop, true,
         "at the top"},
        {{20.5, 20.25, 61.5, 12.5}, QStringLiteral("AVAVAV"), Qt::AlignCenter, false,
         "a box off the pixel grid, letters the font moves closer together"},
        {{20, 20, 150, 9}, QStringLiteral("Tj gÅ"), Qt::AlignCenter, false,
         "a box lower than the line: both clip it to the box"},
        {{20, 20, 150, 20}, QStringLiteral("a\nb"), Qt::AlignCenter, false, "a break is a space on one line"},
        {{20, 20, 150, 20}, QStringLiteral("×"), Qt::AlignCenter, true, "a sign beyond ASCII"},
    };
    for (const Case& c : cases) {
        const int pixels = fittedPixels(c.box, PictureLine(c.text, c.bold), 40, c.bold);
        // Zero means that the words fit at no size. Each case here is meant to fit, so that ends
        // the test rather than comparing nothing.
        ASSERT_GT(pixels, 0) << c.reason;
        expectDrawnAlike(drawnByPainter(c.box, c.text, pixels, c.alignment, c.bold),
                         fitted(c.box, c.text, 40, c.alignment, c.bold), c.reason);
    }
}

TEST(PictureLine, NoCaptionIsDrawnWiderThanDrawTextDrawsIt)
{
    // Narrow boxes shrink the captions towards the smallest size, where a
    // misplaced glyph shows most.
    for (const QString& caption : standInCaptions()) {
        for (const bool bold : {false, true}) {
            const PictureLine line(caption, bold);
            for (const double width : {24.0, 47.5, 90.0, 180.0}) {
                // The widest box ends at x 190 and the lowest row at y 40, inside the 200 by 60
                // canvas, so its edge cuts no ink away.
                const QRectF box(10, 10, width, 30);
                const int pixels = fittedPixels(box, line, 22, bold);
                // Unlike in the cases above, a caption too long for a narrow box is expected here,
                // and there is nothing to compare.
                if (pixels == 0)
                    continue;
                expectDrawnAlike(drawnByPainter(box, caption, pixels, Qt::AlignCenter, bold),
                                 fitted(box, caption, 22, Qt::AlignCenter, bold),
                                 caption.toStdString() + " in " + std::to_string(width) + (bold ? " bold" : ""));
            }
        }
    }
}

TEST(PictureLine, AnotherThreadDrawsTheSamePixels)
{
    const QRectF box(10, 10, 120, 30);
    const QString words = QStringLiteral("Please wait");
    QImage elsewhere;
    std::unique_ptr<QThread> worker(
        QThread::create([&] { elsewhere = fitted(box, words, 22, Qt::AlignCenter, false); }));
    worker->start();
    // The worker writes the image through a reference, so it may be read only once the wait, of
    // ten seconds at most, has seen the thread end.
    ASSERT_TRUE(worker->wait(10000));
    // Compares every pixel exactly, without the margins of expectDrawnAlike, since both images
    // come from the same way of drawing.
    EXPECT_EQ(fitted(box, words, 22, Qt::AlignCenter, false), elsewhere)
        << "a copy made for one use draws as the application's kept copy";
}

} // namespace
