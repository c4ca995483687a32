#pragma once

#include "model/cma/trees/ModelParams.h"

#include <cstdint>
#include <initializer_list>

namespace CMA_vst_kelta_keltb {

// The stored switches of `members`, bit n set when the n-th member is 1.
inline uint32_t packBits(ModelParams<unsigned char>& leaf, std::initializer_list<uint16_t> members)
{
    uint32_t bits = 0;
    uint32_t bit = 1;
    for (uint16_t member : members) {
        if (leaf.value(member) == 1)
            bits |= bit;
        bit <<= 1;
    }
    return bits;
}

// Two knob functions in one byte: the second in the high nibble.
inline uint32_t packKnobFunctions(ModelParams<unsigned char>& leaf, uint16_t first, uint16_t second)
{
    return (leaf.value(second) & 0x0Fu) << 4 | (leaf.value(first) & 0x0Fu);
}

} // namespace CMA_vst_kelta_keltb
