#pragma once

#include <cstdint>

namespace CMA_vst_kelta_keltb {

// Universal system-exclusive messages the hub takes in.
inline constexpr uint8_t SYSEX_ADDRESS_MASTER_VOLUME[8] = {0xF0, 0x7F, 0x7F, 0x04, 0x01, 0x00, 0x00, 0xF7};
inline constexpr uint8_t SYSEX_ADDRESS_GM_MODE_ON[6] = {0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7};
// The device nibble of byte 2 is cleared before the comparison.
inline constexpr uint8_t SYSEX_ADDRESS_IDENTITY_REQUEST[6] = {0xF0, 0x7E, 0x00, 0x06, 0x01, 0xF7};

// The model byte of the maker's effect-editor messages (F0, manufacturer ID,
// 1n, this byte, ...), which are passed on to the tone generator. The build
// may name it; the default is neutral.
#ifndef KELTA_SYSEX_FX_EDIT_MODEL
#define KELTA_SYSEX_FX_EDIT_MODEL 0x7F
#endif
inline constexpr uint8_t sysExFxEditModel = KELTA_SYSEX_FX_EDIT_MODEL;

} // namespace CMA_vst_kelta_keltb
