/*
 * Checks the text field that acts as a slider: dragging, the wheel, the shaping of its text and
 * typing into its edit box. A recording cursor service stands in for the real pointer, so tests
 * can place it and see which cursors are pushed and popped. Bound tests use a fake memory API that
 * supplies values and display strings and records writes and undo steps. Edits go through a
 * double-click, which opens the box, and type(), which fills it and presses Return.
 */
#include "widgets/binding/tests/BoundWidgetFixture.h"
#include "widgets/binding/tests/PointerInput.h"
#include "widgets/binding/tests/PreferencesFakeMemAPI.h"
#include "widgets/binding/tests/RecordingCursorService.h"

#include "widgets/fields/CTextSlider.h"

#include "framework/utilities/InPlaceEdit.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace WidgetTest;
using MemAPI_vst_kelta_keltb::kProcessModelChanged;

namespace {

constexpr short kFieldElement = 6;
constexpr short kFieldParam = 0;

class TextSlider : public testing::Test {
protected:
    void SetUp() override
    {
        field.setGeometry(10, 10, 50, 20);
        page.show();
    }

    // The centre as QRect counts it for a field of 50 by 20: (0 + 49) / 2 is 24 and (0 + 19) / 2
    // is 9.
    QPoint centre() const { return {24, 9}; }
    // Null while no box is open, so tests assert on it before reading the text.
    QLineEdit* editBox() { return field.findChild<QLineEdit*>(NS_Utilities_vst_kelta_keltb::EditBoxName); }
    // Types text into the open box and presses Return.
    void type(const QString& text)
    {
        ASSERT_NE(nullptr, editBox());
        editBox()->setText(text);
        QTest::keyClick(editBox(), Qt::Key_Return);
    }

    // The order matters: the field goes first, while the cursor service, the fake and its parent
    // page still exist, and the service is declared before the object that installs it.
    RecordingCursorService cursors;
    Widgets_vst_kelta_keltb::ScopedCursorService installed{cursors};
    PreferencesFakeMemAPI api;
    QWidget page;
    CTextSlider field{&page};
};

} // namespace

TEST_F(TextSlider, AVerticalDragMovesByTheRangesStepPerPixel)
{
    // A range of 7 needs 8 pixels for a step, a range of 127 one pixel, and 16383 moves 10 per
    // pixel, or 1 with Shift. As the pixels arrive one at a time, the 8-pixel case also shows that
    // parts of a step add up across moves.
    const struct {
        int maximum;
        Qt::KeyboardModifiers modifiers;
        int pixels;
        int change;
    } cases[] = {
        {7, Qt::NoModifier, 8, 1},      {7, Qt::NoModifier, 7, 0},        {127, Qt::NoModifier, 5, 5},
        {16383, Qt::NoModifier, 3, 30}, {16383, Qt::ShiftModifier, 3, 3},
    };
    for (const auto& c : cases) {
        field.setRange(0, c.maximum);
        field.setValue(1);
        press(field, centre());
        for (int pixel = 1; pixel <= c.pixels; ++pixel)
            dragTo(field, centre() - QPoint(0, 1),
                   c.modifiers); // the pointer is back at the centre after each step
        release(field, centre());
        EXPECT_EQ(1 + c.change, field.value()) << c.maximum << " " << c.pixels;
        EXPECT_TRUE(cursors.stack.empty());
    }
}

TEST_F(TextSlider, ADragPastTheMaximumTurnsBackAsSoonAsThePointerReverses)
{
    field.setRange(0, 127);
    field.setValue(120);
    const QPoint pressedAt = field.mapToGlobal(QPoint(3, 3));
    // Puts the recorded pointer where the press happens, so that the check after the release can
    // tell that it was brought back there from the centre.
    cursors.pointer = pressedAt;
    press(field, {3, 3});
    EXPECT_EQ(std::vector{Qt::BlankCursor}, cursors.stack);
    // 30 pixels up from 120 would reach 150. The excess over 127 is forgotten, so 2 pixels down
    // give 125 at once instead of first using up 23 pixels.
    dragTo(field, centre() - QPoint(0, 30));
    EXPECT_EQ(127, field.value());
    dragTo(field, centre() + QPoint(0, 2));
    EXPECT_EQ(125, field.value());
    release(field, centre());
    EXPECT_EQ(pressedAt, cursors.pointer);
    EXPECT_TRUE(cursors.stack.empty());
}

TEST_F(TextSlider, AFocusLossPopsOnlyABlankCursorTheFieldPushed)
{
    // Stands for a cursor pushed by someone else: losing the focus without a drag must leave it on
    // the stack.
    cursors.stack.push_back(Qt::WaitCursor);
    QFocusEvent focusOut(QEvent::FocusOut, Qt::OtherFocusReason);
    QApplication::sendEvent(&field, &focusOut);
    EXPECT_EQ(std::vector{Qt::WaitCursor}, cursors.stack);
    press(field, centre());
    // The focus loss ends the drag and pops the blank cursor; the release that follows must not
    // pop a second one.
    QApplication::sendEvent(&field, &focusOut);
    release(field, centre());
    EXPECT_EQ(std::vector{Qt::WaitCursor}, cursors.stack);
}

TEST_F(TextSlider, WholeWheelNotchesStepTheValue)
{
    field.setRange(0, 127);
    field.setValue(10);
    wheel(field, {20, 10}, 120);
    EXPECT_EQ(11, field.value());
    // Half a notch of 120 makes no step.
    wheel(field, {20, 10}, 60);
    EXPECT_EQ(11, field.value());
}

TEST_F(TextSlider, TheUnboundTextUsesTheFormatPropertyOnlyWhenItIsOneFloatingConversion)
{
    field.setRange(0, 127);
    // Only one number is passed to the format. "%s" and "%n" expect a pointer and "%f %f" a second
    // number, so these fall back to the default, which shows 5.
    const struct {
        const char* format;
        const char* shown;
    } cases[] = {{nullptr, "5"}, {"%.2f", "5.00"}, {"%g", "5"}, {"%s", "5"}, {"%f %f", "5"}, {"%n", "5"}};
    for (const auto& c : cases) {
        field.setProperty("formatLabel", c.format == nullptr ? QString() : QString::fromLatin1(c.format));
        EXPECT_EQ(QString::fromLatin1(c.shown), field.stringForValue(5)) << (c.format ? c.format : "null");
    }
}

TEST_F(TextSlider, TheDisplayTextIsShapedByTheMatchLabelAndTheReplacement)
{
    api.display = [](int v) { return QStringLiteral("+%1semi").arg(v); };
    bindWidget(api, field, "Part/Transpose", kFieldElement, kFieldParam);
    // No replacement text is set, so the matched ending is simply removed: "+12semi" becomes
    // "+12".
    field.setReplaceBefore(QStringLiteral("semi$"));
    EXPECT_EQ(QStringLiteral("+12"), field.stringForValue(12));
    // The match value is left at its default, and the label replaces the text of 0 only.
    field.setMatchLabel(QStringLiteral("Off"));
    EXPECT_EQ(QStringLiteral("Off"), field.stringForValue(0));
    EXPECT_EQ(QStringLiteral("+1"), field.stringForValue(1));
}

TEST_F(TextSlider, ATypedNumberWithAnOffsetSetsTheValueInOneUndoStep)
{
    api.values[{kFieldElement, kFieldParam, 0}] = 64;
    bindWidget(api, field, "Part/Pan", kFieldElement, kFieldParam);
    field.setEditable(true);
    field.setUseTableId(false);
    // The offset is added for display and taken off again on input: 64 shows as 0, and a typed -3
    // becomes -3 + 64 = 61.
    field.setRangeOffset(-64);
    QTest::mouseDClick(&field, Qt::LeftButton);
    ASSERT_NE(nullptr, editBox());
    EXPECT_EQ(QStringLiteral("0.0"), editBox()->text());
    type(QStringLiteral("-3"));
    EXPECT_EQ(61, field.value());
    EXPECT_EQ(std::vector{61}, writtenValues(api));
    EXPECT_EQ(1u, api.undoRecords.size());
    EXPECT_FALSE(field.isEditing());
}

TEST_F(TextSlider, ATypedNumberTimesALargeDivisorIsHeldToTheRange)
{
    field.setRange(0, 127);
    field.setEditable(true);
    field.setUseTableId(false);
    field.setRangeDiv(100000);
    // 999999 times 100000 does not fit a 32-bit int, yet must end at the maximum and not at a
    // wrapped number. 0.001 times 100000 is 100, inside the range.
    const struct {
        const char* typed;
        int value;
    } cases[] = {{"999999", 127}, {"-99999", 0}, {"0.001", 100}};
    for (const auto& c : cases) {
        QTest::mouseDClick(&field, Qt::LeftButton);
        type(QString::fromLatin1(c.typed));
        EXPECT_EQ(c.value, field.value()) << c.typed;
    }
}

TEST_F(TextSlider, ATypedNumberSelectsTheValueWhoseShownNumberIsNearest)
{
    api.display = [](int v) { return QStringLiteral("%1k").arg(v * 0.5); };
    bindWidget(api, field, "Part/Rate", kFieldElement, kFieldParam);
    field.setEditable(true);
    field.setConvertK(true);
    api.values[{kFieldElement, kFieldParam, 0}] = 3;
    field.process(nullptr, kProcessModelChanged, 0);
    QTest::mouseDClick(&field, Qt::LeftButton);
    ASSERT_NE(nullptr, editBox());
    // Value 3 displays "1.5k", which convertK turns into 1500. Only the first four characters are
    // compared, so decimals do not matter.
    EXPECT_EQ(QStringLiteral("1500"), editBox()->text().left(4));
    // Value 5 shows 2500, which is 100 away from 2600, while value 6 shows 3000, which is 400
    // away.
    type(QStringLiteral("2600"));
    EXPECT_EQ(5, field.value());
}

TEST_F(TextSlider, ATypedNoteNameSelectsItsValueIgnoringCaseAndSpaces)
{
    static const char* const names[] = {"C3", "C#3", "D3", "D#3"};
    // Keeps the values within the four names, which the display function indexes without a check.
    api.maximum = 3;
    api.display = [](int v) { return QString::fromLatin1(names[v]); };
    bindWidget(api, field, "Part/Note", kFieldElement, kFieldParam);
    field.setEditable(true);
    field.setEditType(CTextSlider::editString);
    field.setEditStrRule(QStringLiteral("[A-G# \\-0-8]*"));
    field.setEvaluateRemove(QStringLiteral("[ ]"));
    field.setCaseSensitivity(Qt::CaseInsensitive);
    QTest::mouseDClick(&field, Qt::LeftButton);
    // Removing the space gives "c#3", which equals "C#3" when case is ignored, so value 1 is
    // chosen.
    type(QStringLiteral("c# 3"));
    EXPECT_EQ(1, field.value());
    QTest::mouseDClick(&field, Qt::LeftButton);
    type(QStringLiteral("G8")); // no value shows it
    EXPECT_EQ(1, field.value());
    EXPECT_FALSE(field.isEditing());
}

TEST_F(TextSlider, AModelChangeDuringAnEditClosesTheBoxWithoutAccepting)
{
    bindWidget(api, field, "Part/Pan", kFieldElement, kFieldParam);
    field.setEditable(true);
    QTest::mouseDClick(&field, Qt::LeftButton);
    ASSERT_TRUE(field.isEditing());
    editBox()->setText(QStringLiteral("99"));
    // The model moves to 7 while 99 is still typed but not accepted; the 99 must reach neither the
    // value nor the writes.
    api.values[{kFieldElement, kFieldParam, 0}] = 7;
    field.process(nullptr, kProcessModelChanged, 0);
    EXPECT_FALSE(field.isEditing());
    EXPECT_EQ(7, field.value());
    EXPECT_TRUE(api.writes.empty());
}
