#pragma once

#include <cstdint>

namespace CMA_vst_kelta_keltb {

// The system's "Device Number": 0 to 15 address one device, 16 every device;
// 17 and above switch system-exclusive output off.
inline constexpr uint8_t DeviceNumber_All = 16;
inline constexpr uint8_t DeviceNumber_Off = 17;

} // namespace CMA_vst_kelta_keltb
