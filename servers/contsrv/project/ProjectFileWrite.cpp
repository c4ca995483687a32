// Writing a project file into its buffer when it is destroyed: header,
// directory, entry chunks, data chunks, with progress and cancellation.
#include "servers/contsrv/project/ProjectFile.h"

#include "servers/contsrv/clients/ContentTypes.h"
#include "servers/contsrv/files/BigEndian.h"
#include "servers/contsrv/files/File.h"
#include "servers/contsrv/project/ProjectFileHost.h"

#include <algorithm>
#include <cstring>

namespace ContSrv_vst_kelta_keltb {

namespace {

// Appends big-endian numbers and texts to a byte vector sized up front.
class ChunkBuilder {
public:
    // The length only reserves capacity; the vector still grows if more is appended.
    explicit ChunkBuilder(uint64_t length) { m_bytes.reserve(length); }

    template <typename T> void number(T value)
    {
        unsigned char bytes[sizeof(T)];
        BigEndian::store(bytes, value);
        m_bytes.insert(m_bytes.end(), bytes, bytes + sizeof(T));
    }
    // Copies exactly four characters and no NUL, unlike text(), which ends with one.
    void id(const char* id) { m_bytes.insert(m_bytes.end(), id, id + 4); }
    void text(const std::string& text)
    {
        m_bytes.insert(m_bytes.end(), text.begin(), text.end());
        m_bytes.push_back(0);
    }
    const std::vector<unsigned char>& bytes() const { return m_bytes; }

private:
    std::vector<unsigned char> m_bytes;
};

bool isModelDataType(uint32_t type)
{
    return type >= ContType_FirstModelData && type <= ContType_LastModelData;
}

} // namespace

// Has to count the same bytes that writeWSFCubeBody writes: the header, 16 directory bytes per
// content type (two ids with their offsets) and both chunks of each type.
uint64_t ProjectFile::fileSize() const
{
    uint64_t size = HeaderSize + 16 * uint64_t(m_table.size());
    for (const auto& [type, info] : m_table)
        size += getWSFCubeEntryChunkSize(info.entries) + getWSFCubeDataChunkSize(info.entries);
    return size;
}

// Runs the body, stores the buffer if the body was finished, and closes with one final progress
// report. A cancelled write returns ContRes_Success; only the reported progress value tells it
// from a completed one.
uint32_t ProjectFile::writeWSFCubeFile()
{
    // The body reports 2 to 5 steps and then one more for each content type. With 4 types a step
    // is a tenth of the end value and the last report of the body is at 9 steps, which leaves the
    // end value to the final report.
    const uint32_t step = ProgressValue_End / static_cast<uint32_t>(m_table.size() + 6);
    m_stopped = false;
    uint32_t result = writeWSFCubeBody(step);
    // A cancelled body also returns success, so m_stopped must be tested as well, or an incomplete
    // buffer would be stored.
    if (result == ContRes_Success && !m_stopped)
        result = storeWrittenFile();
    // An error that comes while the request is cancelled is reported as a cancel. After a
    // successful store the flag is not asked again, so a late cancel changes nothing.
    const bool cancelled = m_stopped || (result != ContRes_Success && isCancelled());
    if (result != ContRes_Success)
        reportProgress(cancelled ? ProgressValue_CancelEnd : ProgressValue_ErrorEnd, result);
    else
        reportProgress(cancelled ? ProgressValue_CancelEnd : ProgressValue_End, ContRes_Success);
    return result;
}

uint32_t ProjectFile::writeWSFCubeBody(uint32_t step)
{
    // Keeps the answer in m_stopped, through which writeWSFCubeFile tells a cancelled body from a
    // finished one.
    const auto stop = [this] { return m_stopped = isCancelled(); };
    reportProgress(2 * step, ContRes_Success);
    if (stop())
        return ContRes_Success;
    // Offsets are 32 bits wide: a larger file cannot be written.
    const uint64_t size = fileSize();
    if (size > UINT32_MAX - Data::HeaderSize)
        return ContRes_WriteError;
    // Reserves for the whole file at once, so that the many small writes below need not enlarge
    // the buffer step by step.
    data().reserve(data().payloadPosition() + static_cast<uint32_t>(size));

    unsigned char header[HeaderSize];
    std::memcpy(header, default_file_header, HeaderSize);
    // The directory size goes behind the two 16-byte fields for magic and version, where
    // readWSFCubeFile loads it. It is the one header value that depends on the content.
    BigEndian::store<uint32_t>(header + 32, static_cast<uint32_t>(16 * m_table.size()));
    if (data().write(header, HeaderSize) != HeaderSize)
        return ContRes_WriteError;
    if (stop())
        return ContRes_Success;
    reportProgress(3 * step, ContRes_Success);
    if (const uint32_t result = writeWSFCubeChunkInformation(); result != ContRes_Success)
        return result;
    if (stop())
        return ContRes_Success;
    reportProgress(4 * step, ContRes_Success);
    // All entry chunks come first and then all data chunks, both in table order.
    // writeWSFCubeChunkInformation has computed its offsets for this order, so the two must change
    // together.
    for (const auto& [type, info] : m_table) {
        if (const uint32_t result = writeWSFCubeEntryChunk(type, info.entries); result != ContRes_Success)
            return result;
        if (stop())
            return ContRes_Success;
    }
    uint32_t progress = 5 * step;
    reportProgress(progress, ContRes_Success);
    for (const auto& [type, info] : m_table) {
        if (const uint32_t result = writeWSFCubeDataChunk(type, info.entries); result != ContRes_Success)
            return result;
        // writeWSFCubeDataChunk also returns success when it breaks off on a cancel; this test
        // keeps the next chunk from being written after a short one.
        if (stop())
            return ContRes_Success;
        reportProgress(progress += step, ContRes_Success);
    }
    return ContRes_Success;
}

// Computes each offset from the chunk sizes before any chunk exists. For two types with entry
// chunks of 100 and 50 bytes and a first data chunk of 300, the offsets are HeaderSize plus 32,
// 132, 182 and 482.
uint32_t ProjectFile::writeWSFCubeChunkInformation()
{
    ChunkBuilder directory(16 * m_table.size());
    uint64_t offset = HeaderSize + 16 * uint64_t(m_table.size());
    for (const auto& [type, info] : m_table) {
        directory.id(getEntryChunkId(type));
        directory.number(static_cast<uint32_t>(offset));
        offset += getWSFCubeEntryChunkSize(info.entries);
    }
    // The offset runs on from the first loop, as the data chunks start where the last entry chunk
    // ends.
    for (const auto& [type, info] : m_table) {
        directory.id(getDataChunkId(type));
        directory.number(static_cast<uint32_t>(offset));
        offset += getWSFCubeDataChunkSize(info.entries);
    }
    const std::vector<unsigned char>& bytes = directory.bytes();
    return data().write(bytes.data(), bytes.size()) == bytes.size() ? ContRes_Success : ContRes_WriteError;
}

uint32_t ProjectFile::writeWSFCubeEntryChunk(uint32_t type, const std::vector<EntryElement>& entries)
{
    const uint64_t length = getWSFCubeEntryChunkSize(entries);
    ChunkBuilder chunk(length);
    chunk.id(getEntryChunkId(type));
    // The stored size leaves out the id and the size field itself, 8 bytes in all.
    chunk.number(static_cast<uint32_t>(length - 8));
    chunk.number(static_cast<uint32_t>(entries.size()));
    // Offsets count from the start of the data chunk, whose id, size and count take 12 bytes.
    // Entries of 100 and 40 bytes get the offsets 12 and 120, and a third would get 168, since
    // each record adds an 8-byte head.
    uint32_t dataOffset = 12;
    for (const EntryElement& entry : entries) {
        // 23 is the 21 bytes of fixed fields and the NULs of the two texts. "Piano" and "a.bin"
        // give 33, and a related name "w1" adds 3 more.
        uint32_t entrySize = 23 + static_cast<uint32_t>(entry.name.size() + entry.fileName.size());
        for (const std::string& related : entry.relatedNames)
            entrySize += static_cast<uint32_t>(related.size() + 1);
        chunk.id("Entr");
        chunk.number(entrySize);
        chunk.number(entry.userId);
        chunk.number(entry.groupId);
        chunk.number(entry.dataSize);
        // Holds the place of a field that the reader takes in and does not use.
        chunk.number(uint32_t{0});
        chunk.number(dataOffset);
        chunk.number(entry.number);
        chunk.number(entry.favoriteFlag);
        chunk.text(entry.name);
        chunk.text(entry.fileName);
        for (const std::string& related : entry.relatedNames)
            chunk.text(related);
        dataOffset += entry.dataSize + 8;
    }
    const std::vector<unsigned char>& bytes = chunk.bytes();
    return data().write(bytes.data(), bytes.size()) == bytes.size() ? ContRes_Success : ContRes_WriteError;
}

// Writes the chunk head and then one record per entry, in the same order as the entry chunk, whose
// offsets depend on it. The content comes from the model's own writer, from wave memory or from
// the data file, according to the type.
uint32_t ProjectFile::writeWSFCubeDataChunk(uint32_t type, const std::vector<EntryElement>& entries)
{
    ChunkBuilder head(12);
    head.id(getDataChunkId(type));
    head.number(static_cast<uint32_t>(getWSFCubeDataChunkSize(entries) - 8));
    head.number(static_cast<uint32_t>(entries.size()));
    if (data().write(head.bytes().data(), 12) != 12)
        return ContRes_WriteError;
    for (const EntryElement& entry : entries) {
        // Asked before each entry, so that a cancel need not wait for the end of a large chunk.
        if (isCancelled())
            return ContRes_Success;
        ChunkBuilder record(8);
        record.id("Data");
        record.number(entry.dataSize);
        if (data().write(record.bytes().data(), 8) != 8)
            return ContRes_WriteError;
        uint32_t result = ContRes_Success;
        // Whatever code the model's writer fails with becomes ContRes_WriteError; the other two
        // sources pass on their own codes.
        if (isModelDataType(type))
            result = writeModelDataChunk(type, entry) == ContRes_Success ? ContRes_Success : ContRes_WriteError;
        else if (type == ContType_WaveImage)
            result = writeWaveImages(entry);
        else if (entry.dataSize > 0)
            result = copyDataFile(type, entry);
        if (result != ContRes_Success)
            return result;
    }
    return ContRes_Success;
}

// Writes the count and then the size and samples of each wave, the layout that
// readWSFCubeWaveImageSize and extractWave read back.
uint32_t ProjectFile::writeWaveImages(const EntryElement& entry)
{
    const uint32_t count = static_cast<uint32_t>(entry.waveInfos.size());
    if (data().write(&count, 1) != 1)
        return ContRes_WriteError;
    unsigned char block[FileCopyBlockSize];
    for (const _WaveInfo& wave : entry.waveInfos) {
        // The format has 32 bits for the size of a wave, so a larger one is refused before it is
        // narrowed.
        if (wave.size > UINT32_MAX)
            return ContRes_WriteError;
        const uint32_t size = static_cast<uint32_t>(wave.size);
        if (data().write(&size, 1) != 1)
            return ContRes_WriteError;
        // Samples pass through a fixed block, so memory use on the stack does not grow with the
        // wave.
        for (uint32_t offset = 0; offset < size;) {
            const uint32_t length = std::min<uint32_t>(FileCopyBlockSize, size - offset);
            if (const uint32_t result = m_server->receiveWaveImageFromMemory(block, length, wave.waveId, offset);
                result != ContRes_Success)
                return result;
            if (data().write(block, length) != length)
                return ContRes_WriteError;
            offset += length;
        }
    }
    return ContRes_Success;
}

// Copies exactly entry.dataSize bytes, because the record head with that size is already written.
// A shorter file is an error, and bytes beyond that size are left out.
uint32_t ProjectFile::copyDataFile(uint32_t type, const EntryElement& entry)
{
    const std::string path = workDirectory(type) + entry.fileName;
    DataFile file(path.c_str(), OpenMode_Read);
    if (!file.isOpen())
        return ContRes_InvalidParameter;
    unsigned char block[FileCopyBlockSize];
    for (uint32_t offset = 0; offset < entry.dataSize;) {
        const uint32_t length = std::min<uint32_t>(FileCopyBlockSize, entry.dataSize - offset);
        if (file.fread(block, length) != length)
            return ContRes_BadFileFormat;
        if (data().write(block, length) != length)
            return ContRes_WriteError;
        offset += length;
    }
    return ContRes_Success;
}

} // namespace ContSrv_vst_kelta_keltb
