#pragma once

#include "orv_contsrv_export.h"

#include <cstddef>
#include <cstdint>

namespace ContSrv_vst_kelta_keltb {

class ORV_CONTSRV_EXPORT Endian {
public:
    enum Type : uint32_t { Big = 0, Little = 1 };

    // Reverses the byte order of `count` values of `width` bytes in place;
    // widths 1, 2 and 4 only (ContRes_DoNothing otherwise).
    static uint32_t reverse(void* data, size_t width, size_t count);
};

} // namespace ContSrv_vst_kelta_keltb
