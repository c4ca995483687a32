/*
 * Converts between a PresetContainer and the bytes of a preset file, entirely in memory. Writing
 * lays down the header, then the chunks while their offsets collect in a separate list, and
 * finally patches the list's position into the header. Reading follows header, list and chunks,
 * and checks each offset and size against the file before copying. Both directions use the same
 * table of chunk marks.
 */
#include "vst/presets/PresetContainer.h"

#include "vst/presets/LittleEndian.h"

#include <array>
#include <utility>

namespace VstPresets_vst_kelta_keltb {

namespace {

constexpr std::string_view kFileMark = "VST3";
constexpr std::string_view kListMark = "List";
constexpr std::int32_t kFormatVersion = 1;
constexpr std::size_t kClassIdChars = 32;
constexpr std::size_t kListEntryBytes = 4 + 8 + 8;

constexpr std::array<std::pair<ChunkId, std::string_view>, 3> kChunkMarks{{
    {ChunkId::ComponentState, "Comp"},
    {ChunkId::ControllerState, "Cont"},
    {ChunkId::MetaInfo, "Info"},
}};

std::string_view markOf(ChunkId id)
{
    for (const auto& [chunk, mark] : kChunkMarks)
        if (chunk == id)
            return mark;
    return {};
}

std::optional<ChunkId> chunkOf(std::string_view mark)
{
    for (const auto& [chunk, known] : kChunkMarks)
        if (known == mark)
            return chunk;
    return std::nullopt;
}

// Whether [offset, offset + size) lies in the file after the header.
bool insideFile(std::int64_t offset, std::int64_t size, std::size_t fileSize)
{
    if (offset < static_cast<std::int64_t>(kPresetHeaderBytes) || size < 0)
        return false;
    // Added as unsigned 64-bit values, where two non-negative signed numbers can't wrap; a signed
    // sum could overflow.
    const auto end = static_cast<std::uint64_t>(offset) + static_cast<std::uint64_t>(size);
    return static_cast<std::uint64_t>(offset) <= fileSize && end <= fileSize;
}

} // namespace

const PresetChunk* PresetContainer::chunk(ChunkId id) const
{
    for (const PresetChunk& c : chunks)
        if (c.id == id)
            return &c;
    return nullptr;
}

std::string writePresetContainer(const PresetContainer& preset)
{
    std::string file(kFileMark);
    appendInt32(file, kFormatVersion);
    file += preset.classId.substr(0, kClassIdChars);
    // Pads a short id with '0' characters, so the offset field starts at byte 40 and the header
    // keeps its 48 bytes.
    file.resize(kFileMark.size() + 4 + kClassIdChars, '0');
    const std::size_t listOffsetAt = file.size();
    // A placeholder, overwritten once the chunks are in and the list's position is known.
    appendInt64(file, 0);

    std::string list(kListMark);
    appendInt32(list, static_cast<std::int32_t>(preset.chunks.size()));
    for (const PresetChunk& chunk : preset.chunks) {
        list += markOf(chunk.id);
        // The size before the append is this chunk's offset: the first starts at 48, and if it has
        // 100 bytes the second starts at 148.
        appendInt64(list, static_cast<std::int64_t>(file.size()));
        appendInt64(list, static_cast<std::int64_t>(chunk.bytes.size()));
        file += chunk.bytes;
    }
    std::string offset;
    appendInt64(offset, static_cast<std::int64_t>(file.size()));
    file.replace(listOffsetAt, offset.size(), offset);
    return file + list;
}

std::optional<PresetContainer> readPresetContainer(std::string_view file)
{
    if (file.size() > kMaxPresetFileBytes || file.size() < kPresetHeaderBytes)
        return std::nullopt;
    LittleEndianReader header(file);
    // The size check above guarantees 48 bytes, so these four reads (4 + 4 + 32 + 8) succeed and
    // their results are used untested.
    const auto mark = header.take(kFileMark.size());
    const auto version = header.int32();
    const auto classId = header.take(kClassIdChars);
    const auto listOffset = header.int64();
    if (*mark != kFileMark || *version < kFormatVersion)
        return std::nullopt;
    if (!insideFile(*listOffset, 0, file.size()))
        return std::nullopt;

    LittleEndianReader list(file.substr(static_cast<std::size_t>(*listOffset)));
    if (list.left() < kListMark.size() + 4)
        return std::nullopt;
    const auto listMark = list.take(kListMark.size());
    const auto count = list.int32();
    // Three entries, for example, need 60 bytes after the count. With that room ensured, the reads
    // in the loop can't come back empty.
    if (*listMark != kListMark || *count < 0 || static_cast<std::size_t>(*count) > kMaxPresetChunks ||
        list.left() < static_cast<std::size_t>(*count) * kListEntryBytes)
        return std::nullopt;

    PresetContainer preset{std::string(*classId), {}};
    for (std::int32_t i = 0; i < *count; ++i) {
        const auto chunkMark = list.take(4);
        const auto offset = list.int64();
        const auto size = list.int64();
        // Applies to unknown kinds too: a bad range refuses the whole file even where the chunk
        // would be skipped.
        if (!insideFile(*offset, *size, file.size()))
            return std::nullopt;
        if (const auto id = chunkOf(*chunkMark))
            preset.chunks.push_back({*id, std::string(file.substr(static_cast<std::size_t>(*offset),
                                                                  static_cast<std::size_t>(*size)))});
    }
    return preset;
}

} // namespace VstPresets_vst_kelta_keltb
