#pragma once

#include <cstdint>

namespace CMA_vst_kelta_keltb {

// The values that the table-bound parameters of a voice may take; the
// highest sub category of each main voice category.
inline constexpr uint8_t vceCateSubMaxValueTable[] = {5, 5, 5, 5, 4, 5, 5, 5, 5, 5, 5, 5, 4, 5, 5, 5, 0, 0};
inline constexpr uint8_t commonControllerSetSourceValueTable[] = {0, 1, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14};
inline constexpr uint8_t drumCommonControllerSetDestinationValueTable[] = {
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
    18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 65, 66, 67};
inline constexpr uint8_t elementOutputSelectValueTable[] = {0};
inline constexpr uint8_t elementFilterTypeValueTable[] = {0,  1,  2,  3,  4,  5,  6,  7,  8, 10,
                                                          11, 12, 13, 14, 15, 16, 17, 19, 21};

} // namespace CMA_vst_kelta_keltb
