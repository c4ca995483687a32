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

} // namespace CMA_vst_kelta_keltb
