/*
 * Checks when a double buffered widget draws its face anew and when it merely copies the buffer.
 * The small widgets below draw a known face in repaintScreenPrimitive; the first also counts its
 * calls, so a test can tell a new drawing from a copy. Colours are read from the buffer itself,
 * whole faces through faceOf.
 */
#include "widgets/binding/DoubleBuffered.h"
#include "widgets/binding/tests/WidgetFace.h"

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <functional>

using Widgets_vst_kelta_keltb::DoubleBuffered;

namespace {

// A face with a red left half and a transparent right half.
class HalfRedWidget : public DoubleBuffered<QWidget> {
public:
    // At 20 by 10 the red half covers x from 0 to 9, so the pixel at x = 1 is red and the one at x
    // = 19 stays transparent.
    HalfRedWidget() { resize(20, 10); }

    void polish() override { ++polishes; }
    void repaintScreenPrimitive(QPainter& painter) override
    {
        ++renders;
        painter.fillRect(0, 0, width() / 2, height(), Qt::red);
    }

    int polishes = 0;
    int renders = 0;
};

// Reads the buffer and not a grab of the widget, so the window's background cannot hide the
// transparency. Reading does not bring a stale buffer up to date, which the hidden widget's test
// relies on.
QColor leftColour(HalfRedWidget& widget)
{
    return widget.doubleBufferPixmap().toImage().pixelColor(1, 1);
}

QColor rightColour(HalfRedWidget& widget)
{
    return widget.doubleBufferPixmap().toImage().pixelColor(widget.width() - 1, 1);
}

} // namespace

// Showing costs one drawing and the first grab none. Only after updateErasePixmap does a grab find
// the count at 2.
TEST(DoubleBuffered, TheFirstShowDrawsTheFaceOnceAndPaintsOnlyCopyIt)
{
    HalfRedWidget widget;
    widget.show();
    EXPECT_EQ(1, widget.polishes);
    EXPECT_EQ(1, widget.renders);
    (void)widget.grab();
    EXPECT_EQ(1, widget.renders);
    EXPECT_EQ(QColor(Qt::red), leftColour(widget));
    EXPECT_EQ(0, rightColour(widget).alpha());
    widget.updateErasePixmap();
    (void)widget.grab();
    EXPECT_EQ(2, widget.renders);
}

// The event is sent without showing the widget: polish runs once and the face is left marked as
// due.
TEST(DoubleBuffered, APolishEventIsAnsweredWithoutTheQtBase)
{
    HalfRedWidget widget;
    QEvent polish(QEvent::Polish);
    EXPECT_TRUE(QApplication::sendEvent(&widget, &polish));
    EXPECT_EQ(1, widget.polishes);
    EXPECT_TRUE(widget.doubleBufferUpdate());
}

// Hue 0 is no change, so nothing is drawn. Turning red by 120 degrees gives green, and setting 120
// again draws nothing more.
TEST(DoubleBuffered, AHueTurnsTheFaceAtOnceWhenShownAndKeepsTransparency)
{
    HalfRedWidget widget;
    widget.show();
    widget.setColorConversionHue(0);
    EXPECT_EQ(1, widget.renders);
    widget.setColorConversionHue(120);
    EXPECT_EQ(2, widget.renders);
    EXPECT_EQ(QColor(Qt::green), leftColour(widget));
    EXPECT_EQ(0, rightColour(widget).alpha());
    widget.setColorConversionHue(120);
    EXPECT_EQ(2, widget.renders);
}

// While hidden, the new hue only marks the buffer as due: it stays red until the next show.
TEST(DoubleBuffered, AHiddenWidgetTakesItsNewHueAtTheNextShow)
{
    HalfRedWidget widget;
    widget.show();
    widget.hide();
    widget.setColorConversionHue(120);
    EXPECT_EQ(1, widget.renders);
    EXPECT_TRUE(widget.doubleBufferUpdate());
    EXPECT_EQ(QColor(Qt::red), leftColour(widget));
    widget.show();
    EXPECT_EQ(QColor(Qt::green), leftColour(widget));
}

TEST(DoubleBuffered, AnEmptyWidgetHasANullBuffer)
{
    HalfRedWidget widget;
    widget.resize(0, 10);
    widget.show();
    EXPECT_TRUE(widget.doubleBufferPixmap().isNull());
}

namespace {

// A face of centred text in the painter's own pen and font.
class CentredTextWidget : public DoubleBuffered<QWidget> {
public:
    CentredTextWidget() { resize(60, 20); }
    void repaintScreenPrimitive(QPainter& painter) override
    {
        painter.drawText(QRect(0, 0, width(), height()), Qt::AlignCenter, QStringLiteral("Face"));
    }
};

// The change takes a QWidget reference, so the call binds to QWidget's own function whatever the
// derived class declares.
struct QWidgetChangeCase {
    const char* reason;
    std::function<void(QWidget&)> change;
};

} // namespace

// QWidget's resize, setFont and setPalette are not virtual: the class learns
// of them only from their events, and draws its face again all the same.
TEST(DoubleBuffered, AResizeAFontAndAPaletteGivenThroughQWidgetAreDrawn)
{
    QFont larger = QApplication::font();
    larger.setPixelSize(17);
    QPalette red = QApplication::palette();
    red.setColor(QPalette::WindowText, Qt::red);
    const QWidgetChangeCase cases[] = {
        {"a wider widget centres its text anew", [](QWidget& w) { w.resize(90, 20); }},
        {"a font given through QWidget, as the font adjustment of a page does",
         [&](QWidget& w) { w.setFont(larger); }},
        {"a palette given through QWidget colours the pen", [&](QWidget& w) { w.setPalette(red); }},
    };
    for (const QWidgetChangeCase& c : cases) {
        SCOPED_TRACE(c.reason);
        CentredTextWidget widget;
        widget.show();
        const QImage before = WidgetTest::faceOf(widget);
        c.change(widget);
        const QImage after = WidgetTest::faceOf(widget);
        // Forces a fresh drawing. If it equals the image taken just before, the change alone had
        // already renewed the face; the last check makes sure that the change was visible at all.
        widget.updateErasePixmap();
        EXPECT_EQ(after, WidgetTest::faceOf(widget)) << "the face is the one drawn anew";
        EXPECT_NE(after, before);
    }
}
