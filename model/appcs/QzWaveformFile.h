#pragma once

#include "orv_appcs_export.h"

#include "servers/contsrv/project/ProjectFile.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace ContSrv_vst_kelta_keltb {

class Data;
class ProjectFileHost;

// The companion waveform file of an older project file: the sample data of
// its waveforms. Numbers are big-endian, offsets count from the file's start:
//
//   48    "WSFC"
//   512   wave info records of 16 bytes, up to 1024, ended by a record whose
//         first word is 0xFFFFFFFF: u32 position of the waveform's first wave
//         image block, u32 number of blocks, 8 bytes not read
//   block u64 sample length L, 12 bytes not read, 64-byte wave image header,
//         L bytes of 16-bit big-endian samples, padding to a multiple of 16
//
// The file is read where it lies, a piece at a time; every position and
// length is checked against its size before it is used. A file of 4 GiB or
// more is refused (positions are 32-bit).
class ORV_APPCS_EXPORT QzWaveformFile {
public:
    static constexpr uint32_t InfoTableOffset = 512;
    static constexpr uint32_t MaxWaveInfos = 1024;
    static constexpr uint32_t BlockHeadSize = 84;
    static constexpr uint32_t ImageHeaderSize = 64;
    static constexpr size_t SamplePieceSize = 4096;

    // Opens the file read-only and reads its wave info list; `result` tells
    // the outcome (ContRes_FileNotFound when it cannot be opened).
    QzWaveformFile(const char* path, uint32_t& result);
    ~QzWaveformFile();

    QzWaveformFile(const QzWaveformFile&) = delete;
    QzWaveformFile& operator=(const QzWaveformFile&) = delete;

    // Fills a wave-image entry from wave info record w: its data offset and
    // size (the waveform's blocks) and one wave info of size L + 6 per block.
    uint32_t setWaveInfoList(uint32_t w, ProjectFile::EntryElement& entry) const;
    // Writes the image count (u16) and the header of every image whose
    // format code is not 1 into `destination`, and sends each such image's
    // samples, byte-swapped to little-endian words, to wave memory through
    // `host`. Leaves the destination at its start.
    uint32_t extractWaveImage(const ProjectFile::EntryElement& entry, ProjectFileHost& host,
                              Data& destination) const;

    const std::vector<std::pair<uint32_t, uint32_t>>& waveInfoList() const { return m_waveInfos; }
    uint32_t result() const { return m_result; }

private:
    uint32_t checkSorelFileHeader();
    uint32_t readWSFCubeWaveformInformation();
    // ContRes_SeekError when `at` lies beyond the file, ContRes_ReadError when
    // fewer than n bytes follow it.
    uint32_t readAt(uint64_t at, void* bytes, size_t n) const;
    // A big-endian number of sizeof(T) bytes at `at`.
    template <typename T> uint32_t readNumber(uint64_t at, T& value) const;
    // Sends the L sample bytes at `at` to wave memory, a piece at a time.
    uint32_t sendSamples(uint64_t at, uint64_t length, uint32_t waveId, ProjectFileHost& host) const;
    // Remembers a failure as the file's last result and answers it.
    uint32_t fail(uint32_t result) const;

    int m_fd = -1;
    uint64_t m_size = 0;
    std::vector<std::pair<uint32_t, uint32_t>> m_waveInfos;
    mutable uint32_t m_result;
};

} // namespace ContSrv_vst_kelta_keltb
