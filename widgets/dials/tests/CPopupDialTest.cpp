/*
 * Checks the enlarged knob that a press on a CPopupDial opens: its place, its animation, its
 * binding, its label and the cursor it hides. Opening and closing are animated, so a test presses,
 * waits with open(), acts on dial.child(), and waits with closed() before pressing again. Bound
 * tests go through the fake memory API and process, while unbound ones check that dial and knob
 * pass values directly to each other. The label tests follow the model's display text through the
 * replace pattern and the trimming to the label's rectangle.
 */
#include "widgets/binding/tests/BoundWidgetFixture.h"
#include "widgets/binding/tests/PointerInput.h"
#include "widgets/binding/tests/PreferencesFakeMemAPI.h"
#include "widgets/binding/tests/RecordingCursorService.h"

#include "widgets/dials/CPopupDial.h"
#include "widgets/dials/CPopupDialChildPopup.h"

#include "framework/memapi/tests/support/EventLoop.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace WidgetTest;
using MemAPI_vst_kelta_keltb::kProcessModelChanged;
using MemAPITest::runEventsUntil;

namespace {

constexpr short kCutoffElement = 3;
constexpr short kCutoffParam = 1;
// One frame for each value of the range 0 to 127 set in SetUp.
constexpr int kFrames = 128;

// The enlarged knob's strip: 128 frames of 80 x 80.
QPixmap knobFrames()
{
    QPixmap strip(80, 80 * kFrames);
    strip.fill(Qt::darkCyan);
    return strip;
}

class PopupDial : public testing::Test {
protected:
    void SetUp() override
    {
        window.resize(300, 300);
        dial.setGeometry(100, 100, 40, 40);
        dial.setRange(0, 127);
        dial.setnSubImages(kFrames);
        dial.setPopupImage(knobFrames());
        window.show();
    }

    // Runs events until the knob is open and at rest. The animation needs the event loop, so
    // checking straight after the press would see it half way.
    bool open()
    {
        return runEventsUntil([&] { return dial.isPopupOpen() && !dial.isAnimating(); });
    }
    // Does not ask isPopupOpen(), so it marks the end of a closing only when that closing has been
    // started before the call.
    bool closed()
    {
        return runEventsUntil([&] { return !dial.isAnimating() && dial.popup(); });
    }
    void releaseKey(QWidget& widget, Qt::Key key) { QTest::keyRelease(&widget, key); }

    RecordingCursorService cursors;
    Widgets_vst_kelta_keltb::ScopedCursorService installed{cursors};
    PreferencesFakeMemAPI api;
    QWidget window;
    CPopupDial dial{&window};
};

} // namespace

TEST_F(PopupDial, APressOpensTheEnlargedKnobCentredOnTheDialWithoutChangingTheValue)
{
    dial.setValue(10);
    press(dial, {35, 20});
    ASSERT_NE(nullptr, dial.child());
    // The dial's middle in the window is 100 + 20 = 120, and half the 80 pixel frame is 40, so the
    // knob starts at 120 - 40 = 80 both ways. The geometry is final at once; only the scale is
    // animated up to 1.
    EXPECT_EQ(QRect(80, 80, 80, 80), dial.child()->geometry());
    // The press lies well to the right of the middle, where a plain dial would jump to the
    // pointer's angle. Here the press only opens the knob.
    EXPECT_EQ(10, dial.value());
    ASSERT_TRUE(open());
    EXPECT_EQ(1.0, dial.child()->scale());
    dragTo(dial, {35, 10}); // the first move starts the deferred drag
    EXPECT_TRUE(dial.isDragging());
}

TEST_F(PopupDial, ARightPressOrAMissingPictureOpensNothing)
{
    sendMouse(dial, QEvent::MouseButtonPress, {20, 20}, Qt::RightButton, Qt::RightButton);
    EXPECT_FALSE(dial.isPopupOpen());
    // A null pixmap takes the picture away again, and without one even a left press has nothing to
    // enlarge.
    dial.setPopupImage({});
    press(dial, {20, 20});
    EXPECT_FALSE(dial.isPopupOpen());
}

TEST_F(PopupDial, EscapeClosesTheKnobAndOnlyTheEndOfTheClosingLetsAPressReopenIt)
{
    press(dial, {20, 20});
    release(dial, {20, 20});
    ASSERT_TRUE(open());
    // Only the key release is sent, and that is what closes the knob.
    releaseKey(*dial.child(), Qt::Key_Escape);
    EXPECT_FALSE(dial.isPopupOpen());
    press(dial, {20, 20}); // during the closing animation
    EXPECT_FALSE(dial.isPopupOpen());
    ASSERT_TRUE(closed());
    // The knob widget outlives the closing: child() stays valid and is merely hidden.
    EXPECT_FALSE(dial.child()->isVisible());
    press(dial, {20, 20});
    EXPECT_TRUE(dial.isPopupOpen());
}

TEST_F(PopupDial, TheKnobClosesWhenThePointerLeavesItsCircleUnlessTheWholeRectangleCounts)
{
    for (const bool circle : {true, false}) {
        dial.setCirclePopup(circle);
        press(dial, {20, 20});
        release(dial, {20, 20});
        ASSERT_TRUE(open());
        // The point (2, 2) is about 54 pixels from the middle (40, 40), outside the circle of
        // radius 40 but inside the rectangle. No button is held, so this is hovering and not a
        // drag.
        sendMouse(*dial.child(), QEvent::MouseMove, {2, 2}, Qt::NoButton, Qt::NoButton);
        EXPECT_EQ(!circle, dial.isPopupOpen()) << circle;
        // In the circle round the knob is already closing; in the rectangle round this call closes
        // it. Either way the next round must wait for the end, as a press during the closing opens
        // nothing.
        dial.popupAction(false);
        ASSERT_TRUE(closed());
    }
}

TEST_F(PopupDial, TheOpenKnobIsBoundToTheDialsParameterAndEditsIt)
{
    api.values[{kCutoffElement, kCutoffParam, 0}] = 40;
    bindWidget(api, dial, "Part/Cutoff", kCutoffElement, kCutoffParam);
    press(dial, {20, 20});
    ASSERT_TRUE(open());
    CPopupDialChildPopup& knob = *dial.child();
    QTest::keyClick(&knob, Qt::Key_Up);
    // The key went to the knob, yet the write lands on the dial's own parameter: 40 + 1.
    EXPECT_EQ(std::vector{41}, writtenValues(api));
    dial.process(nullptr, kProcessModelChanged, 0);
    EXPECT_EQ(41, dial.value());
}

TEST_F(PopupDial, AnUnboundDialAndItsOpenKnobFollowEachOther)
{
    press(dial, {20, 20});
    ASSERT_TRUE(open());
    // No memory API is bound here, so the values can travel only between the two widgets, first
    // from knob to dial and then back.
    dial.child()->setValue(77);
    EXPECT_EQ(77, dial.value());
    dial.setValue(12);
    EXPECT_EQ(12, dial.child()->value());
}

TEST_F(PopupDial, TheLabelDropsTheReplacedUnitAndIsTrimmedToItsRectangle)
{
    api.display = [](int v) { return QStringLiteral("+%1semi").arg(v); };
    dial.setPopupLabelRect({10, 60, 60, 14});
    // The pattern is a regular expression: the $ ties the unit to the end of the text, and with no
    // replacement set the match is simply dropped.
    dial.setReplaceBefore(QStringLiteral("semi$"));
    bindWidget(api, dial, "Part/Tune", kCutoffElement, kCutoffParam);
    api.values[{kCutoffElement, kCutoffParam, 0}] = 12;
    dial.process(nullptr, kProcessModelChanged, 0);
    EXPECT_EQ(QStringLiteral("+12"), dial.labelText());

    dial.setReplaceBefore({});
    // The width shrinks from 60 to 20 pixels, too narrow for the long text, so the label has to
    // end in dots.
    dial.setPopupLabelRect({10, 60, 20, 14});
    api.display = [](int) { return QStringLiteral("a rather long display text"); };
    dial.process(nullptr, kProcessModelChanged, 0);
    EXPECT_TRUE(dial.labelText().endsWith(QStringLiteral("..."))) << dial.labelText().toStdString();
}

// One dial whose unit pattern changes from row to row: each label follows the
// pattern set last, never one kept from an earlier text.
TEST_F(PopupDial, TheLabelFollowsTheReplacePatternSetLast)
{
    struct Case {
        const char* pattern;
        const char* after;
        const char* display;
        const char* label;
        const char* reason;
    };
    // The rows share one dial and their order matters: the third shows a text the first pattern
    // would have cut, so it fails if that pattern were still in use.
    const Case cases[] = {
        {"semi$", "", "+12semi", "+12", "the unit is cut from the end"},
        {"Hz$", "", "440Hz", "440", "a new pattern replaces the old one"},
        {"Hz$", "", "440semi", "440semi", "the old pattern no longer applies"},
        {"Hz$", "", "Hz 10", "Hz 10", "an anchored unit inside the text stays"},
        {"(\\d+)cent$", "\\1c", "-5cent", "-5c", "a captured group is put back"},
        {"", "", "12dB", "12dB", "no pattern leaves the text as it is"},
    };
    dial.setPopupLabelRect({10, 60, 200, 14});
    bindWidget(api, dial, "Part/Tune", kCutoffElement, kCutoffParam);
    for (const Case& row : cases) {
        api.display = [&row](int) { return QString::fromLatin1(row.display); };
        dial.setReplaceBefore(QString::fromLatin1(row.pattern));
        dial.setReplaceAfter(QString::fromLatin1(row.after));
        // The parameter's value is the same in each row; only the text and the pattern differ. A
        // label renewed only on a new value would therefore stay at the first row's.
        dial.process(nullptr, kProcessModelChanged, 0);
        EXPECT_EQ(QString::fromLatin1(row.label), dial.labelText()) << row.reason;
    }
}

// The label is shaped only for the knob: the knob opened after changes
// shows the latest value's, and an open knob follows the value.
TEST_F(PopupDial, TheKnobShowsTheLabelOfTheLatestValueWhenOpenedAndWhileOpen)
{
    api.display = [](int v) { return QStringLiteral("+%1semi").arg(v); };
    dial.setPopupLabelRect({10, 60, 60, 14});
    dial.setReplaceBefore(QStringLiteral("semi$"));
    bindWidget(api, dial, "Part/Tune", kCutoffElement, kCutoffParam);
    // Two changes arrive while the knob is closed, so a label kept from the first, +3, would show
    // up in the check after the opening.
    for (int value : {3, 7}) {
        api.values[{kCutoffElement, kCutoffParam, 0}] = value;
        dial.process(nullptr, kProcessModelChanged, 0);
    }
    press(dial, {20, 20});
    release(dial, {20, 20});
    ASSERT_TRUE(open());
    EXPECT_EQ(QStringLiteral("+7"), dial.child()->labelText()) << "the value shown before the opening";

    api.values[{kCutoffElement, kCutoffParam, 0}] = 9;
    dial.process(nullptr, kProcessModelChanged, 0);
    EXPECT_EQ(QStringLiteral("+9"), dial.child()->labelText()) << "the open knob follows";
}

TEST_F(PopupDial, AnOpeningInLinearModePushesOneBlankCursorThatIsPoppedOnce)
{
    api.knobMode = 2;
    bindWidget(api, dial, "Part/Cutoff", kCutoffElement, kCutoffParam);
    // A foreign cursor lies below the dial's, so one pop too many would remove it and one too few
    // would leave the blank cursor on top.
    cursors.stack.push_back(Qt::WaitCursor); // someone else's
    press(dial, {20, 20});
    EXPECT_EQ(Qt::BlankCursor, cursors.stack.back());
    release(dial, {20, 20});
    ASSERT_TRUE(open());
    // Both the dial's and the knob's release pop the opening's cursor: once.
    press(*dial.child(), {40, 40});
    release(*dial.child(), {40, 40});
    QTest::keyRelease(dial.child(), Qt::Key_Escape);
    ASSERT_TRUE(closed());
    EXPECT_EQ(std::vector{Qt::WaitCursor}, cursors.stack);
}
