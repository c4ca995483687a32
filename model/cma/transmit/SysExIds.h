#pragma once

#include <cstdint>

// The instrument's system-exclusive identity. The build may name the real
// bytes (cache variables KELTA_SYSEX_MANUFACTURER_ID and KELTA_SYSEX_MODEL_ID_1/2);
// the defaults are the non-commercial manufacturer ID and model 00 00.
#ifndef KELTA_SYSEX_MANUFACTURER_ID
#define KELTA_SYSEX_MANUFACTURER_ID 0x7D
#endif
#ifndef KELTA_SYSEX_MODEL_ID_1
#define KELTA_SYSEX_MODEL_ID_1 0x00
#endif
#ifndef KELTA_SYSEX_MODEL_ID_2
#define KELTA_SYSEX_MODEL_ID_2 0x00
#endif

namespace CMA_vst_kelta_keltb {

inline constexpr uint8_t sysExManufacturerId = KELTA_SYSEX_MANUFACTURER_ID;
inline constexpr uint8_t sysExModelId1 = KELTA_SYSEX_MODEL_ID_1;
inline constexpr uint8_t sysExModelId2 = KELTA_SYSEX_MODEL_ID_2;

static_assert(sysExManufacturerId < 0x80 && sysExModelId1 < 0x80 && sysExModelId2 < 0x80,
              "identity bytes are 7-bit data bytes");

} // namespace CMA_vst_kelta_keltb
