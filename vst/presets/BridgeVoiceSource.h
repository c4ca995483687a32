#pragma once

#include "console/host/VstIEditorConnect.h"
#include "vst/presets/PresetVoiceSource.h"
#include "vst/presets/UserVoicePresetWriter.h"

namespace VstPresets_vst_kelta_keltb {

// The preset writer's voices from the bridge object: names through
// zero-filled buffers of the bridge's name-buffer size, read no further than
// their first zero or their end; a bridge answer other than success is no
// answer.
class BridgeVoiceSource final : public PresetVoiceSource {
public:
    explicit BridgeVoiceSource(VstIEditorConnect_vst_kelta_keltb& bridge) : m_bridge(bridge) {}

    std::optional<std::string> voiceText(int bank, int number) override;
    std::optional<std::string> categoryName(unsigned int category) override;
    std::optional<std::string> subCategoryName(unsigned int category, unsigned int subCategory) override;
    std::optional<std::vector<char>> voiceData(int bank, int number) override;

private:
    VstIEditorConnect_vst_kelta_keltb& m_bridge;
};

// What the controller does when the editor has stored a user voice: its
// preset file in the preset folder below $HOME, failures logged to the
// standard error stream. Called on the thread that calls the bridge.
UserVoicePresetWriter::Result storeUserVoicePreset(VstIEditorConnect_vst_kelta_keltb& bridge, int bank,
                                                   int number);

} // namespace VstPresets_vst_kelta_keltb
