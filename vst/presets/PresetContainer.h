#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VstPresets_vst_kelta_keltb {

// The VST 3 preset file container, little-endian throughout:
//
//   header   "VST3", int32 version 1, the class id as 32 ASCII characters,
//            int64 offset of the chunk list
//   chunks   the chunks' bytes, one after another
//   list     "List", int32 entry count, per entry: 4-character chunk id,
//            int64 offset, int64 size
//
// Only bytes in, bytes out: nothing here touches a file.
enum class ChunkId { ComponentState, ControllerState, MetaInfo };

struct PresetChunk {
    ChunkId id;
    std::string bytes;
};

struct PresetContainer {
    // The 32 hexadecimal digits of the class the preset belongs to.
    std::string classId;
    std::vector<PresetChunk> chunks;

    // The first chunk of that kind, none if the file has none.
    const PresetChunk* chunk(ChunkId id) const;
};

// Bounds of what a preset file may hold: its chunks are a voice and a few
// hundred bytes of meta information, so a file beyond these is refused
// before anything of it is kept.
inline constexpr std::size_t kMaxPresetFileBytes = 2u << 20;
inline constexpr std::size_t kMaxPresetChunks = 16;
inline constexpr std::size_t kPresetHeaderBytes = 48;

// The file's bytes, the chunks in the given order. The class id must be 32
// characters.
std::string writePresetContainer(const PresetContainer& preset);

// The container of a whole file; none when the bytes are not one: a wrong
// mark or version, a file above kMaxPresetFileBytes, a chunk list or chunk
// that lies outside the file or overlaps the header, more than
// kMaxPresetChunks entries. Chunks of unknown kinds are skipped.
std::optional<PresetContainer> readPresetContainer(std::string_view file);

} // namespace VstPresets_vst_kelta_keltb
