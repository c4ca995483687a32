#pragma once

#include "orv_contsrv_export.h"

#include "servers/contsrv/files/ContConstants.h"
#include "servers/contsrv/files/Data.h"
#include "servers/contsrv/files/MemFile.h"
#include "servers/contsrv/formats/ContentInfo.h"

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace ContSrv_vst_kelta_keltb {

class ProjectFileHost;
class WaveformData;

// An all-data project file over a `Data` buffer. Numbers are big-endian and
// offsets count from the start of the file:
//
//   header (64 bytes)   magic "ORVANE-WSFC" NUL-padded to 16, version
//                       NUL-padded to 16, u32 directory size (16 per content
//                       type), 28 bytes 0xFF
//   directory           8-byte records: chunk id ("E"/"D" + type tag), u32
//                       chunk offset; every "E" record before the "D" ones
//   entry chunks        "E" + tag, u32 size of the rest, u32 entry count, then
//                       per entry "Entr", u32 entry size, u16 user id, u16
//                       group id, u32 data size, u32 reserved, u32 data offset
//                       (from the start of the type's data chunk), u32 content
//                       number, u8 favourite flag, then NUL-terminated name,
//                       file name and related names up to the entry's end
//   data chunks         "D" + tag, u32 size of the rest, u32 record count, then
//                       per entry "Data", u32 data size, payload
//
// Opened for reading, the whole directory and every entry chunk are read at
// construction; every count, size and offset is checked against the buffer
// and a malformed file gives ContRes_BadFileFormat (ContRes_ReadError for a
// header or field cut short, ContRes_SeekError for a position outside it).
// Opened for writing, saveContentData() records what to write and the
// destructor writes the whole file into the buffer, reporting save progress
// to the host and stopping when the host says the request was cancelled.
class ORV_CONTSRV_EXPORT ProjectFile : public MemFile {
public:
    static constexpr uint32_t HeaderSize = 64;
    static const unsigned char default_file_header[HeaderSize];

    // One wave image of a waveform: its size and its place in wave memory.
    struct _WaveInfo {
        uint64_t size = 0;
        uint32_t waveId = WaveId_Void;
        uint32_t waveAddress = WaveAddress_Void;

        bool operator==(const _WaveInfo&) const = default;
    };

    struct EntryElement {
        std::string name;
        uint32_t number = 0;
        uint16_t userId = 0;
        uint16_t groupId = 0;
        uint32_t dataSize = 0;
        uint8_t favoriteFlag = 0;
        // Once read: the absolute offset of the entry's data record.
        uint32_t dataOffset = 0;
        // The key that ties an older file's entry to its data (older files only).
        uint32_t key = 0;
        std::string fileName;
        std::vector<std::string> relatedNames;
        std::vector<_WaveInfo> waveInfos;
    };

    struct _DataFileInfo {
        // The entries were given by saveContentData().
        bool rewrite = false;
        uint32_t entryChunkOffset = 0;
        uint32_t dataChunkOffset = 0;
        std::vector<EntryElement> entries;
    };

    using TypeTable = std::map<uint32_t, _DataFileInfo>;

    // OpenMode_Read reads the file at once; OpenMode_Write writes it into
    // `data` when destroyed; OpenMode_ReadWrite is refused
    // (ContRes_UnknownError). `data` is not owned and must outlive the file.
    ProjectFile(Data& data, uint32_t mode, ProjectFileHost* server, uint32_t progressId, uint32_t& result);
    virtual ~ProjectFile();

    ProjectFile(const ProjectFile&) = delete;
    ProjectFile& operator=(const ProjectFile&) = delete;

    // Appends the first entry of `type` numbered `number`, or all of them for
    // ContentNumber_All; ContRes_DoNothing when none has the number, success
    // also for a type the file does not hold.
    virtual uint32_t getEntryList(std::vector<EntryElement>& list, uint32_t type, uint32_t number);
    // Appends every entry numbered first..last.
    virtual uint32_t getEntryList(std::vector<EntryElement>& list, uint32_t type, uint32_t first, uint32_t last);
    // Appends every entry whose number is in `numbers`.
    virtual uint32_t getEntryList(std::vector<EntryElement>& list, uint32_t type, const std::set<uint32_t>& numbers);
    // The number of the first entry of `type` with that file name, or
    // ContentNumber_Void.
    virtual uint32_t getContentNumber(uint32_t type, const char* fileName);

    // Records the contents of `type` to write (each record's data file is
    // read from the host's work directory when the file is written). Records
    // whose data file is missing are left out, except for the types that
    // keep an empty entry (multi templates, performances, voices, patterns,
    // songs). An empty list drops the type. A file opened for reading
    // answers ContRes_PermissionDenied.
    virtual uint32_t saveContentData(uint32_t type, const std::vector<_ContentInfo>& records);

    // Turn entries into data files of the store and register them with the
    // host; each stops at and returns the first failure.
    uint32_t loadContentData(uint32_t type, const std::vector<EntryElement>& entries);
    uint32_t loadPerformanceData(const std::vector<EntryElement>& entries);
    uint32_t loadVoiceData(const std::vector<EntryElement>& entries, const std::map<uint32_t, uint32_t>& waveformNumbers);
    // Pairs waveforms and wave images by position (ContRes_BadFileFormat when
    // the lists differ in length).
    uint32_t loadWaveData(const std::vector<EntryElement>& waveformEntries,
                          const std::vector<EntryElement>& waveImageEntries);

    virtual uint32_t extractDataFile(uint32_t type, EntryElement entry);
    virtual uint32_t extractPerformance(EntryElement entry);
    virtual uint32_t extractWave(EntryElement waveformEntry, const EntryElement& waveImageEntry);
    virtual uint32_t extractVoice(EntryElement entry, const std::map<uint32_t, uint32_t>& waveformNumbers);
    // Model-data chunks (types 25 to 42) belong to subclasses.
    virtual uint32_t extractModelData(uint32_t type, const EntryElement& entry);
    virtual uint32_t writeModelDataChunk(uint32_t type, const EntryElement& entry);

    // The type of a chunk id ("D" or "E" + tag), 0 for any other id.
    static uint32_t getContentType(const char* chunkId);
    // "E" / "D" + the type's tag; "" for a type without a tag.
    static const char* getEntryChunkId(uint32_t type);
    static const char* getDataChunkId(uint32_t type);
    // Lengths of a type's entry and data chunk.
    static uint64_t getWSFCubeEntryChunkSize(const std::vector<EntryElement>& entries);
    static uint64_t getWSFCubeDataChunkSize(const std::vector<EntryElement>& entries);

    const TypeTable& table() const { return m_table; }
    // 0 "1.0.0", 1 "1.0.1", 2 "1.0.2", 3 "2.0.0", 4 "3.0.0", 5 any other.
    uint32_t versionIndex() const { return m_versionIndex; }
    uint32_t progressId() const { return m_progressId; }

    void setClientPortId(uint32_t port) { m_clientPortId = port; }
    // A file opened for writing that is given up: it writes nothing.
    void discard() { m_writeFlag = false; }
    // Whether an extracted performance plays a user voice; while false,
    // extractPerformance() asks the host.
    bool userVoiceFound() const { return m_userVoiceFound; }
    void setUserVoiceFound(bool found) { m_userVoiceFound = found; }
    bool reportUserVoice() const { return m_reportUserVoice; }
    void setReportUserVoice(bool report) { m_reportUserVoice = report; }

protected:
    // A project of no entries over `data` that reads nothing: for readers of
    // other layouts, which fill the table themselves.
    ProjectFile(Data& data, uint32_t mode, ProjectFileHost* server, uint32_t progressId);

    TypeTable& entryTable() { return m_table; }
    // Positions the buffer at the payload of the entry's data record.
    uint32_t seekToData(const EntryElement& entry);
    // Reads the entry's payload, lets `prepare` see it (its failure stops
    // there) and makes the data file; an entry without data is only
    // registered.
    uint32_t extractWith(uint32_t type, EntryElement& entry, const std::function<uint32_t(Data&)>& prepare);
    // Registers the entry and writes the payload of `data` as its data file.
    uint32_t makeDataFile(uint32_t type, EntryElement& entry, const Data& data);
    void setSampleVoiceName(EntryElement& entry, Data& data);

    // Writes the file now when it is to be written (a subclass that must
    // store the written bytes calls it from its destructor).
    void finishWriting();
    // Called once the bytes are complete, before the final progress: where
    // the written file goes. Its failure becomes the write's result.
    virtual uint32_t storeWrittenFile() { return ContRes_Success; }

private:
    uint32_t readWSFCubeFile();
    uint32_t readWSFCubeChunkInformation(uint32_t directorySize);
    uint32_t readWSFCubeEntryInformation(uint32_t type, _DataFileInfo& info);
    uint32_t readWSFCubeWaveImageSize(EntryElement& entry);
    // The entry's payload in a buffer the host's hooks may change.
    template <typename T> uint32_t readPayload(const EntryElement& entry, std::unique_ptr<T>& out);

    uint32_t writeWSFCubeFile();
    uint32_t writeWSFCubeBody(uint32_t step);
    uint32_t writeWSFCubeChunkInformation();
    uint32_t writeWSFCubeEntryChunk(uint32_t type, const std::vector<EntryElement>& entries);
    uint32_t writeWSFCubeDataChunk(uint32_t type, const std::vector<EntryElement>& entries);
    uint32_t writeWaveImages(const EntryElement& entry);
    uint32_t copyDataFile(uint32_t type, const EntryElement& entry);
    uint64_t fileSize() const;

    uint32_t setEntryInformation(uint32_t type, const std::string& path, EntryElement& entry, size_t index);
    uint32_t getWaveImageDataChunkSize(size_t index, std::vector<_WaveInfo>& waveInfos);
    std::string workDirectory(uint32_t type) const;

    bool isCancelled() const;
    void reportProgress(uint32_t value, uint32_t result) const;

    TypeTable m_table;
    bool m_writeFlag = false;
    ProjectFileHost* m_server;
    uint32_t m_clientPortId = 0;
    uint32_t m_progressId;
    bool m_userVoiceFound = false;
    bool m_reportUserVoice = false;
    uint32_t m_versionIndex = 5;
    // Set while writing when a cancellation stopped it.
    bool m_stopped = false;
};

} // namespace ContSrv_vst_kelta_keltb
