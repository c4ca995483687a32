// Reading a 10 MB 16-bit stereo WAV held in memory: the content server's
// reader next to libsndfile (over the same bytes through its virtual I/O).
#include "servers/contsrv/formats/WavFile.h"

#include <benchmark/benchmark.h>
#include <sndfile.h>

#include <cstring>
#include <vector>

using namespace ContSrv_vst_kelta_keltb;

namespace {

constexpr uint32_t ImageBytes = 10 * 1024 * 1024;
constexpr uint32_t Channels = 2;
// Two bytes a sample times two channels makes 4 bytes a frame, so the 10485760-byte image holds
// 2621440 frames.
constexpr uint32_t Frames = ImageBytes / (2 * Channels);
constexpr size_t PieceFrames = 16384;
constexpr const char* Path = "/bench/contsrv/10mb.wav";

// Appends the value low byte first, as RIFF fields are stored, whatever the host's byte order: 16
// becomes 10 00 00 00 in hex.
void put32(std::vector<unsigned char>& bytes, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

void put16(std::vector<unsigned char>& bytes, uint16_t value)
{
    bytes.push_back(static_cast<unsigned char>(value));
    bytes.push_back(static_cast<unsigned char>(value >> 8));
}

// Builds the image at the first call and keeps it for the rest of the process, so pointers into it
// stay valid across both benchmarks.
const std::vector<unsigned char>& wavBytes()
{
    static const std::vector<unsigned char> bytes = [] {
        std::vector<unsigned char> out;
        out.insert(out.end(), {'R', 'I', 'F', 'F'});
        // The RIFF size leaves out its own 8-byte header: 4 for WAVE, 24 for the fmt chunk and 8
        // for the data chunk's header make the 36.
        put32(out, 36 + ImageBytes);
        out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
        put32(out, 16);
        put16(out, 1);
        put16(out, Channels);
        put32(out, 44100);
        put32(out, 44100 * Channels * 2);
        put16(out, Channels * 2);
        put16(out, 16);
        out.insert(out.end(), {'d', 'a', 't', 'a'});
        put32(out, ImageBytes);
        // The product wraps and only its low 16 bits are kept, so i = 9 gives 71271 - 65536 =
        // 5735.
        for (uint32_t i = 0; i < ImageBytes / 2; ++i)
            put16(out, static_cast<uint16_t>(i * 7919));
        return out;
    }();
    return bytes;
}

void BM_ReadWav_ContSrv(benchmark::State& state)
{
    const std::vector<unsigned char>& bytes = wavBytes();
    File::setFixedFile(Path, bytes.data(), bytes.size());
    std::vector<int16_t> buffer(PieceFrames * Channels);
    for (auto _ : state) {
        WavFile file(Path, OpenMode_Read);
        file.initImageReadWrite();
        size_t total = 0;
        for (;;) {
            // The length goes in as the room in bytes (65536) and comes back as the bytes read, so
            // it is set afresh for each piece.
            size_t length = buffer.size() * 2;
            if (file.readImage(buffer.data(), length, Endian::Little) != ContRes_Success || length == 0)
                break;
            total += length;
            benchmark::DoNotOptimize(buffer.data());
        }
        // The loop above ends on an error as well as at the end of the data; the byte total tells
        // the two apart.
        if (total != ImageBytes)
            state.SkipWithError("short read");
    }
    File::remove(Path);
    state.SetBytesProcessed(int64_t(state.iterations()) * ImageBytes);
}

struct MemoryStream {
    const std::vector<unsigned char>* bytes;
    sf_count_t position = 0;
};

sf_count_t streamLength(void* user)
{
    return static_cast<MemoryStream*>(user)->bytes->size();
}

sf_count_t streamSeek(sf_count_t offset, int whence, void* user)
{
    auto* stream = static_cast<MemoryStream*>(user);
    const sf_count_t base = whence == SEEK_SET   ? 0
                            : whence == SEEK_CUR ? stream->position
                                                 : streamLength(user);
    stream->position = base + offset;
    return stream->position;
}

sf_count_t streamRead(void* destination, sf_count_t count, void* user)
{
    auto* stream = static_cast<MemoryStream*>(user);
    // Zero or negative once a seek has gone to or past the end; the check below then reports end
    // of data before memcpy could take a negative count as a huge size.
    const sf_count_t left = streamLength(user) - stream->position;
    const sf_count_t n = count < left ? count : left;
    if (n <= 0)
        return 0;
    std::memcpy(destination, stream->bytes->data() + stream->position, n);
    stream->position += n;
    return n;
}

sf_count_t streamWrite(const void*, sf_count_t, void*)
{
    return 0;
}

sf_count_t streamTell(void* user)
{
    return static_cast<MemoryStream*>(user)->position;
}

void BM_ReadWav_Libsndfile(benchmark::State& state)
{
    SF_VIRTUAL_IO io{streamLength, streamSeek, streamRead, streamWrite, streamTell};
    std::vector<int16_t> buffer(PieceFrames * Channels);
    for (auto _ : state) {
        // A new stream each iteration puts the position back to 0; it outlives the handle, which
        // is closed within the same pass.
        MemoryStream stream{&wavBytes()};
        SF_INFO info{};
        SNDFILE* file = sf_open_virtual(&io, SFM_READ, &info, &stream);
        if (!file) {
            // A failed open leaves no handle to ask, and libsndfile gives that error for a null
            // one.
            state.SkipWithError(sf_strerror(nullptr));
            break;
        }
        sf_count_t total = 0;
        // Counts frames, not bytes or samples: 160 full pieces of 16384 frames, then 0 ends the
        // loop.
        for (sf_count_t got; (got = sf_readf_short(file, buffer.data(), PieceFrames)) > 0;) {
            total += got;
            benchmark::DoNotOptimize(buffer.data());
        }
        sf_close(file);
        if (total != Frames)
            state.SkipWithError("short read");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * ImageBytes);
}

} // namespace

BENCHMARK(BM_ReadWav_ContSrv)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadWav_Libsndfile)->Unit(benchmark::kMillisecond);
