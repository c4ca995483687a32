// The reverb pages: their defaults, the display's cycle and the envelope
// the graph draws.

#include "addons/effects/reverb/ReverbEditor.h"
#include "addons/effects/reverb/ReverbTextEdit.h"
#include "addons/effects/reverb/ReverbWidgets.h"

#include "addons/effects/wlib/host/J7RParameterStorage.h"

#include <QImage>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace HvmReverb_vst_kelta_keltb;

// What one of the two editors must hold right after construction, as WLIB values.
struct ReverbDefaults {
    bool hall;
    float reverbTime;
    float roomSize;
    float decay;
};

class HvmReverbDefaultsTest : public ::testing::TestWithParam<ReverbDefaults> {};

TEST_P(HvmReverbDefaultsTest, ANewEditorHoldsItsInit1BeforeAnyModelValue)
{
    const ReverbDefaults& d = GetParam();
    // Held by the base class so that one test body serves both widgets.
    std::unique_ptr<HvmEditor> editor;
    if (d.hall)
        editor = std::make_unique<HvmReverbHallEditor>(nullptr, nullptr, Qt::WindowFlags(), HvmEditor::kReverb);
    else
        editor = std::make_unique<HvmReverbRoomEditor>(nullptr, nullptr, Qt::WindowFlags(), HvmEditor::kReverb);
    // Exact comparison of floats works here because the defaults are whole numbers.
    EXPECT_EQ(editor->storage()->GetWLibValue(0), d.reverbTime);
    EXPECT_EQ(editor->storage()->GetWLibValue(5), d.roomSize);
    EXPECT_EQ(editor->storage()->GetWLibValue(8), d.decay);
    EXPECT_EQ(editor->storage()->KVPIndexToJ7RIndex(9), -1); // Graph Select stays with the effect
}

// The same numbers stand in kHallGraphStart and kRoomGraphStart, which the graph's model starts
// from; a changed default has to be changed in both places, or slider and graph disagree at first.
INSTANTIATE_TEST_SUITE_P(HallAndRoom, HvmReverbDefaultsTest,
                         ::testing::Values(ReverbDefaults{true, 26, 30, 51}, ReverbDefaults{false, 2, 19, 26}));

class HvmReverbDisplayTest : public ::testing::Test {
protected:
    // The cast is unchecked; it holds because buildReverb's factory creates a WHVM_ReverbEditor
    // for the hall.
    WHVM_ReverbEditor& page() { return static_cast<WHVM_ReverbEditor&>(*editor.guiEditor()); }
    HvmReverbHallEditor editor{nullptr, nullptr, {}, HvmEditor::kReverb};
};

// The clock is the argument of UpdatePrmText, so nothing here waits. ListenToValueChanged carries
// no time: a change counts from the next update.
TEST_F(HvmReverbDisplayTest, AMovedParameterIsNamedUntilOneAndAHalfSecondsAfterItsLastChange)
{
    EXPECT_EQ(page().ShownIndex(), -2);
    page().ListenToValueChanged(8, 0.5f);
    page().UpdatePrmText(1000);
    EXPECT_EQ(page().ShownIndex(), 8);
    page().ListenToValueChanged(8, 0.6f);
    page().UpdatePrmText(2000); // renews the time
    // 1400 ms after the second change but 2400 ms after the first: the caption is still there only
    // if the second change restarted the count.
    page().UpdatePrmText(3400);
    EXPECT_EQ(page().ShownIndex(), 8);
    // 1501 ms after the last change, just past the limit.
    page().UpdatePrmText(3501);
    EXPECT_EQ(page().ShownIndex(), -2);
}

// Index 9 has no slider, yet ShownIndex runs through the same cycle: it is 9 after the update at
// 1000 and back at -2 at 2600, which is 1600 ms later.
TEST_F(HvmReverbDisplayTest, GraphSelectChangesNothingOnTheDisplay)
{
    page().ListenToValueChanged(9, 1.0f);
    page().UpdatePrmText(1000);
    EXPECT_EQ(page().ShownIndex(), 9);
    page().UpdatePrmText(2600);
    EXPECT_EQ(page().ShownIndex(), -2);
}

TEST(HvmReverbGraphTest, TheHallEnvelopePeaksInTheThirdColumnAndDiesAboutThreeSecondsLater)
{
    HvmReverbHallEditor editor(nullptr, nullptr, {}, HvmEditor::kReverb);
    const WHVM_ReverbGraph* graph = static_cast<WHVM_ReverbEditor*>(editor.guiEditor())->Graph();
    ASSERT_NE(graph, nullptr);
    float levels[60];
    // Same step and column count as DrawGraphEnv, so these are the heights that get drawn.
    graph->Model().mGetTimeEnvelope(levels, 66.666664f, 60);
    EXPECT_LT(WHVM_ReverbGraph::ColumnHeight(levels[0]), 8);
    // 8 is the full height; mGetTimeEnvelope shifts its samples so that one column falls on the
    // end of the attack, here the third.
    EXPECT_EQ(WHVM_ReverbGraph::ColumnHeight(levels[2]), 8);
    // Stays -1 if no column reaches zero, which then fails the lower bound below.
    int firstZero = -1;
    for (int c = 3; c < 60 && firstZero < 0; ++c)
        if (WHVM_ReverbGraph::ColumnHeight(levels[c]) == 0)
            firstZero = c;
    // Columns 40 to 50 lie about 2.5 to 3.2 seconds after the peak in column 2.
    EXPECT_GE(firstZero, 40);
    EXPECT_LE(firstZero, 50);
}

// A value offered to the graph, and whether the graph then asks to be
// redrawn: only when it changed what the envelope is drawn from.
struct GraphOffer {
    const char* what;
    long tag;
    float value; // WLIB value
    bool redraws;
};

class HvmReverbGraphRedrawTest : public ::testing::TestWithParam<GraphOffer> {};

TEST_P(HvmReverbGraphRedrawTest, TheGraphRedrawsOnlyForAValueThatChangesTheEnvelope)
{
    const GraphOffer& offer = GetParam();
    HvmReverbHallEditor editor(nullptr, nullptr, {}, HvmEditor::kReverb);
    WHVM_ReverbGraph* graph = static_cast<WHVM_ReverbEditor*>(editor.guiEditor())->Graph();
    ASSERT_NE(graph, nullptr);
    const SReverbParam before = graph->Model().param();
    editor.grab(); // drawn: no pane waits to be drawn
    // A flag still set from construction would make the cases that expect a redraw pass for
    // nothing.
    ASSERT_FALSE(graph->GetUpdateFlag());
    // The value makes a round trip through its normalized form, and the graph truncates what comes
    // back. The cases with an unchanged value therefore also check that 51 does not return as 50.
    graph->SetValueByTag(offer.tag, editor.storage()->WLibToNormalized(offer.tag, offer.value));
    EXPECT_EQ(graph->GetUpdateFlag(), offer.redraws);
    EXPECT_EQ(graph->Model().param() != before, offer.redraws); // the model follows what is drawn
}

// 51 and 30 are the hall's own Decay and Room Size, so offering them changes nothing. Diffusion is
// refused for another reason: it has no setter in the graph's table.
INSTANTIATE_TEST_SUITE_P(
    HallGraph, HvmReverbGraphRedrawTest,
    ::testing::Values(GraphOffer{"NewDecay", 8, 20, true}, GraphOffer{"SameDecay", 8, 51, false},
                      GraphOffer{"NewRoomSize", 5, 12, true}, GraphOffer{"SameRoomSize", 5, 30, false},
                      GraphOffer{"Diffusion", 1, 3, false}),
    [](const auto& info) { return std::string(info.param.what); });

// Where a slider's value is drawn: in the left column between the caption
// and the groove, in the right column after the groove.
struct SliderValue {
    const char* what;
    long tag;
    QRect place;
};

// Listed by position on the page, not by tag: Diffusion (tag 1) closes the left column. Decay must
// stay at position 8, where a test below picks it by number.
const SliderValue kSliderValues[] = {
    {"ReverbTime", 0, QRect(62, 85, 32, 10)}, {"InitialDelay", 2, QRect(62, 99, 32, 10)},
    {"Hpf", 3, QRect(62, 113, 32, 10)},       {"Lpf", 4, QRect(62, 127, 32, 10)},
    {"Diffusion", 1, QRect(62, 141, 32, 10)}, {"RoomSize", 5, QRect(293, 99, 17, 10)},
    {"HighRatio", 6, QRect(293, 113, 17, 10)}, {"LowRatio", 7, QRect(293, 127, 17, 10)},
    {"Decay", 8, QRect(293, 141, 17, 10)},
};

// The number of pixels of the place drawn in the values' white (the
// smoothed strokes' cores: every channel above 200).
int whiteIn(const QImage& drawn, const QRect& place)
{
    int white = 0;
    // QRect's bottom and right are the last row and column inside, so both loops include them: a
    // place 10 high from 85 runs to 94.
    for (int y = place.top(); y <= place.bottom(); ++y)
        for (int x = place.left(); x <= place.right(); ++x) {
            const QRgb pixel = drawn.pixel(x, y);
            white += qRed(pixel) > 200 && qGreen(pixel) > 200 && qBlue(pixel) > 200 ? 1 : 0;
        }
    return white;
}

class HvmReverbSliderValueTest : public ::testing::TestWithParam<SliderValue> {};

// Draws both pages whole and looks at one slider's place on each.
TEST_P(HvmReverbSliderValueTest, EverySliderShowsItsValueBesideItFromTheFirstDrawing)
{
    const SliderValue& v = GetParam();
    HvmReverbHallEditor hall(nullptr, nullptr, {}, HvmEditor::kReverb);
    HvmReverbRoomEditor room(nullptr, nullptr, {}, HvmEditor::kReverb);
    const QImage hallDrawn = hall.grab().toImage();
    const QImage roomDrawn = room.grab().toImage();
    // Asking for more than 8 white pixels keeps a few stray bright ones from passing as text.
    EXPECT_GT(whiteIn(hallDrawn, v.place), 8) << "no value beside the hall's slider";
    EXPECT_GT(whiteIn(roomDrawn, v.place), 8) << "no value beside the room's slider";
    // The text is the slider's own value: where the two Init1 values
    // differ, so does what is drawn.
    const bool sameValue = hall.storage()->GetWLibValue(v.tag) == room.storage()->GetWLibValue(v.tag);
    // Checked both ways: equal values must also give identical pixels, so the background in these
    // places has to match on the two pages.
    EXPECT_EQ(hallDrawn.copy(v.place) == roomDrawn.copy(v.place), sameValue);
}

TEST(HvmReverbSliderValueTest, AValueFromTheModelIsDrawnBesideItsSlider)
{
    HvmReverbHallEditor hall(nullptr, nullptr, {}, HvmEditor::kReverb);
    HvmReverbRoomEditor room(nullptr, nullptr, {}, HvmEditor::kReverb);
    const QRect decay = kSliderValues[8].place;
    // The pictures must differ beforehand, or the equality at the end would prove nothing.
    ASSERT_NE(hall.grab().toImage().copy(decay), room.grab().toImage().copy(decay));
    // Takes the hall's Decay from 51 to 26 by the path a value from the model uses.
    hall.parameterChanged(8, 26); // the room's Decay
    EXPECT_EQ(hall.grab().toImage().copy(decay), room.grab().toImage().copy(decay));
}

INSTANTIATE_TEST_SUITE_P(NineSliders, HvmReverbSliderValueTest, ::testing::ValuesIn(kSliderValues),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(HvmReverbTextEditTest, TextsAreShownInUpperCase)
{
    // An array rather than a pointer to the literal, since ToUpper writes into it.
    char text[] = " 2.9s 200.0ms 20.0kHz";
    WHVM_ReverbTextEdit::ToUpper(text);
    EXPECT_STREQ(text, " 2.9S 200.0MS 20.0KHZ");
}

} // namespace
