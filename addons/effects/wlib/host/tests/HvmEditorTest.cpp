// The host widget as a user meets it: clicks, drags, the wheel and keys
// on a one-slider page, bound to the reverb block of a real instrument
// memory API, of a plain memory API, or of none.

#include "addons/effects/wlib/host/tests/HostFixtures.h"

#include "framework/memapi/tests/support/FakeMemAPI.h"
#include "widgets/binding/tests/AccessibleWalk.h"

#include <QAbstractEventDispatcher>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using namespace HvmEditorTesting;

QPoint sliderAt(long x)
{
    return QPoint(int(x), int((kSliderRect.top + kSliderRect.bottom) / 2));
}

// A left-button drag along the slider from x0 to x1 in a few steps, the
// pointer moving with it.
void dragSlider(QWidget& widget, long x0, long x1, Qt::KeyboardModifiers modifiers = {})
{
    QCursor::setPos(widget.mapToGlobal(sliderAt(x0)));
    QTest::mousePress(&widget, Qt::LeftButton, modifiers, sliderAt(x0));
    for (int step = 1; step <= 4; ++step) {
        const QPoint at = sliderAt(x0 + (x1 - x0) * step / 4);
        QCursor::setPos(widget.mapToGlobal(at));
        QMouseEvent move(QEvent::MouseMove, at, widget.mapToGlobal(at), Qt::NoButton, Qt::LeftButton, modifiers);
        QApplication::sendEvent(&widget, &move);
    }
    QTest::mouseRelease(&widget, Qt::LeftButton, modifiers, sliderAt(x1));
}

// The pointer rests over the slider for a tick (the page finds the control
// under it), then the wheel turns.
void turnWheel(QWidget& widget, int angle)
{
    const QPoint at = sliderAt(70);
    QCursor::setPos(widget.mapToGlobal(at));
    QTest::qWait(70);
    QWheelEvent wheel(at, widget.mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &wheel);
}

// A point on the screen far from the editor.
const QPoint kAway(3000, 3000);

class HvmEditorBoundTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        bindReverbBlock(editor, *memapi);
        QCursor::setPos(kAway);
        editor.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    }
    int modelValue() { return editor.notifier(0)->getValue(); }
    OneSliderPage& page() { return static_cast<OneSliderPage&>(*editor.guiEditor()); }

    CountingHolder memapi{new UndoCountingMemAPI};
    OneSliderEditor editor;
};

TEST_F(HvmEditorBoundTest, OneDragWritesManyValuesUnderOneUndoRecordAndTheNextDragASecond)
{
    const int start = modelValue();
    dragSlider(editor, 20, 130);
    EXPECT_NE(modelValue(), start);
    EXPECT_EQ(memapi->undoRecords, 1);
    dragSlider(editor, 130, 20);
    EXPECT_EQ(memapi->undoRecords, 2);
}

// The page draws its slider on the canvas: a screen reader still finds it
// (and not the page's pictures), by the parameter's name, its value as the
// model shows it, following a drag, and its place on the screen.
TEST_F(HvmEditorBoundTest, AScreenReaderFindsTheDrawnSliderByNameValueAndPlace)
{
    const QList<QAccessibleInterface*> drawn = AccessibleWalk::drawnControls(editor);
    ASSERT_EQ(drawn.size(), 1);
    QAccessibleInterface& slider = *drawn.front();
    EXPECT_EQ(slider.text(QAccessible::Name), QStringLiteral("Level"));
    EXPECT_EQ(slider.role(), QAccessible::Slider);
    EXPECT_EQ(slider.rect(), QRect(editor.mapToGlobal(QPoint(int(kSliderRect.left), int(kSliderRect.top))),
                                   QSize(int(kSliderRect.right - kSliderRect.left),
                                         int(kSliderRect.bottom - kSliderRect.top))));
    EXPECT_EQ(slider.parent()->object(), &editor);
    dragSlider(editor, 20, 120);
    EXPECT_EQ(slider.text(QAccessible::Value), AccessibleWalk::displayText(*editor.notifier(0), modelValue()));
    EXPECT_TRUE(AccessibleWalk::unnamedControls(editor).isEmpty());
}

TEST_F(HvmEditorBoundTest, AWheelTurnOfMinus240StepsTheValueDownByTwo)
{
    editor.parameterNotifier(0, 40);
    ASSERT_EQ(modelValue(), 40);
    turnWheel(editor, -240);
    EXPECT_EQ(modelValue(), 38);
    turnWheel(editor, 60); // a fine step below one notch moves nothing
    EXPECT_EQ(modelValue(), 38);
}

TEST_F(HvmEditorBoundTest, AControlClickResetsTheParameterToItsDefaultWithOneUndoRecord)
{
    const auto* proxy = editor.notifier(0);
    const int defaultValue = memapi->MAPI_getIndParamDefault(proxy->element, proxy->param, proxy->channel, false);
    editor.parameterNotifier(0, defaultValue == 5 ? 6 : 5);
    memapi->undoRecords = 0;
    QTest::mouseClick(&editor, Qt::LeftButton, Qt::ControlModifier, sliderAt(130));
    EXPECT_EQ(modelValue(), defaultValue);
    EXPECT_EQ(memapi->undoRecords, 1);
}

TEST_F(HvmEditorBoundTest, AValueEqualToTheModelsWritesNothingAndRecordsNoUndo)
{
    editor.parameterNotifier(0, modelValue());
    EXPECT_EQ(memapi->undoRecords, 0);
}

TEST_F(HvmEditorBoundTest, AModelChangeReachesTheEffectAndAnUnboundValueNeverTheModel)
{
    editor.notifier(0)->setValue(17);
    EXPECT_FLOAT_EQ(editor.storage()->GetWLibValue(0), 17.0f);
    const int before = modelValue();
    editor.wrapper().KVP_SetEffectParameter(1, 1.0f);
    EXPECT_FLOAT_EQ(editor.storage()->GetWLibValue(1), 10.0f);
    EXPECT_EQ(modelValue(), before);
}

TEST_F(HvmEditorBoundTest, TicksRestWhileNothingChangesAndWakeForAModelChangeAndThePointer)
{
    QTest::qWait(100);
    page().idlePasses = 0;
    QTest::qWait(200); // six ticks
    EXPECT_EQ(page().idlePasses, 0);

    editor.notifier(0)->setValue(modelValue() > 64 ? 10 : 120);
    EXPECT_TRUE(page().HasIdleWork()); // a value the slider does not show yet
    EXPECT_TRUE(QTest::qWaitFor([&] { return !page().HasIdleWork(); }, 10000));
    EXPECT_GT(page().idlePasses, 0);

    QTest::qWait(60);
    page().idlePasses = 0;
    QTest::qWait(200);
    EXPECT_EQ(page().idlePasses, 0);

    // The pointer coming over the slider: a tick finds it under the pointer.
    ASSERT_EQ(page().GetPaneByMouseOver(), nullptr);
    QCursor::setPos(editor.mapToGlobal(QPoint(70, 17)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return page().GetPaneByMouseOver() != nullptr; }, 10000));
    EXPECT_GT(page().idlePasses, 0);
}

// The periods of the widget's running timers.
QList<int> timerPeriods(QWidget& widget)
{
    QList<int> periods;
    for (const auto& timer : QAbstractEventDispatcher::instance()->registeredTimers(&widget))
        periods << timer.interval;
    return periods;
}

TEST(HvmEditorTicksTest, EveryKindOfInputWakesRestingTicksAtTheirPeriod)
{
    const QPoint at = sliderAt(70);
    const QPoint global(3000, 3000);
    struct Case {
        const char* input;
        std::function<std::unique_ptr<QEvent>()> make;
    };
    auto mouse = [&](QEvent::Type type, Qt::MouseButton button) {
        return [=] { return std::make_unique<QMouseEvent>(type, at, global, button, button, Qt::NoModifier); };
    };
    auto key = [](QEvent::Type type) {
        return [=] { return std::make_unique<QKeyEvent>(type, Qt::Key_Up, Qt::NoModifier); };
    };
    const Case cases[] = {
        {"button pressed", mouse(QEvent::MouseButtonPress, Qt::LeftButton)},
        {"button released", mouse(QEvent::MouseButtonRelease, Qt::LeftButton)},
        {"double click", mouse(QEvent::MouseButtonDblClick, Qt::LeftButton)},
        {"pointer moved", mouse(QEvent::MouseMove, Qt::NoButton)},
        {"wheel turned",
         [&] {
             return std::make_unique<QWheelEvent>(at, global, QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                                                  Qt::NoScrollPhase, false);
         }},
        {"key pressed", key(QEvent::KeyPress)},
        {"key released", key(QEvent::KeyRelease)},
        {"focus lost", [] { return std::make_unique<QFocusEvent>(QEvent::FocusOut); }},
        {"pointer entered", [&] { return std::make_unique<QEnterEvent>(at, at, global); }},
        {"pointer left", [] { return std::make_unique<QEvent>(QEvent::Leave); }},
    };
    // Unbound, the widget keeps none of the input, so each case starts from rest.
    QCursor::setPos(kAway);
    OneSliderEditor editor;
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        ASSERT_TRUE(QTest::qWaitFor([&] { return timerPeriods(editor).isEmpty(); }, 2000));
        const std::unique_ptr<QEvent> input = c.make();
        QApplication::sendEvent(&editor, input.get());
        EXPECT_EQ(timerPeriods(editor), QList<int>{int(HvmEditor::kTickPeriod.count())});
    }
}

// Without an instrument memory API the widget draws but takes no input.
struct UnboundCase {
    const char* name;
    bool plainMemAPI;
};

class HvmEditorUnboundTest : public ::testing::TestWithParam<UnboundCase> {};

TEST_P(HvmEditorUnboundTest, EveryInputIsIgnoredAndNothingBreaks)
{
    MemAPITest::FakeMemAPI plain;
    OneSliderEditor editor;
    if (GetParam().plainMemAPI)
        editor.setMemAPI(&plain);
    EXPECT_EQ(editor.memAPI(), nullptr);
    const float before = editor.storage()->GetNormalizedValue(0);
    dragSlider(editor, 20, 130);
    QTest::mouseClick(&editor, Qt::LeftButton, Qt::ControlModifier, sliderAt(130));
    turnWheel(editor, -240);
    QTest::keyClick(&editor, Qt::Key_Up);
    editor.parameterNotifier(0, 3);
    QTest::qWait(70); // timer ticks
    EXPECT_FLOAT_EQ(editor.storage()->GetNormalizedValue(0), before);
    ASSERT_NE(editor.canvasPixmap(), nullptr);
    EXPECT_EQ(editor.canvasPixmap()->size(), QSize(160, 40));
}

INSTANTIATE_TEST_SUITE_P(HvmEditorWithout, HvmEditorUnboundTest,
                         ::testing::Values(UnboundCase{"NoMemAPI", false}, UnboundCase{"PlainMemAPI", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HvmEditorTranslationTest, ModesAndKeysMapAsTheTablesSay)
{
    const std::pair<int, long> dial[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {-1, 0}};
    for (auto [mode, expected] : dial)
        EXPECT_EQ(HvmEditor::J7RKnobModeToKVPDialEditMode(mode), expected) << mode;
    const std::pair<int, long> slider[] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {9, 0}};
    for (auto [mode, expected] : slider)
        EXPECT_EQ(HvmEditor::J7RSliderModeToKVPSliderEditMode(mode), expected) << mode;
    const std::pair<int, long> keys[] = {{Qt::Key_Backspace, 1}, {Qt::Key_Enter, 5},  {Qt::Key_Return, 12},
                                         {Qt::Key_Down, 18},     {Qt::Key_0, 19},      {Qt::Key_9, 28},
                                         {Qt::Key_Comma, 35},    {Qt::Key_F1, 36},     {Qt::Key_F16, 51},
                                         {Qt::Key_A, 0}};
    for (auto [key, expected] : keys)
        EXPECT_EQ(HvmEditor::virtualKeyOf(key), expected) << key;
}

} // namespace
