// The user's guide in the editor's own window as the xcb platform shows it
// at its first size: read without scrolling sideways, its widest pictures
// (a whole window of the editor, the guide's own window among them) drawn
// whole at the page's width. The grabbed first view is kept as
// bin/../gallery/help_window.png.
#include "framework/utilities/HelpWindow.h"
#include "framework/utilities/tests/integration/Gallery.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using namespace NS_Utilities_vst_kelta_keltb;

namespace {

const QString Guide = QStringLiteral(KELTA_SOURCE_DIR "/docs/guide/VST_KELTA_KELTB.html");

// Where the document lays out its picture of the file name, in document
// coordinates, for a picture of the given size that keeps its proportions:
// on its own line, from the line's top. Empty when it has none.
QRectF placeOfPicture(QTextDocument* document, const QString& name, QSize file)
{
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            if (!format.isImageFormat() || !format.toImageFormat().name().endsWith(name))
                continue;
            const int at = fragment.fragment().position() - block.position();
            const QTextLine line = block.layout()->lineForTextPosition(at);
            const QPointF origin = document->documentLayout()->blockBoundingRect(block).topLeft();
            const qreal left = line.cursorToX(at);
            const qreal width = line.cursorToX(at + 1) - left;
            return {origin + QPointF(left, line.y()), QSizeF(width, width * file.height() / file.width())};
        }
    return {};
}

// The mean difference of grey between the drawn view and the picture
// placed at origin, over the view's part inner, at the best of the offsets
// of up to two pixels either way.
double leastDifference(const QImage& drawn, const QImage& picture, const QRect& inner, QPoint origin)
{
    double least = 255;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            qint64 difference = 0;
            for (int y = inner.top(); y <= inner.bottom(); ++y)
                for (int x = inner.left(); x <= inner.right(); ++x) {
                    const QPoint at = QPoint(x, y) - origin + QPoint(dx, dy);
                    const QRgb wanted = picture.rect().contains(at) ? picture.pixel(at) : qRgb(255, 255, 255);
                    difference += std::abs(qGray(drawn.pixel(x, y)) - qGray(wanted));
                }
            least = std::min(least, double(difference) / (inner.width() * inner.height()));
        }
    return least;
}

class HelpWindowOnX : public testing::Test {
protected:
    void TearDown() override { delete window; }

    QWidget* window = nullptr;
};

TEST_F(HelpWindowOnX, AtItsFirstSizeTheGuideNeedsNoSidewaysScrollingAndShowsItsWidestPicturesWhole)
{
    window = showHelpWindow(Guide, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_LE(window->frameGeometry().width(), 1600) << "the window fits a 1600 x 1000 desktop";
    EXPECT_LE(window->frameGeometry().height(), 1000);
    auto* browser = window->findChild<QTextBrowser*>();
    ASSERT_NE(browser, nullptr);
    QTextDocument* document = browser->document();
    document->size(); // lays out the whole document
    QCoreApplication::processEvents();

    EXPECT_EQ(browser->horizontalScrollBar()->maximum(), 0) << "nothing stands beyond the view's width";
    EXPECT_FALSE(browser->horizontalScrollBar()->isVisible());
    const QImage firstView = browser->viewport()->grab().toImage();
    ASSERT_TRUE(firstView.save(UtilitiesTest::gallery().filePath(QStringLiteral("help_window.png"))));

    struct Case {
        const char* picture;
        const char* reason;
    };
    const Case cases[] = {
        {"pictures/help-window.png", "as wide as the window itself"},
        {"pictures/standalone-editor.png", "the editor's whole window"},
    };
    const int view = browser->viewport()->width();
    for (const Case& one : cases) {
        SCOPED_TRACE(one.reason);
        const QSize file = QImageReader(QFileInfo(Guide).path() + "/" + one.picture).size();
        ASSERT_TRUE(file.isValid()) << one.picture;
        const QRectF place = placeOfPicture(document, QString::fromLatin1(one.picture), file);
        ASSERT_FALSE(place.isEmpty()) << one.picture;
        EXPECT_LE(place.right(), view) << "the picture ends within the view";
        if (file.width() < view - 2 * document->documentMargin())
            EXPECT_EQ(place.width(), file.width()) << "a picture that fits keeps its size";

        // Drawn whole: the view shows the file scaled to its place (found to
        // a pixel or two: the layout's places are fractional; smoothed
        // scaling differs a little from the painter's own).
        browser->verticalScrollBar()->setValue(int(place.top()));
        const int scrolled = browser->verticalScrollBar()->value();
        const QRect shown = place.translated(0, -scrolled).toAlignedRect().intersected(browser->viewport()->rect());
        ASSERT_GE(shown.height(), 100) << "the picture comes into view";
        const QImage drawn = browser->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage expected = QImage(QFileInfo(Guide).path() + "/" + one.picture)
                                    .scaled(place.size().toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                    .convertToFormat(QImage::Format_RGB32);
        const QRect inner = shown.adjusted(2, 2, -2, -2);
        const QPoint origin = (place.topLeft() - QPointF(0, scrolled)).toPoint();
        EXPECT_LT(leastDifference(drawn, expected, inner, origin), 8.0) << "the view shows the whole picture";
    }
}

} // namespace
