/*
 * These tests fix how a voice's text splits into a name and two categories, how a name becomes a
 * file name, and where the preset folder lies. The splitting and naming tests run through tables
 * of input and expected result, tracing each row's input so that a failure names it.
 */
#include "vst/presets/VoiceText.h"
#include "vst/presets/PresetFiles.h"

#include <gtest/gtest.h>

#include <optional>

using namespace VstPresets_vst_kelta_keltb;

namespace {

struct TextCase {
    std::string text;
    std::string name;
    std::optional<unsigned int> category;
    std::optional<unsigned int> subCategory;
};

} // namespace

TEST(VoiceTextTest, TheNameFollowsTheLastColonAndACompleteCodeGivesTheCategories)
{
    // The code before the first colon packs both categories as category * 16 + subCategory: 17
    // gives 1 and 1, and 287 gives 17 and 15. It counts only when made of digits alone and small
    // enough for the integer; a sign, a space, a letter or 99999999999 leaves both categories
    // unset, yet the name is still cut after the last colon.
    const TextCase cases[] = {
        {"17:Big Pad", "Big Pad", 1, 1},
        {"0:Init", "Init", 0, 0},
        {"287:A:B", "B", 17, 15},
        {"Big Pad", "Big Pad", std::nullopt, std::nullopt},
        {":Big Pad", "Big Pad", std::nullopt, std::nullopt},
        {"17x:Big Pad", "Big Pad", std::nullopt, std::nullopt},
        {"-17:Big Pad", "Big Pad", std::nullopt, std::nullopt},
        {"+17:Big Pad", "Big Pad", std::nullopt, std::nullopt},
        {" 17:Big Pad", "Big Pad", std::nullopt, std::nullopt},
        {"99999999999:Big Pad", "Big Pad", std::nullopt, std::nullopt},
        {"17:", "", 1, 1},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.text);
        const VoiceText voice = parseVoiceText(c.text);
        EXPECT_EQ(voice.name, c.name);
        EXPECT_EQ(voice.category, c.category);
        EXPECT_EQ(voice.subCategory, c.subCategory);
    }
}

TEST(VoiceTextTest, AVoiceNameIsAlwaysOneFileInsideThePresetFolder)
{
    // Separators, wildcards, control characters and the zero byte each become one underscore, so
    // the length is kept. Dots stay, since without a separator ".." cannot climb out of the
    // folder.
    const std::pair<std::string, std::string> cases[] = {
        {"Big Pad", "Big Pad.vstpreset"},
        {"A/B*C", "A_B_C.vstpreset"},
        {"\\/,:*?\"<>|", "__________.vstpreset"},
        {"..", "...vstpreset"},
        {"../../.bashrc", ".._.._.bashrc.vstpreset"},
        {std::string("Pad\0/x", 6), "Pad__x.vstpreset"},
        {"Tab\there\n", "Tab_here_.vstpreset"},
        {"", ".vstpreset"},
    };
    for (const auto& [name, file] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(presetFileName(name), file);
    }
}

TEST(VoiceTextTest, PresetsLiveInTheUsersVst3FolderOnly)
{
    EXPECT_EQ(userPresetFolder("/home/user"), "/home/user/.vst3/presets/Orvane Corporation/KELTA_KELTB VST");
    EXPECT_FALSE(userPresetFolder(""));
    // A relative home gives no folder, rather than one that depends on the working directory.
    EXPECT_FALSE(userPresetFolder("home/user"));
}
