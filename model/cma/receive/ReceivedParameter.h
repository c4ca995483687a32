#pragma once

#include <cstdint>

namespace CMA_vst_kelta_keltb {

// One received parameter change or request, its length already checked: the
// three address bytes and the data bytes between the address and the
// closing F7 (none for a request). Handlers read data only through d(),
// after has() told them the bytes are there.
struct ReceivedParameter {
    uint8_t high = 0;
    uint8_t mid = 0;
    uint8_t low = 0;
    const uint8_t* data = nullptr;
    uint16_t dataCount = 0;

    bool has(uint16_t count) const { return dataCount >= count; }
    // Data byte i; 0 past the end.
    uint8_t d(uint16_t i) const { return i < dataCount ? data[i] : 0; }
};

} // namespace CMA_vst_kelta_keltb
