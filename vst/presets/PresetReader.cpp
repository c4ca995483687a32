/*
 * Turns the bytes of a whole preset file into a voice by opening its container, matching the class
 * id and decoding the controller state.
 */
#include "vst/presets/PresetReader.h"

#include "vst/presets/PresetContainer.h"
#include "vst/presets/PresetMetaInfo.h"

namespace VstPresets_vst_kelta_keltb {

std::optional<VoicePreset> readVoicePresetFile(std::string_view file)
{
    const auto container = readPresetContainer(file);
    if (!container || container->classId != kProcessorClassId)
        return std::nullopt;
    // Null without such a chunk; the other chunks are not looked at.
    const PresetChunk* state = container->chunk(ChunkId::ControllerState);
    return state ? readControllerState(state->bytes) : std::nullopt;
}

} // namespace VstPresets_vst_kelta_keltb
