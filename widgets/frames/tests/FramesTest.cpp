#include "widgets/frames/CBgFrame.h"
#include "widgets/frames/CFocusFrame.h"
#include "widgets/gallery/GalleryPictures.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>

#include <gtest/gtest.h>

using Widgets_vst_kelta_keltb::filledPicture;

TEST(CBgFrame, APictureSmallerThanTheFrameLeavesTheRestTransparent)
{
    CBgFrame frame;
    frame.resize(40, 40);
    frame.setBackgroundPixmap(filledPicture({20, 10}, Qt::red));
    frame.show();
    const QImage buffer = frame.doubleBufferPixmap().toImage();
    EXPECT_EQ(QColor(Qt::red), buffer.pixelColor(19, 9));
    EXPECT_EQ(0, buffer.pixelColor(20, 9).alpha());
    EXPECT_EQ(0, buffer.pixelColor(5, 30).alpha());
}

TEST(CBgFrame, APictureSetWhileHiddenIsDrawnAtTheNextShow)
{
    CBgFrame frame;
    frame.resize(20, 20);
    frame.show();
    frame.hide();
    frame.setBackgroundPixmap(filledPicture({20, 20}, Qt::red));
    EXPECT_TRUE(frame.doubleBufferUpdate());
    EXPECT_EQ(0, frame.doubleBufferPixmap().toImage().pixelColor(5, 5).alpha());
    frame.setColorConversionHue(120);
    frame.show();
    EXPECT_EQ(QColor(Qt::green), frame.doubleBufferPixmap().toImage().pixelColor(5, 5));
}

TEST(CBgFrame, SizeHintsAndMetaObjectName)
{
    const CBgFrame frame;
    EXPECT_EQ(QSize(100, 100), frame.sizeHint());
    EXPECT_EQ(QSize(0, 0), frame.minimumSizeHint());
    EXPECT_STREQ("CBgFrame", frame.metaObject()->className());
    const CFocusFrame focus;
    EXPECT_EQ(QSize(100, 100), focus.sizeHint());
    EXPECT_EQ(QSize(0, 0), focus.minimumSizeHint());
    EXPECT_STREQ("CFocusFrame", focus.metaObject()->className());
}

TEST(CFocusFrame, ReportsFocusMovingToItOrInsideItOnly)
{
    QWidget window;
    auto* frame = new CFocusFrame(&window);
    auto* inside = new QLineEdit(frame);
    auto* deeper = new QLineEdit(new QWidget(frame));
    auto* outside = new QLineEdit(&window);
    QSignalSpy reports(frame, &CFocusFrame::hadFocus);

    struct Case {
        QWidget* from;
        QWidget* to;
        int reports;
    };
    const Case cases[] = {
        {outside, inside, 1}, {inside, deeper, 1},  {deeper, frame, 1},
        {inside, outside, 0}, {inside, nullptr, 0},
    };
    for (const Case& c : cases) {
        reports.clear();
        emit qApp->focusChanged(c.from, c.to);
        EXPECT_EQ(c.reports, reports.size());
    }
}
