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

bool failRead(File& file)
{
    WDebug::dumpError("can't read data from configuration file[%s].\n", file.path().c_str());
    return false;
}

bool failChunk(File& file)
{
    WDebug::dumpError("Configuration file [%s] has a bad chunk ID.\n", file.path().c_str());
    file.setResult(ContRes_BadFileFormat);
    return false;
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

_ContentInfo parseEntry(const std::vector<unsigned char>& body)
{
    _ContentInfo record;
    const unsigned char* at = body.data();
    const unsigned char* end = at + body.size();
    record.number = BigEndian::load<uint32_t>(at);
    record.favoriteFlag = at[5];
    at += EntryFixedSize;
    record.name = takeString(at, end);
    record.fileName = takeString(at, end);
    while (at < end)
        record.relatedFiles.push_back(takeString(at, end));
    return record;
}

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
        file.setResult(ContRes_InvalidParameter);
        return failRead(file);
    }
    file.fseek(0);
    unsigned char id[4];
    if (file.fread(id, 4) < 4)
        return failRead(file);
    if (std::memcmp(id, HeaderId, 4) != 0)
        return failChunk(file);
    unsigned int header[2];
    if (file.fread(header, 2) < 2)
        return failRead(file);
    const uint32_t count = header[1];
    // Every entry takes at least its 8-byte header: a larger count cannot be
    // read.
    if (count > (file.length() - FileHeaderSize) / EntryHeaderSize) {
        file.setResult(ContRes_BadFileFormat);
        return failRead(file);
    }
    // Records go on as entries are read: a count the file only claims sizes
    // nothing.
    std::vector<unsigned char> body;
    for (uint32_t i = 0; i < count; ++i) {
        if (file.fread(id, 4) < 4)
            return failRead(file);
        if (std::memcmp(id, EntryId, 4) != 0)
            return failChunk(file);
        unsigned int size = 0;
        if (file.fread(&size, 1) < 1)
            return failRead(file);
        if (size == 0) {
            take(_ContentInfo{});
            continue;
        }
        const uint64_t left = file.length() - static_cast<uint64_t>(file.ftell());
        if (size > left || size < EntryFixedSize) {
            file.setResult(ContRes_BadFileFormat);
            return failRead(file);
        }
        body.resize(size);
        if (file.fread(body.data(), size) < size)
            return failRead(file);
        take(parseEntry(body));
    }
    return true;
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
