/*
 * Checks CLabelDisplay against a fake parameter store and against its own pixels: the text a bound
 * label shows, the commands that make it write, the background it paints and how in-place editing
 * behaves. The tests share a fixture with one fake, one page and one label, and call bind() when
 * they need the model's value. They then drive the label through process(), setters, or mouse and
 * key events, and read back text(), the fake's recorded writes or grabbed pixels. Changes made
 * through the Qt base classes are judged with drawsText, which compares painted faces.
 */
#include "widgets/binding/tests/BoundWidgetFixture.h"
#include "widgets/binding/tests/PreferencesFakeMemAPI.h"

#include "widgets/labels/CLabelDisplay.h"
#include "widgets/labels/tests/DrawnText.h"

#include "framework/memapi/ParamInfoRecords.h"
#include "framework/memapi/tests/support/EventLoop.h"
#include "framework/utilities/InPlaceEdit.h"

#include <QBuffer>
#include <QDataStream>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace WidgetTest;
using namespace MemAPI_vst_kelta_keltb;

namespace {

constexpr short kLabelDisplayElement = 4;
constexpr short kLabelDisplayParam = 1;

// Three stacked frames of 60 x 20 pixels, the same size as the fixture's label, so one frame fills
// the face and a single probed pixel tells which frame was drawn.
QPixmap threeFrames()
{
    QPixmap strip(60, 60);
    QPainter painter(&strip);
    painter.fillRect(0, 0, 60, 20, Qt::red);
    painter.fillRect(0, 20, 60, 20, Qt::green);
    painter.fillRect(0, 40, 60, 20, Qt::blue);
    return strip;
}

class LabelDisplay : public testing::Test {
protected:
    void SetUp() override
    {
        label.setGeometry(0, 0, 60, 20);
        page.show();
        // Raw 12 becomes "12.5dB". The fraction and the unit make the display text differ from the
        // raw number, so a test can tell which of the two the label used.
        api.display = [](int v) { return QStringLiteral("%1.5dB").arg(v); };
        api.values[{kLabelDisplayElement, kLabelDisplayParam, 0}] = 12;
    }

    // Renders the label afresh on each call, so a state change made just before it is already in
    // the picture.
    QColor colourAt(QPoint point) { return label.grab().toImage().pixelColor(point); }
    void bind() { bindWidget(api, label, "Part/Level", kLabelDisplayElement, kLabelDisplayParam); }

    // One copy record of value for this parameter, ready to paste.
    void paste(int value)
    {
        QBuffer buffer;
        buffer.open(QIODevice::ReadWrite);
        QDataStream stream(&buffer);
        TParamInfoWriter(label, value, &stream, -1);
        // The writer leaves the buffer at the end of the record; without rewinding, the paste
        // would find nothing to read.
        buffer.seek(0);
        // process() takes its data as a byte pointer, but what travels here is the address of the
        // QDataStream, not of the record's bytes.
        label.process(reinterpret_cast<const quint8*>(&stream), kProcessPaste, 0);
    }

    // Null when no edit box with this name exists under the label, so tests assert on it before
    // using it.
    QLineEdit* editBox() { return label.findChild<QLineEdit*>(NS_Utilities_vst_kelta_keltb::EditBoxName); }

    // The order of these members matters: destruction runs backwards, so the label leaves its
    // parent page before the page goes, and the page never tries to delete a child that is a
    // member. The fake outlives both.
    PreferencesFakeMemAPI api;
    QWidget page;
    CLabelDisplay label{&page, "level"};
};

} // namespace

TEST_F(LabelDisplay, ShowsTheDisplayTextOfTheModelsValue)
{
    bind();
    EXPECT_EQ(QStringLiteral("12.5dB"), label.text());
    api.values[{kLabelDisplayElement, kLabelDisplayParam, 0}] = 3;
    // The value was changed directly in the fake, so the label is told of it here before its text
    // is read again.
    label.process(nullptr, kProcessModelChanged, 0);
    EXPECT_EQ(QStringLiteral("3.5dB"), label.text());
}

TEST_F(LabelDisplay, AnEditableLabelWritesOnlyOnResetPasteAndAlternativeReset)
{
    label.setEditable(true);
    bind();
    label.process(nullptr, kProcessModelChanged, 0);
    QBuffer copy;
    copy.open(QIODevice::WriteOnly);
    QDataStream stream(&copy);
    label.process(reinterpret_cast<const quint8*>(&stream), kProcessCopy, 0);
    // Binding, a model change and a copy have all run by now, and none of them may count as a
    // write.
    EXPECT_TRUE(api.writes.empty());

    label.process(nullptr, kProcessReset, 0);
    paste(99);
    // Changed only after the plain reset, so the two resets can be told apart in the list of
    // writes: 64 comes from the first, 99 from the paste and 5 from the alternative reset.
    api.defaultValue = 5;
    label.process(nullptr, kProcessAltReset, 0);
    EXPECT_EQ((std::vector{64, 99, 5}), writtenValues(api));
    EXPECT_EQ(QStringLiteral("5.5dB"), label.text());
}

TEST_F(LabelDisplay, ALabelThatIsNotEditableNeverWritesAndKeepsShowingTheModel)
{
    bind();
    // The same reset and paste that write on an editable label; here the text must also stay at
    // the model's 12.
    label.process(nullptr, kProcessReset, 0);
    paste(99);
    EXPECT_TRUE(api.writes.empty());
    EXPECT_EQ(QStringLiteral("12.5dB"), label.text());
}

TEST_F(LabelDisplay, BackgroundsByStateAndSource)
{
    label.setBackgroundColor(Qt::yellow);
    // The disabled colour wins over the yellow background set just before, and yellow returns once
    // the label is enabled again.
    label.setEnabled(false);
    EXPECT_EQ(QColor(52, 54, 63), colourAt({5, 5}));
    label.setEnabled(true);
    EXPECT_EQ(QColor(Qt::yellow), colourAt({5, 5}));

    // With three frames the enabled label shows the first one (red) and the disabled label the
    // last one (blue), both in place of the plain colours checked above.
    label.setcombinedImage(threeFrames());
    label.setnSubImages(3);
    label.updateErasePixmap();
    EXPECT_EQ(QColor(Qt::red), colourAt({5, 5}));
    label.setEnabled(false);
    EXPECT_EQ(QColor(Qt::blue), colourAt({5, 5}));
    label.setnSubImages(1); // a single frame is not drawn disabled: the colour is
    label.updateErasePixmap();
    EXPECT_EQ(QColor(52, 54, 63), colourAt({5, 5}));
}

TEST_F(LabelDisplay, ATextWithoutItsUnitAndTheAlternateDisplay)
{
    label.setTextNoUnit(QStringLiteral("12dB"));
    EXPECT_EQ(QStringLiteral("12"), label.text());
    // A text with no number in it leaves nothing once the unit is dropped, so the label ends up
    // empty.
    label.setTextNoUnit(QStringLiteral("x"));
    EXPECT_EQ(QString(), label.text());

    bind();
    label.altDisplayBegin();
    label.setText(QStringLiteral("Cutoff"));
    label.setText(QStringLiteral("Resonance"));
    label.altDisplayEnd();
    // Ending the alternate display does not restore the text at once. This check has to come
    // before events run; the model's text returns only while the event loop is turning.
    EXPECT_EQ(QStringLiteral("Resonance"), label.text());
    EXPECT_TRUE(MemAPITest::runEventsUntil([&] { return label.text() == QStringLiteral("12.5dB"); }));
}

TEST_F(LabelDisplay, TheNumberBoxUsesTheEditFormatOnlyWhenItIsOneFloatingConversion)
{
    label.setEditable(true);
    bind();
    const struct {
        const char* format;
        // Each format is applied to the 12.5 taken from "12.5dB". Only "%.2f" is a single floating
        // conversion and gives "12.50"; a null format, a string conversion, two conversions and
        // "%n" all fall back to "12.5".
        const char* shown;
    } cases[] = {{"%.2f", "12.50"}, {nullptr, "12.5"}, {"%s", "12.5"}, {"%f %f", "12.5"}, {"%n", "12.5"}};
    for (const auto& c : cases) {
        label.setProperty("editFormat", c.format == nullptr ? QString() : QString::fromLatin1(c.format));
        QTest::mouseDClick(&label, Qt::LeftButton);
        ASSERT_NE(nullptr, editBox());
        EXPECT_EQ(QString::fromLatin1(c.shown), editBox()->text()) << (c.format ? c.format : "null");
        // Escape closes the box, so the next format is tried in a newly opened one.
        QTest::keyClick(editBox(), Qt::Key_Escape);
        EXPECT_FALSE(label.isEditing());
    }
}

TEST_F(LabelDisplay, AnAcceptedNumberIsSignalledAndNotWritten)
{
    label.setEditable(true);
    bind();
    // The spy has to be connected before the edit, as it records only signals sent after its
    // creation.
    QSignalSpy proposed(&label, &CLabelDisplay::valueChanged);
    QTest::mouseDClick(&label, Qt::LeftButton);
    ASSERT_NE(nullptr, editBox());
    editBox()->setText(QStringLiteral("12.5"));
    QTest::keyClick(editBox(), Qt::Key_Return);
    ASSERT_EQ(1, proposed.count());
    EXPECT_DOUBLE_EQ(12.5, proposed.at(0).at(0).toDouble());
    // Accepting a number only proposes it through the signal; storing it is left to whoever
    // listens.
    EXPECT_TRUE(api.writes.empty());
    EXPECT_FALSE(label.isEditing());
}

TEST_F(LabelDisplay, ADoubleClickOnALabelThatIsNotEditableOpensNothing)
{
    bind();
    QTest::mouseDClick(&label, Qt::LeftButton);
    EXPECT_EQ(nullptr, editBox());
    EXPECT_FALSE(label.isEditing());
}

namespace {

// A change made through QLabel's or QWidget's own setters, which are not
// virtual: the label learns of it only through what Qt tells every widget.
struct BaseChangeCase {
    const char* reason;
    std::function<void(CLabelDisplay&)> change;
    // The text expected on the face after the change; it stays "Before" where only the look
    // changes.
    QString shown;
};

} // namespace

TEST_F(LabelDisplay, WhatIsGivenThroughTheQtBaseClassesIsDrawn)
{
    QFont larger = label.font();
    larger.setPixelSize(16);
    QPalette red = label.palette();
    red.setColor(QPalette::WindowText, Qt::red);
    // The font and palette cases capture their locals by reference, which is sound because the
    // cases are run within this same function.
    const BaseChangeCase cases[] = {
        {"the information area holds its label as a QLabel",
         [](CLabelDisplay& l) { static_cast<QLabel&>(l).setText(QStringLiteral("Part 3")); }, "Part 3"},
        {"a form sets QLabel's text property",
         [](CLabelDisplay& l) { l.setProperty("text", QStringLiteral("Volume")); }, "Volume"},
        {"QLabel's number setter", [](CLabelDisplay& l) { static_cast<QLabel&>(l).setNum(42); }, "42"},
        {"QLabel's clear empties the face", [](CLabelDisplay& l) { static_cast<QLabel&>(l).clear(); }, ""},
        {"a font given through QWidget, as the font adjustment of a page does",
         [&](CLabelDisplay& l) { static_cast<QWidget&>(l).setFont(larger); }, "Before"},
        {"an alignment given through QLabel",
         [](CLabelDisplay& l) { static_cast<QLabel&>(l).setAlignment(Qt::AlignRight | Qt::AlignVCenter); },
         "Before"},
        {"a palette given through QWidget colours a text without its own colour",
         [&](CLabelDisplay& l) { l.setPalette(red); }, "Before"},
        {"a larger size given through QWidget", [](CLabelDisplay& l) { l.resize(120, 30); }, "Before"},
    };
    for (const BaseChangeCase& c : cases) {
        SCOPED_TRACE(c.reason);
        CLabelDisplay shownLabel(&page, "shown");
        shownLabel.setGeometry(0, 0, 60, 20);
        shownLabel.setText(QStringLiteral("Before"));
        // The page is already visible, and a child created after that stays hidden until it is
        // shown itself.
        shownLabel.show();
        // Proves the face was right before the change. The reference label in drawsText copies the
        // current font, palette, alignment and size, so a face left as it was would fail the
        // second check even when the text stays the same.
        ASSERT_TRUE(drawsText(shownLabel, QStringLiteral("Before")));
        c.change(shownLabel);
        EXPECT_TRUE(drawsText(shownLabel, c.shown));
    }
}

TEST_F(LabelDisplay, ATextGivenThroughQLabelDuringTheAlternateDisplayGivesWayToTheNormalTextAfterIt)
{
    label.setText(QStringLiteral("Normal"));
    label.altDisplayBegin();
    static_cast<QLabel&>(label).setText(QStringLiteral("Alternate"));
    EXPECT_TRUE(drawsText(label, QStringLiteral("Alternate")));
    // Called directly, so the normal text is back without waiting for the event loop.
    label.handle_altDisplayEnd();
    EXPECT_TRUE(drawsText(label, QStringLiteral("Normal")));
}

// A multi-line label breaks a line too long for its width between words, as
// the information area shows a notice, instead of cutting it at the edge:
// its face is that of the same words broken by hand where they fit.
TEST_F(LabelDisplay, AMultiLineLabelBreaksALongLineBetweenWords)
{
    const QString notice = QStringLiteral("Global settings stored in the instrument's memory.");
    const auto shown = [&](const QString& text) {
        CLabelDisplay multiLine(&page, "notice");
        multiLine.setGeometry(0, 0, 120, 60);
        multiLine.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        multiLine.setLineSpace(1);
        multiLine.setText(text);
        multiLine.show();
        return WidgetTest::faceOf(multiLine);
    };
    // Neither this label nor the multi-line ones set a font, so its metrics apply to them as well.
    CLabelDisplay probe(&page, "probe");
    const QFontMetrics metrics(probe.font());
    // Starts with one empty line so that last() is valid for the first word.
    QStringList lines{QString()};
    for (const QString& word : notice.split(QLatin1Char(' '))) {
        const QString longer = lines.last().isEmpty() ? word : lines.last() + QLatin1Char(' ') + word;
        // Fills each line greedily up to the label's width of 120 pixels. A word on an empty line
        // is taken even if it is wider, since there is no earlier place to break.
        if (metrics.horizontalAdvance(longer) <= 120 || lines.last().isEmpty())
            lines.last() = longer;
        else
            lines << word;
    }
    // If the notice fitted on one line, the comparison below would set a text against itself and
    // prove nothing.
    ASSERT_GT(lines.size(), 1);
    EXPECT_EQ(shown(notice), shown(lines.join(QLatin1Char('\n'))));
}
