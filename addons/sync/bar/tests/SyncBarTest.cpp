// The progress bar as a user sees it: its picture (grabbed), fill and text
// through a transfer, its errors, its sending and receiving looks, and how
// often a shown bar paints.
#include "addons/sync/bar/SyncBar.h"
#include "addons/sync/bar/SyncPictures.h"
#include "addons/sync/bar/tests/BarPaintCounter.h"

#include "framework/utilities/J7R_Utils.h"
#include "widgets/pictures/tests/TextInk.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <utility>

namespace {

using SyncInit_vst_kelta_keltb::SyncBar;
namespace SyncPictures = SyncInit_vst_kelta_keltb::SyncPictures;

// Half of the synchronising bar's row colour 0xffcc3333, rounded: 204 / 2 = 102 and 51 / 2 = 25.5,
// so 26. A new colour in that row needs a new value here.
const QColor SyncFill(102, 26, 26);
// Half of the sending row's 0xffda7406: 218, 116 and 6 become 109, 58 and 3.
const QColor BulkFill(109, 58, 3);
// A row clear of the text line and of the stand-in's edges.
constexpr int FillRow = 5;

QColor windowPixel(const QImage& picture, int x, int y)
{
    return QColor::fromRgba(TextInk::windowPixel(picture, QPoint(x, y)));
}

// grab() renders the widget anew on each call and does not need it to be shown, so a test reads
// the current state without a window or an event loop.
QColor syncBarPixel(SyncBar& bar, int x, int y)
{
    return windowPixel(bar.grab().toImage(), x, y);
}

// The colour band index of the strip shows at its top left corner.
QColor syncBarBandEdge(SyncPictures::BarLook look, int band)
{
    // The strip holds three bands of 35 pixels, so band 2 is read at row 70 of the strip.
    return J7R_Utils::extractPixmap(SyncPictures::barStrip(look), band, 3).toImage().pixelColor(0, 0);
}

TEST(SyncBarTest, ARunningTransferFillsByThePercentageUnderTheMainAndExtraText)
{
    SyncBar bar(nullptr, SyncBar::TypeSync);
    // Before the first percentage the bar has to look idle already: no text, the first band and no
    // fill, not even in column 0.
    EXPECT_EQ(bar.shownText(), QString());
    EXPECT_EQ(syncBarPixel(bar, 0, 0), syncBarBandEdge(SyncPictures::BarLook::Synchronizing, 0));
    EXPECT_EQ(syncBarPixel(bar, 0, FillRow), QColor(Qt::black));

    bar.setPercent(1);
    EXPECT_EQ(bar.shownText(), QStringLiteral("Synchronizing"));
    // trunc(571 x 0.01) = 5, filled inclusive: six pixels.
    EXPECT_EQ(syncBarPixel(bar, 5, FillRow), SyncFill);
    EXPECT_EQ(syncBarPixel(bar, 6, FillRow), QColor(Qt::black));
    EXPECT_EQ(syncBarPixel(bar, 0, 0), syncBarBandEdge(SyncPictures::BarLook::Synchronizing, 0));

    bar.setAdditionalMessage(QStringLiteral("Global"));
    // The blank between the words belongs to the extra text, so clearing the message further down
    // leaves "Synchronizing" with no blank at its end.
    EXPECT_EQ(bar.shownText(), QStringLiteral("Synchronizing Global"));
    bar.setPercent(40);
    EXPECT_EQ(bar.shownText(), QStringLiteral("Synchronizing Global"));
    // 571 x 0.40 = 228.4 is cut to 228, which is the last filled column; 229 is the first black
    // one.
    EXPECT_EQ(syncBarPixel(bar, 228, FillRow), SyncFill);
    EXPECT_EQ(syncBarPixel(bar, 229, FillRow), QColor(Qt::black));
    bar.setAdditionalMessage(QString());
    EXPECT_EQ(bar.shownText(), QStringLiteral("Synchronizing"));
}

TEST(SyncBarTest, CompletionShowsTheThirdBandWithoutTextAndTheWholeWidthFilled)
{
    // 150 stands for a percentage beyond the end, which has to look just like 100.
    for (int percent : {100, 150}) {
        SCOPED_TRACE(percent);
        SyncBar bar(nullptr, SyncBar::TypeSync);
        bar.setAdditionalMessage(QStringLiteral("Voice"));
        // Passing through 50 first puts both texts on the bar, so the check that follows proves
        // that completion takes them away.
        bar.setPercent(50);
        bar.setPercent(percent);
        EXPECT_EQ(bar.shownText(), QString());
        EXPECT_EQ(syncBarPixel(bar, 0, 0), syncBarBandEdge(SyncPictures::BarLook::Synchronizing, 2));
        // Column 570 is the last of the 571.
        EXPECT_EQ(syncBarPixel(bar, 570, FillRow), SyncFill);
    }
}

TEST(SyncBarTest, ErrorsShowTheirPictureWithoutFillOrTextAndZeroRestartsTheBar)
{
    SyncBar bar(nullptr, SyncBar::TypeSync);
    bar.setPercent(30);
    bar.setError(2);
    const QImage sync2 = bar.grab().toImage();
    EXPECT_EQ(bar.shownText(), QString());
    // The error has dropped the 30 set before it, so nothing of the old transfer is left to return
    // to.
    EXPECT_EQ(bar.percent(), 0);
    EXPECT_EQ(windowPixel(sync2, 3, FillRow), windowPixel(SyncPictures::errorPicture(2).toImage(), 3, FillRow));
    bar.setError(3);
    // Errors 2 and 3 share one picture, so the two grabs agree in every pixel.
    EXPECT_EQ(bar.grab().toImage(), sync2);

    bar.setError(4);
    EXPECT_EQ(syncBarPixel(bar, 3, FillRow), windowPixel(SyncPictures::errorPicture(4).toImage(), 3, FillRow));
    // During an error a percentage is only kept.
    bar.setPercent(60);
    EXPECT_EQ(syncBarPixel(bar, 3, FillRow), windowPixel(SyncPictures::errorPicture(4).toImage(), 3, FillRow));

    bar.setError(0);
    // The 60 kept during the error is dropped as well; clearing an error starts from nothing
    // instead of resuming.
    EXPECT_EQ(bar.percent(), 0);
    EXPECT_EQ(syncBarPixel(bar, 0, 0), syncBarBandEdge(SyncPictures::BarLook::Synchronizing, 0));
    EXPECT_EQ(syncBarPixel(bar, 3, FillRow), QColor(Qt::black));
}

TEST(SyncBarTest, AnErrorWithoutPictureKeepsTheFrontButDropsTheFill)
{
    SyncBar bar(nullptr, SyncBar::TypeSync);
    bar.setPercent(50);
    // 7 lies just past the errors that have a picture, so errorPicture gives a null pixmap and the
    // bar keeps its band.
    bar.setError(7);
    EXPECT_EQ(syncBarPixel(bar, 0, 0), syncBarBandEdge(SyncPictures::BarLook::Synchronizing, 0));
    EXPECT_EQ(syncBarPixel(bar, 3, FillRow), QColor(Qt::black));
    EXPECT_TRUE(SyncPictures::errorPicture(7).isNull());
}

TEST(SyncBarTest, BulkBarSendsOrReceivesInItsOwnColours)
{
    SyncBar bar(nullptr, SyncBar::TypeBulk);
    bar.setPercent(10);
    EXPECT_EQ(bar.shownText(), QStringLiteral("Sending"));
    EXPECT_EQ(syncBarPixel(bar, 3, FillRow), BulkFill);
    EXPECT_EQ(syncBarPixel(bar, 0, 0), syncBarBandEdge(SyncPictures::BarLook::Sending, 0));

    bar.setDirection(false);
    EXPECT_EQ(bar.shownText(), QStringLiteral("Receiving"));
    EXPECT_EQ(syncBarPixel(bar, 0, 0), syncBarBandEdge(SyncPictures::BarLook::Receiving, 0));
    // The fill is still half of the sending colour although the picture is now the receiving one:
    // the direction changes the picture and the word, while the fill belongs to the bar's type.
    EXPECT_EQ(syncBarPixel(bar, 3, FillRow), BulkFill);
}

// The running text reads over the filled part and over the black rest alike,
// in both bars: at more than 4.5:1 on either ground.
TEST(SyncBarTest, TheRunningTextReadsOnTheFillAndOnTheRest)
{
    // At 99 % the fill reaches column 565 (571 x 0.99 = 565.29) and at 1 % column 5. The text area
    // examined below spans columns 150 to 420, so it lies wholly on one ground in each case.
    const struct {
        const char* what;
        SyncBar::Type type;
        int percent;
    } cases[] = {
        {"synchronizing, on the fill", SyncBar::TypeSync, 99},
        {"synchronizing, on the rest", SyncBar::TypeSync, 1},
        {"sending, on the fill", SyncBar::TypeBulk, 99},
        {"sending, on the rest", SyncBar::TypeBulk, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SyncBar bar(nullptr, c.type);
        bar.setPercent(c.percent);
        const QImage shot = bar.grab().toImage();
        // The ground is sampled beside the text: column 100 is filled at 99 %, column 500 is still
        // black at 1 %.
        const QRgb ground = shot.pixel(c.percent > 50 ? 100 : 500, FillRow);
        const TextInk::Ink ink = TextInk::inkOf(shot, QRect(150, 10, 271, 15), ground);
        EXPECT_GE(ink.contrast, 4.5);
        EXPECT_GE(ink.rows, 7);
    }
}

TEST(SyncBarTest, TheFillFollowsTheOwnersHue)
{
    SyncBar bar(nullptr, SyncBar::TypeSync);
    // Setting this plain field repaints nothing by itself; the next paint picks it up. Turning the
    // red fill (102, 26, 26) by 120 degrees gives the green (26, 102, 26).
    bar.colorConversionHue = 120;
    bar.setPercent(20);
    const QColor fill = syncBarPixel(bar, 3, FillRow);
    EXPECT_NE(fill, SyncFill);
    EXPECT_EQ(fill.red(), 26); // the largest component turned onto green
    EXPECT_EQ(fill.green(), 102);
}

// A running transfer as the synchronisation dialog drives a shown bar:
// each new percentage and each new text is painted once, a repeated
// percentage not at all.
TEST(SyncBarTest, AShownBarPaintsOnceForEachChangeOfWhatItShows)
{
    SyncBar bar(nullptr, SyncBar::TypeSync);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    // Paints still pending from showing the window are delivered here, before the counter is
    // installed, so that they are not counted.
    QCoreApplication::processEvents();
    SyncAddOnTest::BarPaintCounter counter(bar);
    const std::pair<int, QString> stages[] = {
        {10, QStringLiteral("Global")}, {50, QStringLiteral("Current Voice")}, {90, QStringLiteral("Voice")}};
    int changes = 0;
    for (int percent = 1; percent <= 99; ++percent) {
        for (const auto& [at, text] : stages)
            if (at == percent) {
                bar.setAdditionalMessage(text);
                // Delivers the text's paint before setPercent repaints. Without it the two changes
                // could merge into one paint and the count would fall short.
                QCoreApplication::processEvents();
                ++changes;
            }
        bar.setPercent(percent);
        // The repeated value must add no paint, so changes grows by one for the pair.
        bar.setPercent(percent);
        ++changes;
        QCoreApplication::processEvents();
    }
    // 99 percentages and 3 texts make 102 paints.
    EXPECT_EQ(counter.paints, changes);
}

} // namespace
