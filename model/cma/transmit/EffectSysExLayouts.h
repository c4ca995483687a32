#pragma once

#include "model/cma/transmit/SysExAddressTable.h"

namespace CMA_vst_kelta_keltb {

// Layouts that several blocks share, at the block's high and mid bytes.

// An effect unit's parameters: the type (index 1, with the category of
// index 0 as its high byte) at 00 in two bytes, the preset (4) at 02, the
// effect parameters (5 up: sixteen, or 32 for the long insertion) at 04,
// 06, ... in two bytes each. Indices 0, 2 and 3 are never sent.
template <uint16_t N = 21> consteval SysExAddressTable<N> effectParam16Table(uint8_t high, uint8_t mid)
{
    SysExAddressTable<N> table{};
    table[1] = {high, mid, 0x00, 2, true, false};
    table[4] = {high, mid, 0x02, 1, true, false};
    for (uint16_t i = 5; i < N; ++i)
        table[i] = {high, mid, static_cast<uint8_t>(0x04 + 2 * (i - 5)), 2, true, false};
    return table;
}

// The master EQ's 18 parameters at 00 to 13, the low-mid shape (7) never
// sent, 07, 0B and 0F unused.
consteval SysExAddressTable<18> masterEqParam8Table(uint8_t high, uint8_t mid)
{
    constexpr uint8_t low[18] = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0xFF, 0x08,
                                 0x09, 0x0A, 0x0C, 0x0D, 0x0E, 0x10, 0x11, 0x12, 0x13};
    SysExAddressTable<18> table{};
    for (uint8_t i = 0; i < 18; ++i)
        if (low[i] != 0xFF)
            table[i] = {high, mid, low[i], 1, true, false};
    return table;
}

// The master effect switch at 24.
consteval SysExAddressTable<1> masterEffectParam8Table(uint8_t high, uint8_t mid)
{
    return {SysExAddress{high, mid, 0x24, 1, true, false}};
}

} // namespace CMA_vst_kelta_keltb
