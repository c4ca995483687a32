// The size words are fitted at is the one trying every size from the
// largest down with the font database's measurements at each size finds,
// for the captions the pictures draw and for the edges of the rule. The
// line is measured as it is drawn, its advance scaled from the reference
// size; the database's own measure at a size drops the fraction below a
// 64th of a pixel of each glyph's advance, so where words fit a box by
// less than that the fitted size may be the one below: never one above,
// which would overflow the box.
#include "widgets/pictures/PictureTextFit.h"
#include "widgets/pictures/PictureDrawing.h"
#include "widgets/pictures/PictureLine.h"
#include "widgets/pictures/PictureText.h"
#include "widgets/pictures/tests/StandInCaptions.h"

#include <QFontMetricsF>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Pictures_vst_kelta_keltb;

// The rule as first written: each size tried from the largest down, each
// measured by the font database at that size, in a box narrower by the
// slack.
int everySizeTried(const QRectF& box, const QString& text, int maxPixels, bool bold, double slack = 0)
{
    if (text.isEmpty())
        return 0;
    for (int pixels = maxPixels; pixels >= MinTextPixels; --pixels) {
        const QFontMetricsF metrics(pictureFont(pixels, bold));
        if (metrics.horizontalAdvance(text) + slack <= box.width() &&
            metrics.capHeight() + metrics.descent() <= box.height() + 1)
            return pixels;
    }
    return 0;
}

// The size found is no larger than the rule finds, and no smaller than it
// finds when the words are a 64th of a pixel a glyph wider.
void expectTheRuleFound(const QRectF& box, const QString& text, int maxPixels, bool bold, int found,
                        const std::string& what)
{
    EXPECT_LE(found, everySizeTried(box, text, maxPixels, bold)) << what;
    EXPECT_GE(found, everySizeTried(box, text, maxPixels, bold, text.size() / 64.0)) << what;
}

TEST(PictureTextFit, TheSizeFoundIsTheOneEverySizeTriedFinds)
{
    const QStringList captions = standInCaptions();
    ASSERT_GT(captions.size(), 10) << "the common pictures have captions to fit";
    // Boxes from too narrow for any size to wide enough for the largest,
    // too low for the smallest size to roomy, and the largest sizes the
    // drawings ask for.
    for (const QString& caption : captions) {
        for (const bool bold : {false, true}) {
            const PictureLine line(caption, bold);
            for (double width = 0; width <= 150; width += 6.5) {
                for (const double height : {8.5, 13.0, 40.0}) {
                    for (const int maxPixels : {12, 22, 40}) {
                        const QRectF box(0, 0, width, height);
                        expectTheRuleFound(box, caption, maxPixels, bold, fittedPixels(box, line, maxPixels, bold),
                                           caption.toStdString() + " in " + std::to_string(width) + " by " +
                                               std::to_string(height) + " from " + std::to_string(maxPixels) +
                                               (bold ? " bold" : ""));
                        if (HasFailure())
                            return;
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
        {{0, 0, 60, 40}, QStringLiteral("AVAVAV"), 40, -1, "letters the font moves closer together"},
    };
    for (const Case& c : cases) {
        for (const bool bold : {false, true}) {
            const int found = fittedPixels(c.box, PictureLine(c.text, bold), c.maxPixels, bold);
            expectTheRuleFound(c.box, c.text, c.maxPixels, bold, found, c.reason);
            if (c.expected >= 0) {
                EXPECT_EQ(c.expected, found) << c.reason;
            }
        }
    }
}

} // namespace
