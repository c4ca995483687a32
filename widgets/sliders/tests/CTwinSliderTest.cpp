/*
 * Checks a slider with two thumbs, each bound to its own parameter, on one shared track. The tests
 * store both limits in the fake API, announce them to the thumbs with modelChanged(), and send
 * mouse, key and wheel input to the twin slider, which decides which thumb it is for. Results are
 * mostly read back from the stored limits, so they cover the write as well as the choice of thumb.
 * Painting is judged by single pixels, and the cursor test by a recorded stack.
 */
#include "widgets/sliders/CTwinSlider.h"
#include "widgets/binding/tests/RecordingCursorService.h"
#include "widgets/sliders/CSliderChild.h"
#include "widgets/sliders/tests/SliderTestSupport.h"

#include "framework/memapi/ParamInfoRecords.h"

#include <QBuffer>
#include <QDataStream>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

using namespace WidgetTest;
using namespace MemAPI_vst_kelta_keltb;

namespace {

constexpr short kTwinElement = 4;
constexpr short kLowParam = 8;
constexpr short kHighParam = 9;
// The travel is the track less one thumb, 137 - 10 = 127, so a thumb's left edge lies at the pixel
// of its value.
constexpr int kThumbWidth = 10;

// A note limit on a 137-pixel track: 127 pixels of travel for 0 to 127, the
// thumbs 10 x 12, a red fill 12 high.
class NoteLimit : public testing::Test {
protected:
    // Both limits are stored before anything is bound. The thumbs are bound one by one, each to
    // its own parameter, and the twin itself under the low one; then connectMemAPI() runs.
    // Clearing the writes last lets tests count from zero, whatever the set-up wrote.
    void SetUp() override
    {
        api.values[{kTwinElement, kLowParam, 0}] = 20;
        api.values[{kTwinElement, kHighParam, 0}] = 100;
        twin.resize(137, 12);
        twin.setSliderImage(stackedCells({kThumbWidth, 12}, 1));
        twin.setMoveDomain({0, 0, 137, 12});
        twin.setEntireSliderSize({0, 0, 137, 12});
        twin.setFillColor(Qt::red);
        // Full opacity keeps the fill pure red, so the tests can compare pixels for equality.
        twin.setFillColorAlpha(255);
        twin.setFillRect({0, 0, 137, 12});
        twin.setLowAddress(addressOf("Part/NoteLow"));
        twin.setHighAddress(addressOf("Part/NoteHigh"));
        twin.show();
        bindWidget(api, twin.lowThumb(), "Part/NoteLow", kTwinElement, kLowParam);
        bindWidget(api, twin.highThumb(), "Part/NoteHigh", kTwinElement, kHighParam);
        bindWidget(api, twin, "Part/NoteLow", kTwinElement, kLowParam);
        twin.connectMemAPI();
        api.writes.clear();
    }

    int& low() { return api.values[{kTwinElement, kLowParam, 0}]; }
    int& high() { return api.values[{kTwinElement, kHighParam, 0}]; }
    // Needed after low() or high() is assigned, since the references change the storage without
    // telling the thumbs. The low thumb is told first, which leaves the high one as the last to
    // hear of a change.
    void modelChanged()
    {
        twin.lowThumb().process(nullptr, kProcessModelChanged, 0);
        twin.highThumb().process(nullptr, kProcessModelChanged, 0);
    }
    bool lowHasPriority() const { return twin.lowThumb().hasPriority(); }

    SliderMemAPI api;
    CTwinSlider twin;
};

} // namespace

// The low thumb covers x 20 to 29 and the high one 100 to 109. So 22 lies on a thumb, 60 between
// them, and 10 and 120 outside. The thumb widgets are hidden, yet their picture appears in the
// face that the twin draws.
TEST_F(NoteLimit, TheThumbsFollowTheirParametersHiddenAndTheFillSpansBetweenThem)
{
    EXPECT_TRUE(twin.lowThumb().isHidden());
    EXPECT_TRUE(twin.highThumb().isHidden());
    EXPECT_EQ(20, twin.getSliderPos(&twin.lowThumb()));
    EXPECT_EQ(100, twin.getSliderPos(&twin.highThumb()));
    const QImage face = bufferedFaceOf(twin);
    const QRgb red = QColor(Qt::red).rgba();
    EXPECT_EQ(colourOf(0).rgba(), face.pixel(22, 6)) << "the low thumb";
    EXPECT_EQ(red, face.pixel(60, 6));
    EXPECT_NE(red, face.pixel(10, 6));
    EXPECT_NE(red, face.pixel(120, 6));
}

// With low at 100 and high at 20 the filled part is the outside: 120 and 8 are red and 60 is not.
// Equal values must not be taken for a full circle, so the whole row is searched for red.
TEST_F(NoteLimit, ACrossedPairWrapsTheFillAroundTheTrackAndAPairOnOnePlaceHasNone)
{
    const QRgb red = QColor(Qt::red).rgba();
    low() = 100;
    high() = 20;
    modelChanged();
    QImage face = bufferedFaceOf(twin);
    EXPECT_EQ(red, face.pixel(120, 6)) << "from the low thumb to the right end";
    EXPECT_EQ(red, face.pixel(8, 6)) << "from the left end to the high thumb";
    EXPECT_NE(red, face.pixel(60, 6));

    low() = high() = 50;
    modelChanged();
    face = bufferedFaceOf(twin);
    // ASSERT ends the test at the first red pixel instead of reporting up to 137 of them.
    for (int x = 0; x < twin.width(); ++x)
        ASSERT_NE(red, face.pixel(x, 6)) << x;
}

// A press at 90 is 10 pixels from the high thumb and about 60 from the low one, so the high one
// jumps and its left edge lands at 90 - 5 = 85. A press at 35 likewise takes the low thumb to 30.
TEST_F(NoteLimit, APressOnTheTrackMovesTheNearerThumbAndOnBothThumbsTheOneChangedLast)
{
    struct Case {
        const char* what;
        int mode;
        int lowValue, highValue;
        bool changeHighLast;
        int pressX;
        int expectedLow, expectedHigh;
    };
    const Case cases[] = {
        {"Jump near the high thumb", CSlider::Jump, 20, 100, false, 90, 20, 90 - kThumbWidth / 2},
        {"Jump near the low thumb", CSlider::Jump, 20, 100, false, 35, 35 - kThumbWidth / 2, 100},
        {"Touch beside the thumbs moves nothing", CSlider::Touch, 20, 100, false, 60, 20, 100},
        {"both thumbs at one place: the one changed last", CSlider::Touch, 50, 50, true, 52, 50, 50},
    };
    for (const Case& c : cases) {
        low() = c.lowValue;
        high() = c.highValue;
        modelChanged();
        if (c.changeHighLast)
            twin.highThumb().process(nullptr, kProcessModelChanged, 0);
        api.mode = c.mode;
        pressSlider(twin, {c.pressX, 6});
        releaseSlider(twin, {c.pressX, 6});
        EXPECT_EQ(c.expectedLow, low()) << c.what;
        EXPECT_EQ(c.expectedHigh, high()) << c.what;
        // Both values stay at 50 in this row, so they cannot tell which thumb was taken; the
        // priority is what shows it.
        if (c.changeHighLast) {
            EXPECT_FALSE(lowHasPriority()) << c.what;
        }
    }
}

// The drag covers 115 - 25 = 90 pixels, so the low value goes from 20 to 110. It is not held at
// 100, and the high thumb is not pushed along.
TEST_F(NoteLimit, TheLowThumbMayBeDraggedPastTheHighOne)
{
    api.mode = CSlider::Touch;
    pressSlider(twin, {25, 6});
    dragSliderTo(twin, {115, 6});
    releaseSlider(twin, {115, 6});
    EXPECT_EQ(110, low());
    EXPECT_EQ(100, high());
}

// One notch is worth 10. The low thumb goes from 20 to 10 and then to 0, although x 88 is close to
// the high thumb at 91. Only the mouse move without a button releases that choice, and the next
// notch takes the high thumb from 91 to 81.
TEST_F(NoteLimit, KeysMoveTheThumbChangedLastAndTheWheelSticksToTheNearestUntilThePointerMoves)
{
    high() = 90;
    twin.highThumb().process(nullptr, kProcessModelChanged, 0);
    QTest::keyClick(&twin, Qt::Key_Up);
    EXPECT_EQ(91, high());
    EXPECT_EQ(20, low());

    EXPECT_TRUE(turnWheel(twin, {25, 6}, -120));
    EXPECT_EQ(10, low()) << "the low thumb is nearer";
    EXPECT_TRUE(turnWheel(twin, {88, 6}, -120));
    EXPECT_EQ(0, low()) << "the wheel keeps its thumb while the pointer rests";
    sendSliderMouse(twin, QEvent::MouseMove, pointerAt({88, 6}), Qt::NoButton);
    EXPECT_TRUE(turnWheel(twin, {88, 6}, -120));
    EXPECT_EQ(81, high()) << "after a move the nearer thumb is chosen afresh";
}

// The twin is bound to the low parameter alone, yet a reset has to reach both, so the parameter
// numbers are checked as well as the two equal values.
TEST_F(NoteLimit, AResetWritesBothDefaultsAndACopyWritesBothRecordsLowFirst)
{
    api.defaultValue = 64;
    twin.process(nullptr, kProcessReset, 0);
    EXPECT_EQ((std::vector<int>{64, 64}), writtenValues(api));
    EXPECT_EQ(kLowParam, api.writes[0].param);
    EXPECT_EQ(kHighParam, api.writes[1].param);

    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    QDataStream stream(&buffer);
    twin.process(reinterpret_cast<const quint8*>(&stream), kProcessCopy, 0);
    buffer.seek(0);
    // Each reader takes one record from the stream as it is constructed, so the order of these two
    // declarations is the order of the records.
    const TParamInfoReader first(&stream);
    const TParamInfoReader second(&stream);
    EXPECT_EQ(kLowParam, first.param);
    EXPECT_EQ(kHighParam, second.param);
    EXPECT_EQ(2, twin.getAddressList().size());
}

TEST_F(NoteLimit, ARelativeDragPopsOnlyTheCursorsItPushedAndAFocusLossPopsNothingElse)
{
    RecordingCursorService cursors;
    const Widgets_vst_kelta_keltb::ScopedCursorService installed(cursors);
    cursors.stack.push_back(Qt::WaitCursor); // someone else's
    // Sent before any drag, when the slider has pushed nothing, and again after one, when its
    // blank cursor has already been popped. Either way the foreign wait cursor must survive.
    QFocusEvent focusOut(QEvent::FocusOut);
    QApplication::sendEvent(&twin, &focusOut);
    EXPECT_EQ(std::vector<Qt::CursorShape>{Qt::WaitCursor}, cursors.stack);

    api.mode = CSlider::Relative;
    // x 22 lies on the low thumb, which covers 20 to 29.
    pressSlider(twin, {22, 6});
    EXPECT_EQ(Qt::BlankCursor, cursors.stack.back());
    releaseSlider(twin, {22, 6});
    EXPECT_EQ(std::vector<Qt::CursorShape>{Qt::WaitCursor}, cursors.stack);
    QApplication::sendEvent(&twin, &focusOut);
    EXPECT_EQ(std::vector<Qt::CursorShape>{Qt::WaitCursor}, cursors.stack);
}
