#pragma once

#include <cstdint>

namespace NS_Utilities_vst_kelta_keltb {

// The 16-byte identifier of components, interfaces and MIDI ports: three
// numbers in the machine's own byte order followed by eight bytes, laid out
// in memory exactly in this order (no padding).
struct W_GUID {
    uint32_t data1 = 0;
    uint16_t data2 = 0;
    uint16_t data3 = 0;
    uint8_t data4[8] = {};

    W_GUID() = default;
    constexpr W_GUID(uint32_t d1, uint16_t d2, uint16_t d3, uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3,
                     uint8_t b4, uint8_t b5, uint8_t b6, uint8_t b7)
        : data1(d1), data2(d2), data3(d3), data4{b0, b1, b2, b3, b4, b5, b6, b7}
    {
    }

    friend bool operator==(const W_GUID&, const W_GUID&) = default;
};

static_assert(sizeof(W_GUID) == 16, "a W_GUID is 16 bytes as it lies in memory");

} // namespace NS_Utilities_vst_kelta_keltb
