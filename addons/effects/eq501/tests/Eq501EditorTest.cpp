// The EQ 501 page over its default program.

#include "addons/effects/eq501/Eq501Widget.h"

#include "addons/effects/wlib/host/J7RParameterStorage.h"

#include <gtest/gtest.h>

namespace {

using HvmEq501_vst_kelta_keltb::HvmEq501Editor;

TEST(HvmEq501EditorTest, Init1ShowsItsQFrequencyAndGainTexts)
{
    // Constructing the widget is enough to fill its storage; no memory API is bound, so the texts
    // come from the default program.
    HvmEq501Editor editor(nullptr, nullptr, {}, HvmEditor::kAdInsertion);
    const std::pair<long, const char*> rows[] = {
        {2, " 2.83"}, {5, " 2.83"}, {8, " 2.83"}, {3, "1.00kHz"}, {0, "  250Hz"}, {1, "   0.0dB"}, {11, "2.80kHz"}};
    for (auto [index, expected] : rows) {
        char text[256] = {};
        // The limit of 255 leaves the last byte of the zeroed buffer as terminator.
        editor.storage()->GetParameterDisplay(index, text, 255);
        EXPECT_STREQ(text, expected) << index;
    }
}

} // namespace
