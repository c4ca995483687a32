/*
 * Converts whole sample rates to and from the ten-byte extended format with integer shifts alone.
 */
#include "servers/contsrv/formats/ExtendedRate.h"

namespace ContSrv_vst_kelta_keltb::ExtendedRate {

namespace {

constexpr int Bias = 16383;

} // namespace

uint32_t decode(const Bytes& bytes)
{
    if (bytes[0] & 0x80)
        return 0;
    const int exponent = ((bytes[0] & 0x7F) << 8 | bytes[1]) - Bias;
    if (exponent < 0 || exponent > 31)
        return 0;
    uint64_t mantissa = 0;
    for (int i = 2; i < 10; ++i)
        mantissa = mantissa << 8 | bytes[i];
    // Drops the fraction bits: 44100 has exponent 15, so the shift is 48.
    return static_cast<uint32_t>(mantissa >> (63 - exponent));
}

Bytes encode(uint32_t rate)
{
    Bytes bytes{};
    // Zero has no leading one bit, and __builtin_clz is undefined for it.
    if (rate == 0)
        return bytes;
    const int exponent = 31 - __builtin_clz(rate);
    const int biased = Bias + exponent;
    bytes[0] = static_cast<uint8_t>(biased >> 8);
    bytes[1] = static_cast<uint8_t>(biased);
    // Moves the leading one to bit 63: 44100 (0xAC44) gives 40 0E AC 44, then zeros.
    const uint64_t mantissa = uint64_t(rate) << (63 - exponent);
    for (int i = 0; i < 8; ++i)
        bytes[2 + i] = static_cast<uint8_t>(mantissa >> (56 - 8 * i));
    return bytes;
}

} // namespace ContSrv_vst_kelta_keltb::ExtendedRate
