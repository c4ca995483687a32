/*
 * Moves sample data block by block in both directions, with save and load as the two entries that
 * note the direction and progress range, prepare the file and choose mono or stereo by its sample
 * block count. Saving fetches from wave memory, interleaves two channels if present and writes to
 * the file; loading reads the file, splits two channels if present and sends each to its wave id.
 * Direction and range are fields that sendProgress reads later, so one object can serve only one
 * transfer at a time. The file's read and write calls take no offset, while wave memory offsets
 * count the bytes of one channel.
 */
#include "model/appcs/GenericWaveSaveLoader.h"

#include "servers/contsrv/files/ContResult.h"
#include "servers/contsrv/formats/GenericWaveFile.h"
#include "servers/contsrv/server/Server.h"

#include <algorithm>
#include <cstring>

namespace ContSrv_vst_kelta_keltb {

namespace {

constexpr size_t MonoBlock = 4096;
// Interleaved size: 2048 bytes are 1024 per channel, or 512 pairs of 2-byte samples.
constexpr size_t StereoBlock = 2048;
constexpr size_t SampleBytes = 2;

} // namespace

GenericWaveSaveLoader::GenericWaveSaveLoader(Server& server) : m_server(server), m_progressRange(ProgressValue_End)
{
}

uint32_t GenericWaveSaveLoader::save(uint32_t client, uint32_t leftWaveId, uint32_t rightWaveId,
                                     GenericWaveFile& file, uint32_t progressRange)
{
    // Set before the first block moves, because sendProgress chooses between the save and load
    // messages by it.
    m_processType = Process_Save;
    m_progressRange = progressRange;
    file.initImageReadWrite();
    if (file.getSampleBlockCount() == 2)
        return saveStereoImage(client, leftWaveId, rightWaveId, file);
    return saveMonoImage(client, leftWaveId, file);
}

uint32_t GenericWaveSaveLoader::load(uint32_t client, GenericWaveFile& file, uint32_t leftWaveId,
                                     uint32_t rightWaveId, uint32_t progressRange)
{
    // Stays ahead of the assignments and of initImageReadWrite, so that a refused file leaves this
    // object and the file as they were.
    if (file.getSampleLength() > MaxSampleLength)
        return ContRes_WaveImageTooLong;
    m_processType = Process_Load;
    m_progressRange = progressRange;
    file.initImageReadWrite();
    // The number of ids in the list is the channel count for loadImage; with one id, rightWaveId
    // is ignored.
    if (file.getSampleBlockCount() == 2)
        return loadImage(client, file, {leftWaveId, rightWaveId});
    return loadImage(client, file, {leftWaveId});
}

uint32_t GenericWaveSaveLoader::fetch(std::vector<unsigned char>& block, size_t size, uint32_t waveId,
                                      unsigned long offset)
{
    // The callers reuse their buffers, so without the clearing a fetch that delivers too little
    // would leave the previous block's samples in place. `size` must not exceed block.size().
    std::fill(block.begin(), block.end(), 0);
    return m_server.receiveWaveImageFromMemory(block.data(), size, waveId, offset);
}

uint32_t GenericWaveSaveLoader::saveMonoImage(uint32_t client, uint32_t waveId, GenericWaveFile& file)
{
    std::vector<unsigned char> block(MonoBlock);
    const uint64_t total = file.getImageDataSize();
    uint64_t transferred = 0;
    // Each round asks for a full block, even the last: with 10000 image bytes the offsets are 0,
    // 4096 and 8192, and only 1808 bytes of the third block belong to the image.
    for (unsigned long offset = 0; offset < total; offset += MonoBlock) {
        if (isCanceled(file))
            return ContRes_Success;
        if (const uint32_t result = fetch(block, MonoBlock, waveId, offset); result != ContRes_Success)
            return result;
        // Goes in as the bytes offered and is read back as the bytes written; 0 means the file
        // takes no more and ends the save as a success.
        size_t length = MonoBlock;
        if (const uint32_t result = file.writeImage(block.data(), length, Endian::Little); result != ContRes_Success)
            return result;
        if (length == 0)
            return ContRes_Success;
        transferred += length;
        sendProgress(client, file, transferred);
    }
    return ContRes_Success;
}

uint32_t GenericWaveSaveLoader::saveStereoImage(uint32_t client, uint32_t leftId, uint32_t rightId,
                                                GenericWaveFile& file)
{
    std::vector<unsigned char> interleaved(StereoBlock);
    std::vector<unsigned char> left(StereoBlock / 2);
    std::vector<unsigned char> right(StereoBlock / 2);
    if (isCanceled(file))
        return ContRes_Success;
    uint64_t transferred = 0;
    // Has no end offset: the loop runs until writeImage reports length 0, a step fails or the
    // cancel flag is set. The offset grows by 1024, one channel's share of the 2048 interleaved
    // bytes.
    for (unsigned long offset = 0;; offset += StereoBlock / 2) {
        if (const uint32_t result = fetch(left, left.size(), leftId, offset); result != ContRes_Success)
            return result;
        // Uses the same offset as the left channel, which keeps both halves of each sample pair
        // together.
        if (const uint32_t result = fetch(right, right.size(), rightId, offset); result != ContRes_Success)
            return result;
        mixImage(interleaved.data(), left.data(), right.data(), left.size());
        size_t length = interleaved.size();
        if (const uint32_t result = file.writeImage(interleaved.data(), length, Endian::Little);
            result != ContRes_Success)
            return result;
        if (length == 0)
            return ContRes_Success;
        transferred += length;
        sendProgress(client, file, transferred);
        if (isCanceled(file))
            return ContRes_Success;
    }
}

uint32_t GenericWaveSaveLoader::loadImage(uint32_t client, GenericWaveFile& file, const std::vector<uint32_t>& waveIds)
{
    const size_t channels = waveIds.size();
    std::vector<unsigned char> block(channels == 2 ? StereoBlock : MonoBlock);
    std::vector<unsigned char> left(StereoBlock / 2);
    std::vector<unsigned char> right(StereoBlock / 2);
    // Mono sends straight from the read buffer, so its only entry points at `block`. The stereo
    // entries point at the two buffers that separateStereoImage fills. None of these vectors may
    // be resized while the pointers are in use.
    const std::vector<unsigned char*> images =
        channels == 2 ? std::vector<unsigned char*>{left.data(), right.data()} : std::vector{block.data()};
    uint32_t result = ContRes_Success;
    uint64_t transferred = 0;
    unsigned long offset = 0;
    while (!isCanceled(file)) {
        size_t length = block.size();
        if ((result = file.readImage(block.data(), length, Endian::Little)) != ContRes_Success || length == 0)
            break;
        if (channels == 2)
            separateStereoImage(left.data(), right.data(), block.data(), length);
        // A full stereo block of 2048 bytes gives 1024 per channel; mono keeps the whole length.
        // The wave memory offset advances by this value, not by `length`.
        const size_t perChannel = length / channels;
        // Stops at the first channel that fails, so after a failing left channel the right one is
        // not sent for this block.
        for (size_t channel = 0; channel < channels && result == ContRes_Success; ++channel)
            result = m_server.sendWaveImageToMemory(images[channel], perChannel, waveIds[channel], offset);
        if (result != ContRes_Success)
            break;
        transferred += length;
        sendProgress(client, file, transferred);
        offset += perChannel;
    }
    // Reached however the loop ends, and `result` still holds the outcome of the transfer itself.
    copyLoopStart(file, waveIds);
    return result;
}

void GenericWaveSaveLoader::copyLoopStart(GenericWaveFile& file, const std::vector<uint32_t>& waveIds)
{
    if (!file.isAdditionalCopy())
        return;
    // Turns sample positions into byte offsets within one channel: 16 bits and start point 100
    // give 16 * 100 / 8 = 200. Both channels use the same offsets, as each has its own wave id.
    const uint32_t start = file.getBitsPerSample() * file.getLoopStartPoint() / 8;
    const uint32_t end = file.getBitsPerSample() * file.getLoopEndPoint() / 8;
    // Six bytes are three 2-byte samples, one buffer per channel.
    std::vector<std::vector<unsigned char>> heads(waveIds.size(), std::vector<unsigned char>(6));
    for (size_t channel = 0; channel < waveIds.size(); ++channel)
        fetch(heads[channel], 6, waveIds[channel], start);
    for (size_t channel = 0; channel < waveIds.size(); ++channel)
        m_server.sendWaveImageToMemory(heads[channel].data(), 6, waveIds[channel], end);
}

uint32_t GenericWaveSaveLoader::progressValue(uint64_t total, uint64_t remainder, uint32_t range)
{
    // Also keeps the division below from a zero total and the unsigned subtraction from wrapping.
    if (total == 0 || remainder > total)
        return range;
    // Divides as double because an integer quotient would be 0 until the end. Total 8192,
    // remainder 4096 and range 100 give 0.5 * 100 = 50; fractions are cut off.
    return static_cast<uint32_t>(static_cast<double>(total - remainder) / static_cast<double>(total) * range);
}

void GenericWaveSaveLoader::sendProgress(uint32_t client, GenericWaveFile& file, uint64_t transferred)
{
    const uint64_t total = file.getImageDataSize();
    // The min caps the transferred bytes at the total, so the remainder cannot wrap below 0 when
    // padded blocks add up to more than the image size.
    const uint32_t value = progressValue(total, total - std::min(total, transferred), m_progressRange);
    if (m_processType == Process_Load)
        m_server.sendLoadProgress(client, file.projectId(), value, ContRes_Success, ContentNumber_Void, true);
    else if (m_processType == Process_Save)
        m_server.sendSaveProgress(client, file.projectId(), value, ContRes_Success, true);
}

bool GenericWaveSaveLoader::isCanceled(GenericWaveFile& file)
{
    return m_server.getCancelFlag(file.projectId());
}

void GenericWaveSaveLoader::mixImage(unsigned char* out, const unsigned char* left, const unsigned char* right,
                                     size_t byteCount)
{
    // byteCount is the size of one channel and must be even. For i = 1, left bytes 2 and 3 go to
    // output bytes 4 and 5, right bytes 2 and 3 to output bytes 6 and 7.
    for (size_t i = 0; 2 * i < byteCount; ++i) {
        std::memcpy(out + 4 * i, left + 2 * i, SampleBytes);
        std::memcpy(out + 4 * i + 2, right + 2 * i, SampleBytes);
    }
}

void GenericWaveSaveLoader::separateStereoImage(unsigned char* left, unsigned char* right,
                                                const unsigned char* interleaved, size_t byteCount)
{
    // Samples 0, 1, 2, 3 go to left byte 0, right byte 0, left byte 2 and right byte 2. A single
    // odd byte at the end is dropped by the division.
    for (size_t sample = 0; sample < byteCount / SampleBytes; ++sample)
        std::memcpy((sample % 2 ? right : left) + sample / 2 * SampleBytes, interleaved + sample * SampleBytes,
                    SampleBytes);
}

} // namespace ContSrv_vst_kelta_keltb
