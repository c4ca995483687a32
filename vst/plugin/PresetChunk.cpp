#include "vst/plugin/PresetChunk.h"

#include "vst/abi/StreamIo.h"

namespace VstPlugin_vst_kelta_keltb::PresetChunk {

std::optional<VoicePreset> read(v3_bstream** stream)
{
    namespace Presets = VstPresets_vst_kelta_keltb;
    return Presets::readControllerState(
        VstAbi_vst_kelta_keltb::StreamIo::readUpTo(stream, Presets::kMaxControllerStateBytes));
}

} // namespace VstPlugin_vst_kelta_keltb::PresetChunk
