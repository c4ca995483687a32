// The phaser pages: COLOR's look by STAGE and MODE, as drawn.

#include "addons/effects/phaser/PhaserEditor.h"
#include "addons/effects/phaser/PhaserWidgets.h"

#include "addons/effects/wlib/facade/Effect.h"
#include "addons/effects/wlib/host/J7RParameterStorage.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

using namespace HvmPhaser_vst_kelta_keltb;

// COLOR's area, beside its knob and display.
const QPoint kColorAreaPoint(215, 89);

// One STAGE and MODE pair, counted from 0, with the COLOR state expected for it.
struct ColorCase {
    bool stereo;
    long stage;
    long mode;
    bool enabled;
};

class HvmPhaserColorTest : public ::testing::TestWithParam<ColorCase> {};

TEST_P(HvmPhaserColorTest, TheColorSectionTakesItsLookFromStageAndMode)
{
    const ColorCase& c = GetParam();
    std::unique_ptr<HvmEditor> editor;
    if (c.stereo)
        editor = std::make_unique<HvmPhaserStereoEditor>(nullptr, nullptr, Qt::WindowFlags(), HvmEditor::kInsertion);
    else
        editor = std::make_unique<HvmPhaserMonoEditor>(nullptr, nullptr, Qt::WindowFlags(), HvmEditor::kInsertion);
    // The sampled point lies inside the COLOR background but left of the knob at x 219 and above
    // the display at y 117, so it shows the background alone.
    const QColor initial = editor->grab().toImage().pixelColor(kColorAreaPoint); // Init1: COLOR off
    // The cast relies on buildPhaser having created a WHVM_PhaserEditor for both widgets.
    auto* page = static_cast<WHVM_PhaserEditor*>(editor->guiEditor());
    WParameterStorageBase* storage = editor->storage();
    // Both values are stored before the page hears of either, because SetParameter decides from
    // the storage and would otherwise judge a half-changed pair.
    storage->SetItemizedValue(4, c.stage);
    storage->SetItemizedValue(5, c.mode);
    page->SetParameter(4, storage->GetNormalizedValue(4));
    page->SetParameter(5, storage->GetNormalizedValue(5));
    EXPECT_EQ(page->ColorEnabled(), c.enabled);
    const QColor drawn = editor->grab().toImage().pixelColor(kColorAreaPoint);
    // One comparison covers both outcomes: a disabled pair must look like the start, and an
    // enabled one must differ from it.
    EXPECT_EQ(drawn == initial, !c.enabled);
}

// The cases reach both tables at stage * modes + mode: stereo 3, 0 is entry 6, and mono 5, 1 is
// entry 16, in the table's last row.
INSTANTIATE_TEST_SUITE_P(StagesAndModes, HvmPhaserColorTest,
                         ::testing::Values(ColorCase{true, 3, 0, true}, ColorCase{true, 3, 1, false},
                                           ColorCase{true, 1, 1, true}, ColorCase{true, 0, 1, false},
                                           ColorCase{false, 2, 0, false}, ColorCase{false, 2, 1, true},
                                           ColorCase{false, 2, 2, true}, ColorCase{false, 0, 2, false},
                                           ColorCase{false, 5, 1, true}));

TEST(HvmPhaserEditorTest, Init1ShowsTheDefaultSpeedAndManualTexts)
{
    HvmPhaserStereoEditor editor(nullptr, nullptr, {}, HvmEditor::kChorus);
    char text[256] = {};
    editor.storage()->GetParameterDisplay(0, text, 255);
    EXPECT_STREQ(text, "1.030Hz");
    editor.storage()->GetParameterDisplay(1, text, 255);
    EXPECT_STREQ(text, " 63");
    // The default program's own STAGE and MODE leave COLOR off, which the test above relies on for
    // its first picture.
    EXPECT_FALSE(static_cast<WHVM_PhaserEditor*>(editor.guiEditor())->ColorEnabled());
}

} // namespace
