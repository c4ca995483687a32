/*
 * Drives a CDial with synthetic mouse, wheel, key and focus events and checks its value, its
 * frame, its display text and what reaches the memory API. The angle and frame arithmetic is
 * tested on a bare dial, while the fixture puts one on a shown page with a fake memory API and a
 * recording cursor service. Bound tests store a model value in api.values and hand it to the dial
 * through process with kProcessModelChanged. User edits travel the other way, from the dial into
 * api.writes and api.values.
 */
#include "widgets/binding/tests/BoundWidgetFixture.h"
#include "widgets/binding/tests/PointerInput.h"
#include "widgets/binding/tests/PreferencesFakeMemAPI.h"
#include "widgets/binding/tests/RecordingCursorService.h"

#include "widgets/dials/CDial.h"

#include "framework/memapi/ParamInfoRecords.h"

#include <QBuffer>
#include <QDataStream>
#include <QFocusEvent>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

using namespace WidgetTest;
using MemAPI_vst_kelta_keltb::kProcessAltReset;
using MemAPI_vst_kelta_keltb::kProcessModelChanged;
using MemAPI_vst_kelta_keltb::kProcessPaste;
using MemAPI_vst_kelta_keltb::kProcessReset;

namespace {

constexpr short kDialElement = 3;
constexpr short kDialParam = 1;

// A strip of rows frames of 40 x 40, each filled with a grey of its row.
QPixmap frames(int rows)
{
    // QColor takes components up to 255, so the grey of row * 40 is valid up to row 6 (240); a
    // strip of more than seven rows needs another formula.
    QPixmap strip(40, 40 * rows);
    QPainter painter(&strip);
    for (int row = 0; row < rows; ++row)
        painter.fillRect(0, 40 * row, 40, 40, QColor(row * 40, row * 40, row * 40));
    return strip;
}

// The dial starts unbound, and a test that needs the model calls bindWidget itself. Members are
// destroyed in reverse order, so the dial goes before its parent page, which then has no child
// left to delete, and before the api and the cursor service it works with.
class Dial : public testing::Test {
protected:
    void SetUp() override
    {
        dial.setGeometry(100, 100, 60, 60);
        dial.setRange(0, 127);
        page.resize(300, 300);
        page.show();
    }

    // The middle that QRect::center gives for a side of 60 pixels: (0 + 59) / 2 = 29. The linear
    // drag puts the pointer here, while the angle tests take x = 30 as the vertical axis.
    QPoint centre() const { return {29, 29}; }
    int value(short channel = 0) const { return api.values.value({kDialElement, kDialParam, channel}); }

    RecordingCursorService cursors;
    Widgets_vst_kelta_keltb::ScopedCursorService installed{cursors};
    PreferencesFakeMemAPI api;
    QWidget page;
    CDial dial{&page};
};

} // namespace

TEST(DialAngles, TheDefaultSweepMapsAnglesToTheNearestValueWithHalvesGoingUp)
{
    CDial dial;
    dial.setRange(0, 127);
    const struct {
        double degree;
        int value;
    } cases[] = {{300, 127}, {-10, 0}, {150, 64}, {0, 0}, {400, 127}};
    // 127 steps share 300 degrees, so 150 degrees is 63.5 steps and goes up to 64. The angles -10
    // and 400 lie outside the sweep and stick to its ends.
    for (const auto& c : cases)
        EXPECT_EQ(c.value, dial.valueFromDegree(c.degree)) << c.degree;
    EXPECT_NEAR(64 * 300.0 / 127, dial.degreeFromValue(64), 1e-9);
}

TEST(DialAngles, AnglesAreStoredInTheHalfTurnAroundTwelveOClock)
{
    CDial dial;
    // Stored angles run from -180 up to, but not including, 180: 200 becomes 200 - 360 = -160 and
    // 180 itself becomes -180. degreeModulate has another range, in which two whole turns back
    // give 360 and not 0.
    dial.setMinimumDegree(200);
    EXPECT_DOUBLE_EQ(-160, dial.minimumDegree());
    dial.setMaximumDegree(180);
    EXPECT_DOUBLE_EQ(-180, dial.maximumDegree());
    EXPECT_DOUBLE_EQ(360, CDial::degreeModulate(-720));
}

TEST(DialAngles, APointerBelowTheCentreReadsInTheGap)
{
    CDial dial;
    dial.resize(60, 60);
    // The 300 degree sweep leaves a gap of 60 degrees at the bottom, and straight down is its
    // middle, 30 degrees before the minimum. One pixel further right the angle is read from the
    // maximum's side, so it jumps from -30 to above 300.
    EXPECT_NEAR(-30, dial.degreeFromPosition({30, 59}), 1e-9);
    EXPECT_GT(dial.degreeFromPosition({31, 59}), 300);
}

TEST(DialFrames, TheValueChoosesItsRowAmongTheValueFrames)
{
    const struct {
        int disabledRow;
        bool inverted;
        int value;
        int row;
    } cases[] = {
        {-1, false, 0, 0}, {-1, false, 127, 4}, {-1, true, 0, 4}, {-1, true, 127, 0}, {4, false, 127, 3},
        {4, true, 0, 3},   {0, false, 0, 1},    {0, true, 0, 4},  {0, true, 127, 1},
    };
    // The disabled row is taken out of the rows the value may choose. With five rows and row 4
    // disabled, 127 lands on row 3; with row 0 disabled, value 0 starts at row 1. Inverting swaps
    // the ends within the remaining rows, so it never yields the disabled one.
    for (const auto& c : cases) {
        CDial dial;
        dial.setRange(0, 127);
        dial.setnSubImages(5);
        dial.setDisabledImageIndex(c.disabledRow);
        dial.setInverted(c.inverted);
        dial.setValue(c.value);
        EXPECT_EQ(c.row, dial.currentIndex()) << c.disabledRow << " " << c.inverted << " " << c.value;
    }
}

TEST_F(Dial, ADisabledDialShowsItsDisabledFrame)
{
    dial.setCombinedImage(frames(5));
    dial.setnSubImages(5);
    dial.setDisabledImageIndex(4);
    dial.setEnabled(false);
    dial.updateDial();
    // Row 4 of the strip is filled with grey 4 * 40 = 160.
    EXPECT_EQ(QColor(160, 160, 160), dial.grab().toImage().pixelColor(10, 10));
}

TEST_F(Dial, WholeWheelNotchesStepTheValueAndPartialOnesDoNothing)
{
    dial.setValue(50);
    // One notch is 120 units, so 240 steps twice, from 50 to 52, and -119 falls one unit short of
    // a step.
    wheel(dial, {20, 20}, 240);
    EXPECT_EQ(52, dial.value());
    wheel(dial, {20, 20}, -119);
    EXPECT_EQ(52, dial.value());
    wheel(dial, {0, 1}, 120); // the point 1 left and 3 above lies outside
    EXPECT_EQ(52, dial.value());
}

TEST_F(Dial, KeysStepByTheSingleAndPageSteps)
{
    dial.setPageStep(10);
    dial.setValue(50);
    QTest::keyClick(&dial, Qt::Key_Up);
    QTest::keyClick(&dial, Qt::Key_PageUp);
    // 50 + 1 + 10; the opposite keys below take the same two steps back.
    EXPECT_EQ(61, dial.value());
    QTest::keyClick(&dial, Qt::Key_Left);
    QTest::keyClick(&dial, Qt::Key_PageDown);
    EXPECT_EQ(50, dial.value());
}

TEST_F(Dial, AnAbsoluteDragFollowsThePointersAngle)
{
    dial.setValue(50);
    // The press alone already turns the dial: 240 * 127 / 300 = 101.6, rounded to 102. Twelve
    // o'clock is 150 degrees, the 63.5 that goes up to 64.
    press(dial, {59, 30}); // three o'clock: 240 of 300 degrees
    EXPECT_EQ(102, dial.value());
    dragTo(dial, {30, 0}); // twelve o'clock
    EXPECT_EQ(64, dial.value());
    release(dial, {30, 0});
    EXPECT_TRUE(cursors.stack.empty());
}

TEST_F(Dial, ALinearDragMovesByPixelsWithThePointerHiddenAtTheCentre)
{
    bindWidget(api, dial, "Part/Pan", kDialElement, kDialParam);
    api.values[{kDialElement, kDialParam, 0}] = 50;
    dial.process(nullptr, kProcessModelChanged, 0);
    // With knobMode 2 a drag counts pixels instead of following the angle.
    api.knobMode = 2;
    const QPoint pressedAt = dial.mapToGlobal(QPoint(10, 50));
    cursors.pointer = pressedAt;
    press(dial, {10, 50});
    EXPECT_EQ(std::vector{Qt::BlankCursor}, cursors.stack);
    EXPECT_EQ(dial.mapToGlobal(centre()), cursors.pointer);

    // Each move is measured from the centre and added to the current, already limited value: 50 +
    // 40 = 90, then 90 + 100 stops at 127, then 127 - 10 = 117. Were the overshoot kept, the way
    // down would first have to use it up.
    dragTo(dial, centre() - QPoint(0, 40));
    EXPECT_EQ(90, dial.value());
    EXPECT_EQ(90, value());
    dragTo(dial, centre() - QPoint(0, 100));
    EXPECT_EQ(127, dial.value());
    dragTo(dial, centre() + QPoint(0, 10)); // back down at once: no hidden overshoot
    EXPECT_EQ(117, dial.value());
    dragTo(dial, centre() + QPoint(20, 0)); // rightward raises too
    EXPECT_EQ(127, dial.value());

    release(dial, centre());
    EXPECT_TRUE(cursors.stack.empty());
    // The release puts the pointer back where the press found it, so the jump to the centre leaves
    // no trace for the user.
    EXPECT_EQ(pressedAt, cursors.pointer);
}

TEST_F(Dial, ALinearSpeedOfZeroHoldsTheValue)
{
    api.knobMode = 2;
    bindWidget(api, dial, "Part/Pan", kDialElement, kDialParam);
    api.values[{kDialElement, kDialParam, 0}] = 50;
    dial.process(nullptr, kProcessModelChanged, 0);
    dial.setLinearSpeed(0);
    press(dial, {10, 10});
    dragTo(dial, centre() - QPoint(0, 40));
    // The second move is far longer than the value range, so even a small leftover speed would
    // show.
    dragTo(dial, centre() + QPoint(0, 400));
    release(dial, centre());
    EXPECT_EQ(50, dial.value());
}

TEST_F(Dial, AFocusLossPopsOnlyABlankCursorTheDialPushed)
{
    cursors.stack.push_back(Qt::WaitCursor); // someone else's
    // Nothing has been pressed yet, so the dial owns no cursor and must leave the foreign one on
    // the stack.
    QFocusEvent focusOut(QEvent::FocusOut, Qt::OtherFocusReason);
    QApplication::sendEvent(&dial, &focusOut);
    EXPECT_EQ(std::vector{Qt::WaitCursor}, cursors.stack);

    api.knobMode = 2;
    bindWidget(api, dial, "Part/Pan", kDialElement, kDialParam);
    press(dial, {10, 10});
    EXPECT_EQ((std::vector{Qt::WaitCursor, Qt::BlankCursor}), cursors.stack);
    QApplication::sendEvent(&dial, &focusOut);
    release(dial, centre()); // the release after the focus loss pops nothing more
    QApplication::sendEvent(&dial, &focusOut);
    EXPECT_EQ(std::vector{Qt::WaitCursor}, cursors.stack);
}

TEST_F(Dial, FineModeTurnsTheValueByAQuarterOfThePointersTurn)
{
    api.knobMode = 1;
    bindWidget(api, dial, "Part/Pan", kDialElement, kDialParam);
    api.values[{kDialElement, kDialParam, 0}] = 64; // 151 degrees, straight down less one
    dial.process(nullptr, kProcessModelChanged, 0);
    const double turn = dial.degreeFromPosition({59, 30}) - dial.degreeFromPosition({30, 0});
    press(dial, {30, 0}, Qt::ShiftModifier);
    dragTo(dial, {59, 30}, Qt::ShiftModifier); // about a quarter turn clockwise
    // The pointer turns 240 - 150 = 90 degrees and a quarter of it, 22.5, counts: 64 + 22.5 * 127
    // / 300 = 73.5, so 74. Following the pointer's angle would give 102, which the bound of 75
    // rules out.
    EXPECT_EQ(dial.valueFromDegree(dial.degreeFromValue(64) + turn * 0.25), dial.value());
    EXPECT_LT(dial.value(), 75);
}

TEST_F(Dial, ARefreshNeverWritesWhileResetAndPasteWriteThroughTheDial)
{
    api.values[{kDialElement, kDialParam, 0}] = 20;
    bindWidget(api, dial, "Part/Pan", kDialElement, kDialParam);
    api.values[{kDialElement, kDialParam, 0}] = 30;
    dial.process(nullptr, kProcessModelChanged, 0);
    EXPECT_EQ(30, dial.value());
    // A refresh that wrote back would echo each model change to the model, so the log must still
    // be empty here.
    EXPECT_TRUE(api.writes.empty());

    dial.process(nullptr, kProcessReset, 0);
    EXPECT_EQ(std::vector{64}, writtenValues(api));

    QBuffer copy;
    copy.open(QIODevice::ReadWrite);
    QDataStream stream(&copy);
    MemAPI_vst_kelta_keltb::TParamInfoWriter(dial, 99, &stream, -1);
    // The writer leaves the buffer at its end; without the rewind the paste would find nothing to
    // read.
    copy.seek(0);
    // For kProcessPaste the byte pointer carries the address of a QDataStream, hence the cast.
    dial.process(reinterpret_cast<const quint8*>(&stream), kProcessPaste, 0);
    EXPECT_EQ((std::vector{64, 99}), writtenValues(api));

    api.defaultValue = 7;
    dial.process(nullptr, kProcessAltReset, 0);
    EXPECT_EQ(7, value());
}

TEST_F(Dial, ATheModelsDisplayTextReachesTheSignalsAndTheTip)
{
    api.display = [](int v) { return QStringLiteral("%1 dB").arg(v - 64); };
    api.values[{kDialElement, kDialParam, 0}] = 70;
    bindWidget(api, dial, "Part/Pan", kDialElement, kDialParam);
    QString shown;
    QObject::connect(&dial, &CDial::textualValueChange, [&](const QString& text) { shown = text; });
    dial.setNumberToolTip(true);
    EXPECT_TRUE(dial.numberToolTip());
    // The signal is connected after the binding, so the text in shown can come only from this
    // later change: 60 - 64 = -4.
    api.values[{kDialElement, kDialParam, 0}] = 60;
    dial.process(nullptr, kProcessModelChanged, 0);
    EXPECT_EQ(QStringLiteral("-4 dB"), shown);
    auto* tip = page.findChild<QLabel*>();
    ASSERT_NE(nullptr, tip);
    EXPECT_EQ(QStringLiteral("-4 dB"), tip->text());
    dial.setNumberToolTip(false);
    // No events run between switching off and this search, so the label has to leave the page at
    // once, not by a deferred delete.
    EXPECT_EQ(nullptr, page.findChild<QLabel*>());
}

namespace {

// A parameter that holds at most 100.
class ClippingMemAPI : public PreferencesFakeMemAPI {
public:
    int MAPI_setIndParam(short element, short param, short channel, int value, unsigned int flags,
                         EPostAction post) override
    {
        // The value is cut before the base class records it, so the log shows what the model kept,
        // not what the dial asked for.
        return PreferencesFakeMemAPI::MAPI_setIndParam(element, param, channel, std::min(value, 100), flags,
                                                       post);
    }
};

} // namespace

TEST(DialWrites, AValueTheModelClipsIsReplacedByTheModelsValueAndAnUnchangedOneIsNotWritten)
{
    ClippingMemAPI api;
    CDial dial;
    api.values[{kDialElement, kDialParam, 0}] = 10;
    bindWidget(api, dial, "Part/Pan", kDialElement, kDialParam);
    // Equal to the value taken over at binding, so there is nothing to write.
    dial.setValue(10);
    EXPECT_TRUE(api.writes.empty());
    dial.setValue(120);
    EXPECT_EQ(std::vector{100}, writtenValues(api));
    // The dial asked for 120 and must read back 100; otherwise knob and model would disagree after
    // the edit.
    EXPECT_EQ(100, dial.value());
}
