/*
 * Streams the sample image of a wave file in pieces and converts its byte order on the way.
 * m_remaining, the image bytes still to move, carries the state between calls: equal to the image
 * size it marks the first piece, and at zero the image is done. Call initImageReadWrite before the
 * first piece, once the image size is known. Derived classes supply the format, the image position
 * and what is written around the image.
 */
#include "servers/contsrv/formats/GenericWaveFile.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace ContSrv_vst_kelta_keltb {

namespace {

bool isValueWidth(size_t width)
{
    return width == 1 || width == 2 || width == 4;
}

} // namespace

GenericWaveFile::GenericWaveFile(const char* path, uint32_t mode, uint32_t projectId)
    : DataFile(path, mode, true), m_projectId(projectId)
{
}

GenericWaveFile::~GenericWaveFile() = default;

uint32_t GenericWaveFile::readValues(void* destination, size_t width, size_t count)
{
    if (!isValueWidth(width))
        return ContRes_DoNothing;
    const size_t bytes = width * count;
    const size_t got = fread(static_cast<unsigned char*>(destination), bytes);
    // After a short read only the whole values that arrived are swapped.
    if (getEndian() == Endian::Big)
        Endian::reverse(destination, width, got / width);
    return got == bytes ? ContRes_Success : result();
}

uint32_t GenericWaveFile::writeValues(const void* source, size_t width, size_t count)
{
    if (!isValueWidth(width))
        return ContRes_DoNothing;
    if (!isOpen() || isFixed())
        return count == 0 ? ContRes_Success : ContRes_InvalidParameter;
    // Swapping a copy leaves the caller's values as they were, unlike writeImage.
    std::vector<unsigned char> bytes(static_cast<const unsigned char*>(source),
                                     static_cast<const unsigned char*>(source) + width * count);
    if (getEndian() == Endian::Big)
        Endian::reverse(bytes.data(), width, count);
    return fwrite(bytes.data(), bytes.size()) == bytes.size() ? ContRes_Success : result();
}

void GenericWaveFile::initImageReadWrite()
{
    m_remaining = getImageDataSize();
}

bool GenericWaveFile::isFirstImage() const
{
    return m_remaining == getImageDataSize();
}

uint32_t GenericWaveFile::getImageOneSampleSize() const
{
    // Rounds down to whole bytes: 24 bits give 3, 12 give 1, and fewer than 8 give 0, which must
    // not be used as a divisor.
    return (getBitsPerSample() & 0xFFF8) / 8;
}

size_t GenericWaveFile::getImageSampleCount(size_t bytes) const
{
    const uint32_t width = getImageOneSampleSize();
    return width == 0 ? 0 : bytes / width;
}

size_t GenericWaveFile::getImageBufferSize(uint32_t frames) const
{
    // A frame holds getSampleBlockCount() samples: 100 frames of two 2-byte samples need 400
    // bytes.
    return size_t(getSampleBlockCount()) * frames * getImageOneSampleSize();
}

uint32_t GenericWaveFile::skip(uint64_t offset)
{
    if (!isOpen())
        return ContRes_InvalidParameter;
    const uint64_t position = static_cast<uint64_t>(ftell());
    // Compares with the bytes left instead of adding first, so a huge offset cannot wrap around.
    // Landing exactly on the end is allowed.
    if (offset > length() - position) {
        setResult(ContRes_BadFileFormat);
        return ContRes_BadFileFormat;
    }
    return fseek(static_cast<int64_t>(position + offset));
}

uint32_t GenericWaveFile::readImageData(void* destination, size_t& length)
{
    if (m_remaining == 0) {
        length = 0;
        return ContRes_Success;
    }
    const uint32_t width = getImageOneSampleSize();
    if (width == 0) {
        length = 0;
        return ContRes_BadFileFormat;
    }
    // Cuts to whole samples, not whole frames: a 1001-byte buffer with 2-byte samples takes 1000
    // bytes. A buffer smaller than one sample moves nothing and still succeeds.
    const size_t wanted = (std::min<uint64_t>(length, m_remaining) / width) * width;
    const size_t got = fread(static_cast<unsigned char*>(destination), wanted);
    // A short read reports no bytes and leaves m_remaining as it was, although part of the buffer
    // may be filled.
    if (got < wanted) {
        length = 0;
        return result();
    }
    length = wanted;
    m_remaining -= wanted;
    return ContRes_Success;
}

uint32_t GenericWaveFile::writeImageData(const void* source, size_t& length)
{
    if (m_remaining == 0) {
        length = 0;
        return ContRes_Success;
    }
    const uint32_t width = getImageOneSampleSize();
    const size_t wanted = width == 0 ? 0 : (std::min<uint64_t>(length, m_remaining) / width) * width;
    if (!isOpen() || isFixed()) {
        length = 0;
        // A handle that cannot be written is an error only when there was something to write.
        return wanted == 0 ? ContRes_Success : ContRes_InvalidParameter;
    }
    if (fwrite(static_cast<const unsigned char*>(source), wanted) < wanted) {
        length = 0;
        return result();
    }
    length = wanted;
    m_remaining -= wanted;
    return ContRes_Success;
}

void GenericWaveFile::convertImage(void* samples, size_t length, Endian::Type order) const
{
    if (getImageEndian() == order)
        return;
    const uint32_t width = getImageOneSampleSize();
    // Other widths pass through unchanged.
    if (width == 2 || width == 4)
        Endian::reverse(samples, width, length / width);
}

uint32_t GenericWaveFile::readImage(void* destination, size_t& length, Endian::Type order)
{
    // Only the first piece seeks; later ones rely on the file position staying where the last read
    // left it.
    if (isFirstImage()) {
        const uint32_t code = seekImageDataTop();
        if (code != ContRes_Success) {
            length = 0;
            return code;
        }
    }
    return readImageForPlay(destination, length, order);
}

// Reads on from the current position without seeking, so the caller must have placed it, for
// example with seekImage.
uint32_t GenericWaveFile::readImageForPlay(void* destination, size_t& length, Endian::Type order)
{
    const uint32_t code = readImageData(destination, length);
    if (code == ContRes_Success)
        convertImage(destination, length, order);
    return code;
}

uint32_t GenericWaveFile::writeImage(void* source, size_t& length, Endian::Type order)
{
    if (isFirstImage()) {
        const uint32_t code = writeDataBeforeImage();
        if (code != ContRes_Success) {
            length = 0;
            return code;
        }
    }
    const uint32_t width = getImageOneSampleSize();
    // The same cut as in writeImageData, made beforehand so that only bytes about to be written
    // are converted. A leftover partial sample keeps its order and can be passed in again.
    const size_t whole = width == 0 ? 0 : (std::min<uint64_t>(length, m_remaining) / width) * width;
    convertImage(source, whole, order);
    const uint32_t code = writeImageData(source, length);
    if (code != ContRes_Success)
        return code;
    // Runs once, with the piece that completes the image; later calls come back with a length of
    // 0.
    if (length > 0 && m_remaining == 0)
        return writeDataAfterImage();
    return ContRes_Success;
}

uint32_t GenericWaveFile::seekImage(uint32_t frame)
{
    const uint32_t code = seekImageDataTop();
    if (code != ContRes_Success)
        return code;
    const uint64_t image = getImageDataSize();
    // Frames past the end are limited to the sample length. The 64-bit type also keeps the byte
    // offset below from overflowing.
    const uint64_t frames = std::min(frame, getSampleLength());
    const uint64_t offset =
        std::min<uint64_t>(frames * getSampleBlockCount() * getImageOneSampleSize(), image);
    const uint32_t moved = skip(offset);
    if (moved != ContRes_Success)
        return moved;
    // Later reads stop at the image end, not at the chunks behind it. The count changes only after
    // the move succeeded.
    m_remaining = image - offset;
    return ContRes_Success;
}

} // namespace ContSrv_vst_kelta_keltb
