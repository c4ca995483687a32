/*
 * Swaps values between big-endian and little-endian order inside the caller's buffer, using one
 * template instance for each width whose bytes can change places.
 */
#include "servers/contsrv/formats/Endian.h"

#include "servers/contsrv/files/ContResult.h"

#include <cstring>

namespace ContSrv_vst_kelta_keltb {

namespace {

template <typename T> void reverseEach(unsigned char* bytes, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        T value;
        // Copying through a local keeps this valid for buffers that are not aligned for T.
        std::memcpy(&value, bytes + i * sizeof(T), sizeof(T));
        if constexpr (sizeof(T) == 2)
            value = __builtin_bswap16(value);
        else
            value = __builtin_bswap32(value);
        std::memcpy(bytes + i * sizeof(T), &value, sizeof(T));
    }
}

} // namespace

uint32_t Endian::reverse(void* data, size_t width, size_t count)
{
    auto* bytes = static_cast<unsigned char*>(data);
    switch (width) {
    // A single byte has no order, so this succeeds without touching the data.
    case 1:
        return ContRes_Success;
    case 2:
        reverseEach<uint16_t>(bytes, count);
        return ContRes_Success;
    case 4:
        reverseEach<uint32_t>(bytes, count);
        return ContRes_Success;
    default:
        return ContRes_DoNothing;
    }
}

} // namespace ContSrv_vst_kelta_keltb
