/*
 * These tests pin the byte layout that writeControllerState produces and readControllerState
 * accepts. A state is a row of 32-bit integers: a kind, a bank and a number, and for kind 2 also a
 * size followed by that many raw bytes. The tests build such states by hand, so an error shared by
 * writer and reader still shows up against the expected bytes.
 */
#include "vst/presets/VoicePreset.h"
#include "vst/presets/LittleEndian.h"

#include <gtest/gtest.h>

using namespace VstPresets_vst_kelta_keltb;

namespace {

// Builds a state by hand: the integers first, through the same appendInt32 helper, then the raw
// tail bytes unchanged.
std::string fields(std::initializer_list<std::int32_t> values, std::string tail = {})
{
    std::string bytes;
    for (std::int32_t v : values)
        appendInt32(bytes, v);
    return bytes + tail;
}

struct StateCase {
    const char* what;
    std::string state;
};

} // namespace

TEST(VoicePresetTest, AVoiceSelectAndAUserVoiceComeBackAsWritten)
{
    const VoicePreset select{3, 127, {}};
    const VoicePreset user{15, 31, {'v', '\0', 'x'}};
    EXPECT_EQ(*writeControllerState(select), fields({1, 3, 127}));
    // The explicit length 3 keeps the zero byte and the x after it; built from the bare literal,
    // the string would end after v.
    EXPECT_EQ(*writeControllerState(user), fields({2, 15, 31, 3}, std::string("v\0x", 3)));
    EXPECT_EQ(readControllerState(*writeControllerState(select)), select);
    EXPECT_EQ(readControllerState(*writeControllerState(user)), user);
    // The host may hand the chunk with bytes after it.
    EXPECT_EQ(readControllerState(fields({1, 3, 127}, "tail")), select);
}

TEST(VoicePresetTest, StateThatNamesNoVoiceOrHoldsNoWholeVoiceIsRefused)
{
    // Each row spoils one thing in an otherwise plausible state. The cut one holds two whole
    // integers and a single byte of the third, 9 bytes where 12 are needed.
    const StateCase cases[] = {
        {"empty", ""},
        {"cut in the number", fields({1, 3}) + "\x01"},
        {"kind 3", fields({3, 3, 5})},
        {"kind 0", fields({0, 3, 5})},
        {"bank 16", fields({1, 16, 5})},
        {"bank -1", fields({1, -1, 5})},
        {"number 128", fields({1, 0, 128})},
        {"number -1", fields({1, 0, -1})},
        {"user voice of size 0", fields({2, 9, 5, 0})},
        {"user voice of negative size", fields({2, 9, 5, -1})},
        {"user voice above the bound", fields({2, 9, 5, static_cast<std::int32_t>(kMaxUserVoiceBytes + 1)},
                                              std::string(kMaxUserVoiceBytes + 1, 'v'))},
        {"user voice shorter than its size", fields({2, 9, 5, 4}, "abc")},
        {"user voice without a size", fields({2, 9, 5})},
        {"user voice in a preset bank", fields({2, 0, 5, 1}, "v")},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(readControllerState(c.state));
    }
}

TEST(VoicePresetTest, OnlyAVoiceWithinTheBoundsIsWritten)
{
    EXPECT_FALSE(writeControllerState({16, 0, {}}));
    EXPECT_FALSE(writeControllerState({0, 128, {}}));
    // Voice bytes are tied to the bank: bank 0 refuses them, while bank 9 takes them below.
    EXPECT_FALSE(writeControllerState({0, 5, {'v'}}));
    EXPECT_FALSE(writeControllerState({9, 5, std::vector<char>(kMaxUserVoiceBytes + 1, 'v')}));
    // The bound is inclusive: exactly kMaxUserVoiceBytes is written, one byte more is refused.
    EXPECT_TRUE(writeControllerState({9, 5, std::vector<char>(kMaxUserVoiceBytes, 'v')}));
}
