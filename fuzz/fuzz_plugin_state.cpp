// The plug-in's readers of host project state (the processor's setState)
// and of voice presets (the controller's setState). The first byte chooses
// the reader, the rest is the stream.
#include "vst/abi/MemoryStream.h"
#include "vst/abi/Ref.h"
#include "vst/plugin/PresetChunk.h"
#include "vst/plugin/ProjectState.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace VstAbi_vst_kelta_keltb;
    namespace Plugin = VstPlugin_vst_kelta_keltb;
    if (size == 0)
        return 0;
    auto* const memory = MemoryStream::create(std::vector<std::uint8_t>(data + 1, data + size));
    auto const stream = Ref<StreamTable>::adopt(memory->stream());
    if (data[0] & 1)
        (void)Plugin::PresetChunk::read(memory->stream());
    else
        (void)Plugin::ProjectState::read(memory->stream());
    return 0;
}
