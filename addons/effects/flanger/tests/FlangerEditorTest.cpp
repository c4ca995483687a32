// The flanger page as drawn: its MIX section by the block it serves.

#include "addons/effects/flanger/FlangerWidget.h"

#include "addons/effects/wlib/host/J7RParameterStorage.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

using HvmFlanger_vst_kelta_keltb::HvmFlangerEditor;

// Builds a fresh editor on each call, so no parameter change carries over from one picture to the
// next. grab() renders the widget without it being shown, and the returned image outlives the
// editor, which ends with the function.
QImage drawnFlanger(HvmEditor::EAssignBlock block)
{
    HvmFlangerEditor editor(nullptr, nullptr, {}, block);
    return editor.grab().toImage();
}

TEST(HvmFlangerEditorTest, TheChorusBlockHidesTheMixKnobBehindTheDisabledArea)
{
    const QImage insertion = drawnFlanger(HvmEditor::kInsertion);
    const QImage adInsertion = drawnFlanger(HvmEditor::kAdInsertion);
    const QImage chorus = drawnFlanger(HvmEditor::kChorus);
    // Covers x 216 to 247 and y 80 to 126; the comparison of the remaining page below stops at x
    // 199, clear of it.
    const QRect mix(216, 80, 32, 47);
    EXPECT_EQ(insertion.copy(mix), adInsertion.copy(mix));
    EXPECT_NE(insertion.copy(mix), chorus.copy(mix));
    // The rest of the page is the same.
    EXPECT_EQ(insertion.copy(0, 0, 200, 166), chorus.copy(0, 0, 200, 166));
}

// The number of pixels of the place that differ from the panel's ground.
int marksIn(const QImage& drawn, const QRect& place)
{
    // The corner pixel stands for the ground, so a place has to start on bare panel; a mark there
    // would turn the count round.
    const QRgb ground = drawn.pixel(place.topLeft());
    int marks = 0;
    // QRect's bottom() and right() name the last row and column inside, hence <=: top 80 with
    // height 47 runs to 126.
    for (int y = place.top(); y <= place.bottom(); ++y)
        for (int x = place.left(); x <= place.right(); ++x)
            marks += drawn.pixel(x, y) != ground ? 1 : 0;
    return marks;
}

TEST(HvmFlangerEditorTest, WithoutAMixTheMixAreaIsBarePanelAndItsCaptionGoesWithTheKnob)
{
    const QRect mixArea(216, 80, 32, 47);
    const QRect caption(222, 80, 26, 9);
    const QRect aboveArea(216, 70, 32, 10); // where the caption stood, half over the area's edge
    const QImage chorus = drawnFlanger(HvmEditor::kChorus);
    EXPECT_EQ(marksIn(chorus, mixArea), 0) << "a box, caption or knob is drawn where no mix is";
    // Zero marks prove an even colour but not which one, so the corner is also compared with a
    // pixel four columns left of the area.
    EXPECT_EQ(chorus.pixel(mixArea.topLeft()), chorus.pixel(212, 100)) << "the area is not the panel's ground";
    EXPECT_EQ(marksIn(chorus, aboveArea.adjusted(0, 2, 0, 0)), 0) << "a caption is left above the area";
    const QImage insertion = drawnFlanger(HvmEditor::kInsertion);
    EXPECT_GT(marksIn(insertion, caption), 10) << "the MIX caption is not drawn";
    EXPECT_GT(marksIn(insertion, QRect(219, 89, 24, 24)), 100) << "the MIX knob is not drawn";
}

TEST(HvmFlangerEditorTest, ANewEditorHoldsInit1AndShowsTheSpeedInTheTablesText)
{
    HvmFlangerEditor editor(nullptr, nullptr, {}, HvmEditor::kInsertion);
    EXPECT_EQ(editor.storage()->GetWLibValue(0), 117.0f);
    char text[256] = {};
    editor.storage()->GetParameterDisplay(0, text, 255);
    EXPECT_STREQ(text, "0.778Hz");
    EXPECT_EQ(editor.size(), QSize(312, 166));
}

} // namespace
