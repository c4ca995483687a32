#include "servers/contsrv/formats/Endian.h"

#include "servers/contsrv/files/ContResult.h"

#include <cstring>

namespace ContSrv_vst_kelta_keltb {

uint32_t Endian::reverse(void* data, size_t width, size_t count)
{
    auto* bytes = static_cast<unsigned char*>(data);
    switch (width) {
    case 1:
        return ContRes_Success;
    case 2:
        for (size_t i = 0; i < count; ++i) {
            uint16_t value;
            std::memcpy(&value, bytes + i * 2, 2);
            value = __builtin_bswap16(value);
            std::memcpy(bytes + i * 2, &value, 2);
        }
        return ContRes_Success;
    case 4:
        for (size_t i = 0; i < count; ++i) {
            uint32_t value;
            std::memcpy(&value, bytes + i * 4, 4);
            value = __builtin_bswap32(value);
            std::memcpy(bytes + i * 4, &value, 4);
        }
        return ContRes_Success;
    default:
        return ContRes_DoNothing;
    }
}

} // namespace ContSrv_vst_kelta_keltb
