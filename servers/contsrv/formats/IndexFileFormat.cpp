#include "servers/contsrv/formats/IndexFileFormat.h"

#include "foundation/wstd/WDebug.h"
#include "servers/contsrv/files/BigEndian.h"
#include "servers/contsrv/files/ContConstants.h"

#include <cstring>

namespace ContSrv_vst_kelta_keltb::IndexFileFormat {

namespace {

using WSTD_vst_kelta_keltb::WDebug;

constexpr unsigned char HeaderId[4] = {'P', 'C', 'h', 'd'};
constexpr unsigned char EntryId[4] = {'E', 'n', 't', 'r'};
// Content number, reserved byte and favourite flag.
constexpr uint32_t EntryFixedSize = 6;
// "Entr" and the entry size.
constexpr uint32_t EntryHeaderSize = 8;
constexpr uint32_t FileHeaderSize = 12;

// Both log the failure and answer its code.
uint32_t failRead(const std::string& path, uint32_t code)
{
    WDebug::dumpError("can't read data from configuration file[%s].\n", path.c_str());
    return code;
}

uint32_t failChunk(const std::string& path)
{
    WDebug::dumpError("Configuration file [%s] has a bad chunk ID.\n", path.c_str());
    return ContRes_BadFileFormat;
}

void failWrite(File& file, std::vector<_ContentInfo>& records)
{
    WDebug::dumpError("can't write data to configuration file[%s].\n", file.path().c_str());
    records.clear();
}

// The NUL-terminated string at `at` within [at, end); a string without NUL
// ends at `end`. Moves `at` past the string and its NUL.
std::string takeString(const unsigned char*& at, const unsigned char* end)
{
    const auto* nul = static_cast<const unsigned char*>(std::memchr(at, 0, end - at));
    const unsigned char* stop = nul ? nul : end;
    std::string text(reinterpret_cast<const char*>(at), stop - at);
    at = nul ? nul + 1 : end;
    return text;
}

_ContentInfo parseEntry(const unsigned char* at, const unsigned char* end)
{
    _ContentInfo record;
    record.number = BigEndian::load<uint32_t>(at);
    record.favoriteFlag = at[5];
    at += EntryFixedSize;
    record.name = takeString(at, end);
    record.fileName = takeString(at, end);
    while (at < end)
        record.relatedFiles.push_back(takeString(at, end));
    return record;
}

// The bytes of an index file as its steps take them: each step answers the
// code a handle's read of it leaves (a short byte read:
// ContRes_BadFileFormat; a short number read: ContRes_ReadError).
class IndexBytes {
public:
    IndexBytes(const unsigned char* bytes, size_t size) : m_at(bytes), m_end(bytes + size), m_size(size) {}

    size_t size() const { return m_size; }
    size_t left() const { return static_cast<size_t>(m_end - m_at); }

    // The chunk id, compared with `id`: ContRes_Success, the short read's
    // code, or ContRes_BadFileFormat for another id with `badId` set.
    uint32_t chunk(const unsigned char (&id)[4], bool& badId)
    {
        badId = false;
        if (left() < 4) {
            m_at = m_end;
            return ContRes_BadFileFormat;
        }
        badId = std::memcmp(m_at, id, 4) != 0;
        m_at += 4;
        return ContRes_Success;
    }

    uint32_t number(uint32_t& value)
    {
        if (left() < 4) {
            m_at = m_end;
            return ContRes_ReadError;
        }
        value = BigEndian::load<uint32_t>(m_at);
        m_at += 4;
        return ContRes_Success;
    }

    // The next `n` bytes, which the caller found to be there.
    const unsigned char* take(size_t n)
    {
        const unsigned char* at = m_at;
        m_at += n;
        return at;
    }

private:
    const unsigned char* m_at;
    const unsigned char* m_end;
    size_t m_size;
};

void appendString(std::vector<unsigned char>& body, const std::string& text)
{
    body.insert(body.end(), text.begin(), text.end());
    body.push_back(0);
}

// Appends the "Entr" block of `record` to `image`.
void appendEntry(std::vector<unsigned char>& image, const _ContentInfo& record)
{
    const size_t start = image.size();
    image.resize(start + EntryHeaderSize + EntryFixedSize);
    unsigned char* entry = image.data() + start;
    std::memcpy(entry, EntryId, 4);
    BigEndian::store(entry + 8, record.number);
    entry[13] = static_cast<unsigned char>(record.favoriteFlag);
    appendString(image, record.name);
    appendString(image, record.fileName);
    for (const std::string& related : record.relatedFiles)
        appendString(image, related);
    const uint32_t size = static_cast<uint32_t>(image.size() - start - EntryHeaderSize);
    BigEndian::store(image.data() + start + 4, size);
}

} // namespace

void read(File& file, std::vector<_ContentInfo>& records)
{
    records.clear();
    if (!readEach(file, [&](_ContentInfo&& record) { records.push_back(std::move(record)); }))
        records.clear();
}

bool readEach(File& file, const std::function<void(_ContentInfo&&)>& take)
{
    if (!file.isOpen()) {
        file.setResult(failRead(file.path(), ContRes_InvalidParameter));
        return false;
    }
    // One copy of the whole file is parsed: no other handle's write lands in
    // the middle of the reading.
    const std::vector<unsigned char> bytes = file.contents();
    const uint32_t code = parse(bytes.data(), bytes.size(), file.path(), take);
    file.setResult(code);
    return code == ContRes_Success;
}

uint32_t parse(const unsigned char* data, size_t size, const std::string& path,
               const std::function<void(_ContentInfo&&)>& take)
{
    IndexBytes bytes(data, size);
    bool badId = false;
    if (const uint32_t code = bytes.chunk(HeaderId, badId); code != ContRes_Success)
        return failRead(path, code);
    if (badId)
        return failChunk(path);
    uint32_t header[2];
    for (uint32_t& field : header)
        if (const uint32_t code = bytes.number(field); code != ContRes_Success)
            return failRead(path, code);
    const uint32_t count = header[1];
    // Every entry takes at least its 8-byte header: a larger count cannot be
    // read. Records go on as entries are read: a count the file only claims
    // sizes nothing.
    if (count > (bytes.size() - FileHeaderSize) / EntryHeaderSize)
        return failRead(path, ContRes_BadFileFormat);
    for (uint32_t i = 0; i < count; ++i) {
        if (const uint32_t code = bytes.chunk(EntryId, badId); code != ContRes_Success)
            return failRead(path, code);
        if (badId)
            return failChunk(path);
        uint32_t entrySize = 0;
        if (const uint32_t code = bytes.number(entrySize); code != ContRes_Success)
            return failRead(path, code);
        if (entrySize == 0) {
            take(_ContentInfo{});
            continue;
        }
        if (entrySize > bytes.left() || entrySize < EntryFixedSize)
            return failRead(path, ContRes_BadFileFormat);
        const unsigned char* entry = bytes.take(entrySize);
        take(parseEntry(entry, entry + entrySize));
    }
    return ContRes_Success;
}

void write(File& file, std::vector<_ContentInfo>& records)
{
    if (!file.isOpen() || file.isFixed()) {
        file.setResult(ContRes_InvalidParameter);
        return failWrite(file, records);
    }
    // The whole file is laid out first and written in one step; records
    // without a content number are left out of the file and of its count.
    std::vector<unsigned char> image(FileHeaderSize);
    std::memcpy(image.data(), HeaderId, 4);
    BigEndian::store<uint32_t>(image.data() + 4, 4);
    uint32_t written = 0;
    for (const _ContentInfo& record : records) {
        if (record.number == ContentNumber_Void)
            continue;
        appendEntry(image, record);
        ++written;
    }
    BigEndian::store(image.data() + 8, written);
    file.fseek(0);
    if (file.fwrite(image.data(), image.size()) < image.size())
        return failWrite(file, records);
}

} // namespace ContSrv_vst_kelta_keltb::IndexFileFormat
