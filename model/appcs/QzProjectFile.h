#pragma once

#include "orv_appcs_export.h"

#include "model/appcs/QzWaveformFile.h"
#include "servers/contsrv/files/ContResult.h"
#include "servers/contsrv/project/ProjectFile.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ContSrv_vst_kelta_keltb {

class Server;

// The file image of a QzProjectFile, made before its base.
struct QzProjectImage {
    // Reads the file at `path` in read mode, at most `maxSize` bytes.
    QzProjectImage(const char* path, uint32_t mode, uint64_t maxSize);
    std::unique_ptr<Data> image;
    uint32_t loadResult = ContRes_Success;
};

// A project file of the older instrument lines, read only. Numbers are
// big-endian, offsets count from the start of the file:
//
//   0     five-character model code (the model type)
//   48    "WSFC"
//   128   chunk directory: 48 records of chunk id ("E"/"D" + tag) and u32
//         chunk position; a record starting with a zero byte ends it
//   entry chunk  id, u32 size with its 32-byte head, 24 bytes, then 32-byte
//         entries: name (16 bytes), u32 number, u32 data size, u32 data
//         offset (from the type's data chunk), u32 entry key
//   data chunk   32-byte head, then per entry a 32-byte data head (u32 key,
//         u32 related-record count n, u32 record offset, 20 bytes) and n
//         32-byte related records (chunk id, u32 key, u32 index hint); the
//         system, arpeggio, waveform and sample voice chunks have shapes of
//         their own
//
// The whole file is read at construction into the entry lists of the base,
// with this instrument's content numbers and data-file names, so that the
// content server lists and loads it like one of its own. Every position,
// count, size and address is checked against the file before it is used; a
// file that breaks the layout gives ContRes_BadFileFormat (ContRes_ReadError
// for a chunk or table cut short, ContRes_SeekError for a chunk position
// outside the file). Waveforms come from the companion waveform file beside
// it (".T4" -> ".T5"). Extraction hands every record to the server's
// conversion hook of the file's line before the data file is written.
class ORV_APPCS_EXPORT QzProjectFile : private QzProjectImage, public ProjectFile {
public:
    enum _ModelType : uint32_t {
        ModelType_Unconvertible = 0,
        ModelType_SorelQz = 1,
        ModelType_SorelHx = 2,
        ModelType_Q57Qz = 3,
    };

    // Marks of an entry without a stored record of its own (data offset).
    static constexpr uint32_t DataOffset_Arpeggio = 0xFFFFFFFE;
    static constexpr uint32_t DataOffset_SampleVoice = 0xFFFFFFFF;
    // No record is built for the entry (0 is no data offset: the header is there).
    static constexpr uint32_t NoBuiltRecord = 0;
    // Files beyond this size are refused (ContRes_IllegalFileName).
    static constexpr uint64_t MaxFileSize = 64u << 20;
    // Entries of one chunk beyond this count are refused, and sample voices
    // of one table beyond the second.
    static constexpr uint32_t MaxEntriesPerChunk = 4096;
    static constexpr uint32_t MaxSampleVoices = 0x10000;
    // Older memory addresses of the arpeggio table start here.
    static constexpr uint32_t ArpeggioBaseAddress = 0x8C6E1A48;

    // Reads the file at `path` (read mode only: OpenMode_Write gives
    // ContRes_FileNotFound); `result` tells the outcome.
    QzProjectFile(const char* path, uint32_t mode, Server& server, uint32_t client, uint32_t& result);
    ~QzProjectFile() override;

    // For voices (type 4) the drum, mixing and sample voices follow, in this order.
    uint32_t getEntryList(std::vector<EntryElement>& list, uint32_t type, uint32_t number) override;
    uint32_t getEntryList(std::vector<EntryElement>& list, uint32_t type, uint32_t first, uint32_t last) override;
    uint32_t getEntryList(std::vector<EntryElement>& list, uint32_t type, const std::set<uint32_t>& numbers) override;
    uint32_t getContentNumber(uint32_t type, const char* fileName) override;
    // Read only: ContRes_WriteError.
    uint32_t saveContentData(uint32_t type, const std::vector<_ContentInfo>& records) override;

    uint32_t extractDataFile(uint32_t type, EntryElement entry) override;
    uint32_t extractPerformance(EntryElement entry) override;
    uint32_t extractWave(EntryElement waveformEntry, const EntryElement& waveImageEntry) override;
    uint32_t extractVoice(EntryElement entry, const std::map<uint32_t, uint32_t>& waveformNumbers) override;

    _ModelType modelType() const { return m_modelType; }

    // The content type of a chunk id ("D" or "E" and an older tag), else 0.
    static uint32_t getContentType(const char* chunkId);
    // "E" / "D" + the type's older tag; "" for a type without one.
    static std::string getEntryChunkId(uint32_t type);
    static std::string getDataChunkId(uint32_t type);
    // The voice type (4, 25, 26, 27 or 28) of a voice entry by its number.
    static uint32_t getVoiceType(const EntryElement& entry);
    // The name field of an entry: trailing blanks and NULs dropped, "/" and
    // ":" made "_"; a waveform's name starts at the field's fifth byte.
    static std::string trimEntryName(const unsigned char* field, uint32_t type);

private:
    class Reader;

    // The base's list for the type; for voices those of the older voice kinds follow.
    template <typename... Numbers>
    uint32_t listWithVoiceKinds(std::vector<EntryElement>& list, uint32_t type, const Numbers&... numbers);
    // Converts `source` with the hook of the file's line into `destination`.
    uint32_t convert(uint32_t type, Data& source, Data& destination);
    // The entry's stored record, or the record built for it when its data
    // offset is `builtMark`; none for an entry without data.
    uint32_t makeSource(const EntryElement& entry, uint32_t builtMark, std::unique_ptr<Data>& source);
    // The entry's record converted by the hook for `hookType`; none (and
    // success) for an entry without data.
    uint32_t extractConverted(const EntryElement& entry, uint32_t builtMark, uint32_t hookType,
                              std::unique_ptr<Data>& destination);
    uint32_t makeArpeggioData(const EntryElement& entry, std::unique_ptr<Data>& record);
    uint32_t makeSampleVoiceData(const EntryElement& entry, std::unique_ptr<Data>& record);
    uint32_t readWSFCubeFile(const std::string& path);

    Server& m_station;
    _ModelType m_modelType = ModelType_SorelQz;
    std::unique_ptr<QzWaveformFile> m_waveformFile;
};

} // namespace ContSrv_vst_kelta_keltb
