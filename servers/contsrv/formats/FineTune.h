/*
 * Builds the fine tune to cent table at compile time, so that both conversions share one set of
 * values.
 */
#pragma once

#include "orv_contsrv_export.h"

#include <array>
#include <cstdint>

namespace ContSrv_vst_kelta_keltb {

// The instrument's fine tune (32..95, 64 = 0 cents) and its cent values.
class ORV_CONTSRV_EXPORT FineTune {
public:
    static constexpr int TableSize = 64;
    static constexpr uint8_t First = 32;

    // Entry i = floor(-50 + i * 100 / 63).
    static constexpr std::array<int8_t, TableSize> mCentTable = [] {
        std::array<int8_t, TableSize> table{};
        for (int i = 0; i < TableSize; ++i) {
            const int numerator = -50 * 63 + i * 100;
            // Integer division rounds towards zero, so negative values are rounded up in magnitude
            // to get the floor: entry 1 is -3050 / 63, stored as -49.
            table[i] = static_cast<int8_t>(numerator >= 0 ? numerator / 63 : -((-numerator + 62) / 63));
        }
        return table;
    }();

    static int8_t toCent(uint8_t fine);
    static uint8_t fromCent(int8_t cents);
};

} // namespace ContSrv_vst_kelta_keltb
