#include "widgets/frames/CBgFrame.h"
#include "widgets/frames/CExpress.h"
#include "widgets/frames/CFocusFrame.h"
#include "widgets/gallery/GalleryPictures.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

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

// A background given to be made at the frame's paint: a frame never shown
// makes none, and it is made once, when the frame first draws or is asked
// for its background.
TEST(CBgFrame, AnAwaitedBackgroundIsMadeOnlyWhenTheFrameDrawsOrIsAskedForIt)
{
    int made = 0;
    const auto red = [&made] {
        ++made;
        return filledPicture({20, 20}, Qt::red);
    };
    CBgFrame shown;
    shown.resize(20, 20);
    shown.setBackgroundAtPaint(red);
    QCoreApplication::processEvents();
    EXPECT_EQ(0, made) << "made for a frame never shown";
    shown.show();
    EXPECT_EQ(1, made);
    EXPECT_EQ(QColor(Qt::red), shown.doubleBufferPixmap().toImage().pixelColor(5, 5));
    shown.repaint();
    EXPECT_EQ(1, made) << "made again at a later paint";

    made = 0;
    CBgFrame asked;
    asked.setBackgroundAtPaint(red);
    EXPECT_EQ(QColor(Qt::red), asked.backgroundPixmap().toImage().pixelColor(5, 5));
    EXPECT_EQ(QColor(Qt::red), asked.property("backgroundPixmap").value<QPixmap>().toImage().pixelColor(5, 5));
    EXPECT_EQ(1, made);
}

TEST(CBgFrame, TheLastBackgroundGivenIsTheOneDrawn)
{
    enum Given { Now, AtPaint };
    struct Case {
        Given first;
        Given second;
        const char* reason;
    };
    const Case cases[] = {
        {AtPaint, Now, "a picture given now replaces an awaited one, which is never made"},
        {Now, AtPaint, "an awaited picture replaces the one given before"},
        {AtPaint, AtPaint, "a second awaited picture replaces the first, which is never made"},
    };
    for (const Case& c : cases) {
        int redMade = 0;
        CBgFrame frame;
        frame.resize(20, 20);
        const auto give = [&frame](Given how, const std::function<QPixmap()>& picture) {
            if (how == Now)
                frame.setBackgroundPixmap(picture());
            else
                frame.setBackgroundAtPaint(picture);
        };
        give(c.first, [&redMade] {
            ++redMade;
            return filledPicture({20, 20}, Qt::red);
        });
        give(c.second, [] { return filledPicture({20, 20}, Qt::green); });
        frame.show();
        EXPECT_EQ(QColor(Qt::green), frame.doubleBufferPixmap().toImage().pixelColor(5, 5)) << c.reason;
        EXPECT_EQ(c.first == Now ? 1 : 0, redMade) << c.reason;
    }
}

namespace {

// Counts the paint events a widget gets.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget& widget) { widget.installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// Shows the window and, once it has painted, makes the change: whether
// the widget beneath was painted again by the time the marker was.
bool paintedBeneath(QWidget& window, QWidget& beneath, QWidget& marker, const std::function<void()>& change)
{
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    const PaintCount beneathPaints(beneath);
    const PaintCount markerPaints(marker);
    change();
    QElapsedTimer clock;
    clock.start();
    while (markerPaints.count == 0 && clock.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_GT(markerPaints.count, 0) << "the marker was never painted";
    return beneathPaints.count > 0;
}

// A window of 80 x 80 with a widget beneath what a case lays over it.
struct Beneath {
    explicit Beneath(const QRect& geometry)
    {
        window.resize(80, 80);
        beneath.setGeometry(geometry);
    }
    QWidget window;
    QWidget beneath{&window};
};

} // namespace

// A window with a widget beneath a frame whose element changes (as a
// dialog's pulsing element does over the page beneath the dialog): the
// widget beneath is painted again only where the frame lets it show.
TEST(CBgFrame, WhatLiesBeneathIsPaintedAgainOnlyWhenThePictureLetsItShow)
{
    struct Case {
        QSize picture;
        QColor colour;
        QSize frameAtLast;
        bool beneathPainted;
        const char* reason;
    };
    const Case cases[] = {
        {{40, 40}, Qt::red, {40, 40}, false, "an opaque picture over the whole frame hides it"},
        {{60, 60}, Qt::red, {40, 40}, false, "an opaque picture larger than the frame hides it"},
        {{40, 40}, QColor(255, 0, 0, 128), {40, 40}, true, "a translucent picture shows it"},
        {{20, 40}, Qt::red, {40, 40}, true, "a picture narrower than the frame leaves it uncovered"},
        {{40, 40}, Qt::red, {50, 40}, true, "a frame grown past its picture leaves it uncovered"},
    };
    for (const Case& c : cases) {
        Beneath scene({0, 0, 80, 80});
        CBgFrame frame(&scene.window);
        frame.setGeometry(10, 10, 40, 40);
        frame.setBackgroundPixmap(filledPicture(c.picture, c.colour));
        frame.resize(c.frameAtLast);
        CExpress element(&frame);
        element.setGeometry({5, 5, 10, 10});
        element.setBackgroundColor(Qt::blue);
        const bool painted =
            paintedBeneath(scene.window, scene.beneath, frame, [&] { element.setBackgroundColor(Qt::green); });
        EXPECT_EQ(c.beneathPainted, painted) << c.reason;
    }
}

// A dialog over a page: a widget beneath the dialog that changes, or a
// widget on the dialog over its background frame that repaints (its bar as
// a synchronisation goes on), paints the page beneath the dialog again only
// where the dialog's background frame lets it show.
TEST(CBgFrame, AChangeBeneathOrOnADialogPaintsThePageBeneathOnlyWhereTheDialogsFrameLetsItShow)
{
    enum Change { AChangeBeneath, AChangeOnTheDialog };
    struct Case {
        Change change;
        QRect frame;
        QColor colour;
        bool frameHidden;
        bool beneathPainted;
        const char* reason;
    };
    const Case cases[] = {
        {AChangeBeneath, {0, 0, 60, 60}, Qt::red, false, false, "an opaque frame that fills the dialog hides it"},
        {AChangeBeneath, {0, 0, 50, 60}, Qt::red, false, true, "a frame narrower than the dialog leaves it uncovered"},
        {AChangeBeneath, {0, 0, 60, 60}, Qt::red, true, true, "a hidden frame hides nothing"},
        {AChangeOnTheDialog, {0, 0, 60, 60}, Qt::red, false, false, "an opaque frame that fills the dialog hides it"},
        {AChangeOnTheDialog, {0, 0, 60, 60}, QColor(255, 0, 0, 128), false, true, "a translucent frame shows it"},
        {AChangeOnTheDialog, {0, 0, 50, 60}, Qt::red, false, true, "a frame narrower than the dialog leaves it uncovered"},
        {AChangeOnTheDialog, {5, 0, 60, 60}, Qt::red, false, true, "a frame moved off the dialog's edge leaves it uncovered"},
        {AChangeOnTheDialog, {0, 0, 60, 60}, Qt::red, true, true, "a hidden frame hides nothing"},
    };
    for (const Case& c : cases) {
        // Under the dialog, so that the window's own paint beside it marks
        // the end of the repaint.
        Beneath scene({10, 10, 60, 60});
        QWidget dialog(&scene.window);
        dialog.setGeometry(10, 10, 60, 60);
        CBgFrame frame(&dialog);
        frame.setBackgroundPixmap(filledPicture({60, 60}, c.colour));
        frame.setGeometry(c.frame);
        frame.setVisible(!c.frameHidden);
        QWidget bar(&dialog);
        bar.setGeometry({5, 40, 50, 10});
        const bool painted = c.change == AChangeBeneath ? paintedBeneath(scene.window, scene.beneath, scene.window,
                                                                  [&] {
                                                                      scene.beneath.update(52, 10, 8, 10);
                                                                      scene.window.update(0, 0, 5, 5);
                                                                  })
                                                 : paintedBeneath(scene.window, scene.beneath, bar, [&] { bar.repaint(); });
        EXPECT_EQ(c.beneathPainted, painted) << c.reason << (c.change == AChangeBeneath ? " (beneath)" : " (on the dialog)");
    }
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

// A frame destroyed while a widget inside it has the focus: the focus moves
// as the child goes, and the frame half destroyed hears nothing of it.
TEST(CFocusFrame, GoesQuietlyWithAFocusedChild)
{
    QWidget window;
    auto* frame = new CFocusFrame(&window);
    auto* inside = new QLineEdit(frame);
    auto* outside = new QLineEdit(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    inside->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return inside->hasFocus(); }));
    QSignalSpy reports(frame, &CFocusFrame::hadFocus);
    delete frame;
    EXPECT_EQ(reports.size(), 0);
    outside->setFocus();
    EXPECT_TRUE(outside->hasFocus());
}
