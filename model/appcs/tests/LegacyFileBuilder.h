#pragma once

// Small synthetic files in the layouts of older instruments' project and
// waveform files, made from the layouts alone.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace LegacyFiles {

using Bytes = std::vector<uint8_t>;

inline void put32(Bytes& out, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

inline void put16(Bytes& out, uint16_t value)
{
    out.push_back(static_cast<uint8_t>(value >> 8));
    out.push_back(static_cast<uint8_t>(value));
}

// `text` in a field of `width` bytes, padded with `pad`.
inline void putField(Bytes& out, const std::string& text, size_t width, char pad = ' ')
{
    for (size_t i = 0; i < width; ++i)
        out.push_back(static_cast<uint8_t>(i < text.size() ? text[i] : pad));
}

inline void zeros(Bytes& out, size_t n)
{
    out.insert(out.end(), n, 0);
}

inline void set32(Bytes& out, size_t at, uint32_t value)
{
    for (int k = 0; k < 4; ++k)
        out[at + k] = static_cast<uint8_t>(value >> (24 - 8 * k));
}

struct Related {
    std::string chunkId;
    uint32_t key;
    uint32_t index;
};

struct Entry {
    std::string name;
    uint32_t number = 0;
    Bytes record;
    uint32_t key = 0;
    std::vector<Related> related{};
    // The data size written into the entry, when not the record's.
    int64_t dataSize = -1;
};

// An entry chunk "E" + tag.
inline Bytes entryChunk(const std::string& tag, const std::vector<Entry>& entries, const std::vector<uint32_t>& offsets)
{
    Bytes out;
    putField(out, "E" + tag, 4);
    put32(out, static_cast<uint32_t>(32 + 32 * entries.size()));
    zeros(out, 24);
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry& entry = entries[i];
        putField(out, entry.name, 16);
        put32(out, entry.number);
        put32(out, entry.dataSize >= 0 ? static_cast<uint32_t>(entry.dataSize) : static_cast<uint32_t>(entry.record.size()));
        put32(out, i < offsets.size() ? offsets[i] : 0);
        put32(out, entry.key);
    }
    return out;
}

// The body of a general data chunk (after its 32-byte head): a data head and
// the related records per entry, then the records; offsets from the chunk.
inline Bytes generalDataBody(const std::vector<Entry>& entries, std::vector<uint32_t>& offsets)
{
    size_t heads = 0;
    for (const Entry& entry : entries)
        heads += 32 + 32 * entry.related.size();
    Bytes out;
    Bytes records;
    offsets.clear();
    for (const Entry& entry : entries) {
        const uint32_t offset = static_cast<uint32_t>(32 + heads + records.size());
        offsets.push_back(offset);
        put32(out, entry.key);
        put32(out, static_cast<uint32_t>(entry.related.size()));
        put32(out, offset);
        zeros(out, 20);
        for (const Related& related : entry.related) {
            putField(out, related.chunkId, 4);
            put32(out, related.key);
            put32(out, related.index);
            zeros(out, 20);
        }
        records.insert(records.end(), entry.record.begin(), entry.record.end());
    }
    out.insert(out.end(), records.begin(), records.end());
    return out;
}

// An older project file: model code, "WSFC", a directory and the chunks in
// the order added.
class QzFileBuilder {
public:
    explicit QzFileBuilder(std::string code = "K3291") : m_code(std::move(code)) {}

    // An entry chunk and a general data chunk of the entries' records.
    QzFileBuilder& add(const std::string& tag, const std::vector<Entry>& entries)
    {
        std::vector<uint32_t> offsets;
        const Bytes body = generalDataBody(entries, offsets);
        return addPair(tag, entries, offsets, body);
    }

    // An entry chunk and a data chunk of the given body (after its head).
    QzFileBuilder& addPair(const std::string& tag, const std::vector<Entry>& entries,
                           const std::vector<uint32_t>& offsets, const Bytes& dataBody)
    {
        addChunk("E" + tag, entryChunk(tag, entries, offsets));
        Bytes data;
        putField(data, "D" + tag, 4);
        zeros(data, 28);
        data.insert(data.end(), dataBody.begin(), dataBody.end());
        return addChunk("D" + tag, data);
    }

    QzFileBuilder& addChunk(const std::string& id, const Bytes& chunk)
    {
        m_chunks.push_back({id, chunk});
        return *this;
    }

    Bytes bytes() const
    {
        Bytes out;
        putField(out, m_code, 5);
        zeros(out, 43);
        putField(out, "WSFC", 4);
        zeros(out, 512 - out.size());
        uint32_t position = 512;
        for (size_t i = 0; i < m_chunks.size() && i < 48; ++i) {
            const size_t at = 128 + 8 * i;
            for (size_t k = 0; k < 4; ++k)
                out[at + k] = static_cast<uint8_t>(m_chunks[i].id[k]);
            set32(out, at + 4, position);
            position += static_cast<uint32_t>(m_chunks[i].bytes.size());
        }
        for (const auto& chunk : m_chunks)
            out.insert(out.end(), chunk.bytes.begin(), chunk.bytes.end());
        return out;
    }

private:
    struct Chunk {
        std::string id;
        Bytes bytes;
    };
    std::string m_code;
    std::vector<Chunk> m_chunks;
};

// The position of chunk `id` named by an older file's directory, 0 for none.
inline uint32_t chunkPosition(const Bytes& file, const std::string& id)
{
    for (size_t at = 128; at + 8 <= 512 && at + 8 <= file.size(); at += 8)
        if (std::equal(id.begin(), id.end(), file.begin() + static_cast<long>(at)))
            return uint32_t{file[at + 4]} << 24 | file[at + 5] << 16 | file[at + 6] << 8 | file[at + 7];
    return 0;
}

// Older memory addresses of an arpeggio table: the byte at table offset x
// has the address Base + x.
constexpr uint32_t ArpeggioBase = 0x8C6E1A48;

struct Arpeggio {
    uint32_t index;
    Bytes head; // 53 bytes: category, two bytes, eight name bytes, the rest
    std::vector<Bytes> tracks; // up to four
};

// A "DARP" body (after its head): 32 bytes, the 256-record address table and
// the arpeggios' heads and tracks.
inline Bytes arpeggioBody(const std::vector<Arpeggio>& arpeggios)
{
    Bytes table(256 * 20, 0);
    Bytes data;
    for (const Arpeggio& arpeggio : arpeggios) {
        uint32_t addresses[5] = {};
        for (size_t t = 0; t < arpeggio.tracks.size() && t < 4; ++t) {
            addresses[t] = ArpeggioBase + static_cast<uint32_t>(table.size() + data.size());
            data.insert(data.end(), arpeggio.tracks[t].begin(), arpeggio.tracks[t].end());
        }
        addresses[4] = ArpeggioBase + static_cast<uint32_t>(table.size() + data.size());
        data.insert(data.end(), arpeggio.head.begin(), arpeggio.head.end());
        for (size_t k = 0; k < 5; ++k)
            set32(table, arpeggio.index * 20 + 4 * k, addresses[k]);
    }
    Bytes out(32, 0);
    out.insert(out.end(), table.begin(), table.end());
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

// A "DSYS" body (after its head): the system record's data head, 4 bytes and
// 32 multi names at a stride of 1507.
inline Bytes systemBody(uint32_t key, const std::vector<std::string>& multiNames)
{
    Bytes out;
    put32(out, key);
    put32(out, 0);
    put32(out, 64);
    zeros(out, 20);
    zeros(out, 4);
    for (size_t i = 0; i < 32; ++i) {
        putField(out, i < multiNames.size() ? multiNames[i] : "", 10, '\0');
        zeros(out, 1497);
    }
    return out;
}

// A "DWFM" body (after its head): per waveform a data head and one record
// naming its wave info index.
inline Bytes waveformBody(const std::vector<std::pair<uint32_t, uint32_t>>& keysAndInfos)
{
    Bytes out;
    for (const auto& [key, info] : keysAndInfos) {
        put32(out, key);
        put32(out, 1);
        put32(out, 0);
        zeros(out, 20);
        put32(out, info);
        zeros(out, 28);
    }
    return out;
}

// A "DPPT"/"DPST" body (after its head): per owner a data head and 128
// sample numbers (0xFFFF for an empty slot).
inline Bytes sampleVoiceBody(const std::vector<std::pair<uint32_t, std::vector<uint16_t>>>& keysAndSlots,
                             std::vector<uint32_t>& offsets)
{
    Bytes heads;
    Bytes tables;
    offsets.clear();
    for (const auto& [key, slots] : keysAndSlots) {
        const uint32_t offset = static_cast<uint32_t>(32 + 32 * keysAndSlots.size() + tables.size());
        offsets.push_back(offset);
        put32(heads, key);
        put32(heads, 0);
        put32(heads, offset);
        zeros(heads, 20);
        for (size_t k = 0; k < 128; ++k)
            put16(tables, k < slots.size() ? slots[k] : 0xFFFF);
    }
    heads.insert(heads.end(), tables.begin(), tables.end());
    return heads;
}

// A wave image header of 64 bytes: format code F, and the numbers A, B and C
// one hexadecimal digit a byte.
inline Bytes imageHeader(uint32_t format, uint32_t a, uint32_t b, uint32_t c)
{
    Bytes header(64, 0);
    const auto digits = [&](size_t at, uint32_t value) {
        for (size_t k = 0; k < 8; ++k)
            header[at + k] = static_cast<uint8_t>(value >> (28 - 4 * k) & 0xF);
    };
    digits(14, a);
    digits(40, b);
    digits(48, c);
    header[30] = static_cast<uint8_t>(format >> 1 & 1);
    header[31] = static_cast<uint8_t>((format & 1) << 6);
    return header;
}

struct Block {
    Bytes header;
    Bytes samples;
};

// A companion waveform file: "WSFC", the wave info table with its end mark
// and the blocks of every waveform.
class WaveformFileBuilder {
public:
    WaveformFileBuilder& add(const std::vector<Block>& blocks)
    {
        m_waveforms.push_back(blocks);
        return *this;
    }

    Bytes bytes(bool endMark = true) const
    {
        Bytes out(512, 0);
        for (size_t k = 0; k < 4; ++k)
            out[48 + k] = static_cast<uint8_t>("WSFC"[k]);
        const size_t table = out.size();
        zeros(out, 16 * (m_waveforms.size() + (endMark ? 1 : 0)));
        for (size_t w = 0; w < m_waveforms.size(); ++w) {
            set32(out, table + 16 * w, static_cast<uint32_t>(out.size()));
            set32(out, table + 16 * w + 4, static_cast<uint32_t>(m_waveforms[w].size()));
            for (const Block& block : m_waveforms[w]) {
                put32(out, 0);
                put32(out, static_cast<uint32_t>(block.samples.size()));
                zeros(out, 12);
                out.insert(out.end(), block.header.begin(), block.header.end());
                out.insert(out.end(), block.samples.begin(), block.samples.end());
                zeros(out, (16 - block.samples.size() % 16) % 16);
            }
        }
        if (endMark)
            set32(out, table + 16 * m_waveforms.size(), 0xFFFFFFFF);
        return out;
    }

private:
    std::vector<std::vector<Block>> m_waveforms;
};

} // namespace LegacyFiles

namespace LegacyFiles {

// A content of a project file in this instrument's own layout.
struct OwnEntry {
    uint32_t number;
    std::string name;
    std::string fileName;
    Bytes payload;
};

// A project file in this instrument's own layout (as the previous generation
// wrote it): header with `version`, directory, entry chunks, data chunks.
inline Bytes ownProjectFile(const std::vector<std::pair<std::string, std::vector<OwnEntry>>>& types,
                            const std::string& version = "3.0.1")
{
    std::vector<Bytes> entryChunks, dataChunks;
    for (const auto& [tag, entries] : types) {
        Bytes entryBody, dataBody;
        put32(entryBody, static_cast<uint32_t>(entries.size()));
        put32(dataBody, static_cast<uint32_t>(entries.size()));
        for (const OwnEntry& entry : entries) {
            Bytes fields;
            put16(fields, 0);
            put16(fields, 0);
            put32(fields, static_cast<uint32_t>(entry.payload.size()));
            put32(fields, 0);
            put32(fields, static_cast<uint32_t>(8 + dataBody.size()));
            put32(fields, entry.number);
            fields.push_back(0);
            putField(fields, entry.name, entry.name.size() + 1, '\0');
            putField(fields, entry.fileName, entry.fileName.size() + 1, '\0');
            putField(entryBody, "Entr", 4);
            put32(entryBody, static_cast<uint32_t>(fields.size()));
            entryBody.insert(entryBody.end(), fields.begin(), fields.end());
            putField(dataBody, "Data", 4);
            put32(dataBody, static_cast<uint32_t>(entry.payload.size()));
            dataBody.insert(dataBody.end(), entry.payload.begin(), entry.payload.end());
        }
        Bytes entryChunk, dataChunk;
        putField(entryChunk, "E" + tag, 4);
        put32(entryChunk, static_cast<uint32_t>(entryBody.size()));
        entryChunk.insert(entryChunk.end(), entryBody.begin(), entryBody.end());
        putField(dataChunk, "D" + tag, 4);
        put32(dataChunk, static_cast<uint32_t>(dataBody.size()));
        dataChunk.insert(dataChunk.end(), dataBody.begin(), dataBody.end());
        entryChunks.push_back(entryChunk);
        dataChunks.push_back(dataChunk);
    }
    Bytes out;
    putField(out, "ORVANE-WSFC", 16, '\0');
    putField(out, version, 16, '\0');
    put32(out, static_cast<uint32_t>(16 * types.size()));
    out.insert(out.end(), 28, 0xFF);
    uint32_t position = static_cast<uint32_t>(out.size() + 16 * types.size());
    Bytes directory;
    for (const std::vector<Bytes>* chunks : {&entryChunks, &dataChunks}) {
        for (size_t i = 0; i < types.size(); ++i) {
            putField(directory, (chunks == &entryChunks ? "E" : "D") + types[i].first, 4);
            put32(directory, position);
            position += static_cast<uint32_t>((*chunks)[i].size());
        }
    }
    out.insert(out.end(), directory.begin(), directory.end());
    for (const std::vector<Bytes>* chunks : {&entryChunks, &dataChunks})
        for (const Bytes& chunk : *chunks)
            out.insert(out.end(), chunk.begin(), chunk.end());
    return out;
}

} // namespace LegacyFiles

namespace LegacyFiles {

// A record of `size` bytes whose bytes 12 and 13 (the category) are given.
inline Bytes record(size_t size, uint8_t main = 0, uint8_t sub = 0, uint8_t fill = 0x11)
{
    Bytes out(size, fill);
    if (size > 13) {
        out[12] = main;
        out[13] = sub;
    }
    return out;
}

struct QzFiles {
    Bytes project;
    Bytes waveforms;
};

// An older project file of every kind of content, and its waveform file;
// the system chunk (with its 32 multis, 48 KiB) only when asked for.
inline QzFiles sampleQzFiles(const std::string& code = "K3291", bool withSystem = true)
{
    QzFileBuilder builder(code);
    builder.add("PFM", {{"Piano", 0x400005, record(20, 2), 11}, {"Organ", 0x410005, record(20, 3), 12}});
    builder.add("NVC", {{"A/B:C", 0x90003, record(20, 1, 0), 21, {{"EPFM", 11, 7}}},
                        {"Strings Pad", 0x10, record(30, 2, 1), 22, {{"DWFM", 31, 0}}}});
    builder.add("DVC", {{"Kit", 0x05, record(24), 41}});
    builder.add("MXV", {{"Mix", 0x0102, record(20), 51}});
    builder.addPair("WFM", {{"0001Strings", 0, {}, 31, {}, 96}}, {0}, waveformBody({{31, 0}}));
    Bytes head(53, 0);
    head[0] = 3;
    std::copy_n("UpDown", 6, head.begin() + 3);
    builder.addPair("ARP", {{"ignored", 0, record(8), 1}}, {0},
                    arpeggioBody({{3, head, {Bytes(6, 0xA1), Bytes(4, 0xA2)}}, {7, head, {}}}));
    if (withSystem)
        builder.addPair("SYS", {{"System", 0, {}, 61, {}, 100}}, {0}, systemBody(61, {"Multi 1", "Multi 2", "Multi 3"}));
    std::vector<uint32_t> offsets;
    builder.addPair("PPT", {{"Pattern", 2, {}, 71, {}, 256}}, {0}, sampleVoiceBody({{71, {0, 0xFFFF, 5}}}, offsets));
    builder.add("PMT", {{"Pat", 4, record(200), 81}});
    QzFiles files;
    files.project = builder.bytes();
    files.waveforms =
        WaveformFileBuilder().add({{imageHeader(0, 0x10, 0, 0x40), Bytes(100, 0x5A)}, {imageHeader(2, 0, 0, 0), Bytes(8, 1)}}).bytes();
    return files;
}

} // namespace LegacyFiles
