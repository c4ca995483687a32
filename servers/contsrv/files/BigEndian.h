#pragma once

#include <cstddef>
#include <cstdint>

namespace ContSrv_vst_kelta_keltb::BigEndian {

// An unsigned number of sizeof(T) bytes, most significant byte first.
template <typename T> T load(const unsigned char* bytes)
{
    T value = 0;
    for (size_t i = 0; i < sizeof(T); ++i)
        value = static_cast<T>(value << 8 | bytes[i]);
    return value;
}

template <typename T> void store(unsigned char* bytes, T value)
{
    for (size_t i = 0; i < sizeof(T); ++i)
        bytes[i] = static_cast<unsigned char>(value >> (8 * (sizeof(T) - 1 - i)));
}

} // namespace ContSrv_vst_kelta_keltb::BigEndian
