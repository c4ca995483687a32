#pragma once

#include <cstdint>

namespace WSTD_vst_kelta_keltb {

// An object's address as messages print it: a 32-bit number for "%X".
inline unsigned int objectAddress(const void* object)
{
    return static_cast<unsigned int>(reinterpret_cast<uintptr_t>(object));
}

} // namespace WSTD_vst_kelta_keltb
