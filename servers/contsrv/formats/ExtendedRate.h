#pragma once

#include "orv_contsrv_export.h"

#include <array>
#include <cstdint>

namespace ContSrv_vst_kelta_keltb::ExtendedRate {

// A sample rate as an 80-bit IEEE extended number (big-endian sign/exponent,
// then the 64-bit mantissa with its explicit integer bit).
using Bytes = std::array<uint8_t, 10>;

// The integer part of the encoded number; 0 for negative numbers, values
// below 1, values that do not fit 32 bits, infinities and NaNs.
ORV_CONTSRV_EXPORT uint32_t decode(const Bytes& bytes);
// The exact, normalised encoding of `rate`.
ORV_CONTSRV_EXPORT Bytes encode(uint32_t rate);

} // namespace ContSrv_vst_kelta_keltb::ExtendedRate
