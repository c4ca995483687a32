#pragma once

#include "vst/presets/VoicePreset.h"

#include <optional>
#include <string_view>

namespace VstPresets_vst_kelta_keltb {

// The voice a whole preset file names: its container, then its controller
// state, each checked whole before anything is taken from it. None for a
// file of another plug-in (class id), without controller state, or with
// anything out of bounds.
std::optional<VoicePreset> readVoicePresetFile(std::string_view file);

} // namespace VstPresets_vst_kelta_keltb
