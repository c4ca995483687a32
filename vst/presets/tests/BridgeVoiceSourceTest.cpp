/*
 * Checks how a BridgeVoiceSource turns the bridge's status codes, filled buffers and data pointers
 * into optional answers. A fake bridge knows a single voice and answers a failure code or a null
 * pointer for anything else. One test goes through known, unknown and negative slots, then changes
 * the fake's text to one that fills the buffer.
 */
#include "vst/presets/BridgeVoiceSource.h"

#include "console/host/BridgeResults.h"
#include "vst/service/tests/fixture/NullEditorConnect.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace VstPresets_vst_kelta_keltb;

namespace {

constexpr std::size_t kVoiceSourceNameBuffer = VstIEditorConnect_vst_kelta_keltb::kVoiceNameBufferSize;

// A bridge with one voice, 9/5 "17:Big Pad" of category "Keyboard" /
// "FM Piano"; it fills names up to the end of the caller's buffer, leaving
// no terminating zero when a name fills it.
class OneVoiceBridge final : public NullEditorConnect {
public:
    void release() override {}
    int getVoiceName(unsigned int bank, unsigned int number, char* text) override
    {
        return bank == 9 && number == 5 ? copy(voiceText, text) : BridgeResults_vst_kelta_keltb::kFailed;
    }
    int getVoiceCategoryName(unsigned int category, char* text) override
    {
        return category == 1 ? copy("Keyboard", text) : BridgeResults_vst_kelta_keltb::kFailed;
    }
    int getVoiceSubCategoryName(unsigned int category, unsigned int subCategory, char* text) override
    {
        return category == 1 && subCategory == 1 ? copy("FM Piano", text)
                                                 : BridgeResults_vst_kelta_keltb::kFailed;
    }
    const std::vector<char>* getVoiceData(int bank, unsigned int number) override
    {
        // Points at the fake's own vector, so the pointer is good only while the bridge lives and
        // data is left alone.
        return bank == 9 && number == 5 ? &data : nullptr;
    }

    std::string voiceText = "17:Big Pad";
    std::vector<char> data{'v', 'o', 'x'};

private:
    // Never writes a terminating zero, not even after a short name: "17:Big Pad" fills ten bytes
    // and leaves the rest as the caller set it. The short names below therefore compare equal only
    // if the caller's buffer already holds a zero behind them.
    static int copy(const std::string& name, char* text)
    {
        const std::size_t length = std::min<std::size_t>(name.size(), kVoiceSourceNameBuffer);
        std::memcpy(text, name.data(), length);
        return BridgeResults_vst_kelta_keltb::kOk;
    }
};

} // namespace

TEST(BridgeVoiceSourceTest, TheBridgesAnswersBecomeTheWritersVoicesAndItsFailuresNone)
{
    // Declared before the source that calls it, and so destroyed after it.
    OneVoiceBridge bridge;
    BridgeVoiceSource voices(bridge);
    EXPECT_EQ(voices.voiceText(9, 5), "17:Big Pad");
    EXPECT_EQ(voices.categoryName(1), "Keyboard");
    EXPECT_EQ(voices.subCategoryName(1, 1), "FM Piano");
    EXPECT_EQ(voices.voiceData(9, 5), (std::vector<char>{'v', 'o', 'x'}));

    EXPECT_FALSE(voices.voiceText(9, 6));
    // The bridge takes this bank as unsigned, where -1 would be a very large number; the answer
    // has to be none.
    EXPECT_FALSE(voices.voiceText(-1, 5));
    EXPECT_FALSE(voices.categoryName(2));
    EXPECT_FALSE(voices.voiceData(9, 6));
    EXPECT_FALSE(voices.voiceData(9, -1));

    // Forty characters must be at least the buffer's size for the expected text to hold; a larger
    // kVoiceNameBufferSize needs a longer name here.
    bridge.voiceText = std::string(40, 'x');
    EXPECT_EQ(voices.voiceText(9, 5), std::string(kVoiceSourceNameBuffer, 'x')) << "to the buffer's end, not past it";
}
