/*
 * Takes one sample file class, the template argument, through opening, value queries, sequential
 * reads and a seek on a single object, so each step meets the state the earlier ones left.
 */
#pragma once

#include "fuzz/FuzzInput.h"
#include "servers/contsrv/formats/GenericWaveFile.h"

#include <vector>

// Scans the input as a sample file, asks every value and streams the image,
// whole and from a frame taken from the input.
template <typename SampleFile> void fuzzSampleFile(const uint8_t* data, size_t size)
{
    using namespace ContSrv_vst_kelta_keltb;
    FuzzInput input(data, size);
    SampleFile file(FuzzInput::Path, OpenMode_Read);
    // Storing the sum in a volatile keeps the results in use; the values are asked even when the
    // format is not loadable.
    volatile uint32_t sink =
        file.isLoadableFormat() + file.getNoteLow() + file.getNoteHigh() + file.getVelocityLow() +
        file.getVelocityHigh() + file.getVolume() + file.getPan() + file.getCenterNote() +
        file.getFineTune() + file.getSampleRate() + file.getLoopType() + file.getLoopStartPoint() +
        file.getLoopEndPoint() + file.getSampleLength() + file.getWaveMemorySize() + file.isAdditionalCopy();
    (void)sink;

    std::vector<unsigned char> buffer(4096);
    file.initImageReadWrite();
    // At most 64 pieces of 4096 bytes, 256 KiB, bound the run whatever length the input claims.
    for (int pieces = 0; pieces < 64; ++pieces) {
        size_t length = buffer.size();
        if (file.readImage(buffer.data(), length, Endian::Little) != ContRes_Success || length == 0)
            break;
    }
    // The last two bytes, high byte first: an input ending in 01 02 gives frame 258.
    const uint32_t frame = size >= 4 ? data[size - 1] | data[size - 2] << 8 : 0;
    if (file.seekImage(frame) == ContRes_Success) {
        size_t length = buffer.size();
        // Big-endian here, little-endian above, so both orders are requested.
        file.readImageForPlay(buffer.data(), length, Endian::Big);
    }
}
