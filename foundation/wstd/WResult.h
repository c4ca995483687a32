#pragma once

#include <cstdint>

namespace WSTD_vst_kelta_keltb {

// Result codes of the standard utilities: bit 31 marks a failure, bits 16 to
// 30 the category (0 here), bits 0 to 15 the code.
constexpr uint32_t WSTD_Success = 0;
constexpr uint32_t WSTD_MutexBusy = 0x00010100;     // held by another thread
constexpr uint32_t WSTD_IllegalValue = 0x80000001;  // an illegal setting
constexpr uint32_t WSTD_ClockFailed = 0x80000004;   // the clock could not be read
constexpr uint32_t WSTD_NotApplicable = 0x80000008; // the operation does not apply to the object
constexpr uint32_t WSTD_InvalidState = 0x80000009;  // unusable object or wrong state for the request

} // namespace WSTD_vst_kelta_keltb
