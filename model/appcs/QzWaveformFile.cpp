/*
 * Reads a waveform file by absolute offset, with no shared file position. The constructor opens
 * it, checks the signature and loads the info table; setWaveInfoList then walks one record's
 * blocks to fill an entry, and extractWaveImage walks the same blocks again from that entry. The
 * first walk leaves the wave ids void and the second passes them to the host, so they must be
 * assigned in between. Failures noted through fail() stay in m_result until another replaces them.
 */
#include "model/appcs/QzWaveformFile.h"

#include "model/appcs/QzKeybankConverter.h"
#include "servers/contsrv/files/BigEndian.h"
#include "servers/contsrv/files/ContResult.h"
#include "servers/contsrv/files/Data.h"
#include "servers/contsrv/project/ProjectFileHost.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ContSrv_vst_kelta_keltb {

namespace {

constexpr uint32_t WaveformMagicOffset = 48;
constexpr uint32_t InfoRecordSize = 16;
constexpr uint32_t InfoEnd = 0xFFFFFFFF;
// Bytes of a block's head before the wave image header.
constexpr uint32_t BlockLeadSize = 20;
// One waveform holds at most 256 keybanks of two images each.
constexpr uint32_t MaxImagesPerWaveform = 512;

// Rounds up to a multiple of 16: 100 becomes 112, 112 stays, 0 stays 0. Values within 15 of the
// 64-bit maximum would wrap to a small number, so callers compare the length with the file size
// first.
uint64_t padded(uint64_t length)
{
    return (length + 15) & ~uint64_t{15};
}

// The fields of a wave image header read here.
struct ImageHeader {
    // The format code joins two bits: bit 0 of byte 30 is the high one, bit 6 of byte 31 the low
    // one. Bytes 0x00 and 0x40 give 1, the format extractWaveImage leaves out; 0x01 and 0x00 give
    // 2.
    explicit ImageHeader(const unsigned char* bytes)
        : format(static_cast<uint32_t>((bytes[30] & 0x01) << 1 | (bytes[31] >> 6 & 0x01))),
          a(QzKeybankConverter::nibbleWord(bytes + 14)), b(QzKeybankConverter::nibbleWord(bytes + 40)),
          c(QzKeybankConverter::nibbleWord(bytes + 48))
    {
    }
    uint32_t format;
    uint32_t a;
    uint32_t b;
    uint32_t c;
};

} // namespace

QzWaveformFile::QzWaveformFile(const char* path, uint32_t& result) : m_result(ContRes_Success)
{
    // Without blocking: a FIFO in the place of the file must not stall the reader.
    m_fd = path ? ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK) : -1;
    struct stat status;
    // Checks the opened descriptor, not the path, so the file tested is the one read later.
    // `status` is filled only when the open succeeded.
    if (m_fd >= 0 && (::fstat(m_fd, &status) != 0 || !S_ISREG(status.st_mode))) {
        ::close(m_fd);
        // Keeps the destructor from closing the descriptor a second time.
        m_fd = -1;
    }
    if (m_fd < 0) {
        result = m_result = ContRes_FileNotFound;
        return;
    }
    m_size = static_cast<uint64_t>(status.st_size);
    // The descriptor stays open until the destructor. The info list is still empty, so
    // setWaveInfoList refuses every index.
    if (m_size > UINT32_MAX) {
        result = m_result = ContRes_BadFileFormat;
        return;
    }
    result = checkSorelFileHeader();
    if (result == ContRes_Success)
        result = readWSFCubeWaveformInformation();
}

QzWaveformFile::~QzWaveformFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

// Const, with m_result mutable, so that the const readers can record a failure too.
uint32_t QzWaveformFile::fail(uint32_t result) const
{
    m_result = result;
    return result;
}

uint32_t QzWaveformFile::readAt(uint64_t at, void* bytes, size_t n) const
{
    if (at > m_size)
        return fail(ContRes_SeekError);
    // Subtracting cannot wrap because `at` was checked first. With a size of 100, 8 bytes at 96
    // fail since only 4 remain.
    if (n > m_size - at)
        return fail(ContRes_ReadError);
    auto* out = static_cast<unsigned char*>(bytes);
    size_t done = 0;
    // pread may deliver less than asked, so the rest is requested again. Zero bytes means the file
    // has shrunk since it was opened; it counts as an error, or the loop would never end.
    while (done < n) {
        const ssize_t got = ::pread(m_fd, out + done, n - done, static_cast<off_t>(at + done));
        if (got <= 0)
            return fail(ContRes_ReadError);
        done += static_cast<size_t>(got);
    }
    return ContRes_Success;
}

// Leaves `value` untouched when the read fails.
template <typename T> uint32_t QzWaveformFile::readNumber(uint64_t at, T& value) const
{
    unsigned char bytes[sizeof(T)];
    const uint32_t result = readAt(at, bytes, sizeof bytes);
    if (result == ContRes_Success)
        value = BigEndian::load<T>(bytes);
    return result;
}

uint32_t QzWaveformFile::checkSorelFileHeader()
{
    if (m_fd < 0)
        return fail(ContRes_InvalidParameter);
    if (m_size < WaveformMagicOffset)
        return fail(ContRes_BadFileFormat);
    char magic[4];
    if (readAt(WaveformMagicOffset, magic, sizeof magic) != ContRes_Success)
        return fail(ContRes_ReadError);
    return std::memcmp(magic, "WSFC", 4) == 0 ? ContRes_Success : fail(ContRes_BadFileFormat);
}

uint32_t QzWaveformFile::readWSFCubeWaveformInformation()
{
    if (m_size < InfoTableOffset)
        return fail(ContRes_BadFileFormat);
    // A full table of 1024 records needs no end record. If a read fails midway, the records loaded
    // so far stay in the list.
    for (uint64_t at = InfoTableOffset; m_waveInfos.size() < MaxWaveInfos; at += InfoRecordSize) {
        uint32_t position = 0;
        uint32_t blocks = 0;
        if (const uint32_t result = readNumber(at, position); result != ContRes_Success)
            return fail(ContRes_ReadError);
        if (position == InfoEnd)
            return ContRes_Success;
        if (const uint32_t result = readNumber(at + 4, blocks); result != ContRes_Success)
            return fail(ContRes_ReadError);
        // Only 8 of the 16 bytes were read, so the rest must be checked here: in a file of 524
        // bytes the record at 512 reads well but would end at 528.
        if (at + InfoRecordSize > m_size)
            return fail(ContRes_BadFileFormat);
        m_waveInfos.emplace_back(position, blocks);
    }
    return ContRes_Success;
}

// Appends to entry.waveInfos without clearing it, while extractWaveImage takes one block per
// element, so the entry should arrive with that list empty. On failure the elements added so far
// remain and dataSize is not set.
uint32_t QzWaveformFile::setWaveInfoList(uint32_t w, ProjectFile::EntryElement& entry) const
{
    if (w >= m_waveInfos.size())
        return fail(ContRes_BadFileFormat);
    if (m_fd < 0)
        return fail(ContRes_InvalidParameter);
    const auto [first, blocks] = m_waveInfos[w];
    if (first > m_size || blocks > MaxImagesPerWaveform)
        return fail(ContRes_BadFileFormat);
    entry.dataOffset = first;
    uint64_t at = first;
    for (uint32_t i = 0; i < blocks; ++i) {
        uint64_t length = 0;
        if (readNumber(at, length) != ContRes_Success)
            return fail(ContRes_ReadError);
        // A length beyond the file cannot be padded without overflow.
        if (length > m_size || at + BlockHeadSize + padded(length) > m_size)
            return fail(ContRes_BadFileFormat);
        // A block at 1024 with 100 sample bytes takes 84 + 112 = 196 bytes, so the next one starts
        // at 1220.
        at += BlockHeadSize + padded(length);
        entry.waveInfos.push_back(ProjectFile::_WaveInfo{length + 6, WaveId_Void, WaveAddress_Void});
    }
    // The cast loses nothing: `at` never passes the file size, which the constructor limits to 32
    // bits.
    entry.dataSize = static_cast<uint32_t>(at - first);
    return ContRes_Success;
}

// Pieces have an even size, so no 16-bit sample is split between two of them: 5000 bytes go out as
// 4096 and 904. The last byte of an odd length is sent unswapped.
uint32_t QzWaveformFile::sendSamples(uint64_t at, uint64_t length, uint32_t waveId, ProjectFileHost& host) const
{
    unsigned char piece[SamplePieceSize];
    for (uint64_t sent = 0; sent < length;) {
        const size_t size = static_cast<size_t>(std::min<uint64_t>(SamplePieceSize, length - sent));
        if (const uint32_t result = readAt(at + sent, piece, size); result != ContRes_Success)
            return result;
        for (size_t k = 0; k + 1 < size; k += 2)
            std::swap(piece[k], piece[k + 1]);
        if (const uint32_t result = host.sendWaveImageToMemory(piece, size, waveId, sent); result != ContRes_Success)
            return result;
        sent += size;
    }
    return ContRes_Success;
}

uint32_t QzWaveformFile::extractWaveImage(const ProjectFile::EntryElement& entry, ProjectFileHost& host,
                                          Data& destination) const
{
    if (m_fd < 0)
        return fail(ContRes_InvalidParameter);
    if (entry.dataOffset > m_size || entry.waveInfos.size() > MaxImagesPerWaveform)
        return fail(ContRes_BadFileFormat);
    // Counts all images, including those of format 1 whose header is not written. The limit of 512
    // above makes the cast lossless.
    const uint16_t count = static_cast<uint16_t>(entry.waveInfos.size());
    if (destination.write(&count, 1) != 1)
        return ContRes_WriteError;
    uint64_t at = entry.dataOffset;
    for (const ProjectFile::_WaveInfo& wave : entry.waveInfos) {
        uint64_t length = 0;
        if (const uint32_t result = readNumber(at, length); result != ContRes_Success)
            return result;
        // The size recorded by setWaveInfoList must match the block again, which catches an entry
        // that does not belong to this position.
        if (length > m_size || length + 6 != wave.size)
            return fail(ContRes_BadFileFormat);
        unsigned char header[ImageHeaderSize];
        if (readAt(at + BlockLeadSize, header, sizeof header) != ContRes_Success)
            return fail(ContRes_ReadError);
        // From here `at` points to the samples; a skipped image still has to advance past them
        // below.
        at += BlockHeadSize;
        const ImageHeader image(header);
        if (image.format != 1) {
            if (destination.write(header, sizeof header) != sizeof header)
                return ContRes_WriteError;
            if (const uint32_t result = sendSamples(at, length, wave.waveId, host); result != ContRes_Success)
                return result;
            // A loop shorter than three samples: the loop's first six bytes are
            // repeated after its end.
            if (image.c < image.a + 3) {
                // Turns sample positions into bytes. With a = 10 and b = 100, format 0 reads at
                // 200 and writes at 220, other formats read at 100 and write at 110. The samples
                // must have been sent before, since the loop is read back from wave memory.
                const uint64_t unit = image.format == 0 ? 2 : 1;
                unsigned char loop[6] = {};
                host.receiveWaveImageFromMemory(loop, sizeof loop, wave.waveId, image.b * unit);
                host.sendWaveImageToMemory(loop, sizeof loop, wave.waveId, uint64_t(image.a + image.b) * unit);
            }
        }
        at += padded(length);
    }
    destination.seekPayload(0);
    return ContRes_Success;
}

} // namespace ContSrv_vst_kelta_keltb
