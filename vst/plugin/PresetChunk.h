#pragma once

#include "vst/abi/CApi.h"

#include <cstdint>
#include <variant>
#include <vector>

// The controller state of a voice preset: int32 kind 1, bank and number
// (select that voice), or int32 kind 2, bank, number, size S and S bytes of
// a user voice. Banks are 0 to 15, numbers 0 to 127; a user voice is at most
// kMaxUserVoiceSize bytes and is read whole before it is handed on.
namespace VstPlugin_vst_kelta_keltb::PresetChunk {

inline constexpr std::int32_t kMostBank = 15;
inline constexpr std::int32_t kMostNumber = 127;
inline constexpr std::int32_t kMaxUserVoiceSize = 64 << 10;

struct VoiceSelect {
    std::int32_t bank;
    std::int32_t number;
};
struct UserVoice {
    std::int32_t bank;
    std::int32_t number;
    std::vector<char> data;
};
using Chunk = std::variant<std::monostate, VoiceSelect, UserVoice>;

// Nothing (monostate) for any other kind or a chunk that does not check out.
Chunk read(v3_bstream** stream);

} // namespace VstPlugin_vst_kelta_keltb::PresetChunk
