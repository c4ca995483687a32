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

struct Read {
    std::optional<VoicePreset> preset;
    // A state of a preset's kind that does not check out (any other kind,
    // such as the empty state the controller saves, is no preset at all).
    bool refused = false;
};

Read read(v3_bstream** stream);

} // namespace VstPlugin_vst_kelta_keltb::PresetChunk
