// The least ink a drawn text must stand follows the letters it has, by its
// font's own measures: a text of the pages' stand-in font drawn at the
// editor's smallest size stands it at 1x, 1.5x and 2x alike, whichever of
// capitals, digits, short letters or a short "t" it holds.
#include "framework/utilities/BitmapFonts.h"
#include "widgets/pictures/tests/DrawnTexts.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// The pages' value colour on their ground, the pair a fractional
// density's faint glyph edges leave under 3:1 first.
constexpr QRgb ValueInk = qRgb(0xff, 0x66, 0x66);
constexpr QRgb PageGround = qRgb(0x2e, 0x2e, 0x2e);
constexpr QRect Place(4, 4, 60, 16);

QImage drawnAt(qreal ratio, const QFont& font, const QString& text)
{
    QImage image(QSize(68, 24) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(PageGround);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(ValueInk));
    painter.drawText(Place, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    return image;
}

TEST(LeastInk, TheStandInsTextsStandTheirLeastInkAtEveryDensity)
{
    const QFont font = NS_Utilities_vst_kelta_keltb::fittedStandIn(
        NS_Utilities_vst_kelta_keltb::bitmapFontStandIn(QFont(QStringLiteral("SOREL VJ font 8"))),
        QStringLiteral("stereo"), Place.width());
    const struct {
        const char* text;
        bool capitalHigh; // whether the text holds a letter as high as the capitals
    } texts[] = {{"stereo", false}, {"sort", false}, {"measure", false}, {"arp sw", false},
                 {"Stereo", true},  {"64", true},    {"High Attack", true}, {"EQ Low(dB)", true}};
    for (const auto& t : texts) {
        const DrawnTexts::Text text{QString::fromLatin1(t.text), Place, font};
        const int least = DrawnTexts::leastInkOf(text);
        SCOPED_TRACE(t.text);
        if (t.capitalHigh)
            EXPECT_EQ(least, 8);
        else
            EXPECT_LT(least, 8);
        EXPECT_GE(least, 5);
        for (const qreal ratio : {1.0, 1.5, 2.0})
            EXPECT_GE(TextInk::inkOnItsGround(drawnAt(ratio, font, text.text), Place).rows, least) << ratio;
    }
}

} // namespace
