#include "vst/presets/PresetReader.h"
#include "vst/presets/VoicePreset.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace VstPresets_vst_kelta_keltb;

// Reads the input as a whole preset file and as the controller state a host
// hands the plug-in; whatever is accepted must write back to bytes that read
// as the same voice.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    for (const auto& preset : {readVoicePresetFile(input), readControllerState(input)}) {
        if (!preset)
            continue;
        const auto written = writeControllerState(*preset);
        if (!written || readControllerState(*written) != preset)
            std::abort();
    }
    return 0;
}
