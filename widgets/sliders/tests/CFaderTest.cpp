/*
 * Checks a fader against a fake memory API, from its defaults through binding and input to the
 * pixels it paints. Tests on the BoundFader fixture change the number stored in the fake, announce
 * it with process(), send input and then compare the fader's value, the stored number and the
 * recorded writes. The announcement matters: storing a number does not by itself tell the fader.
 * The mapping and picture tests build an unbound fader for each table row and look at positions or
 * pixels directly.
 */
#include "widgets/sliders/CFader.h"
#include "widgets/binding/tests/RecordingCursorService.h"
#include "widgets/sliders/tests/SliderTestSupport.h"

#include "framework/memapi/ParamInfoRecords.h"

#include <QBuffer>
#include <QDataStream>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace WidgetTest;
using namespace MemAPI_vst_kelta_keltb;

namespace {

constexpr short kFaderElement = 3;
constexpr short kFaderParam = 5;
// Together with 127 pixels of travel this makes the widget 147 high. The press tests use plain
// pixel numbers that rest on it, so changing it means working those out again.
constexpr int kThumbHeight = 20;

// A vertical fader 20 x 147 with a 20 x 20 thumb of two pictures: 127 pixels
// of travel for the range 0 to 127, so that a pixel is a value.
class BoundFader : public testing::Test {
protected:
    // The parameter holds 30 before the fader is bound, so binding has a value to pick up. The
    // picture is 40 pixels high and the count of 2 divides it into cells of 20, which must agree
    // with kThumbHeight for one pixel to remain one value.
    void SetUp() override
    {
        api.values[{kFaderElement, kFaderParam, 0}] = 30;
        fader.resize(20, 127 + kThumbHeight);
        fader.setThumbImage(stackedCells({20, kThumbHeight}, 2));
        fader.setnSubImages(2);
        fader.setFlipValues(true);
        fader.show();
        bindWidget(api, fader, "Part/Level", kFaderElement, kFaderParam);
    }

    // Hands out a reference into the fake's storage. Assigning through it notifies nobody, so a
    // test follows it with process(nullptr, kProcessModelChanged, 0); reading it after input shows
    // what the fader wrote back.
    int& model() { return api.values[{kFaderElement, kFaderParam, 0}]; }
    // The thumb's centre in the widget.
    QPoint thumbCentre() const { return fader.sliderRect().center(); }

    // Declared before the fader, so the API is built first and destroyed last, and the bound fader
    // does not outlive it.
    SliderMemAPI api;
    CFader fader;
};

} // namespace

TEST(Fader, ANewFaderIsAVerticalTouchFaderOverTenBitsWithTableFive)
{
    CFader fader;
    EXPECT_EQ(0, fader.minValue());
    EXPECT_EQ(1023, fader.maxValue());
    EXPECT_EQ(0, fader.value());
    EXPECT_EQ(10, fader.pageStep());
    EXPECT_EQ(5, fader.tableId());
    EXPECT_EQ(1, fader.nSubImages());
    EXPECT_EQ(Qt::Vertical, fader.orientation());
    EXPECT_EQ(CSlider::Touch, fader.getSlidermodeMemAPI());
    // 33 is 100001 in binary, and its lower five bits leave 1. The count was 1 already, so the
    // check shows the wrap and not a larger number being stored.
    fader.setnSubImages(33);
    EXPECT_EQ(1, fader.nSubImages()) << "the count is kept in five bits";
}

TEST_F(BoundFader, BindingTakesTheRangeAndValueAndPlacesTheThumbWithoutWriting)
{
    EXPECT_EQ(0, fader.minValue());
    EXPECT_EQ(127, fader.maxValue());
    EXPECT_EQ(30, fader.value());
    EXPECT_EQ(127 - 30, fader.sliderPos()) << "a flipped fader shows its maximum at the top";
    EXPECT_TRUE(api.writes.empty());

    // With one pixel per value and the maximum at the top, 100 belongs at 127 - 100 = 27.
    model() = 100;
    fader.process(nullptr, kProcessModelChanged, 0);
    EXPECT_EQ(100, fader.value());
    EXPECT_EQ(27, fader.sliderPos());
    EXPECT_TRUE(api.writes.empty()) << "a model change is not written back";
}

// The list of writes is not cleared between the steps, so each expectation repeats the earlier
// values and adds one.
TEST_F(BoundFader, ResetAndAlternativeResetWriteTheDefaultAndAPasteOfItsOwnRecordWritesItsValue)
{
    api.defaultValue = 64;
    fader.process(nullptr, kProcessReset, 0);
    EXPECT_EQ(std::vector<int>{64}, writtenValues(api));

    // Moves the fader off 64 first, so that the alternative reset has a different value to
    // replace.
    model() = 10;
    fader.process(nullptr, kProcessModelChanged, 0);
    fader.process(nullptr, kProcessAltReset, 0);
    EXPECT_EQ((std::vector<int>{64, 64}), writtenValues(api));

    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    QDataStream stream(&buffer);
    // The temporary puts one record into the stream, with 99 instead of the fader's current 64, so
    // that the paste has a visible effect. Writing leaves the buffer at its end; without the seek
    // to 0 the paste would have nothing to read.
    TParamInfoWriter(fader, 99, &stream, -1);
    buffer.seek(0);
    // The byte pointer carries the address of the QDataStream itself, not of the buffer's bytes,
    // which is why it needs the cast.
    fader.process(reinterpret_cast<const quint8*>(&stream), kProcessPaste, 0);
    EXPECT_EQ((std::vector<int>{64, 64, 99}), writtenValues(api));
    EXPECT_EQ(99, fader.value());
}

// A notch is a delta of 120, so 240 is two notches, and two page steps of 10 change the value by
// 20. Starting from 60 that gives 80 or 40, depending on the direction and on the flip.
TEST_F(BoundFader, TheWheelMovesByThePageStepPerNotchOnlyFromAWholeNotch)
{
    struct Case {
        bool flipped;
        int delta;
        int change;
        bool taken;
    };
    const Case cases[] = {
        {true, 240, +20, true}, // maximum at the top: wheel up raises the value
        {true, -240, -20, true},
        {false, 240, -20, true}, // maximum at the bottom: wheel up moves the thumb up
        {true, 119, 0, false},   // a trackpad tick below a notch goes to the parent
    };
    for (const Case& c : cases) {
        model() = 60;
        fader.process(nullptr, kProcessModelChanged, 0);
        fader.setFlipValues(c.flipped);
        // Cleared after the model change and the flip, so that the comparison below sees just what
        // the wheel wrote.
        api.writes.clear();
        EXPECT_EQ(c.taken, turnWheel(fader, {10, 70}, c.delta)) << c.delta;
        EXPECT_EQ(60 + c.change, fader.value()) << "flipped " << c.flipped << ", delta " << c.delta;
        EXPECT_EQ(c.change != 0 ? std::vector<int>{60 + c.change} : std::vector<int>{}, writtenValues(api));
    }
}

// Starting from 50, arrows step by 1 and the page keys by 10, while Home and End go to the ends of
// the range. The vertical and horizontal passes share one table, so a key that changed its
// direction with the orientation would fail.
TEST_F(BoundFader, KeysActTheSameInEitherOrientation)
{
    struct Case {
        Qt::Key key;
        int expected;
    };
    const Case cases[] = {{Qt::Key_Home, 0},     {Qt::Key_End, 127}, {Qt::Key_Up, 51},
                          {Qt::Key_Right, 51},   {Qt::Key_Down, 49}, {Qt::Key_PageUp, 60},
                          {Qt::Key_PageDown, 40}};
    for (const Qt::Orientation orientation : {Qt::Vertical, Qt::Horizontal}) {
        fader.setOrientation(orientation);
        for (const Case& c : cases) {
            // Each key starts from 50 again; otherwise the 0 left by Home would carry over into
            // the next row.
            model() = 50;
            fader.process(nullptr, kProcessModelChanged, 0);
            QTest::keyClick(&fader, c.key);
            EXPECT_EQ(c.expected, fader.value()) << QTest::toString(c.key) << " orientation " << orientation;
            EXPECT_EQ(c.expected, model());
        }
    }
    model() = 50;
    fader.process(nullptr, kProcessModelChanged, 0);
    // Sent by hand and not with keyClick, because the accepted flag has to be read from the event
    // object afterwards.
    QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(&fader, &other);
    EXPECT_FALSE(other.isAccepted()) << "other keys go to the parent";
}

// In Touch mode the drag from 107 to 87 is 20 pixels up, so 30 becomes 50. In Jump mode a press at
// 40 puts the top of the 20-pixel thumb at 30, which is the value 127 - 30 = 97; dragging on to 30
// moves the top to 20 and the value to 107.
TEST_F(BoundFader, ThePressedModeDecidesWhatAPressBesideTheThumbDoes)
{
    struct Case {
        const char* what;
        int mode;
        int pressY;
        int dragY;
        int expected;
    };
    // The thumb of value 30 covers y 97 to 116; its centre is at y 107.
    const Case cases[] = {
        {"Touch: a press beside the thumb does nothing", CSlider::Touch, 20, 20, 30},
        {"Touch: a drag on the thumb moves it with the pointer", CSlider::Touch, 107, 87, 50},
        {"Jump: the centre lands under the pointer", CSlider::Jump, 40, 40, 127 - 30},
        {"Jump: and the drag continues from there", CSlider::Jump, 40, 30, 127 - 20},
    };
    for (const Case& c : cases) {
        model() = 30;
        fader.process(nullptr, kProcessModelChanged, 0);
        // The mode is supplied by the API and not by a setter on the fader, so it has to be in
        // place before the press.
        api.mode = c.mode;
        pressSlider(fader, {10, c.pressY});
        dragSliderTo(fader, {10, c.dragY});
        releaseSlider(fader, {10, c.dragY});
        EXPECT_EQ(c.expected, fader.value()) << c.what;
        EXPECT_EQ(c.expected, model()) << c.what;
    }
}

TEST_F(BoundFader, APressOnTheThumbReleasesBeforeItPressesAndShiftDragsAQuarterAsFast)
{
    // Both signals append to one list, so the test sees their order as well as their number.
    std::vector<std::string> order;
    QObject::connect(&fader, &CSlider::sliderReleased, [&] { order.push_back("released"); });
    QObject::connect(&fader, &CSlider::sliderPressed, [&] { order.push_back("pressed"); });
    const QPoint corner = fader.sliderRect().topLeft();
    pressSlider(fader, corner);
    EXPECT_EQ((std::vector<std::string>{"released", "pressed"}), order) << "the corner is on the thumb";
    dragSliderTo(fader, corner, Qt::ShiftModifier); // fine mode starts where Shift meets the drag
    dragSliderTo(fader, corner + QPoint(0, -40), Qt::ShiftModifier);
    EXPECT_EQ(40, fader.value()) << "40 pixels up with Shift give a quarter of 40";
    // This release carries no Shift. If it counted the 40 pixels at full speed, the value would
    // end at 30 + 40 = 70 instead of 30 + 40 / 4 = 40.
    releaseSlider(fader, corner + QPoint(0, -40));
    EXPECT_EQ(40, fader.value()) << "the release keeps the fine value";
    EXPECT_EQ(40, model());
}

TEST_F(BoundFader, ARelativeDragHidesThePointerInTheCentreAndPopsOnlyWhatItPushed)
{
    // The recorder is declared before the scoped installation, so it is still alive when the
    // installation ends.
    RecordingCursorService cursors;
    const Widgets_vst_kelta_keltb::ScopedCursorService installed(cursors);
    cursors.stack.push_back(Qt::WaitCursor); // someone else's
    api.mode = CSlider::Relative;
    const QPoint start(10, 20);
    pressSlider(fader, start);
    EXPECT_EQ((std::vector<Qt::CursorShape>{Qt::WaitCursor, Qt::BlankCursor}), cursors.stack);
    // For a widget of 20 x 147 the centre is (19 / 2, 146 / 2) in whole numbers, hence (9, 73).
    EXPECT_EQ(fader.mapToGlobal(QPoint(9, 73)), cursors.pointer) << "the pointer waits in the centre";
    releaseSlider(fader, start);
    EXPECT_EQ(fader.mapToGlobal(pointerAt(start)), cursors.pointer) << "and comes back where it was pressed";
    EXPECT_EQ(std::vector<Qt::CursorShape>{Qt::WaitCursor}, cursors.stack);

    // The drag has ended and its blank cursor is gone, so a pop made here would take away the
    // foreign wait cursor.
    QFocusEvent focusOut(QEvent::FocusOut);
    QApplication::sendEvent(&fader, &focusOut);
    EXPECT_EQ(std::vector<Qt::CursorShape>{Qt::WaitCursor}, cursors.stack)
        << "a focus loss pops nothing unpushed";
}

// The travel is 147 - 20 = 127 pixels, with its middle at 127 / 2 = 63. Counting one value per
// pixel would give 63 and -1 there; the centre stop is expected to give 64 and 0. The flipped
// range -64 to 63 is expected to end at -63, one above its minimum, so a plain 63 - 127 would
// fail.
TEST(FaderMapping, FlippedAndCentredPositionsMapAsTheFormsExpect)
{
    struct Case {
        const char* what;
        int minimum, maximum;
        bool flipped, stopCentre;
        int position; // -1: the far end, -2: the middle
        int expected;
    };
    const Case cases[] = {
        {"flipped 0..127: the top is the maximum", 0, 127, true, false, 0, 127},
        {"flipped -64..63: the far end is -63", -64, 63, true, false, -1, -63},
        {"centre stop 0..127", 0, 127, false, true, -2, 64},
        {"centre stop -64..63", -64, 63, false, true, -2, 0},
    };
    for (const Case& c : cases) {
        CFader fader;
        fader.resize(20, 147);
        fader.setKnobSlider({0, 0, 20, 20});
        fader.setRange(c.minimum, c.maximum);
        fader.setFlipValues(c.flipped);
        fader.setStopCenterAbsolutely(c.stopCentre);
        // The negative markers stand for places that depend on the travel, so they are resolved
        // after the fader has its size and knob.
        const int position = c.position == -1   ? fader.available()
                             : c.position == -2 ? fader.available() / 2
                                                : c.position;
        EXPECT_EQ(c.expected, fader.valueFromPosition(position)) << c.what;
    }
}

// Frames are as large as the widget, 30 x 8. The last row's picture is only 4 high, so it holds no
// whole frame and the face stays transparent. The range 5 to 5 has a span of zero, which cannot
// serve as a divisor when a frame is chosen; the first frame is expected.
TEST(FaderPictures, AFilmStripShowsTheFrameOfTheValueAndAnEmptyRangeShowsTheFirst)
{
    struct Case {
        const char* what;
        int minimum, maximum, value, frames;
        int shownFrame; // -1: nothing drawn
    };
    const Case cases[] = {
        {"128 frames over 0..127", 0, 127, 77, 128, 77},
        {"the maximum is the last frame", 0, 127, 127, 128, 127},
        {"a range of one value", 5, 5, 5, 4, 0},
        {"a strip shorter than one frame", 0, 127, 3, 0, -1},
    };
    for (const Case& c : cases) {
        CFader fader;
        fader.setOrientation(Qt::Horizontal);
        fader.resize(30, 8);
        fader.setStripPixmap(c.frames > 0 ? stackedCells({30, 8}, c.frames) : stackedCells({30, 4}, 1));
        fader.setRange(c.minimum, c.maximum);
        fader.setValue(c.value);
        const QImage face = bufferedFaceOf(fader);
        const QColor expected = c.shownFrame < 0 ? QColor(Qt::transparent) : colourOf(c.shownFrame);
        EXPECT_EQ(expected.rgba(), face.pixel(15, 4)) << c.what;
    }
}

TEST(FaderPictures, TheThumbShowsItsFirstPictureOrItsLastWhenDisabledAndNoneWithoutPictures)
{
    struct Case {
        const char* what;
        int pictures;
        bool enabled;
        bool disabledImage;
        int shown; // -1: nothing drawn
    };
    const Case cases[] = {
        {"enabled", 3, true, false, 0},
        {"disabled", 3, false, false, 2},
        {"the disabled picture asked for", 3, true, true, 2},
        {"no sub-images", 0, true, false, -1},
    };
    for (const Case& c : cases) {
        CFader fader;
        fader.resize(20, 100);
        fader.setThumbImage(stackedCells({20, 10}, 3));
        fader.setnSubImages(c.pictures);
        fader.setEnabled(c.enabled);
        fader.useDisabledImage(c.disabledImage);
        // The end of the default range moves the thumb away from its starting place, so the pixel
        // is looked up through sliderRect() and also shows that the picture is drawn where the
        // thumb is.
        fader.setValue(1023);
        const QImage face = bufferedFaceOf(fader);
        const QPoint inThumb = fader.sliderRect().center();
        const QColor expected = c.shown < 0 ? QColor(Qt::transparent) : colourOf(c.shown);
        EXPECT_EQ(expected.rgba(), face.pixel(inThumb)) << c.what;
    }
}

TEST_F(BoundFader, ADoubleClickChangesNothingAndStopsAtTheFader)
{
    // With a parent in place, a click that the fader ignored would have somewhere to travel.
    QWidget page;
    fader.setParent(&page);
    QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(10, 20), QPointF(10, 20), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&fader, &click);
    EXPECT_TRUE(click.isAccepted());
    EXPECT_EQ(30, fader.value());
    EXPECT_TRUE(api.writes.empty());
    // The page deletes its children when it goes out of scope, but the fader is a member of the
    // fixture and must not be deleted that way. The checks above are EXPECTs, which carry on after
    // a failure, so this line is still reached; a failing ASSERT would skip it.
    fader.setParent(nullptr);
}
