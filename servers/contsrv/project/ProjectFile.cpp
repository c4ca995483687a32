/*
 * Keeps the table of project entries by content type, answers lookups in it and prepares it for
 * writing. saveContentData() turns content records into entries, with setEntryInformation()
 * working out each data size from the store or, for wave images, from the waveform entry already
 * recorded at the same index. Waveforms therefore have to be saved before wave images. Nothing
 * reaches the buffer until finishWriting() runs, at the latest from the destructor, and only while
 * m_writeFlag is set.
 */
#include "servers/contsrv/project/ProjectFile.h"

#include "servers/contsrv/clients/ContentTypes.h"
#include "servers/contsrv/files/File.h"
#include "servers/contsrv/formats/WaveformData.h"
#include "servers/contsrv/project/ProjectFileHost.h"

#include <array>
#include <cstring>
#include <unistd.h>

namespace ContSrv_vst_kelta_keltb {

// clang-format off
const unsigned char ProjectFile::default_file_header[HeaderSize] = {
    'O', 'R', 'V', 'A', 'N', 'E', '-', 'W', 'S', 'F', 'C', 0, 0, 0, 0, 0,
    '3', '.', '0', '.', '1', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, // directory size
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
};
// clang-format on

namespace {

// "E" + tag and "D" + tag of every type, "" where a type has no tag.
struct ChunkIds {
    // Indexed directly by content type, hence the extra element. Slot 0 stays empty, since types
    // start at 1.
    std::array<std::array<char, 5>, ContType_LastModelData + 1> entry{};
    std::array<std::array<char, 5>, ContType_LastModelData + 1> data{};
};

// Built on first use and kept until the program ends, so the pointers handed out by
// getEntryChunkId() and getDataChunkId() stay valid.
const ChunkIds& chunkIds()
{
    static const ChunkIds ids = [] {
        ChunkIds made;
        for (uint32_t type = 1; type <= ContType_LastModelData; ++type) {
            const char* tag = contentTypeNames(type).tag;
            // A chunk id is exactly four characters, so only three-letter tags fit. Other types
            // keep their zeroed slots, which read as "".
            if (std::strlen(tag) != 3)
                continue;
            made.entry[type] = {'E', tag[0], tag[1], tag[2], 0};
            made.data[type] = {'D', tag[0], tag[1], tag[2], 0};
        }
        return made;
    }();
    return ids;
}

// The types that keep an entry without data when their file is missing.
bool keepsEmptyEntry(uint32_t type)
{
    return type == ContType_MultiTemplate || type == ContType_Performance || type == ContType_Voice ||
           type == ContType_Pattern || type == ContType_Song;
}

} // namespace

ProjectFile::ProjectFile(Data& data, uint32_t mode, ProjectFileHost* server, uint32_t progressId, uint32_t& result)
    : MemFile(data, mode), m_server(server), m_progressId(progressId)
{
    switch (mode) {
    case OpenMode_Read:
        result = readWSFCubeFile();
        break;
    case OpenMode_Write:
        // Only marks the file for writing, so success here says nothing about the later write.
        m_writeFlag = true;
        result = ContRes_Success;
        break;
    default:
        result = ContRes_UnknownError;
        break;
    }
}

// Leaves m_writeFlag false: unless saveContentData() sets it, the destructor writes nothing.
ProjectFile::ProjectFile(Data& data, uint32_t mode, ProjectFileHost* server, uint32_t progressId)
    : MemFile(data, mode), m_server(server), m_progressId(progressId)
{
}

ProjectFile::~ProjectFile()
{
    // By now a subclass's part is already destroyed, so virtual calls made while writing reach the
    // versions of this class. A subclass that overrides storeWrittenFile() has to call
    // finishWriting() in its own destructor.
    finishWriting();
}

void ProjectFile::finishWriting()
{
    if (!m_writeFlag)
        return;
    // Cleared before writing, so a call from a subclass's destructor is not repeated by the one
    // here. The result of the write is not passed on.
    m_writeFlag = false;
    writeWSFCubeFile();
}

uint32_t ProjectFile::getContentType(const char* chunkId)
{
    if (!chunkId || (chunkId[0] != 'D' && chunkId[0] != 'E'))
        return 0;
    const ChunkIds& ids = chunkIds();
    // Comparing three bytes after the first lets the "E" table serve "D" ids too. The id needs
    // four readable bytes but no NUL, so it can point straight into a file buffer. Types without a
    // tag are skipped, as their zeroed slots are no real ids.
    for (uint32_t type = 1; type <= ContType_LastModelData; ++type)
        if (ids.entry[type][0] && std::memcmp(ids.entry[type].data() + 1, chunkId + 1, 3) == 0)
            return type;
    return 0;
}

const char* ProjectFile::getEntryChunkId(uint32_t type)
{
    return type <= ContType_LastModelData ? chunkIds().entry[type].data() : "";
}

const char* ProjectFile::getDataChunkId(uint32_t type)
{
    return type <= ContType_LastModelData ? chunkIds().data[type].data() : "";
}

uint64_t ProjectFile::getWSFCubeEntryChunkSize(const std::vector<EntryElement>& entries)
{
    // Chunk id, size and entry count, 4 bytes each.
    uint64_t length = 12;
    for (const EntryElement& entry : entries) {
        // The 31 bytes are 29 of fixed fields, from "Entr" to the favourite flag, plus the NULs of
        // the two names. One entry with name "A", file name "f1" and no related names gives 12 +
        // 31 + 3 = 46.
        length += 31 + entry.name.size() + entry.fileName.size();
        for (const std::string& related : entry.relatedNames)
            length += related.size() + 1;
    }
    return length;
}

uint64_t ProjectFile::getWSFCubeDataChunkSize(const std::vector<EntryElement>& entries)
{
    uint64_t length = 12;
    // Each record has 8 bytes of "Data" and size before its payload. The sum is 64-bit because
    // several 32-bit sizes can exceed 32 bits together.
    for (const EntryElement& entry : entries)
        length += 8 + uint64_t(entry.dataSize);
    return length;
}

uint32_t ProjectFile::getEntryList(std::vector<EntryElement>& list, uint32_t type, uint32_t number)
{
    const auto found = m_table.find(type);
    if (found == m_table.end())
        return ContRes_Success;
    for (const EntryElement& entry : found->second.entries) {
        if (number == ContentNumber_All) {
            list.push_back(entry);
        } else if (entry.number == number) {
            list.push_back(entry);
            return ContRes_Success;
        }
    }
    return number == ContentNumber_All ? ContRes_Success : ContRes_DoNothing;
}

uint32_t ProjectFile::getEntryList(std::vector<EntryElement>& list, uint32_t type, uint32_t first, uint32_t last)
{
    if (const auto found = m_table.find(type); found != m_table.end())
        for (const EntryElement& entry : found->second.entries)
            if (entry.number >= first && entry.number <= last)
                list.push_back(entry);
    return ContRes_Success;
}

uint32_t ProjectFile::getEntryList(std::vector<EntryElement>& list, uint32_t type, const std::set<uint32_t>& numbers)
{
    if (const auto found = m_table.find(type); found != m_table.end())
        for (const EntryElement& entry : found->second.entries)
            if (numbers.count(entry.number))
                list.push_back(entry);
    return ContRes_Success;
}

uint32_t ProjectFile::getContentNumber(uint32_t type, const char* fileName)
{
    const auto found = m_table.find(type);
    if (!fileName || found == m_table.end())
        return ContentNumber_Void;
    for (const EntryElement& entry : found->second.entries)
        if (entry.fileName == fileName)
            return entry.number;
    return ContentNumber_Void;
}

// Without a host the directory is empty, and paths built from it are the bare file name.
std::string ProjectFile::workDirectory(uint32_t type) const
{
    std::string directory;
    if (m_server)
        m_server->getWorkDirectory(directory, type);
    return directory;
}

uint32_t ProjectFile::saveContentData(uint32_t type, const std::vector<_ContentInfo>& records)
{
    if (openMode() == OpenMode_Read)
        return ContRes_PermissionDenied;
    // Set even for an empty list, so a file that only drops types is still written.
    m_writeFlag = true;
    if (records.empty()) {
        m_table.erase(type);
        return ContRes_Success;
    }
    // Replaces whatever an earlier call recorded for this type, so calls do not add up. The
    // reference stays valid through the loop, because the map gains and loses no elements there.
    _DataFileInfo& info = m_table[type] = _DataFileInfo{};
    info.rewrite = true;
    const std::string directory = workDirectory(type);
    for (size_t i = 0; i < records.size(); ++i) {
        const _ContentInfo& record = records[i];
        EntryElement entry;
        entry.name = record.name;
        entry.number = record.number;
        entry.favoriteFlag = static_cast<uint8_t>(record.favoriteFlag);
        entry.fileName = record.fileName;
        entry.relatedNames = record.relatedFiles;
        if (setEntryInformation(type, directory + record.fileName, entry, i) == ContRes_Success)
            info.entries.push_back(std::move(entry));
    }
    // A type whose records were all left out is dropped as if the list had been empty, and the
    // call still succeeds.
    if (info.entries.empty())
        m_table.erase(type);
    return ContRes_Success;
}

// Any result but success makes saveContentData() leave the record out. User and group ids are
// those of the running process.
uint32_t ProjectFile::setEntryInformation(uint32_t type, const std::string& path, EntryElement& entry, size_t index)
{
    entry.userId = static_cast<uint16_t>(getuid());
    entry.groupId = static_cast<uint16_t>(getgid());
    if (type == ContType_WaveImage) {
        entry.dataSize = getWaveImageDataChunkSize(index, entry.waveInfos);
        // A size of 4 is the bare image count with no images behind it, so the wave image is
        // treated as missing.
        return entry.dataSize == 4 ? ContRes_FileNotFound : ContRes_Success;
    }
    entry.dataSize = 0;
    // A record without a file name is kept with no data, whatever its type.
    if (entry.fileName.empty())
        return ContRes_Success;
    if (File::exists(path.c_str())) {
        const uint64_t size = File::filesize(path.c_str());
        // The format stores data sizes in 32 bits, so a larger file cannot be described.
        if (size > UINT32_MAX)
            return ContRes_BadFileFormat;
        entry.dataSize = static_cast<uint32_t>(size);
        return ContRes_Success;
    }
    return keepsEmptyEntry(type) ? ContRes_Success : ContRes_FileNotFound;
}

// Sizes the payload from the keybanks of the waveform entry at this index, and fills waveInfos
// with the images the host finds for them. Each failure gives NoImage, the same value as a
// waveform without images.
uint32_t ProjectFile::getWaveImageDataChunkSize(size_t index, std::vector<_WaveInfo>& waveInfos)
{
    constexpr uint32_t NoImage = 4;
    const auto waveforms = m_table.find(ContType_Waveform);
    if (!m_server || waveforms == m_table.end() || index >= waveforms->second.entries.size())
        return NoImage;
    const std::string path = workDirectory(ContType_Waveform) + waveforms->second.entries[index].fileName;
    WaveformFile file(path.c_str(), OpenMode_Read);
    const auto waveform = file.makeData<WaveformData>(file.length(), 0, 0);
    if (!waveform || m_server->getWaveInfoFromKeybank(*waveform, waveInfos) != ContRes_Success)
        return NoImage;
    uint64_t size = 4;
    // Each image adds a 4-byte field and its own bytes: images of 100 and 50 bytes give 4 + 104 +
    // 54 = 162.
    for (const _WaveInfo& wave : waveInfos)
        size += 4 + wave.size;
    return size > UINT32_MAX ? NoImage : static_cast<uint32_t>(size);
}

bool ProjectFile::isCancelled() const
{
    // Without a host there is nobody to cancel, so the answer is false.
    return m_server && m_server->getCancelFlag(m_progressId);
}

void ProjectFile::reportProgress(uint32_t value, uint32_t result) const
{
    if (m_server)
        m_server->sendSaveProgress(m_clientPortId, m_progressId, value, result, true);
}

uint32_t ProjectFile::extractModelData(uint32_t /*type*/, const EntryElement& /*entry*/)
{
    return ContRes_UnknownError;
}

// Fails in this class, because only a subclass knows the layout of model data.
uint32_t ProjectFile::writeModelDataChunk(uint32_t /*type*/, const EntryElement& /*entry*/)
{
    return ContRes_WriteError;
}

} // namespace ContSrv_vst_kelta_keltb
