#pragma once

#include "model/cma/specs/EffectSpecRecords.h"
#include "orv_cma_export.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace CMA_vst_kelta_keltb {

enum EffectKind : unsigned char {
    EffectKind_Reverb = 0,
    EffectKind_Chorus = 1,
    EffectKind_Insertion = 2,
    EffectKind_InsertionL = 3,
    EffectKind_Master = 4,
};

// The last type from the end down to type 1 whose bank numbers are
// (msb, lsb); 0 when none is. Type 0 is never compared.
template <std::size_t N>
constexpr unsigned short searchEffectBank(const std::array<EffectBank, N>& banks, unsigned msb, unsigned lsb)
{
    for (std::size_t type = N - 1; type >= 1; --type)
        if (banks[type].msb == msb && banks[type].lsb == lsb)
            return static_cast<unsigned short>(type);
    return 0;
}

// The type of (msb, lsb) in the type table of an effect kind: the last
// matching type from the end down to type 1, else 0; 0 for an unknown kind.
ORV_CMA_EXPORT unsigned short rsearchEffectIndex(unsigned char kind, unsigned char msb, unsigned char lsb);

} // namespace CMA_vst_kelta_keltb
