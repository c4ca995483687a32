#pragma once

#include <cstdint>

namespace CMA_vst_kelta_keltb {

// Memory modes that "Mode Change" selects: voice, performance, multi.
inline constexpr uint8_t masterCommonModeChangeValueTable[] = {0, 1, 3};
inline constexpr uint8_t sizeofMasterCommonModeChangeValueTable = 3;

} // namespace CMA_vst_kelta_keltb
