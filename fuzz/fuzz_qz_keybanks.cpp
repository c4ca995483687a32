// Older waveform keybank records: a record count and 64-byte records.
#include "model/appcs/QzKeybankConverter.h"
#include "servers/contsrv/files/ContConstants.h"
#include "servers/contsrv/files/Data.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace ContSrv_vst_kelta_keltb;
    // Input past 1 << 20 (1,048,576) bytes is cut off, not rejected, which bounds the work of a
    // run and keeps the cast to uint32_t below lossless.
    const size_t length = std::min<size_t>(size, 1 << 20);
    Data source(OpenMode_Read, static_cast<uint32_t>(length));
    std::copy(data, data + length, source.payload());
    WaveformData waveform;
    QzKeybankConverter::convertWaveformForSorelQz(source, waveform);
    return 0;
}
