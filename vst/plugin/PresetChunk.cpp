#include "vst/plugin/PresetChunk.h"

#include "vst/abi/StreamIo.h"
#include "vst/presets/LittleEndian.h"

#include <string>

namespace VstPlugin_vst_kelta_keltb::PresetChunk {

Read read(v3_bstream** stream)
{
    namespace Presets = VstPresets_vst_kelta_keltb;
    std::string const state = VstAbi_vst_kelta_keltb::StreamIo::readUpTo(stream, Presets::kMaxControllerStateBytes);
    Read result;
    result.preset = Presets::readControllerState(state);
    auto const kind = Presets::LittleEndianReader(state).int32();
    result.refused = !result.preset && kind && (*kind == Presets::kVoiceSelectKind || *kind == Presets::kUserVoiceKind);
    return result;
}

} // namespace VstPlugin_vst_kelta_keltb::PresetChunk
