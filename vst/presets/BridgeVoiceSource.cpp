/*
 * Adapts the bridge object to the PresetVoiceSource interface and offers one call that stores a
 * user voice as a preset file. The three name queries share one path: a zeroed buffer goes to the
 * bridge, and its text counts only when the call returns kOk. Voice data arrives as a pointer
 * instead and is copied out. The source and the writer are built anew for each store and end with
 * it.
 */
#include "vst/presets/BridgeVoiceSource.h"

#include "console/host/BridgeResults.h"
#include "framework/utilities/ProductName.h"
#include "vst/presets/PresetFiles.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace VstPresets_vst_kelta_keltb {

namespace {

using NameBuffer = std::array<char, VstIEditorConnect_vst_kelta_keltb::kVoiceNameBufferSize>;

// The text a bridge call left in a zero-filled buffer; none unless it succeeded.
template <typename Call> std::optional<std::string> nameFrom(Call call)
{
    NameBuffer buffer{};
    if (call(buffer.data()) != BridgeResults_vst_kelta_keltb::kOk)
        return std::nullopt;
    // strnlen stops at the buffer's end, so a name that fills it without a closing zero still
    // gives a string of bounded length.
    return std::string(buffer.data(), ::strnlen(buffer.data(), buffer.size()));
}

void logToStandardError(const std::string& line)
{
    std::fprintf(stderr, "%s presets: %s\n", NS_Utilities_vst_kelta_keltb::ProductTag, line.c_str());
}

} // namespace

std::optional<std::string> BridgeVoiceSource::voiceText(int bank, int number)
{
    // Checked before the casts, since -1 would become 4294967295 and reach the bridge as an index.
    if (bank < 0 || number < 0)
        return std::nullopt;
    return nameFrom([&](char* text) {
        return m_bridge.getVoiceName(static_cast<unsigned int>(bank), static_cast<unsigned int>(number),
                                     text);
    });
}

std::optional<std::string> BridgeVoiceSource::categoryName(unsigned int category)
{
    return nameFrom([&](char* text) { return m_bridge.getVoiceCategoryName(category, text); });
}

std::optional<std::string> BridgeVoiceSource::subCategoryName(unsigned int category, unsigned int subCategory)
{
    return nameFrom(
        [&](char* text) { return m_bridge.getVoiceSubCategoryName(category, subCategory, text); });
}

std::optional<std::vector<char>> BridgeVoiceSource::voiceData(int bank, int number)
{
    if (number < 0)
        return std::nullopt;
    const std::vector<char>* data = m_bridge.getVoiceData(bank, static_cast<unsigned int>(number));
    if (data == nullptr)
        return std::nullopt;
    // Copied, so the caller's bytes don't depend on how long the bridge keeps its vector.
    return *data;
}

UserVoicePresetWriter::Result storeUserVoicePreset(VstIEditorConnect_vst_kelta_keltb& bridge, int bank,
                                                   int number)
{
    const char* home = std::getenv("HOME");
    // An unset HOME becomes an empty string, which userPresetFolder refuses just as it does a
    // relative path.
    const auto folder = userPresetFolder(home != nullptr ? home : "");
    if (!folder) {
        logToStandardError("voice preset not written: no absolute home folder");
        return UserVoicePresetWriter::Result::WriteFailed;
    }
    BridgeVoiceSource voices(bridge);
    return UserVoicePresetWriter(voices, *folder, logToStandardError).store(bank, number);
}

} // namespace VstPresets_vst_kelta_keltb
