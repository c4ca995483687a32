// The size words are fitted at is the one trying every size from the
// largest down finds, for the captions the pictures draw and for the edges
// of the rule.
#include "widgets/pictures/PictureTextFit.h"
#include "widgets/pictures/CommonPictures.h"
#include "widgets/pictures/PictureCaptions.h"
#include "widgets/pictures/PictureDrawing.h"
#include "widgets/pictures/PictureText.h"

#include <QFontMetricsF>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

using namespace Pictures_vst_kelta_keltb;

// The rule as first written: each size tried from the largest down.
int everySizeTried(const QRectF& box, const QString& text, int maxPixels, bool bold)
{
    if (text.isEmpty())
        return 0;
    for (int pixels = maxPixels; pixels >= MinTextPixels; --pixels) {
        const QFontMetricsF metrics(pictureFont(pixels, bold));
        if (metrics.horizontalAdvance(text) <= box.width() &&
            metrics.capHeight() + metrics.descent() <= box.height() + 1)
            return pixels;
    }
    return 0;
}

// Every frame's words of every common picture, and captions of the
// add-ons' pictures that are longer or of other characters.
QStringList standInCaptions()
{
    QStringList captions{QStringLiteral("KELTA/KELTB Editor"), QStringLiteral("Please wait"),
                         QStringLiteral("Insertion A"), QStringLiteral("1/16"), QStringLiteral("×"),
                         QStringLiteral("Velocity Limit Hi")};
    for (const PictureRow& row : commonPictures())
        for (int frame = 0; frame < row.frames; ++frame)
            if (const QString words = frameCaption(captionOf(row), frame); !words.isEmpty())
                captions.append(words);
    captions.removeDuplicates();
    return captions;
}

TEST(PictureTextFit, TheSizeFoundIsTheOneEverySizeTriedFinds)
{
    const QStringList captions = standInCaptions();
    ASSERT_GT(captions.size(), 10) << "the common pictures have captions to fit";
    // Boxes from too narrow for any size to wide enough for the largest,
    // too low for the smallest size to roomy, and the largest sizes the
    // drawings ask for.
    for (const QString& caption : captions) {
        for (double width = 0; width <= 150; width += 6.5) {
            for (const double height : {8.5, 13.0, 40.0}) {
                for (const int maxPixels : {12, 22, 40}) {
                    for (const bool bold : {false, true}) {
                        const QRectF box(0, 0, width, height);
                        ASSERT_EQ(everySizeTried(box, caption, maxPixels, bold),
                                  fittedPixels(box, caption, maxPixels, bold))
                            << caption.toStdString() << " in " << width << " by " << height << " from "
                            << maxPixels << (bold ? " bold" : "");
                    }
                }
            }
        }
    }
}

TEST(PictureTextFit, TheEdgesOfTheRule)
{
    const QString longWord = QStringLiteral("Pneumonoultramicroscopicsilicovolcanoconiosis");
    struct Case {
        QRectF box;
        QString text;
        int maxPixels;
        int expected; // -1: no size known beforehand
        const char* reason;
    };
    const Case cases[] = {
        {{0, 0, 100, 20}, QString(), 12, 0, "no words are never drawn"},
        {{0, 0, 100, 20}, longWord, 12, 0, "one word too long at the smallest size"},
        {{0, 0, 100, 3}, QStringLiteral("Ok"), 12, 0, "a box lower than the smallest size"},
        {{0, 0, -5, 20}, QStringLiteral("Ok"), 12, 0, "a box of no width"},
        {{0, 0, 100, 20}, QStringLiteral("Ok"), MinTextPixels - 1, 0, "a largest size below the smallest"},
        {{0, 0, 100, 20}, QStringLiteral("Ok"), 12, 12, "words that fit at the largest size"},
        {{0, 0, 100, 20}, QStringLiteral("Ok"), MinTextPixels, MinTextPixels, "only the smallest size allowed"},
        {{0, 0, 600, 30}, longWord, 40, -1, "a long word in a wide box"},
        {{0, 0, 100, 10}, QStringLiteral("Ok"), 40, -1, "the height, not the width, decides"},
        {{0, 0, 30.25, 40}, QStringLiteral("WWW"), 40, -1, "wide letters, the width decides"},
        {{0, 0, 12, 40}, QStringLiteral("iii"), 40, -1, "narrow letters"},
    };
    for (const Case& c : cases) {
        for (const bool bold : {false, true}) {
            const int found = fittedPixels(c.box, c.text, c.maxPixels, bold);
            EXPECT_EQ(everySizeTried(c.box, c.text, c.maxPixels, bold), found) << c.reason;
            if (c.expected >= 0) {
                EXPECT_EQ(c.expected, found) << c.reason;
            }
        }
    }
}

} // namespace
