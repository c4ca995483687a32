#pragma once

#include "vst/abi/CApi.h"

#include <cstdint>

// The host's units: "Common" and one per part, all under the root.
namespace VstPlugin_vst_kelta_keltb::Units {

inline constexpr std::int32_t kCount = 17;
// The root unit, which every host knows without asking.
inline constexpr std::int32_t kRoot = 0;
// A unit's program list while there are none.
inline constexpr std::int32_t kNoProgramList = -1;
// The unit of part p (0 to 15).
constexpr std::int32_t partUnit(int part)
{
    return part + 2;
}
// Unit i: id i + 1, parent the root, no program list; names "Common",
// "Part1 / Voice", then "Part2" on. Indexes above 16 go on in that form.
void info(std::int32_t index, v3_unit_info& out);

} // namespace VstPlugin_vst_kelta_keltb::Units
