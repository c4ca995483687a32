#pragma once

#include <cstdint>

namespace CMA_vst_kelta_keltb {

// The values that the table-bound parameters of a multi may take.
inline constexpr uint8_t partDeviceChannelValueTable[] = {0, 1,  2,  3,  4,  5,  6,  7,  8,
                                                          9, 10, 11, 12, 13, 14, 15, 127};
inline constexpr uint8_t sizeofPartDeviceChannelValueTable = 17;
inline constexpr uint8_t partOutputSelectValueTable[] = {0, 1};
inline constexpr uint8_t sizeofPartOutputSelectValueTable = 2;
inline constexpr uint8_t aDPartOutputSelectValueTable[] = {0};
inline constexpr uint8_t fenlinkPartOutputSelectValueTable[] = {0};
// Highest sub category of each main performance category.
inline constexpr uint8_t perfCateSubMaxValueTable[] = {8, 4, 5, 5, 3, 11, 4, 0};

} // namespace CMA_vst_kelta_keltb
