/*
 * Checks that a help guide with 30 large pictures opens quickly, decodes pictures as they come
 * into view and keeps what it holds within a budget. The fixture writes the guide and its picture
 * files, and open() shows it in a help window. Two tests grab the viewport, which makes it paint,
 * and read the counters of the HelpPictures object found under the browser. The last test compares
 * picture sizes with those of a plain QTextBrowser instead.
 */
#include "framework/utilities/HelpPictures.h"
#include "framework/utilities/HelpWindow.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace NS_Utilities_vst_kelta_keltb;

namespace {

// Searches block by block, fragment by fragment. position is written only when a picture is found,
// so the caller has to give it a starting value.
QTextImageFormat firstPictureOf(QTextDocument* document, int* position)
{
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            if (fragment.fragment().charFormat().isImageFormat()) {
                *position = fragment.fragment().position();
                return fragment.fragment().charFormat().toImageFormat();
            }
    return {};
}

// kind returns the pixel itself for a match and 0 otherwise. A matching pixel cannot be 0, since
// both kinds ask for some red or green.
bool drawsColour(const QImage& drawn, QRgb (*kind)(QRgb))
{
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (kind(drawn.pixel(x, y)) != 0)
                return true;
    return false;
}

// The noise pictures are red of varying strength, the last one plain green.
QRgb noiseRed(QRgb pixel)
{
    return qRed(pixel) > 40 && qGreen(pixel) == 0 && qBlue(pixel) == 0 ? pixel : 0;
}
QRgb lastGreen(QRgb pixel)
{
    return pixel == qRgb(0, 200, 0) ? pixel : 0;
}

// A guide of many pictures, each costly to decode (noise does not
// compress), with text between them.
class HelpPicturesTest : public testing::Test {
protected:
    static constexpr int Pictures = 30;
    static constexpr QSize PictureSize{640, 400};
    QTemporaryDir folder;
    QString guide;
    // Declared after folder and so destroyed before it: the window is gone before its files are
    // removed.
    std::unique_ptr<QWidget> owner = std::make_unique<QWidget>();

    void SetUp() override
    {
        ASSERT_TRUE(QDir(folder.path()).mkpath("pictures"));
        QImage noise(PictureSize, QImage::Format_RGB32);
        // The fixed seed gives the same noise in each run. Only red varies, which lets noiseRed
        // tell a picture from black text (no red) and a white page (full green and blue).
        QRandomGenerator random(87);
        for (int y = 0; y < noise.height(); ++y)
            for (int x = 0; x < noise.width(); ++x)
                noise.setPixel(x, y, qRgb(random.bounded(256), 0, 0));
        ASSERT_TRUE(noise.save(picturePath(0)));
        // Pictures 1 to 28 are copies of picture 0. Number 29 is green, so that reaching the end
        // of the guide can be told from seeing the pictures before it.
        for (int n = 1; n < Pictures - 1; ++n)
            ASSERT_TRUE(QFile::copy(picturePath(0), picturePath(n)));
        QImage last(PictureSize, QImage::Format_RGB32);
        last.fill(qRgb(0, 200, 0));
        ASSERT_TRUE(last.save(picturePath(Pictures - 1)));

        QByteArray html = "<html><head><title>Pictures</title></head><body>";
        for (int n = 0; n < Pictures; ++n)
            html += "<p>Picture " + QByteArray::number(n) + "</p><p><img src=\"pictures/" + QByteArray::number(n) +
                    ".png\"></p>";
        html += "</body></html>";
        guide = folder.path() + "/guide.html";
        QFile file(guide);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(html);
    }

    QString picturePath(int n) const { return folder.path() + "/pictures/" + QString::number(n) + ".png"; }

    // The window belongs to owner, so the browser returned is good for as long as owner lives.
    QTextBrowser* open()
    {
        QWidget* window = showHelpWindow(guide, owner.get());
        return window->findChild<QTextBrowser*>();
    }
};

TEST_F(HelpPicturesTest, OpeningLaysOutEveryPictureAndDecodesOnlyThoseInView)
{
    // Decoding all the files first gives a reference from the same machine, so the limit on the
    // opening time moves with its speed.
    QElapsedTimer decodingAll;
    decodingAll.start();
    for (int n = 0; n < Pictures; ++n)
        ASSERT_FALSE(QImage(picturePath(n)).isNull());
    const qint64 decodeAllTime = decodingAll.elapsed();

    QElapsedTimer opening;
    opening.start();
    QTextBrowser* browser = open();
    const QImage firstView = browser->viewport()->grab().toImage();
    // The rest of the document is laid out while the window waits for input.
    const qreal height = browser->document()->size().height();
    // Asking for the document's size lays out whatever is still left, so the time taken here
    // includes the complete layout.
    const qint64 openTime = opening.elapsed();

    EXPECT_LT(openTime, decodeAllTime / 2) << "the window opens without decoding the document's pictures";
    // 30 pictures of 400 pixels make at least 12000, not counting the text between them.
    EXPECT_GE(height, Pictures * PictureSize.height()) << "every picture takes its place before it is decoded";
    EXPECT_TRUE(drawsColour(firstView, noiseRed));
    auto* pictures = browser->findChild<HelpPictures*>();
    ASSERT_NE(pictures, nullptr);
    // The view can cut a picture at its top and another at its bottom, hence the 2: a viewport 900
    // pixels high allows 900 / 400 + 2 = 4.
    const int inView = browser->viewport()->height() / PictureSize.height() + 2;
    EXPECT_GE(pictures->decodes(), 1);
    EXPECT_LE(pictures->decodes(), inView) << "only the pictures in view are decoded";
}

TEST_F(HelpPicturesTest, PicturesAreDrawnWhenScrolledToAndWhatIsHeldStaysWithinTheBudget)
{
    QTextBrowser* browser = open();
    auto* pictures = browser->findChild<HelpPictures*>();
    ASSERT_NE(pictures, nullptr);
    QScrollBar* bar = browser->verticalScrollBar();
    // Moving by one page step at a time passes no picture over. It is grab() that paints, and so
    // decodes, what each position shows.
    for (int at = 0; at < bar->maximum(); at += bar->pageStep()) {
        bar->setValue(at);
        browser->viewport()->grab();
        EXPECT_LE(pictures->heldBytes(), pictures->budget()) << "at " << at;
    }
    // The loop stops short of the maximum, so the end of the guide has to be visited separately.
    bar->setValue(bar->maximum());
    EXPECT_TRUE(drawsColour(browser->viewport()->grab().toImage(), lastGreen)) << "the last picture is drawn";
    // A picture cut by two successive views must be held from one to the next, or the count would
    // go past 30.
    EXPECT_EQ(pictures->decodes(), Pictures) << "scrolled through once, each picture is decoded once";
    EXPECT_LT(pictures->heldPictures(), Pictures);

    bar->setValue(0);
    EXPECT_TRUE(drawsColour(browser->viewport()->grab().toImage(), noiseRed))
        << "a picture let go is decoded again when it comes back into view";
    EXPECT_LE(pictures->heldBytes(), pictures->budget());
}

// The document's layout must not change with the handler: each tag is sized
// as Qt's own handler sizes it, where the picture fits its column (a wider
// one is scaled down to it: HelpWindowOnXTest).
TEST_F(HelpPicturesTest, PicturesTakeTheSizeQtsOwnHandlerGivesThem)
{
    struct Case {
        const char* tag;
        const char* reason;
    };
    const Case cases[] = {
        {"<img src=\"pictures/1.png\">", "the file's own size"},
        {"<img src=\"pictures/1.png\" width=\"320\">", "a width alone keeps the proportions"},
        {"<img src=\"pictures/1.png\" height=\"100\">", "a height alone keeps the proportions"},
        {"<img src=\"pictures/1.png\" width=\"50\" height=\"70\">", "both given, the file is not needed"},
        {"<img src=\"pictures/missing.png\">", "a missing file takes the size of Qt's stand-in"},
    };
    for (const Case& one : cases) {
        QFile file(guide);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray("<html><body><p>") + one.tag + "</p></body></html>");
        // Closed here so that the text is in the file before either browser reads it.
        file.close();

        // This browser keeps Qt's own handler and serves as the reference.
        QTextBrowser qts;
        qts.setSource(QUrl::fromLocalFile(guide));
        QTextBrowser ours;
        // Installed before the source is set, so the document is laid out with it from the start.
        auto* pictures = HelpPictures::install(&ours);
        ours.setSource(QUrl::fromLocalFile(guide));

        int position = -1;
        const QTextImageFormat format = firstPictureOf(ours.document(), &position);
        ASSERT_TRUE(format.isValid()) << one.reason;
        // Both documents come from the same file, so the position and format found in one also fit
        // the other.
        const QSizeF expected = qts.document()->documentLayout()->handlerForObject(QTextFormat::ImageObject)->intrinsicSize(
            qts.document(), position, format);
        EXPECT_EQ(pictures->intrinsicSize(ours.document(), position, format), expected) << one.reason;
        // Sizes have to be found without a decode, even where the tag leaves them to the file.
        EXPECT_EQ(pictures->decodes(), 0) << one.reason;
    }
}

} // namespace
