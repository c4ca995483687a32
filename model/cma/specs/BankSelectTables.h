#pragma once

#include <cstdint>

namespace CMA_vst_kelta_keltb {

// Voice banks as (MSB, LSB) pairs in bank-index order. Lookups search the
// first voiceBankSearchSum pairs, extended lookups all of them.
inline constexpr uint8_t voiceBankSelTable[] = {
    63, 0,  63, 1,  63, 2,  63, 3,  63, 4,  63, 5, 63, 6,   63, 7,  63,
    8,  63, 9,  63, 10, 63, 11, 63, 32, 63, 40, 0, 0,  127, 0,  63, 60,
};
// Programs per voice bank, in the order of voiceBankSelTable.
inline constexpr uint16_t voiceProgramNumberSum[] = {128, 128, 128, 128, 128, 128, 128, 128, 128,
                                                     128, 128, 128, 72,  32,  128, 1,   16};
inline constexpr uint16_t voiceBankSearchSum = 16;
inline constexpr uint16_t voiceBankExtendedSearchSum = 17;

// Performance banks as (MSB, LSB) pairs and their program counts.
inline constexpr uint8_t multiBankSelTable[] = {63, 64, 63, 65, 63, 66, 63, 67};
inline constexpr uint16_t multiProgramNumberSum[] = {128, 128, 128, 128};
inline constexpr uint16_t multiBankSum = 4;

static_assert(sizeof(voiceBankSelTable) == 2 * voiceBankExtendedSearchSum);
static_assert(sizeof(voiceProgramNumberSum) / sizeof(uint16_t) == voiceBankExtendedSearchSum);
static_assert(sizeof(multiBankSelTable) == 2 * multiBankSum);
static_assert(sizeof(multiProgramNumberSum) / sizeof(uint16_t) == multiBankSum);

} // namespace CMA_vst_kelta_keltb
