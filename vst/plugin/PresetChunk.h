#pragma once

#include "vst/abi/CApi.h"
#include "vst/presets/VoicePreset.h"

#include <optional>

// The controller state of a voice preset as the host hands it over: the
// preset files' own fields (VstPresets_vst_kelta_keltb::readControllerState),
// read from the host's stream no further than the largest state those
// fields can take, and checked whole before anything is handed on.
namespace VstPlugin_vst_kelta_keltb::PresetChunk {

using VstPresets_vst_kelta_keltb::VoicePreset;

// Nothing for any other kind or a state that does not check out.
std::optional<VoicePreset> read(v3_bstream** stream);

} // namespace VstPlugin_vst_kelta_keltb::PresetChunk
