// Reading a project file: header, directory, entry chunks and the sizes of
// wave images, each checked against the buffer.
#include "servers/contsrv/project/ProjectFile.h"

#include "servers/contsrv/clients/ContentTypes.h"
#include "servers/contsrv/project/ByteCursor.h"

#include <array>
#include <cstring>

namespace ContSrv_vst_kelta_keltb {

namespace {

// With its NUL this takes 12 bytes of the 16-byte field; the last 4 are not compared.
constexpr char Magic[] = "ORVANE-WSFC";
constexpr size_t FieldSize = 16;
// "Entr", the entry size and the smallest entry: fixed fields and two NULs.
constexpr size_t SmallestEntry = 8 + 23;

// Returns the position in Known, so "2.0.0" gives 3. An unknown version gives 5, one past the last
// index, and is not an error here. strnlen keeps the read inside the field when it has no NUL.
uint32_t versionIndexOf(const unsigned char* field)
{
    static constexpr std::array<const char*, 5> Known{"1.0.0", "1.0.1", "1.0.2", "2.0.0", "3.0.0"};
    const std::string version(reinterpret_cast<const char*>(field), strnlen(reinterpret_cast<const char*>(field), FieldSize));
    for (uint32_t i = 0; i < Known.size(); ++i)
        if (version == Known[i])
            return i;
    return static_cast<uint32_t>(Known.size());
}

} // namespace

// Reads the directory first, since it fills m_table with the chunk offsets that the entry pass
// then follows. The pairing check at the end indexes the table with [], which adds an empty row
// for either type the directory did not name.
uint32_t ProjectFile::readWSFCubeFile()
{
    if (openMode() != OpenMode_Read || data().payloadSize() < HeaderSize)
        return ContRes_ReadError;
    const unsigned char* header = data().payload();
    // The magic with its terminating NUL.
    if (std::memcmp(header, Magic, sizeof Magic) != 0)
        return ContRes_BadFileFormat;
    m_versionIndex = versionIndexOf(header + FieldSize);
    uint32_t result = readWSFCubeChunkInformation(BigEndian::load<uint32_t>(header + 2 * FieldSize));
    if (result != ContRes_Success)
        return result;
    for (auto& [type, info] : m_table)
        if ((result = readWSFCubeEntryInformation(type, info)) != ContRes_Success)
            return result;
    // Waveforms and their wave images go in pairs.
    if (m_table[ContType_Waveform].entries.size() != m_table[ContType_WaveImage].entries.size())
        return ContRes_BadFileFormat;
    return ContRes_Success;
}

uint32_t ProjectFile::readWSFCubeChunkInformation(uint32_t directorySize)
{
    // Each directory item is a 4-byte id and a 4-byte offset. The subtraction cannot wrap, because
    // readWSFCubeFile has already required at least HeaderSize bytes.
    if (directorySize % 8 != 0 || directorySize > data().payloadSize() - HeaderSize)
        return ContRes_ReadError;
    ByteCursor directory(data().payload() + HeaderSize, directorySize);
    while (directory.left() > 0) {
        // With a length that is a multiple of 8, a non-empty cursor holds a whole item, so neither
        // this take nor the read below can run short.
        const char* id = reinterpret_cast<const char*>(directory.take(4));
        uint32_t offset = 0;
        directory.read(offset);
        const uint32_t type = getContentType(id);
        // Chunks with an unknown id are passed over, so they do not keep the rest of the file from
        // being read.
        if (type == 0)
            continue;
        // The entry id and the data id of a type lead to the same row, and the first letter of the
        // id picks the offset to fill. If an id is repeated, the last offset counts.
        _DataFileInfo& info = m_table[type];
        (id[0] == 'E' ? info.entryChunkOffset : info.dataChunkOffset) = offset;
    }
    // A chunk cannot lie at offset 0 (the header is there): 0 is a missing one.
    std::erase_if(m_table, [](const auto& item) {
        return item.second.entryChunkOffset == 0 || item.second.dataChunkOffset == 0;
    });
    for (auto& item : m_table)
        item.second.rewrite = false;
    return ContRes_Success;
}

uint32_t ProjectFile::readWSFCubeEntryInformation(uint32_t type, _DataFileInfo& info)
{
    // Serves as the range check for the offset, which the next line subtracts from the payload
    // size and adds to a raw pointer.
    if (!data().seekPayload(info.entryChunkOffset))
        return ContRes_SeekError;
    ByteCursor chunk(data().payload() + info.entryChunkOffset, data().payloadSize() - info.entryChunkOffset);
    const unsigned char* id = chunk.take(4);
    uint32_t chunkSize = 0;
    if (!id || !chunk.read(chunkSize))
        return ContRes_ReadError;
    if (std::memcmp(id, getEntryChunkId(type), 4) != 0)
        return ContRes_BadFileFormat;
    const unsigned char* body = chunk.take(chunkSize);
    if (!body)
        return ContRes_BadFileFormat;
    ByteCursor block(body, chunkSize);
    uint32_t count = 0;
    if (!block.read(count))
        return ContRes_ReadError;
    // Bounds the count before memory is reserved for it: 310 bytes left can hold at most 10
    // entries of 31 bytes, so a count of 11 is refused.
    if (count > block.left() / SmallestEntry)
        return ContRes_BadFileFormat;
    info.entries.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        const unsigned char* tag = block.take(4);
        uint32_t entrySize = 0;
        if (!tag || !block.read(entrySize))
            return ContRes_ReadError;
        if (std::memcmp(tag, "Entr", 4) != 0)
            return ContRes_BadFileFormat;
        const unsigned char* fields = block.take(entrySize);
        if (!fields)
            return ContRes_BadFileFormat;
        // A cursor over this entry alone keeps its texts from running on into the next entry.
        ByteCursor entryBytes(fields, entrySize);
        EntryElement entry;
        uint32_t reserved = 0;
        uint32_t dataOffset = 0;
        // The order is the one writeWSFCubeEntryChunk uses; these seven fields take 21 bytes
        // together.
        if (!(entryBytes.read(entry.userId) && entryBytes.read(entry.groupId) && entryBytes.read(entry.dataSize) &&
              entryBytes.read(reserved) && entryBytes.read(dataOffset) && entryBytes.read(entry.number) &&
              entryBytes.read(entry.favoriteFlag)))
            return ContRes_ReadError;
        // Added in 64 bits, since 0xFFFFFFF0 + 0x20 would wrap to 0x10 in 32 bits and point back
        // into the header.
        if (uint64_t(info.dataChunkOffset) + dataOffset > UINT32_MAX)
            return ContRes_BadFileFormat;
        // The file stores offsets relative to the data chunk; from here on the entry holds one
        // relative to the payload, as seekToData expects.
        entry.dataOffset = info.dataChunkOffset + dataOffset;
        entry.name = entryBytes.text();
        entry.fileName = entryBytes.text();
        // Related names have no count of their own: they fill the rest of the entry, and empty
        // ones are dropped.
        while (entryBytes.left() > 0)
            if (std::string related = entryBytes.text(); !related.empty())
                entry.relatedNames.push_back(std::move(related));
        if (type == ContType_WaveImage)
            if (const uint32_t result = readWSFCubeWaveImageSize(entry); result != ContRes_Success)
                return result;
        info.entries.push_back(std::move(entry));
    }
    return ContRes_Success;
}

// Walks the record of a wave image and notes the size of each wave, stepping over the samples
// without copying them. Two waves of 100 and 50 bytes make a record of 4 + (4 + 100) + (4 + 50) =
// 162 bytes.
uint32_t ProjectFile::readWSFCubeWaveImageSize(EntryElement& entry)
{
    if (const uint32_t result = seekToData(entry); result != ContRes_Success)
        return result;
    ByteCursor record(data().payload() + data().payloadPosition(), entry.dataSize);
    uint32_t count = 0;
    if (!record.read(count))
        return ContRes_ReadError;
    // Each wave needs at least its 4-byte size, which limits the count before the reserve.
    if (count > record.left() / 4)
        return ContRes_BadFileFormat;
    entry.waveInfos.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t size = 0;
        if (!record.read(size))
            return ContRes_ReadError;
        if (!record.take(size))
            return ContRes_SeekError;
        entry.waveInfos.push_back(_WaveInfo{size, WaveId_Void, WaveAddress_Void});
    }
    return ContRes_Success;
}

// On success the read position is on the first byte after the 8-byte record head. readPayload,
// extractWave and readWSFCubeWaveImageSize all start reading from there.
uint32_t ProjectFile::seekToData(const EntryElement& entry)
{
    if (!data().seekPayload(entry.dataOffset))
        return ContRes_SeekError;
    unsigned char tag[4];
    uint32_t size = 0;
    if (data().read(tag, 4) != 4 || data().read(&size, 1) != 1)
        return ContRes_ReadError;
    // The size is kept both in the entry and in the record, and the two must agree. The position
    // is already past the head, so the last test compares with the bytes that really follow.
    if (std::memcmp(tag, "Data", 4) != 0 || size != entry.dataSize ||
        size > data().payloadSize() - data().payloadPosition())
        return ContRes_BadFileFormat;
    return ContRes_Success;
}

} // namespace ContSrv_vst_kelta_keltb
