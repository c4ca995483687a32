// The flanger page as drawn: its MIX section by the block it serves.

#include "addons/effects/flanger/FlangerWidget.h"

#include "addons/effects/wlib/host/J7RParameterStorage.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

using HvmFlanger_vst_kelta_keltb::HvmFlangerEditor;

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
    const QRect mix(216, 80, 32, 47);
    EXPECT_EQ(insertion.copy(mix), adInsertion.copy(mix));
    EXPECT_NE(insertion.copy(mix), chorus.copy(mix));
    // The rest of the page is the same.
    EXPECT_EQ(insertion.copy(0, 0, 200, 166), chorus.copy(0, 0, 200, 166));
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
