// Reading an older project file into entry lists: header, directory, entry
// chunks, data chunks and the tables of arpeggios, sample voices, the system
// chunk's multis and the waveforms' images. Every position is checked
// against the file image before it is read.
#include "model/appcs/QzProjectFile.h"

#include "model/appcs/LegacyCategories.h"
#include "model/appcs/StationServer.h"
#include "servers/contsrv/files/BigEndian.h"
#include "servers/contsrv/server/Server.h"

#include <array>
#include <cstring>
#include <unistd.h>

namespace ContSrv_vst_kelta_keltb {

namespace {

// Walks the file image from header to directory, entry chunks and data chunks, and leaves a list
// of entries per content type in the base's table. readWSFCubeFile drives a short-lived Reader
// whose methods return ContRes codes, and the first failure stops the walk. The entry chunks are
// read before the data chunks, because voices and sample voices look up file names in the lists of
// other types. Records stay in the image: an entry holds an offset and size, or a mark telling
// that its record is built at extraction.
constexpr uint32_t MagicOffset = 48;
constexpr uint32_t DirectoryOffset = 128;
constexpr uint32_t DirectoryRecords = 48;
// 128 + 48 * 8 = 512 bytes, the size from which the whole directory can be read without a check
// per record.
constexpr uint32_t SmallestFileWithDirectory = DirectoryOffset + DirectoryRecords * 8;
constexpr uint32_t ChunkHeadSize = 32;
constexpr uint32_t EntrySize = 32;
constexpr uint32_t DataHeadSize = 32;
constexpr uint32_t RelatedRecordSize = 32;
constexpr uint32_t NameFieldSize = 16;
constexpr uint32_t CategoryOffset = 12;
// Pattern and song multis keep a head of their own before the multi.
constexpr uint32_t SequencerMultiHead = 184;
constexpr uint32_t SystemMultis = 32;
constexpr uint32_t SystemMultiStride = 1507;
constexpr uint32_t SystemMultiNameSize = 10;
constexpr uint32_t ArpeggioTableOffset = 64;
constexpr uint32_t ArpeggioRecords = 256;
constexpr uint32_t ArpeggioRecordSize = 20;
constexpr uint32_t ArpeggioHeadSize = 53;
constexpr uint32_t ArpeggioNameSize = 11;
constexpr uint32_t SampleSlots = 128;
constexpr uint16_t EmptySlot = 0xFFFF;

// What depends on the model: the conversion line, the length of the system record, and whether
// multis follow that record in the system chunk.
struct ModelCode {
    const char code[6];
    QzProjectFile::_ModelType type;
    uint32_t systemSize;
    bool multisInSystem;
};

// A file with the unconvertible code still opens and lists its entries; extractConverted is what
// refuses it later.
constexpr std::array<ModelCode, 4> ModelCodes{{
    {"K3152", QzProjectFile::ModelType_Unconvertible, 2132, true},
    {"K3291", QzProjectFile::ModelType_SorelQz, 3095, true},
    {" 4R63", QzProjectFile::ModelType_SorelHx, 2084, true},
    {" 4R18", QzProjectFile::ModelType_Q57Qz, 2132, false},
}};

// Needs the model type that checkSorelFileHeader has stored, so the header must be read before the
// system chunk.
const ModelCode& modelCode(QzProjectFile::_ModelType type)
{
    for (const ModelCode& code : ModelCodes)
        if (code.type == type)
            return code;
    return ModelCodes[1];
}

// The older categories of arpeggios in this instrument's numbering.
constexpr std::array<uint32_t, 18> ValOfCategory{13, 14, 15, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 18, 16};

// Maps a stored number into this instrument's ranges, which getVoiceType later reads back.
// Performance 0x400012 becomes 0x12 and 0x410012 becomes 0x92; voice 0x080005 becomes 0x3F0905 and
// 0x090005 becomes 0x3F0A05.
uint32_t contentNumber(uint32_t type, uint32_t n)
{
    switch (type) {
    case ContType_Performance:
        if (n < 0x400000)
            return n;
        return n < 0x410000 ? n & 0x7F : (n & 0x7F) | 0x80;
    case ContType_Voice:
        return (n & 0x7F) | (n < 0x90000 ? 0x3F0900 : 0x3F0A00);
    case ContType_Waveform:
        // Waveform numbers start at 1 here; readSampleVoiceTable adds the same 1 to its slot
        // values so that the two can be compared.
        return n + 1;
    case ContType_DrumVoice:
        return (n & 0x7F) | 0x3F2800;
    case ContType_MixingVoice:
        // The mask 0x3F7F clears bit 7 and the block constant sets it, which is what marks a
        // mixing voice: 0x305 becomes 0x3F8385.
        return (n & 0x3F7F) | (n < 0x1000000 ? 0x3F8080 : 0x3FC080);
    default:
        return n;
    }
}

// Bytes up to the first NUL, at most n.
std::string boundedText(const unsigned char* bytes, size_t n)
{
    return std::string(reinterpret_cast<const char*>(bytes), strnlen(reinterpret_cast<const char*>(bytes), n));
}

// Packs the two bytes with the low one in front: category 0x0203 gives 3 * 16 + 2 = 50 and the
// prefix "50:".
std::string categoryPrefix(uint16_t category)
{
    const uint32_t code = (category & 0xFF) * 16u + (category >> 8);
    return (code < 10000 ? std::to_string(code) : std::string()) + ":";
}

// The companion waveform file's path: the first ".T4" made ".T5" (else the
// first ".t4" made ".t5"); empty when there is neither.
std::string companionPath(const std::string& path)
{
    for (const char* suffix : {".T4", ".t4"}) {
        if (const size_t at = path.find(suffix); at != std::string::npos) {
            std::string companion = path;
            companion[at + 2] = '5';
            return companion;
        }
    }
    return {};
}

} // namespace

// Reads a project file's image into the file's entry table.
class QzProjectFile::Reader {
public:
    // Keeps a raw pointer into the payload, so the image must neither move nor change size while a
    // Reader is in use.
    explicit Reader(QzProjectFile& file)
        : m_file(file), m_bytes(file.data().payload()), m_size(file.data().payloadSize())
    {
    }

    // The n bytes at `at`: ContRes_SeekError when `at` lies beyond the file,
    // ContRes_ReadError when fewer bytes follow.
    uint32_t bytes(uint64_t at, uint64_t n, const unsigned char*& out) const
    {
        if (at > m_size)
            return ContRes_SeekError;
        // Written as a subtraction because at + n could overflow; the test before it guarantees
        // that m_size - at does not go below zero. `out` is set on success only.
        if (n > m_size - at)
            return ContRes_ReadError;
        out = m_bytes + at;
        return ContRes_Success;
    }

    uint32_t u32(uint64_t at, uint32_t& value) const
    {
        const unsigned char* field = nullptr;
        const uint32_t result = bytes(at, 4, field);
        if (result == ContRes_Success)
            value = BigEndian::load<uint32_t>(field);
        return result;
    }

    // The file position of `length` bytes at an older memory address of the
    // arpeggio table at `table` (32-bit arithmetic); ContRes_BadFileFormat
    // when they do not lie inside the file.
    uint32_t addressBytes(uint32_t table, uint32_t address, uint64_t length, const unsigned char*& out) const
    {
        // Rebases a memory address to a file position: with the table at 0x1000, an address 0x500
        // past ArpeggioBaseAddress gives 0x1500. An address below the base wraps around and is
        // then judged by its wrapped position like any other.
        const uint32_t at = table + (address - ArpeggioBaseAddress);
        return bytes(at, length, out) == ContRes_Success ? ContRes_Success : ContRes_BadFileFormat;
    }

    // Compares four bytes, so `id` must hold at least four characters.
    uint32_t checkChunkId(uint64_t at, const std::string& id) const
    {
        const unsigned char* found = nullptr;
        if (const uint32_t result = bytes(at, 4, found); result != ContRes_Success)
            return result;
        return std::memcmp(found, id.data(), 4) == 0 ? ContRes_Success : ContRes_BadFileFormat;
    }

    uint32_t checkSorelFileHeader(_ModelType& type) const
    {
        const unsigned char* code = nullptr;
        if (bytes(0, 5, code) != ContRes_Success)
            return ContRes_BadFileFormat;
        const ModelCode* found = nullptr;
        // Only the first five bytes count; the sixth byte of each table code is its closing NUL.
        for (const ModelCode& model : ModelCodes)
            if (std::memcmp(code, model.code, 5) == 0)
                found = &model;
        if (!found)
            return ContRes_BadFileFormat;
        // The type is stored before the magic is checked, so a caller may rely on it only when the
        // result is success.
        type = found->type;
        return checkChunkId(MagicOffset, "WSFC");
    }

    uint32_t readChunkInformation(TypeTable& table) const
    {
        // A file too short for a directory is not an error here: no chunk is registered and the
        // call succeeds.
        if (m_size < SmallestFileWithDirectory)
            return ContRes_Success;
        for (uint32_t i = 0; i < DirectoryRecords; ++i) {
            const unsigned char* record = m_bytes + DirectoryOffset + i * 8;
            if (record[0] == 0)
                break;
            // An unknown id is skipped rather than ending the walk, so chunks listed after it are
            // still found. If an id occurs twice, the later position replaces the earlier one.
            const uint32_t type = getContentType(reinterpret_cast<const char*>(record));
            if (type == 0)
                continue;
            _DataFileInfo& info = table[type];
            (record[0] == 'E' ? info.entryChunkOffset : info.dataChunkOffset) = BigEndian::load<uint32_t>(record + 4);
        }
        // A type is usable only with both of its chunks. Position 0 is the file header and can
        // thus stand for a chunk that the directory did not name.
        std::erase_if(table, [](const auto& item) {
            return item.second.entryChunkOffset == 0 || item.second.dataChunkOffset == 0;
        });
        for (auto& item : table)
            item.second.rewrite = false;
        return ContRes_Success;
    }

    uint32_t readEntryInformation(uint32_t type, _DataFileInfo& info) const
    {
        const uint64_t chunk = info.entryChunkOffset;
        if (const uint32_t result = checkChunkId(chunk, getEntryChunkId(type)); result != ContRes_Success)
            return result;
        uint32_t size = 0;
        if (const uint32_t result = u32(chunk + 4, size); result != ContRes_Success)
            return result;
        if (size < ChunkHeadSize)
            return ContRes_BadFileFormat;
        const unsigned char* body = nullptr;
        // One check covers the whole chunk, so the loop below may read its fields without further
        // tests.
        if (bytes(chunk, size, body) != ContRes_Success)
            return ContRes_ReadError;
        // A remainder smaller than an entry is ignored: a size of 100 gives (100 - 32) / 32 = 2
        // entries.
        const uint32_t count = (size - ChunkHeadSize) / EntrySize;
        if (count > MaxEntriesPerChunk)
            return ContRes_BadFileFormat;
        info.entries.reserve(count);
        for (uint32_t i = 0; i < count; ++i) {
            const unsigned char* field = body + ChunkHeadSize + i * EntrySize;
            // The stored offset counts from the data chunk and is made absolute here. For most
            // types it is provisional, as readDataHead later replaces it with the offset given in
            // the data head.
            const uint64_t dataOffset = uint64_t(BigEndian::load<uint32_t>(field + 24)) + info.dataChunkOffset;
            if (dataOffset > UINT32_MAX)
                return ContRes_BadFileFormat;
            // The number is converted before newEntry is called, since the data-file name is made
            // from the final number.
            EntryElement entry = newEntry(type, contentNumber(type, BigEndian::load<uint32_t>(field + 16)));
            entry.name = trimEntryName(field, type);
            entry.dataSize = BigEndian::load<uint32_t>(field + 20);
            entry.dataOffset = static_cast<uint32_t>(dataOffset);
            entry.key = BigEndian::load<uint32_t>(field + 28);
            info.entries.push_back(std::move(entry));
        }
        return ContRes_Success;
    }

    uint32_t readDataInformation(uint32_t type, _DataFileInfo& info) const
    {
        const uint64_t chunk = info.dataChunkOffset;
        if (const uint32_t result = checkChunkId(chunk, getDataChunkId(type)); result != ContRes_Success)
            return result;
        // Walks the heads in step with the entry list: `at` has to move for dropped entries too,
        // or the next head would be checked against the wrong key.
        uint64_t at = chunk + ChunkHeadSize;
        std::vector<EntryElement> kept;
        for (EntryElement& entry : info.entries) {
            // An entry without data has a head but no record: it is dropped.
            if (entry.dataSize == 0) {
                at += DataHeadSize;
                continue;
            }
            uint32_t related = 0;
            if (const uint32_t result = readDataHead(at, chunk, entry, related); result != ContRes_Success)
                return result;
            at += DataHeadSize;
            // Has to follow readDataHead, because the category bytes are read from the record at
            // the offset which that call has just set.
            if (const uint32_t result = prefixCategory(type, entry); result != ContRes_Success)
                return result;
            if (type == ContType_PatternMulti || type == ContType_SongMulti) {
                if (entry.dataSize < SequencerMultiHead)
                    return ContRes_BadFileFormat;
                // Moves the entry past the leading head, so that extraction copies the multi
                // alone. A record of exactly 184 bytes leaves size 0 and counts as an entry
                // without data.
                entry.dataOffset += SequencerMultiHead;
                entry.dataSize -= SequencerMultiHead;
            }
            if (type == ContType_Voice) {
                if (const uint32_t result = readRelatedNames(at, related, entry); result != ContRes_Success)
                    return result;
            }
            // The related records are stepped over for each type, also where their names are not
            // collected, because the next head lies behind them.
            at += uint64_t(related) * RelatedRecordSize;
            kept.push_back(std::move(entry));
        }
        info.entries = std::move(kept);
        return ContRes_Success;
    }

    uint32_t readSystemData(_DataFileInfo& system, _DataFileInfo& multis) const
    {
        const uint64_t chunk = system.dataChunkOffset;
        if (const uint32_t result = checkChunkId(chunk, "DSYS"); result != ContRes_Success)
            return result;
        if (system.entries.empty())
            return ContRes_Success;
        EntryElement& entry = system.entries.front();
        uint32_t related = 0;
        if (const uint32_t result = readDataHead(chunk + ChunkHeadSize, chunk, entry, related); result != ContRes_Success)
            return result;
        const ModelCode& model = modelCode(m_file.m_modelType);
        // The size given in the entry chunk is replaced by the model's fixed one, so that
        // extraction copies just the system record and the multis can be placed behind it.
        entry.dataSize = model.systemSize;
        if (!model.multisInSystem)
            return ContRes_Success;
        uint64_t at = chunk + ChunkHeadSize + DataHeadSize + uint64_t(related) * RelatedRecordSize + 4;
        multis.entryChunkOffset = system.entryChunkOffset;
        multis.dataChunkOffset = system.dataChunkOffset;
        for (uint32_t i = 0; i < SystemMultis; ++i, at += SystemMultiStride) {
            const unsigned char* name = nullptr;
            if (const uint32_t result = bytes(at, SystemMultiNameSize, name); result != ContRes_Success)
                return result;
            // The multis lie back to back after the system record: for a system size of 3095,
            // multi 1 starts 3095 + 1507 = 4602 bytes into the data.
            const uint64_t dataOffset = uint64_t(entry.dataOffset) + entry.dataSize + i * SystemMultiStride;
            if (dataOffset > UINT32_MAX)
                return ContRes_BadFileFormat;
            EntryElement multi = newEntry(ContType_MultiTemplate, i);
            multi.name = boundedText(name, SystemMultiNameSize);
            multi.dataSize = SystemMultiStride;
            multi.dataOffset = static_cast<uint32_t>(dataOffset);
            multis.entries.push_back(std::move(multi));
        }
        return ContRes_Success;
    }

    uint32_t readArpeggioTable(_DataFileInfo& info) const
    {
        const uint64_t chunk = info.dataChunkOffset;
        if (const uint32_t result = checkChunkId(chunk, getDataChunkId(ContType_Arpeggio)); result != ContRes_Success)
            return result;
        const uint64_t table = chunk + ArpeggioTableOffset;
        const unsigned char* records = nullptr;
        if (const uint32_t result = bytes(table, ArpeggioRecords * ArpeggioRecordSize, records);
            result != ContRes_Success)
            return result;
        // The list from the entry chunk is given up; the address table alone decides which
        // arpeggios exist.
        info.entries.clear();
        for (uint32_t i = 0; i < ArpeggioRecords; ++i) {
            const ArpeggioAddresses p = arpeggioAddresses(records + i * ArpeggioRecordSize);
            // The first four addresses are tracks and the fifth is the head. A record needs its
            // head and at least one track; others leave a gap, since the number stays the table
            // index.
            if (p[4] == 0 || (p[0] | p[1] | p[2] | p[3]) == 0)
                continue;
            EntryElement entry = newEntry(ContType_Arpeggio, i);
            if (const uint32_t result = arpeggioCategoryName(static_cast<uint32_t>(table), p[4], entry.name);
                result != ContRes_Success)
                return result;
            entry.dataOffset = DataOffset_Arpeggio;
            // The key carries the table's file position, which makeArpeggioData needs again at
            // extraction together with the record index in the number.
            entry.key = static_cast<uint32_t>(table);
            entry.dataSize = 0;
            info.entries.push_back(std::move(entry));
        }
        return ContRes_Success;
    }

    uint32_t readSampleVoiceTable(uint32_t type, _DataFileInfo& info, uint32_t base) const
    {
        const uint64_t chunk = info.dataChunkOffset;
        if (const uint32_t result = checkChunkId(chunk, getDataChunkId(type)); result != ContRes_Success)
            return result;
        uint64_t at = chunk + ChunkHeadSize;
        // The entries read so far are only owners of slot tables. They are moved out, and the
        // clear() puts the moved-from list into a known empty state before the voices are
        // appended.
        const std::vector<EntryElement> owners = std::move(info.entries);
        info.entries.clear();
        for (const EntryElement& owner : owners) {
            // Works on a copy because readDataHead overwrites the data offset; here that offset
            // leads to the owner's 128 slots of two bytes.
            EntryElement head = owner;
            uint32_t related = 0;
            if (const uint32_t result = readDataHead(at, chunk, head, related); result != ContRes_Success)
                return result;
            at += DataHeadSize;
            const unsigned char* slots = nullptr;
            if (const uint32_t result = bytes(head.dataOffset, SampleSlots * 2, slots); result != ContRes_Success)
                return result;
            for (uint32_t k = 0; k < SampleSlots; ++k) {
                const uint16_t sample = BigEndian::load<uint16_t>(slots + 2 * k);
                if (sample == EmptySlot)
                    continue;
                // Checked before each append, since a file may hold thousands of owners with 128
                // slots each.
                if (info.entries.size() >= MaxSampleVoices)
                    return ContRes_BadFileFormat;
                // The slot index stays below 128 and so leaves bit 7 clear, which getVoiceType
                // needs to tell a sample voice from a mixing voice. Owner 2, slot 5 and base
                // 0x3FC000 give 0x3FC205.
                info.entries.push_back(sampleVoice(type, owner.number * 256 + k + base, sample + 1u));
            }
        }
        return ContRes_Success;
    }

    uint32_t readWaveformInfo(_DataFileInfo& waveforms, const QzWaveformFile& file, _DataFileInfo& images) const
    {
        const uint64_t chunk = waveforms.dataChunkOffset;
        if (const uint32_t result = checkChunkId(chunk, getDataChunkId(ContType_Waveform)); result != ContRes_Success)
            return result;
        uint64_t at = chunk + ChunkHeadSize;
        // A waveform has exactly one related record after its head, and its first four bytes are
        // the position passed to the waveform file; hence the fixed step of 64 bytes.
        for (size_t i = 0; i < waveforms.entries.size(); ++i, at += DataHeadSize + RelatedRecordSize) {
            EntryElement head = waveforms.entries[i];
            uint32_t related = 0;
            uint32_t waveInfo = 0;
            if (const uint32_t result = readDataHead(at, chunk, head, related); result != ContRes_Success)
                return result;
            if (const uint32_t result = u32(at + DataHeadSize, waveInfo); result != ContRes_Success)
                return result;
            // `images` must be a copy of the waveform list, so that index i means the same
            // waveform in both.
            EntryElement& image = images.entries[i];
            if (const uint32_t result = file.setWaveInfoList(waveInfo, image); result != ContRes_Success)
                return result;
            // The waveform takes over the offset and size of its image, replacing those read from
            // the project's entry chunk.
            waveforms.entries[i].dataOffset = image.dataOffset;
            waveforms.entries[i].dataSize = image.dataSize;
        }
        return ContRes_Success;
    }

    using ArpeggioAddresses = std::array<uint32_t, 5>;

    static ArpeggioAddresses arpeggioAddresses(const unsigned char* record)
    {
        ArpeggioAddresses p;
        for (size_t k = 0; k < p.size(); ++k)
            p[k] = BigEndian::load<uint32_t>(record + 4 * k);
        return p;
    }

    // The arpeggio record of table record `index`: u32 53, the 53-byte head,
    // then four tracks of u32 length L and L bytes.
    uint32_t makeArpeggioData(uint32_t table, uint32_t index, Data& record) const
    {
        const unsigned char* at = nullptr;
        // Keeps index * ArpeggioRecordSize small and the read inside the table, as the index comes
        // from an entry's number.
        if (index >= ArpeggioRecords)
            return ContRes_BadFileFormat;
        if (const uint32_t result = bytes(uint64_t(table) + index * ArpeggioRecordSize, ArpeggioRecordSize, at);
            result != ContRes_Success)
            return result;
        const ArpeggioAddresses p = arpeggioAddresses(at);
        if (const uint32_t result = addressBytes(table, p[4], ArpeggioHeadSize, at); result != ContRes_Success)
            return result;
        if (record.write(static_cast<unsigned long>(ArpeggioHeadSize)) != 1 ||
            record.write(at, ArpeggioHeadSize) != ArpeggioHeadSize)
            return ContRes_WriteError;
        for (size_t t = 0; t < 4; ++t) {
            uint32_t length = 0;
            // A track ends where the next nonzero, different address begins, and the head's
            // address closes the last one. With addresses 100, 0, 160, 0, 200 the lengths are 60,
            // 0, 40 and 0.
            for (size_t u = t + 1; p[t] != 0 && u < p.size() && length == 0; ++u)
                if (p[u] != 0)
                    length = p[u] - p[t];
            if (length > 0)
                if (const uint32_t result = addressBytes(table, p[t], length, at); result != ContRes_Success)
                    return result;
            // An absent track still gets its length of 0, so the record has four tracks whatever
            // the table holds.
            if (record.write(static_cast<unsigned long>(length)) != 1 || (length > 0 && record.write(at, length) != length))
                return ContRes_WriteError;
        }
        return ContRes_Success;
    }

private:
    EntryElement newEntry(uint32_t type, uint32_t number) const
    {
        EntryElement entry;
        entry.number = number;
        entry.userId = static_cast<uint16_t>(getuid());
        entry.groupId = static_cast<uint16_t>(getgid());
        m_file.m_station.createDataFilename(type, number, entry.fileName);
        return entry;
    }

    EntryElement sampleVoice(uint32_t type, uint32_t number, uint32_t sample) const
    {
        EntryElement entry = newEntry(type, number);
        m_file.m_station.getSampleVoiceName(entry.name, sample);
        entry.key = sample;
        entry.dataOffset = DataOffset_SampleVoice;
        entry.dataSize = 0;
        const TypeTable& table = m_file.entryTable();
        // Waveform numbers are already set when this runs, because the entry chunks are read
        // before the data chunks. A sample without a matching waveform just gets no related name.
        if (const auto waveforms = table.find(ContType_Waveform); waveforms != table.end())
            for (const EntryElement& waveform : waveforms->second.entries)
                if (waveform.number == sample) {
                    if (!waveform.fileName.empty())
                        entry.relatedNames.push_back(waveform.fileName);
                    break;
                }
        return entry;
    }

    // Reads a data head at `at`: its key must be the entry's; the entry's data
    // offset becomes the head's record offset from `chunk`.
    uint32_t readDataHead(uint64_t at, uint64_t chunk, EntryElement& entry, uint32_t& related) const
    {
        uint32_t key = 0;
        uint32_t recordOffset = 0;
        uint32_t result = u32(at, key);
        if (result == ContRes_Success)
            result = u32(at + 4, related);
        if (result == ContRes_Success)
            result = u32(at + 8, recordOffset);
        if (result != ContRes_Success)
            return result;
        const uint64_t dataOffset = uint64_t(recordOffset) + chunk;
        // The key ties the head to its entry and catches a walk that has lost step. The offset is
        // only tested to fit 32 bits; whether the record lies in the file is tested where it is
        // read.
        if (key != entry.key || dataOffset > UINT32_MAX)
            return ContRes_BadFileFormat;
        entry.dataOffset = static_cast<uint32_t>(dataOffset);
        return ContRes_Success;
    }

    uint32_t readRelatedNames(uint64_t at, uint32_t count, EntryElement& entry) const
    {
        for (uint32_t j = 0; j < count; ++j, at += RelatedRecordSize) {
            const unsigned char* record = nullptr;
            // Checks 12 bytes per record, and thereby also limits a huge count: the loop fails as
            // soon as it reaches the end of the file.
            if (const uint32_t result = bytes(at, 12, record); result != ContRes_Success)
                return result;
            const uint32_t type = getContentType(reinterpret_cast<const char*>(record));
            const std::string name = relatedFileName(type, BigEndian::load<uint32_t>(record + 4),
                                                     BigEndian::load<uint32_t>(record + 8));
            if (!name.empty())
                entry.relatedNames.push_back(name);
        }
        return ContRes_Success;
    }

    // The data-file name of entry [index] of `type` when its key matches,
    // else of the first entry with the key, else "".
    std::string relatedFileName(uint32_t type, uint32_t key, uint32_t index) const
    {
        const TypeTable& table = m_file.entryTable();
        const auto found = table.find(type);
        if (type == 0 || found == table.end())
            return {};
        const std::vector<EntryElement>& entries = found->second.entries;
        // Dropping entries without data can shift positions in a list, so the index is trusted
        // only when the key agrees; otherwise the key alone is searched for.
        if (index < entries.size() && entries[index].key == key)
            return entries[index].fileName;
        for (const EntryElement& entry : entries)
            if (entry.key == key)
                return entry.fileName;
        return {};
    }

    uint32_t prefixCategory(uint32_t type, EntryElement& entry) const
    {
        const bool voice = type == ContType_Voice || type == ContType_DrumVoice || type == ContType_MixingVoice;
        if (!voice && type != ContType_Performance)
            return ContRes_Success;
        const unsigned char* category = nullptr;
        // Voices have two category bytes, performances one; both start at byte 12 of the record.
        if (const uint32_t result = bytes(uint64_t(entry.dataOffset) + CategoryOffset, voice ? 2 : 1, category);
            result != ContRes_Success)
            return result;
        const uint16_t code = voice ? LegacyCategories::getVoiceCategory(category[0], category[1])
                                    : LegacyCategories::getPerformanceCategory(category[0]);
        entry.name = categoryPrefix(code) + entry.name;
        return ContRes_Success;
    }

    uint32_t arpeggioCategoryName(uint32_t table, uint32_t address, std::string& name) const
    {
        const unsigned char* head = nullptr;
        if (const uint32_t result = addressBytes(table, address, ArpeggioNameSize, head); result != ContRes_Success)
            return result;
        // A category outside the table counts as 18. The result is packed like the other prefixes
        // with 15 as the lower part: byte 0 maps to 13 and gives 13 * 16 + 15 = 223.
        const uint32_t category = head[0] < ValOfCategory.size() ? ValOfCategory[head[0]] : 18;
        name = std::to_string(category * 16 + 15) + ":" + boundedText(head + 3, 8);
        return ContRes_Success;
    }

    QzProjectFile& m_file;
    const unsigned char* m_bytes;
    uint64_t m_size;
};

// The order matters: the header sets the model type, the directory creates the table, and the
// lists of entries must be complete before the data chunks refer to them.
uint32_t QzProjectFile::readWSFCubeFile(const std::string& path)
{
    const Reader reader(*this);
    if (const uint32_t result = reader.checkSorelFileHeader(m_modelType); result != ContRes_Success)
        return result;
    TypeTable& table = entryTable();
    if (const uint32_t result = reader.readChunkInformation(table); result != ContRes_Success)
        return result;
    for (auto& [type, info] : table)
        if (const uint32_t result = reader.readEntryInformation(type, info); result != ContRes_Success)
            return result;
    // Types added on the way (wave images, multis) come after the one that
    // adds them or are not read again.
    for (auto& [type, info] : table) {
        uint32_t result = ContRes_Success;
        switch (type) {
        case ContType_Waveform: {
            const std::string companion = companionPath(path);
            // Leaving here with waveforms but no companion path adds no wave images, so the count
            // comparison at the end refuses the file.
            if (info.entries.empty() || companion.empty())
                break;
            m_waveformFile = std::make_unique<QzWaveformFile>(companion.c_str(), result);
            if (result != ContRes_Success) {
                m_waveformFile.reset();
                return result;
            }
            // A copy, made before the offsets change, gives the wave images the same entries,
            // order and keys as the waveforms. It enters the table only when each image was found.
            _DataFileInfo images = info;
            result = reader.readWaveformInfo(info, *m_waveformFile, images);
            if (result == ContRes_Success)
                table[ContType_WaveImage] = std::move(images);
            break;
        }
        case ContType_Arpeggio:
            result = reader.readArpeggioTable(info);
            break;
        case ContType_System: {
            _DataFileInfo multis;
            result = reader.readSystemData(info, multis);
            if (result == ContRes_Success && !multis.entries.empty())
                table.emplace(ContType_MultiTemplate, std::move(multis));
            break;
        }
        case ContType_WaveImage:
            break;
        case ContType_PatternSampleVoice:
            result = reader.readSampleVoiceTable(type, info, 0x3FC000);
            break;
        case ContType_SongSampleVoice:
            result = reader.readSampleVoiceTable(type, info, 0x3F8000);
            break;
        default:
            result = reader.readDataInformation(type, info);
            break;
        }
        if (result != ContRes_Success)
            return result;
    }
    const auto count = [&](uint32_t type) {
        const auto found = table.find(type);
        return found == table.end() ? size_t{0} : found->second.entries.size();
    };
    // Each waveform needs its wave image for extraction. A file with neither passes, as both
    // counts are then 0.
    return count(ContType_Waveform) == count(ContType_WaveImage) ? ContRes_Success : ContRes_BadFileFormat;
}

uint32_t QzProjectFile::makeArpeggioData(const EntryElement& entry, std::unique_ptr<Data>& record)
{
    auto made = std::make_unique<Data>(OpenMode_Write, 0);
    // Here the key is the table's file position and the number the record index, as
    // readArpeggioTable stored them. `record` is set only when the whole record could be built.
    if (const uint32_t result = Reader(*this).makeArpeggioData(entry.key, entry.number, *made);
        result != ContRes_Success)
        return result;
    record = std::move(made);
    return ContRes_Success;
}

} // namespace ContSrv_vst_kelta_keltb
