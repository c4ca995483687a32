#include "vst/plugin/PresetChunk.h"

#include "vst/abi/StreamIo.h"

namespace VstPlugin_vst_kelta_keltb::PresetChunk {

namespace StreamIo = VstAbi_vst_kelta_keltb::StreamIo;

namespace {
constexpr std::int32_t kVoiceSelect = 1;
constexpr std::int32_t kUserVoice = 2;
} // namespace

Chunk read(v3_bstream** stream)
{
    auto const kind = StreamIo::readInt32(stream);
    if (!kind || (*kind != kVoiceSelect && *kind != kUserVoice))
        return {};
    auto const bank = StreamIo::readInt32(stream);
    auto const number = StreamIo::readInt32(stream);
    if (!bank || !number || *bank < 0 || *bank > kMostBank || *number < 0 || *number > kMostNumber)
        return {};
    if (*kind == kVoiceSelect)
        return VoiceSelect{*bank, *number};
    auto const size = StreamIo::readInt32(stream);
    if (!size || *size < 1 || *size > kMaxUserVoiceSize)
        return {};
    std::vector<char> data(static_cast<std::size_t>(*size));
    if (!StreamIo::readExactly(stream, data.data(), *size))
        return {};
    return UserVoice{*bank, *number, std::move(data)};
}

} // namespace VstPlugin_vst_kelta_keltb::PresetChunk
