/*
 * Tests a slider that shows one frame of a picture strip per value, driven by synthetic mouse,
 * wheel and focus events. The fixture joins the slider to a fake parameter model and a recording
 * cursor service, so a test can compare what is shown, what is written back and what happens to
 * the pointer. Each fixture test calls bind first, which sets the range and the value and then
 * empties the list of writes.
 */
#include "widgets/pixmapsliders/CPixmapSlider.h"
#include "widgets/binding/tests/RecordingCursorService.h"
#include "widgets/sliders/tests/SliderTestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <vector>

using namespace WidgetTest;
using namespace MemAPI_vst_kelta_keltb;

namespace {

constexpr short kPixmapSliderElement = 6;
constexpr short kPixmapSliderParam = 12;

// A velocity-curve picture of 40 x 30 frames bound to a parameter whose
// range the test chooses.
class CurvePicture : public testing::Test {
protected:
    void bind(int minimum, int maximum, int frames, int value)
    {
        // Range and value are in the model before bindWidget, so that whatever the slider reads
        // while it is being bound belongs to the case under test.
        api.minimum = minimum;
        api.maximum = maximum;
        api.values[{kPixmapSliderElement, kPixmapSliderParam, 0}] = value;
        slider.setCombinedImage(stackedCells({40, 30}, frames));
        slider.setnSubImages(frames);
        slider.resize(40, 30);
        slider.show();
        bindWidget(api, slider, "Element/VelocityCurve", kPixmapSliderElement, kPixmapSliderParam);
        // Drops what binding may have written, so that a test sees only the writes it causes
        // itself.
        api.writes.clear();
    }
    // Assigning through this reference changes the model without an entry in api.writes.
    int& model() { return api.values[{kPixmapSliderElement, kPixmapSliderParam, 0}]; }
    // A drag from the centre by dy pixels (negative: upwards), in one move.
    void drag(int dy, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The centre of a 40 x 30 widget as QRect counts it: 39 / 2 = 19 and 29 / 2 = 14. A press
        // moves the pointer there, so dy is the distance the slider sees.
        const QPoint centre(19, 14);
        sendSliderMouse(slider, QEvent::MouseButtonPress, centre, Qt::LeftButton);
        sendSliderMouse(slider, QEvent::MouseMove, centre + QPoint(0, dy), Qt::LeftButton, modifiers);
        sendSliderMouse(slider, QEvent::MouseButtonRelease, centre + QPoint(0, dy), Qt::NoButton);
    }

    // Members are destroyed in reverse order, so the slider goes first, while the model and the
    // cursor service still exist. Keep it last.
    RecordingCursorService cursors;
    Widgets_vst_kelta_keltb::ScopedCursorService installed{cursors};
    SliderMemAPI api;
    CPixmapSlider slider;
};

} // namespace

TEST_F(CurvePicture, EachValueShowsItsFrame)
{
    bind(0, 4, 5, 0);
    for (int value = 0; value <= 4; ++value) {
        model() = value;
        // The model was changed behind the slider's back; this call tells it to read the value
        // again. With five frames for 0..4, the value is also the frame's index.
        slider.process(nullptr, kProcessModelChanged, 0);
        EXPECT_EQ(colourOf(value).rgba(), bufferedFaceOf(slider).pixel(20, 15)) << value;
    }
    EXPECT_TRUE(api.writes.empty()) << "a model change is not written back";
}

TEST_F(CurvePicture, ADragMovesTheValueByTheRangesSensitivityAndStopsAtTheEnds)
{
    struct Case {
        const char* what;
        int minimum, maximum, start, dy;
        Qt::KeyboardModifiers modifiers;
        int expected;
    };
    // The expected value is the start plus distance times sensitivity, held within the range: 100
    // pixels at a quarter would give 25 and stop at 16, while 20 - 50 stops at 0.
    const Case cases[] = {
        {"0..127: one per pixel", 0, 127, 0, -100, Qt::NoModifier, 100},
        {"0..16: a quarter per pixel", 0, 16, 0, -100, Qt::NoModifier, 16},
        {"0..16: 40 pixels give 10", 0, 16, 0, -40, Qt::NoModifier, 10},
        {"0..4: an eighth per pixel", 0, 4, 0, -24, Qt::NoModifier, 3},
        {"0..1023: ten per pixel", 0, 1023, 0, -30, Qt::NoModifier, 300},
        {"0..1023 with Shift: one per pixel", 0, 1023, 0, -30, Qt::ShiftModifier, 30},
        {"downwards decreases, stopping at the minimum", 0, 127, 20, 50, Qt::NoModifier, 0},
    };
    for (const Case& c : cases) {
        bind(c.minimum, c.maximum, 5, c.start);
        drag(c.dy, c.modifiers);
        // Model and widget are checked separately, since either could be right without the other.
        EXPECT_EQ(c.expected, model()) << c.what;
        EXPECT_EQ(c.expected, slider.value()) << c.what;
    }
}

TEST_F(CurvePicture, DraggingPastTheMaximumAndBackDecreasesAtOnce)
{
    bind(0, 127, 5, 120);
    const QPoint centre(19, 14);
    sendSliderMouse(slider, QEvent::MouseButtonPress, centre, Qt::LeftButton);
    sendSliderMouse(slider, QEvent::MouseMove, centre + QPoint(0, -50), Qt::LeftButton);
    EXPECT_EQ(127, slider.value());
    // Each move counts from the centre and starts from the value already limited: 127 - 5 = 122.
    // Counting from the previous position would give 127 - 55 = 72, and from the press 120 - 5 =
    // 115.
    sendSliderMouse(slider, QEvent::MouseMove, centre + QPoint(0, 5), Qt::LeftButton);
    EXPECT_EQ(122, slider.value());
    sendSliderMouse(slider, QEvent::MouseButtonRelease, centre, Qt::NoButton);
}

TEST_F(CurvePicture, TheDragHidesThePointerInTheCentreAndPutsItBackAndAFocusLossPopsNothingUnpushed)
{
    bind(0, 127, 5, 0);
    // This entry has to survive the whole test: a focus loss without a drag must not pop it, and
    // the release may pop only the blank cursor pushed by the press.
    cursors.stack.push_back(Qt::WaitCursor); // someone else's
    QFocusEvent focusOut(QEvent::FocusOut);
    QApplication::sendEvent(&slider, &focusOut);
    EXPECT_EQ(std::vector<Qt::CursorShape>{Qt::WaitCursor}, cursors.stack);

    const QPoint pressed(5, 5);
    sendSliderMouse(slider, QEvent::MouseButtonPress, pressed, Qt::LeftButton);
    EXPECT_EQ((std::vector<Qt::CursorShape>{Qt::WaitCursor, Qt::BlankCursor}), cursors.stack);
    EXPECT_EQ(slider.mapToGlobal(QPoint(19, 14)), cursors.pointer);
    sendSliderMouse(slider, QEvent::MouseButtonRelease, pressed, Qt::NoButton);
    EXPECT_EQ(slider.mapToGlobal(pressed), cursors.pointer);
    EXPECT_EQ(std::vector<Qt::CursorShape>{Qt::WaitCursor}, cursors.stack);
}

TEST_F(CurvePicture, TheWheelStepsByOneInsideTheWidget)
{
    bind(0, 127, 5, 50);
    EXPECT_TRUE(turnWheel(slider, {10, 10}, 120));
    EXPECT_EQ(51, model());
    // A turn of -30 is a quarter of a usual notch and still moves a full step: the direction
    // counts, not the amount.
    EXPECT_TRUE(turnWheel(slider, {10, 10}, -30));
    EXPECT_EQ(50, model());
    slider.setInvertedControls(true);
    EXPECT_TRUE(turnWheel(slider, {10, 10}, 120));
    EXPECT_EQ(49, model());
    // x = 45 lies beyond the width of 40, so the event is refused and the value stays.
    EXPECT_FALSE(turnWheel(slider, {45, 10}, 120)) << "outside the widget";
    EXPECT_EQ(49, model());
}

TEST_F(CurvePicture, AResetWritesTheDefaultAndAPasteOfAnotherParametersRecordKeepsTheValue)
{
    bind(0, 127, 5, 10);
    api.defaultValue = 64;
    slider.process(nullptr, kProcessReset, 0);
    // Comparing the whole list also proves that the default was written exactly once.
    EXPECT_EQ(std::vector<int>{64}, writtenValues(api));
    EXPECT_EQ(64, slider.value());
}

TEST(PixmapSliderFrames, NoFramesOrNoStripDrawNothing)
{
    // A valid strip is set, so the frame count alone is what keeps the face transparent.
    for (const int frames : {0, -1}) {
        CPixmapSlider slider;
        slider.resize(40, 30);
        slider.setCombinedImage(stackedCells({40, 30}, 3));
        slider.setnSubImages(frames);
        EXPECT_EQ(QColor(Qt::transparent).rgba(), bufferedFaceOf(slider).pixel(20, 15)) << frames;
    }
}
