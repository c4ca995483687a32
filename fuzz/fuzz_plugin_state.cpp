// The plug-in's readers of host project state and of the standalone host's
// document path (the processor's setState) and of voice presets (the
// controller's setState). The first byte chooses the reader (odd: presets;
// else bit 1: the path; else project state), the rest is the stream.
#include "vst/abi/MemoryStream.h"
#include "vst/abi/Ref.h"
#include "vst/plugin/PresetChunk.h"
#include "vst/plugin/ProjectState.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace VstAbi_vst_kelta_keltb;
    namespace Plugin = VstPlugin_vst_kelta_keltb;
    if (size == 0)
        return 0;
    auto* const memory = MemoryStream::create(std::vector<std::uint8_t>(data + 1, data + size));
    auto const stream = Ref<StreamTable>::adopt(memory->stream());
    if (data[0] & 1) {
        (void)Plugin::PresetChunk::read(memory->stream());
    } else if (data[0] & 2) {
        // A path comes back terminated, within the units it has.
        if (auto const path = Plugin::ProjectState::readPath(memory->stream()); path && path->back() != 0)
            std::abort();
    } else {
        (void)Plugin::ProjectState::read(memory->stream());
    }
    return 0;
}
